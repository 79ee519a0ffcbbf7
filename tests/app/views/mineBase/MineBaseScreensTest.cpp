// The mine base in the city: the player's own seven sites, the first page showing a
// ready digging, an idle site and a site at the level limit; the second page the friend's
// digging, the collapse and the idle public site; the scores and free diggers around.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/mineBase/MineBaseSelectPet.h"
#include "app/views/mineBase/MineBaseShow.h"
#include "app/views/mineBase/MineBaseUpdate.h"
#include "app/views/mineBase/MineBaseView.h"
#include "managers/MineBaseManager.h"
#include "managers/SvrManager.h"
#include "platform/ui/PageView.h"
#include "support/RosterPet.h"

namespace {

using platform::Json;

constexpr int64_t kNow = 1780315200;
constexpr int64_t kSelf = 77;

// The screens have no server clock unless one is made: the sites were stamped "now".
int64_t now() { return g_svrManager ? g_svrManager->getNowServerTime() : 0; }

Json site(int64_t id, int isself, int state, int level, Json more = Json::object()) {
    Json s{{"mine_id", id}, {"isself", isself}, {"state", state}, {"level", level},
           {"role_id", kSelf}, {"role_name", "Mira"}, {"timestamp", now()}};
    s.update(more);
    return s;
}

Json ownSites() {
    const Json digging{{"dig_roleId", kSelf}, {"dig_name", "Mira"}, {"petID2", 10001}, {"dig_time", 3600},
                       {"achieveTime", 3000},
                       {"dropData", {{"data", {{"43001", 800}, {"43501", 5}}}, {"otherdata", {{"43501", 3}, {"44001", 2}}}}}};
    return {{"1", site(1, 1, 2, 2, digging)},
            {"2", site(2, 1, 1, 0)},
            {"3", site(3, 1, 1, 5)},
            {"11", site(11, 0, 2, 1, {{"dig_roleId", 20002}, {"dig_name", "Mara"}, {"dig_time", 3600}, {"achieveTime", 3550}})},
            {"12", site(12, 0, 3, 0)},
            {"13", site(13, 0, 1, 0)},
            {"14", site(14, 0, 0, 0)}};
}

class MineBaseScreens : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        _singletons->create({&g_mineBaseManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", kSelf},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        if (g_svrManager) g_svrManager->setServerTime(kNow);
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
        g_mineBaseManager->setValue("mineBaseData", {{"MineDB", ownSites()}, {"allScore", 600}, {"weekScore", 250},
                                                     {"freePet", 3}, {"petArray", Json::object()}});
    }
    template <class T>
    std::shared_ptr<T> show(const char* view, const Json& data) {
        _city->onChangeView(Json{{"folder", "mineBase"}, {"view", view}, {"data", data}});
        harness().advance(0.6);
        return std::dynamic_pointer_cast<T>(_city->getContentLayer()->getChildByName(view));
    }
    std::shared_ptr<CityScene> _city;
};

TEST_F(MineBaseScreens, TheOwnBaseWithSitesInFourStates) {
    const Json sites = ownSites();
    _city->onChangeView(Json{{"folder", "mineBase"}, {"view", "MineBaseView"}, {"data", {{"mineDB", sites}}}});
    harness().advance(0.6);
    auto view = std::dynamic_pointer_cast<MineBaseView>(_city->getContentLayer()->getChildByName("MineBaseView"));
    ASSERT_TRUE(view);
    ASSERT_EQ(view->pages()->getPageCount(), 3u);
    EXPECT_TRUE(looksLike("mine_base_own"));
    view->pages()->setCurrentPageIndex(1);
    harness().advance(0.6);
    EXPECT_TRUE(looksLike("mine_base_public_sites"));
}

// The player's own private site 1 digging: Mira's pet, ten minutes past, fifty to go, the
// draw button ready and what was gathered.
TEST_F(MineBaseScreens, ASiteDigging) {
    auto view = show<MineBaseShow>("MineBaseShow", {{"mineDB", ownSites()}, {"mineID", 1}});
    ASSERT_TRUE(view);
    ASSERT_EQ(view->mode(), MineBaseShow::Mode::Digging);
    EXPECT_TRUE(looksLike("mine_site_digging"));
}

TEST_F(MineBaseScreens, TheUpgradeList) {
    auto view = show<MineBaseUpdate>("MineBaseUpdate", {{"mineDB", ownSites()}});
    ASSERT_TRUE(view);
    ASSERT_EQ(view->cells().size(), 7u);
    EXPECT_TRUE(looksLike("mine_upgrade_list"));
}

// Three pets of the player, the first digging elsewhere.
TEST_F(MineBaseScreens, ThePetChoice) {
    addPet(10001, 101, {{"level", 12}});
    addPet(10003, 103, {{"level", 9}, {"grade", 1}});
    addPet(10002, 102, {{"level", 7}});
    g_mineBaseManager->setValue("mineBaseData", {{"MineDB", ownSites()}, {"allScore", 600}, {"freePet", 2},
                                                 {"petArray", {{"101", {{"state", 1}}}, {"102", {{"state", 0}}}, {"103", {{"state", 0}}}}}});
    auto view = show<MineBaseSelectPet>("MineBaseSelectPet", {{"mineDB", ownSites()}, {"mineID", 2}});
    ASSERT_TRUE(view);
    ASSERT_EQ(view->list().size(), 3u);
    EXPECT_EQ(view->list().back()->getID(), 101) << "the digging pet comes last";
    EXPECT_TRUE(looksLike("mine_pet_choice"));
}

}  // namespace
