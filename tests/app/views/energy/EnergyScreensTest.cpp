// The plunder contest view in the city in its open phase: two hours left, rank 4 with 285
// energy and 36 at risk, four opponents with their crystals by what they yield, three
// challenges with the next in half an hour, the reward button's red point.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/energy/EnergyView.h"
#include "managers/EnergyManager.h"
#include "managers/SvrManager.h"

namespace {

using platform::Json;

// Serves both as the server clock in SetUp and as the time handed over with the record, so the
// countdowns do not depend on when the test is run.
constexpr int64_t kNow = 1780315200;

// One entry of the record's opponentInfo; rob is the energy a win would yield, which decides the
// crystal drawn.
Json opponent(int64_t id, const char* name, int64_t power, int64_t rob) {
    return {{"roleID", id}, {"name", name}, {"power", power}, {"robEnergy", rob}};
}

class EnergyScreens : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        // The energy manager has to exist before the city is built and before the test writes its
        // record.
        _singletons->create({&g_energyManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        if (g_svrManager) g_svrManager->setServerTime(kNow);
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
    }
    std::shared_ptr<CityScene> _city;
};

TEST_F(EnergyScreens, TheOpenPhase) {
    // 40 regular and 245 extra energy make the score of 285. The four yields sit on both sides of
    // the crystal limits: 1000 and 1001, then 2500 and 2501.
    g_energyManager->setRecord(
        {{"isOpen", true},
         {"endTime", 7200},
         {"rankRewardEndTime", 86400},
         {"myScore", 285},
         {"myRank", 4},
         {"regularEnergyResetTime", 40},
         {"challengeResetTime", 1800},
         {"opponentInfo", Json::array({opponent(11, "Robot 11", 199010, 1000), opponent(12, "Robot 12", 198920, 1001),
                                       opponent(13, "Robot 13", 198830, 2500), opponent(14, "Robot 14", 198740, 2501)})},
         {"rankList", Json::array({{{"name", "Brisk"}, {"score", 5200}}, {{"name", "Coral"}, {"score", 3100}}})},
         {"energyRoleInfo",
          {{"regular_energy", 40}, {"extra_energy", 245}, {"challenge_num", 3}, {"achieve", {{"2", {{"s", 1}}}}}}}},
        kNow);
    _city->onChangeView(Json{{"folder", EnergyView::FOLDER}, {"view", EnergyView::VIEW}});
    harness().advance(0.6);
    auto view = std::dynamic_pointer_cast<EnergyView>(_city->getContentLayer()->getChildByName(EnergyView::VIEW));
    ASSERT_TRUE(view);
    // The record was put in directly, so the step that follows a first reply is run by hand.
    view->onFirstReply();
    harness().advance(0.2);
    // Stops before the picture is compared if the view has gone to its result form, which would
    // make the comparison meaningless.
    ASSERT_FALSE(view->resultShown());
    EXPECT_TRUE(looksLike("energy_open"));
}

}  // namespace
