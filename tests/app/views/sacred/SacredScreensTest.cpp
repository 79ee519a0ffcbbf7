// The replay of a sacred battle in the city, at the first duel's splash: the other room's
// heads on top, the own room's below, both fighters on the field, and the splash with the
// own fighter on the right.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/views/sacred/BattleVSView.h"
#include "app/views/sacred/SacredBattleView.h"
#include "managers/SacredManager.h"
#include "managers/TipManager.h"
#include "support/SourceTree.h"

namespace {

using platform::Json;

class SacredScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_sacredManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Wanderer"}, {"level", 50}, {"roleID", 10001}, {"gold", 1234},
                                        {"mp", 30},               {"hp", 40},    {"diamond", 560}};
        g_sacredManager->setValue("wonderDB", {{"room", 31}});
        openCity();
    }
};

TEST_F(SacredScreens, TheReplayAtTheFirstDuelsSplash) {
    const Json script =
        Json::parse(std::ifstream(platform::test::sourceFolder() + "tests/fixtures/sacred/three_duels.json"));
    _city->onChangeView(Json{{"folder", "sacred"}, {"view", "SacredBattleView"}, {"data", {{"data", script}}}});
    harness().advance(1.9);
    auto view = std::dynamic_pointer_cast<SacredBattleView>(_city->getContentLayer()->getChildByName("SacredBattleView"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->curRound(), 1);
    ASSERT_TRUE(g_sceneManager->getTipsLayer());
    bool splash = false;
    for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
        splash = splash || std::dynamic_pointer_cast<BattleVSView>(child) != nullptr;
    EXPECT_TRUE(splash);
    EXPECT_TRUE(looksLike("sacred_replay_splash"));
}

}  // namespace
