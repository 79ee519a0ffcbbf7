// The league's reach rewards against a copy of the sample world whose role has 3 wins and
// has claimed the reward of 1 win (sample rewards at 1, 3 and 5 wins): the list shows the
// reached reward first, then the unreached, then the claimed; a claim reaches the world,
// appends its id, hides the cell's button and marks, draws the list again and asks for the
// reward check, which the point race then runs once, hiding its red point.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ViewWorldFixture.h"
#include "app/views/league/LeaguePointRaceView.h"
#include "app/views/league/LeagueRew.h"
#include "app/views/league/LeagueRewCell.h"
#include "config/Texts.h"
#include "managers/LeagueManager.h"
#include "managers/RiskManager.h"
#include "managers/SceneManager.h"
#include "platform/ui/ListView.h"

namespace {

using platform::Json;

// The panel draws from the league data that the constructor loads into g_leagueManager, and a
// claim changes that same data.
class LeagueRewWorldTest : public ViewWorldFixture {
protected:
    LeagueRewWorldTest()
        : ViewWorldFixture(
              [](Json& data) {
                  data["roleDB"]["level"] = 40;
                  // RankAward lists the ids of claimed rewards, not numbers of wins. With 3 wins
                  // and id 1 claimed, id 2 (3 wins) can be claimed and id 3 (5 wins) cannot yet.
                  data["league"] = {{"record",
                                     {{"Score", 90}, {"WinNum", 3}, {"MyRank", 0}, {"CampID", 1}, {"ChallengeNum", 2},
                                      {"BuyChallengeNum", 0}, {"RefreshNum", 1}, {"RankAward", {1}}}}};
              },
              {&g_leagueManager, &g_riskManager}) {
        Heard data;
        send("LeagueGetData", data);
        EXPECT_TRUE(world.pumpUntil([&] { return data.replies == 1; }));
    }
    // No reply is awaited here, as the data is already loaded. The result is null when the view
    // could not be shown.
    LeagueRew* openPanel() {
        auto node = g_sceneManager->showCCSView(LeagueRew::NAME, g_sceneManager->getTipsLayer());
        harness().advance(0.5);
        return node ? c_Base::viewOf<LeagueRew>(node.get()) : nullptr;
    }
    // The cells come from top to bottom, which lets the tests check the sorting. A claim draws the
    // list again, so pointers taken before it should not be used after it.
    static std::vector<LeagueRewCell*> cells(LeagueRew& panel) {
        std::vector<LeagueRewCell*> found;
        if (auto lv = panel.list())
            for (const auto& item : lv->getItems())
                for (const auto& child : item->getChildren())
                    if (auto* cell = c_Base::viewOf<LeagueRewCell>(child.get())) found.push_back(cell);
        return found;
    }
    static std::vector<int64_t> order(LeagueRew& panel) {
        std::vector<int64_t> ids;
        for (auto* cell : cells(panel)) ids.push_back(cell->id());
        return ids;
    }
};

TEST_F(LeagueRewWorldTest, TheStatusOfARowFollowsTheWinsAndTheClaims) {
    struct Case {
        int64_t need, wins;
        Json claimed;
        int status;
    };
    // The row has id 2 throughout; 1 means claimable, 0 unreached and -1 claimed. Claims count
    // before wins: with 9 wins needed and 0 made, a claimed id 2 still gives -1. Wins equal to the
    // need are enough, even 0 of 0, and a null list of claims counts as empty.
    for (const Case& c : {Case{3, 3, Json::array(), 1}, Case{4, 3, Json::array(), 0}, Case{1, 3, {7, 2}, -1},
                          Case{9, 0, {2}, -1}, Case{0, 0, Json(), 1}})
        EXPECT_EQ(LeagueRew::statusOf({{"id", 2}, {"needWinCount", c.need}}, c.wins, c.claimed), c.status)
            << c.need << " " << c.wins << " " << c.claimed.dump();
}

TEST_F(LeagueRewWorldTest, AClaimAppendsRedrawsAndAsksForTheCheck) {
    auto* panel = openPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(order(*panel), (std::vector<int64_t>{2, 3, 1})) << "reached, unreached, claimed";
    auto list = cells(*panel);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0]->getUI("btnClaim")->isVisible());
    EXPECT_TRUE(list[1]->getUI("imgUnreached")->isVisible());
    EXPECT_TRUE(list[2]->getUI("imgClaimed")->isVisible());
    EXPECT_EQ(textOf(list[0]->getUI("lblProgress")), "3/3");
    EXPECT_EQ(textOf(list[0]->getUI("lblTitle")), texts::get(123025, int64_t(3)));
    EXPECT_EQ(textOf(panel->getUI("lblWins")), "3");

    // The top row is the reward with id 2, the only one that can be claimed.
    harness().tap(*list[0]->getUI("btnClaim"));
    ASSERT_TRUE(world.settle());
    harness().advance(0.2);
    EXPECT_EQ(received("leagueTakeAward"), 1u);
    EXPECT_EQ(g_leagueManager->getScoreMatchInfo()["RankAward"], Json::array({1, 2}));
    // The claim leaves a mark that a check is due; the mark stays set until the point race opens
    // below.
    EXPECT_TRUE(g_leagueManager->getNeedCheckAward());
    // Id 3 is unreached and moves to the top, since nothing claimable is left. The claimed ids 1
    // and 2 follow it.
    EXPECT_EQ(order(*panel), (std::vector<int64_t>{3, 1, 2})) << "the claimed reward goes last";

    // The flag is raised by hand, so that the 0 below proves that the check lowered it. It has to
    // end at 0 because the one unclaimed reward needs 5 wins and the role has 3.
    g_riskManager->scoreMatchWimAward = 1;
    auto race = openView<LeaguePointRaceView>();
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(g_leagueManager->getNeedCheckAward()) << "the point race checked once";
    EXPECT_EQ(g_riskManager->scoreMatchWimAward, 0) << "and the hub's flag followed";
    EXPECT_FALSE(race->part("imgRewardRed")->isVisible());
}

}  // namespace
