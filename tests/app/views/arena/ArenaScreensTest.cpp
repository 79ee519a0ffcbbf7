// The arena as the player sees it in the city: standing at place 15 (best 12), the list
// starts so that his own row and the one below it show, over the rows he may challenge;
// the top part shows his band's daily reward and the bottom part his honour.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/scenes/CityScene.h"
#include "app/views/arena/ArenaLevelUp.h"
#include "app/views/arena/ArenaMopup.h"
#include "app/views/arena/ArenaView.h"
#include "managers/TipManager.h"
#include "managers/ArenaManager.h"
#include "managers/RiskManager.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

// A "GetArenaData" reply: the player (role 77) at 15, the first ten, those just above and
// three below.
Json arenaReply() {
    const char* names[] = {"Aldric", "Brenna", "Corvin", "Dalia", "Eryn",  "Fenrik", "Gwen",  "Hollis", "Iris",
                           "Jarrow", "Kestrel", "Lorne", "Mirela", "Nox",  "",       "Orla",  "Piet",   "Quill"};
    Json topN = Json::object(), frontN = Json::object(), backN = Json::object(), hots = Json::object();
    for (int64_t r = 1; r <= 18; ++r) {
        if (r == 15) continue;
        const std::string id = std::to_string(1000 + r);
        if (r <= 10) topN[id] = {{"rank", r}};
        if (r >= 5 && r < 15) frontN[id] = {{"rank", r}};
        if (r > 15) backN[id] = {{"rank", r}};
        hots[id] = {{"name", names[r - 1]}, {"lvl", 60 - r}, {"face", 1 + r % 5}, {"power", 250000 - r * 9000}};
    }
    hots["77"] = {{"name", "Mira"}, {"lvl", 40}, {"face", 2}, {"power", 118500}};
    return {{"rank", 15}, {"topRank", 12}, {"topN", topN}, {"frontN", frontN}, {"backN", backN}, {"hots", hots}};
}

class ArenaScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_arenaManager, &g_riskManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50},   {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},    {"diamond", 560},
                                        {"honor", 2380}};
        openCity();
    }
};

TEST_F(ArenaScreens, TheLadderAroundThePlayer) {
    auto view = show<ArenaView>("arena", "ArenaView");
    ASSERT_TRUE(view);
    g_arenaManager->setArenaData(arenaReply());  // no server answers here
    view->onData();
    harness().advance(1);
    EXPECT_TRUE(looksLike("arena_view_ladder"));
}

// The mass challenge once its five results are in: the last two rows in view, the fifth
// with its card of gold, and the buttons open.
TEST_F(ArenaScreens, TheMassChallengesFiveResults) {
    _city->onChangeView(Json{{"folder", "arena"}, {"view", "ArenaView"}});
    harness().advance(0.6);
    auto sweep = std::make_shared<ArenaMopup>(nullptr, 17);
    g_tipManager->addChild(sweep);
    harness().advance(0.5);
    Json awards = Json::array();
    for (int n = 1; n <= 5; ++n) {
        Json award = {{"honor", 20}, {"gold", 300 + 10 * n}, {"exp", 40}};
        if (n != 4) award["cardDrop"] = Json::array({Json::array({{{"objectID", 43001}, {"objectCount", 500}}})});
        awards.push_back(award);
    }
    sweep->onReply({{"awardArray", awards}});
    harness().advance(3);
    ASSERT_TRUE(sweep->buttonsEnabled());
    EXPECT_TRUE(looksLike("arena_mopup_results"));
}

// The best-rank news: from best 12 to best 9, three places, no diamonds.
TEST_F(ArenaScreens, TheBestRankNews) {
    _city->onChangeView(Json{{"folder", "arena"}, {"view", "ArenaView"}});
    harness().advance(0.6);
    g_arenaManager->setArenaData(arenaReply());
    g_arenaManager->setCurOpponent(1009);
    Json better = arenaReply();
    better["rank"] = 9;
    better["topRank"] = 9;
    g_arenaManager->setArenaData(better);
    g_tipManager->showTipLayer("ArenaLevelUp");
    harness().advance(1);
    EXPECT_TRUE(looksLike("arena_best_rank"));
}

}  // namespace
