// The ranks against a copy of the sample world, opened from the hub's rank button. The
// world ranks ten captains (30001 to 30010, feats falling, damage rising down the list);
// its role 10001 stands at the stored places 200 and 201. The feat bands are 1-10, 11-20
// and 21-30, the damage bands the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/tips/OpponentInfo.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/corsair/CorsairGnHCell.h"
#include "app/views/corsair/CorsairGnHRank.h"
#include "app/views/corsair/CorsairRank.h"
#include "app/views/corsair/CorsairRewCell.h"
#include "app/views/corsair/CorsairRewRank.h"
#include "app/views/corsair/CorsairView.h"
#include "config/Texts.h"
#include "managers/PirateManager.h"
#include "managers/RiskManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"

namespace {

using platform::Json;

// 2026-06-01 23:59:58 on the server's clock (UTC+8).
constexpr int64_t kBeforeDayEnd = 1780315200 + 4 * 3600 - 2;

class CorsairRankWorldTest : public ViewWorldFixture {
protected:
    explicit CorsairRankWorldTest(const std::function<void(Json&)>& edit = nullptr)
        : ViewWorldFixture(edit, {&g_pirateManager, &g_riskManager}) {
        world.server().setServerTime(kBeforeDayEnd);
        g_svrManager->setServerTime(kBeforeDayEnd);
    }
    // The hub, settled on its pirates, then its rank button.
    std::shared_ptr<CorsairRank> openRanks() {
        _hub = openView<CorsairView>();
        EXPECT_TRUE(world.settle());
        auto button = std::dynamic_pointer_cast<platform::ui::Button>(_hub->part("btnRank"));
        if (!button || !harness().tap(*button)) return nullptr;
        auto ranks = tipOf<CorsairRank>();
        if (ranks) EXPECT_TRUE(world.pumpUntil([&] { return ranks->answers() == 1; }));
        harness().advance(0.5);
        return ranks;
    }
    bool tipsShow(const std::string& text) const {
        auto layer = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
        if (!layer) return false;
        const auto all = platform::test::Harness::labelTexts(*layer, true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    static Json& corsair(Json& data) { return data["corsairDB"]; }
    std::shared_ptr<CorsairView> _hub;
};

TEST_F(CorsairRankWorldTest, TheFirstAnswerShowsTheFeatRankAndTheHubTakesThePlaces) {
    auto ranks = openRanks();
    ASSERT_TRUE(ranks);
    EXPECT_EQ(world.server().requestCount("corsairQueryRank"), 1u);
    EXPECT_EQ(ranks->selectedTab(), CorsairRank::kTabFeats);
    auto feats = ranks->rankPage(CorsairRank::kTabFeats);
    ASSERT_TRUE(feats);
    EXPECT_TRUE(feats->isVisible());
    EXPECT_FALSE(ranks->rankPage(CorsairRank::kTabDamage)) << "a page is built on its first choice";
    ASSERT_EQ(feats->cells().size(), 10u);
    auto first = feats->cells()[0];
    EXPECT_TRUE(first->filled());
    EXPECT_EQ(textOf(first->part("lblPlace")), "1st");
    EXPECT_EQ(textOf(feats->cells()[2]->part("lblPlace")), "3rd");
    EXPECT_EQ(textOf(feats->cells()[3]->part("lblPlace")), "4");
    EXPECT_EQ(textOf(first->part("lblName")), "Captain 1");
    EXPECT_EQ(textOf(first->part("lblValue")), "5000");
    EXPECT_EQ(textOf(first->part("lblValueCap")), texts::get(122036) + ":");
    // Place 200 lies beyond every band: no reward of its own, the worst rewarded place to reach.
    EXPECT_EQ(feats->textOf("lblPlace"), "200");
    EXPECT_FALSE(feats->part("curPanel")->isVisible());
    EXPECT_TRUE(feats->part("lblNoReward")->isVisible());
    EXPECT_EQ(feats->textOf("lblNoReward"), texts::get(CorsairGnHRank::kTextNoReward, 30));
    EXPECT_EQ(feats->textOf("lblTarget"), "30");
    EXPECT_EQ(textOf(_hub->part("lblFeatRank")), "200");

    ranks->selectTab(CorsairRank::kTabDamage);
    auto damage = ranks->rankPage(CorsairRank::kTabDamage);
    ASSERT_TRUE(damage);
    EXPECT_FALSE(feats->isVisible());
    EXPECT_EQ(damage->textOf("lblPlace"), texts::get(122102)) << "201 is not ranked";
    EXPECT_EQ(textOf(damage->cells()[0]->part("lblName")), "Captain 10");
    EXPECT_EQ(textOf(damage->cells()[0]->part("lblValueCap")), texts::get(200008) + ":");

    // The bands of both ranks by their first place.
    ranks->selectTab(CorsairRank::kTabRewards);
    auto rewards = ranks->rewardPage();
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->cells().size(), 3u);
    EXPECT_EQ(rewards->cells()[0]->textOf("lblBand"), "1~10");
    EXPECT_EQ(rewards->cells()[0]->textOf("lblFeat"), "X10000");
    EXPECT_EQ(rewards->cells()[0]->textOf("lblDamage"), "X5000");
    EXPECT_EQ(rewards->cells()[2]->textOf("lblBand"), "21~30");
    EXPECT_EQ(rewards->cells()[2]->textOf("lblFeatCap"), texts::get(122109));
}

// A role that stands in the feat list at place 1: its band starts at 1, so the target is
// place 1 with its own reward; its own row's team button says it is the player's own, and
// another's asks for that player's team and shows it.
class CorsairRankedWorldTest : public CorsairRankWorldTest {
protected:
    CorsairRankedWorldTest()
        : CorsairRankWorldTest([](Json& data) {
              // A role of the level that opens the other players' team details.
              data["roleDB"]["level"] = 45;
              Json& db = corsair(data);
              db["featTopN"][0] = 10001;
              db["featTopN"][1] = 7;  // an arena robot: a player the world knows the team of
              db["rankHots"]["10001"] = {{"face", 1}, {"lvl", 5}, {"name", "Wanderer"}, {"power", 900},
                                         {"feat", 6000}, {"damage", 1}};
              db["rankHots"]["7"] = {{"face", 2}, {"lvl", 70}, {"name", "Robot 7"}, {"power", 70000},
                                     {"feat", 5500}, {"damage", 2}};
          }) {}
};

TEST_F(CorsairRankedWorldTest, PlaceOneAimsAtItselfAndTheTeamButtonsAnswer) {
    auto ranks = openRanks();
    ASSERT_TRUE(ranks);
    auto feats = ranks->rankPage(CorsairRank::kTabFeats);
    ASSERT_TRUE(feats);
    EXPECT_EQ(feats->textOf("lblPlace"), "1");
    EXPECT_TRUE(feats->part("curPanel")->isVisible());
    EXPECT_FALSE(feats->part("lblNoReward")->isVisible());
    EXPECT_EQ(feats->textOf("lblTarget"), "1");
    EXPECT_EQ(feats->textOf("lblCurCount"), "x10000");
    EXPECT_EQ(feats->textOf("lblTargetCount"), "x10000");
    EXPECT_EQ(textOf(_hub->part("lblFeatRank")), "1") << "the rank answer refreshes the hub";

    const size_t asked = world.server().requestCount("queryRoleDetailInfo");
    feats->cells()[0]->onTeam();
    harness().advance(0.2);
    EXPECT_TRUE(tipsShow(texts::get(CorsairGnHCell::kTextSelf)));
    EXPECT_EQ(world.server().requestCount("queryRoleDetailInfo"), asked) << "the own row asks for nothing";

    feats->cells()[1]->onTeam();
    ASSERT_TRUE(world.pumpUntil([&] { return tipOf<OpponentInfo>() != nullptr; }));
    const auto sent = world.server().lastRequest("queryRoleDetailInfo");
    ASSERT_TRUE(sent);
    EXPECT_EQ(Json::parse(sent->paramsText).value("targetID", Json()), 7);
}

// A role with no stored places and none in the lists: place 0 is "not ranked" on the rank
// page and on the hub, never "0".
class CorsairUnrankedWorldTest : public CorsairRankWorldTest {
protected:
    CorsairUnrankedWorldTest()
        : CorsairRankWorldTest([](Json& data) {
              corsair(data).erase("featRank");
              corsair(data).erase("damageRank");
          }) {}
};

TEST_F(CorsairUnrankedWorldTest, NoPlaceShowsNotRanked) {
    auto ranks = openRanks();
    ASSERT_TRUE(ranks);
    auto feats = ranks->rankPage(CorsairRank::kTabFeats);
    ASSERT_TRUE(feats);
    EXPECT_EQ(g_pirateManager->getFeatRank(), 0);
    EXPECT_EQ(feats->textOf("lblPlace"), texts::get(122102));
    EXPECT_EQ(feats->textOf("lblTarget"), "30");
    EXPECT_EQ(textOf(_hub->part("lblFeatRank")), texts::get(122102));
    EXPECT_EQ(textOf(_hub->part("lblDamageRank")), texts::get(122102));
}

// Below the pirates' team level the world refuses the ranks: its text floats and the
// dialog stays without a page.
class CorsairRanksClosedWorldTest : public CorsairRankWorldTest {
protected:
    CorsairRanksClosedWorldTest() : CorsairRankWorldTest([](Json& data) { data["roleDB"]["level"] = 4; }) {}
};

TEST_F(CorsairRanksClosedWorldTest, ARefusedRankQueryFloatsItsTextAndBuildsNoPage) {
    auto ranks = std::dynamic_pointer_cast<CorsairRank>(g_tipManager->showTipLayerWithParams(CorsairRank::NAME, Json()));
    ASSERT_TRUE(ranks);
    ASSERT_TRUE(world.pumpUntil([&] { return tipsShow(texts::get(199837)); }));
    EXPECT_EQ(ranks->answers(), 0);
    EXPECT_FALSE(ranks->rankPage(CorsairRank::kTabFeats));
}

TEST_F(CorsairRankWorldTest, AServerClockJumpingPastTheDayEndAsksOnceAndReusesTheRows) {
    auto ranks = openRanks();
    ASSERT_TRUE(ranks);
    auto feats = ranks->rankPage(CorsairRank::kTabFeats);
    ASSERT_TRUE(feats && !feats->cells().empty());
    const auto firstRow = feats->cells()[0];
    int answered = 0;
    ranks->setRankListener([&answered] { ++answered; });
    g_svrManager->setServerTime(kBeforeDayEnd + 3);  // 00:00:01: 23:59:59 was never ticked
    harness().advance(1.1);
    ASSERT_TRUE(world.pumpUntil([&] { return ranks->answers() == 2; }));
    EXPECT_EQ(world.server().requestCount("corsairQueryRank"), 2u);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(ranks->selectedTab(), CorsairRank::kTabFeats);
    EXPECT_EQ(feats->cells()[0], firstRow) << "the rows are reused by position";
    harness().advance(3);
    EXPECT_TRUE(world.settle());
    EXPECT_EQ(world.server().requestCount("corsairQueryRank"), 2u);
}

}  // namespace
