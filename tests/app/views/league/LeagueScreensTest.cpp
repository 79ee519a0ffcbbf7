// The league in the city: the main view while the race runs (the entry with its countdown
// of 2 days and its effect, 70 medals), and the point race with three opponents, the
// middle one beaten, 4 challenges and 2 free refreshes, ranked 5th in the second camp;
// and the league shop with three goods, the first with 3 of its 5 purchases left, the
// last bought up.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/league/LeaguePointRaceView.h"
#include "app/views/league/LeagueShopView.h"
#include "app/views/league/LeagueView.h"
#include "managers/LeagueManager.h"
#include "managers/RiskManager.h"
#include "managers/ShopManager.h"
#include "managers/SvrManager.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

constexpr int64_t kNow = 1780315200;

class LeagueScreens : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        _singletons->create({&g_leagueManager, &g_riskManager, &g_shopManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560},
                                        {"medal", 70}};
        if (g_svrManager) g_svrManager->setServerTime(kNow);
        // No server answers here: the league data goes straight into the manager.
        auto opponent = [](int64_t id, const char* name, int64_t power, int64_t pet, int state) {
            const Json info = {{"roleID", id}, {"name", name}, {"server", 1}, {"power", power}, {"petID", pet}};
            return Json{{"state", state}, {"roleInfo", info}};
        };
        g_leagueManager->setScoreDB(
            {{"state", 1},
             {"time", 2 * 86400 + 3600 * 5 + 60 * 7},
             {"firstRank", Json::object()},
             {"ScoreMatchInfo",
              {{"Score", 240}, {"WinNum", 6}, {"MyRank", 5}, {"CampID", 2}, {"ChallengeNum", 4}, {"RefreshNum", 2},
               {"BuyChallengeNum", 0}, {"RankAward", {1, 2, 3}},
               {"opponentM", {opponent(101, "Brisk", 12000, 10001, 0), opponent(102, "Coral", 9000, 10002, 1),
                              opponent(103, "Dune", 15000, 10003, 0)}}}}});
        g_leagueManager->setMatchTimeFrom(g_leagueManager->getScoreDB());
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
    }
    std::shared_ptr<CityScene> _city;
};

TEST_F(LeagueScreens, TheMainViewWhileTheRaceRuns) {
    _city->onChangeView(Json{{"folder", "league"}, {"view", "LeagueView"}});
    harness().advance(0.6);
    auto view = std::dynamic_pointer_cast<LeagueView>(_city->getContentLayer()->getChildByName("LeagueView"));
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->part("pnlCountdown")->isVisible());
    EXPECT_TRUE(looksLike("league_view_racing"));
}

TEST_F(LeagueScreens, ThePointRaceWithABeatenOpponent) {
    _city->onChangeView(Json{{"folder", "league"}, {"view", "LeaguePointRaceView"}});
    harness().advance(1);
    auto view =
        std::dynamic_pointer_cast<LeaguePointRaceView>(_city->getContentLayer()->getChildByName("LeaguePointRaceView"));
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->cardPart("imgBeaten", 2)->isVisible());
    EXPECT_EQ(view->cardEffects(), 0);
    EXPECT_TRUE(looksLike("league_point_race"));
}

TEST_F(LeagueScreens, TheLeagueShopWithItsGoods) {
    auto good = [](int64_t id, int64_t objID, int64_t objNum, int64_t price, int64_t limit) {
        return Json{{"ID", id},           {"shopType", 9},     {"objID", objID}, {"objNum", objNum},
                    {"currencyType", {43555}}, {"currencyValue", {price}}, {"limit", limit}, {"sort", id}};
    };
    // The icons' sheets, for this picture only.
    struct Sheets {
        Sheets() {
            for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist"})
                platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        }
        ~Sheets() { platform::SpriteFrameCache::getInstance().removeSpriteFrames(); }
    } sheets;
    // No server answers here: the goods are in the manager, the query's reply never comes.
    g_shopManager->setShopItemList(9, Json::array({good(9001, 45071, 1, 20, 5), good(9002, 45061, 2, 30, 0),
                                                   good(9003, 40531, 1, 50, 1)}));
    g_shopManager->setShopDB({{"9001", 2}, {"9003", 1}});
    _city->onChangeView(Json{{"folder", "league"}, {"view", "LeagueShopView"}});
    harness().advance(0.6);
    auto view = std::dynamic_pointer_cast<LeagueShopView>(_city->getContentLayer()->getChildByName("LeagueShopView"));
    ASSERT_TRUE(view);
    view->fillList();
    harness().advance(1);
    ASSERT_EQ(view->cells().size(), 3u);
    EXPECT_TRUE(looksLike("league_shop"));
}

}  // namespace
