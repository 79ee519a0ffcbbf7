// The pirate hub in the city with the player's own pirate (row 4, level 35, hit once)
// and two friends' pirates on one page: the places 200 and "not ranked" at 201, today's
// feats, no page arrows with two friends.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/corsair/CorsairBoss.h"
#include "app/views/corsair/CorsairBossView.h"
#include "app/views/corsair/CorsairFight.h"
#include "app/views/corsair/CorsairGnHRank.h"
#include "app/views/corsair/CorsairRank.h"
#include "app/views/corsair/CorsairRewRank.h"
#include "app/views/corsair/CorsairRobber.h"
#include "app/views/corsair/CorsairView.h"
#include "config/Texts.h"
#include "managers/PirateBossManager.h"
#include "managers/PirateManager.h"
#include "managers/RiskManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

constexpr int64_t kNow = 1780315200;

class CorsairScreens : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        _singletons->create({&g_pirateManager, &g_riskManager, &g_pirateBossManager});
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

TEST_F(CorsairScreens, TheHubWithTheOwnPirateAndTwoFriends) {
    _city->onChangeView(Json{{"folder", "corsair"}, {"view", "CorsairView"}});
    harness().advance(0.6);
    auto view = std::dynamic_pointer_cast<CorsairView>(_city->getContentLayer()->getChildByName("CorsairView"));
    ASSERT_TRUE(view);
    // No server answers here: the reply goes straight into the manager.
    g_pirateManager->setData(
        {{"pirateArr",
          {{"7001", {{"id", 4}, {"level", 35}, {"hp", {30000, 20000, 60000}}, {"time", kNow - 600}, {"finder", 77}, {"share", 0}}},
           {"7002", {{"id", 1}, {"level", 10}, {"hp", {1500}}, {"time", kNow - 60}, {"finder", "20002"}, {"share", 1}}},
           {"7003", {{"id", 2}, {"level", 20}, {"hp", {0}}, {"time", kNow - 60}, {"finder", 20003}, {"share", 1}}}}},
         {"hots", {{"20002", {{"name", "Mara"}}}, {"20003", {{"name", "Okon"}}}}},
         {"featDB", {{"feat", 150}, {"award", Json::array()}}},
         {"featRank", 200},
         {"damageRank", 201}});
    g_pirateManager->dealWithPirateData();
    view->onDataRsp();
    harness().advance(1);
    auto text = [&](const char* name) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(view->part(name));
        return label ? label->getString() : std::string();
    };
    EXPECT_EQ(text("lblFeatRank"), "200");
    EXPECT_EQ(text("lblDamageRank"), texts::get(CorsairView::kTextUnranked));
    EXPECT_EQ(text("lblFeatToday"), "150");
    ASSERT_TRUE(view->ownRobber());
    ASSERT_EQ(view->friendRobbers().size(), 2u);
    EXPECT_EQ(view->pages()->getPageCount(), 1u);
    EXPECT_FALSE(view->part("btnLeft")->isVisible());
    EXPECT_TRUE(view->friendRobbers()[1]->showsKilled());
    EXPECT_TRUE(view->part("imgRewardRed")->isVisible()) << "150 feats reach the 100 and 120 rewards";
    auto name = std::dynamic_pointer_cast<platform::ui::Text>(view->friendRobbers()[0]->part("lblName"));
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->getString().empty());
    EXPECT_TRUE(looksLike("corsair_view_hub"));
}

// The fight panel on the own pirate over the hub (no server clock here: it reads 0), 20:49
// left, the full attack at 2 orders.
TEST_F(CorsairScreens, TheFightPanelOnTheOwnPirate) {
    _city->onChangeView(Json{{"folder", "corsair"}, {"view", "CorsairView"}});
    harness().advance(0.6);
    g_selfModel->getRoleVo()["wp"] = 5;
    const Json pirate{{"id", 4},           {"level", 35}, {"hp", {30000, 20000, 60000}}, {"time", -2350},
                      {"finder", 77},      {"share", 0},  {"pID", "7001"}};
    auto fight = std::dynamic_pointer_cast<CorsairFight>(
        g_tipManager->showTipLayerWithParams(CorsairFight::NAME, Json::array({pirate})));
    ASSERT_TRUE(fight);
    harness().advance(1);
    EXPECT_EQ(fight->textOf("lblOrder"), "5/10");
    EXPECT_TRUE(looksLike("corsair_fight_panel"));
}

// The ranks over the hub on the feat tab: ten captains, the player at place 12 (the 11-20
// band's reward, aiming at place 10 with the 1-10 band's).
TEST_F(CorsairScreens, TheRanksOnTheFeatTab) {
    _city->onChangeView(Json{{"folder", "corsair"}, {"view", "CorsairView"}});
    harness().advance(0.6);
    Json topN = Json::array(), hots = Json::object();
    for (int i = 1; i <= 10; ++i) {
        topN.push_back(30000 + i);
        hots[std::to_string(30000 + i)] = {{"face", 1 + i % 2}, {"lvl", 41 - i}, {"name", "Captain " + std::to_string(i)},
                                           {"power", 91000 - 1000 * i}, {"feat", 5300 - 300 * i},
                                           {"damage", 4200000 - 200000 * i}};
    }
    g_pirateManager->setFeatRank(12);
    g_pirateManager->setDamageRank(201);
    g_pirateManager->setFeatTopN(topN);
    g_pirateManager->setRankHots(hots);
    auto ranks = std::dynamic_pointer_cast<CorsairRank>(g_tipManager->showTipLayerWithParams(CorsairRank::NAME, Json()));
    ASSERT_TRUE(ranks);
    ranks->onRankRsp();  // no server answers here: the manager holds the ranks
    harness().advance(1);
    auto feats = ranks->rankPage(CorsairRank::kTabFeats);
    ASSERT_TRUE(feats);
    EXPECT_EQ(feats->textOf("lblPlace"), "12");
    EXPECT_EQ(feats->textOf("lblTarget"), "10");
    EXPECT_TRUE(looksLike("corsair_rank_feats"));
}

// The rank-reward tab: the three bands of both ranks.
TEST_F(CorsairScreens, TheRanksOnTheRewardTab) {
    _city->onChangeView(Json{{"folder", "corsair"}, {"view", "CorsairView"}});
    harness().advance(0.6);
    auto ranks = std::dynamic_pointer_cast<CorsairRank>(g_tipManager->showTipLayerWithParams(CorsairRank::NAME, Json()));
    ASSERT_TRUE(ranks);
    ranks->onRankRsp();
    ranks->selectTab(CorsairRank::kTabRewards);
    harness().advance(1);
    ASSERT_TRUE(ranks->rewardPage());
    EXPECT_EQ(ranks->rewardPage()->cells().size(), 3u);
    EXPECT_TRUE(looksLike("corsair_rank_rewards"));
}

// The open boss in the city's frame: places, the boss of level 3 at half life with the
// battle effect, the camp button of camp 1, two damage lines rising over the boss, the
// reward red point and the footer with three challenges and the recovery countdown.
TEST_F(CorsairScreens, TheOpenBossScreen) {
    _city->onChangeView(Json{{"folder", "corsair"}, {"view", "CorsairBossView"}});
    harness().advance(0.6);
    auto view = std::dynamic_pointer_cast<CorsairBossView>(_city->getContentLayer()->getChildByName("CorsairBossView"));
    ASSERT_TRUE(view);
    // No server answers here: the reply goes straight into the manager.
    g_pirateBossManager->setData(
        {{"isOpen", true},
         {"bossInfo", {{"bossID", 1}, {"level", 3}, {"monster", {1000, 1000, 500}}, {"monsterTotalHP", 5000}}},
         {"bossReviveCD", 0},
         {"challenge_reset_time", 754},
         {"newDamageLan", {"Mara dealt 12000", "Okon dealt 8000"}},
         {"campHonorList", Json::array({{{"name", "Mara"}, {"score", 3000}}, {{"name", "Okon"}, {"score", 2000}}})},
         {"pirateBossRoleInfo", {{"challenge_num", 3}, {"camp", 1}}},
         {"myHonorRank", 4},
         {"myHonorScore", 2600},
         {"myDamageRank", 25},
         {"myDamageScore", 48000},
         {"myAllianceHonorRank", 2}});
    g_riskManager->pirateBossAward = 1;
    view->onDataRsp();
    harness().advance(0.5);
    EXPECT_FLOAT_EQ(view->boss()->hpBarWidth(), 120);
    EXPECT_TRUE(view->part("imgRewardRed")->isVisible());
    EXPECT_EQ(view->damageLines(), 2);
    EXPECT_TRUE(looksLike("corsair_boss_open"));
}

}  // namespace
