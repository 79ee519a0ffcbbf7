// The league manager's shared rules over the sample tables: the rank text with and
// without rank and camp, the time texts at the unit boundaries, the phase countdown on the
// server's clock, the reach-reward check that keeps the adventure hub's flag, and the two
// refresh flags apart, and the points a win brings.
#include "managers/LeagueManager.h"

#include <string>

#include "config/ConfigFixture.h"
#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "managers/RiskManager.h"
#include "managers/SvrManager.h"

namespace {

using platform::Json;

// Checks g_leagueManager over a store loaded with the sample tables and a fresh set of managers
// for each test. A test feeds the manager match info, a phase time or flags through its setters
// and reads the derived answers back. The reward check also reaches g_riskManager and the
// countdown reads g_svrManager, so both are created in the same scope. The time text and the point
// formula are static and are tried with plain numbers.
class LeagueManagerTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore();
        g_clientDB->loadAll();
        _singletons->create({&g_gameContext, &g_selfModel, &g_svrManager, &g_systemModelManager, &g_holyManager,
                             &g_activityManager, &g_riskManager, &g_leagueManager});
    }
    void info(const Json& fields) { g_leagueManager->setScoreDB({{"ScoreMatchInfo", fields}}); }
};

TEST_F(LeagueManagerTest, TheRankTextNamesTheCampOnceChosen) {
    struct Case {
        int64_t rank, camp;
        std::string text;
    };
    // Rank 0 means unranked and takes a text without a number, while a real rank is passed into
    // text 123018. The camp follows in brackets only when it isn't 0: camp 2 shows text 101002.
    for (const Case& c : {Case{0, 2, texts::get(123055) + "(" + texts::get(101002) + ")"},
                          Case{0, 0, texts::get(123055)}, Case{7, 0, texts::get(123018, 7)},
                          Case{3, 1, texts::get(123018, 3) + "(" + texts::get(101001) + ")"}}) {
        info({{"MyRank", c.rank}, {"CampID", c.camp}});
        EXPECT_EQ(g_leagueManager->getRankStr(), c.text) << c.rank << " " << c.camp;
    }
    // The expected strings come from the same table as the answers, so missing rows could make
    // both sides equally blank. This line rules that out.
    EXPECT_NE(texts::get(123055), "") << "the texts have rows";
}

TEST_F(LeagueManagerTest, TimeTextsTakeTheLargestUnitAndDropTheSeconds) {
    struct Case {
        int64_t seconds;
        std::string text;
    };
    // Each unit is tried one second below its boundary and exactly on it. 86399 s is 23 h 59 min
    // 59 s and still uses the hour text, and 86400 s is the first to use the day text. Under a
    // minute the text shows 0 minutes.
    for (const Case& c : {Case{59, texts::get(123058, 0)}, Case{60, texts::get(123058, 1)},
                          Case{3599, texts::get(123058, 59)}, Case{3600, texts::get(123057, 1, 0)},
                          Case{86399, texts::get(123057, 23, 59)}, Case{86400, texts::get(123056, 1, 0, 0)},
                          Case{2 * 86400 + 3 * 3600 + 4 * 60 + 5, texts::get(123056, 2, 3, 4)}})
        EXPECT_EQ(LeagueManager::getTimeStr(c.seconds), c.text) << c.seconds;
}

TEST_F(LeagueManagerTest, ThePhaseCountdownRunsOnTheServersClock) {
    g_svrManager->setServerTime(5000);
    g_leagueManager->setMatchTimeFrom({{"time", 90}});
    // The seconds left are stored as an absolute end time, 5000 + 90 = 5090, so the countdown is
    // that end minus the current server time. At 5100 it gives -10, and callers must expect values
    // below zero.
    EXPECT_EQ(g_leagueManager->getValue("matchTime"), 5090);
    EXPECT_EQ(g_leagueManager->getPointRaceTime(), 90);
    g_svrManager->setServerTime(5100);
    EXPECT_EQ(g_leagueManager->getPointRaceTime(), -10) << "negative once passed";
}

TEST_F(LeagueManagerTest, TheRewardCheckFindsAReachedUnclaimedRowAndKeepsTheHubsFlag) {
    // Sample reach rewards: id 1 at 1 win, 2 at 3, 3 at 5.
    struct Case {
        int64_t wins;
        Json claimed;
        bool waiting;
    };
    // With 4 wins, ids 1 and 2 are reached and id 3 is not, so claiming {1, 2} leaves nothing
    // waiting. Claiming only {2} still leaves id 1, and the order of the claimed ids doesn't
    // matter.
    for (const Case& c : {Case{0, Json::array(), false}, Case{1, Json::array(), true}, Case{1, {1}, false},
                          Case{4, {1, 2}, false}, Case{4, {2}, true}, Case{9, {1, 2}, true},
                          Case{9, {3, 2, 1}, false}}) {
        info({{"WinNum", c.wins}, {"RankAward", c.claimed}});
        // The hub's flag starts at the opposite of the expected value, so it can only match below
        // if hasAward wrote it, in both directions.
        g_riskManager->scoreMatchWimAward = c.waiting ? 0 : 1;
        g_leagueManager->setNeedCheckAward();
        EXPECT_EQ(g_leagueManager->hasAward(), c.waiting) << c.wins << " " << c.claimed.dump();
        EXPECT_EQ(g_riskManager->scoreMatchWimAward, c.waiting ? 1 : 0);
        // hasAward also uses up the request made by setNeedCheckAward.
        EXPECT_FALSE(g_leagueManager->getNeedCheckAward());
    }
}

TEST_F(LeagueManagerTest, TheCardsFlagAndTheRefetchFlagAreApart) {
    EXPECT_FALSE(g_leagueManager->getCardsNeedRefresh());
    EXPECT_FALSE(g_leagueManager->getNeedRefresh());
    g_leagueManager->setCardsNeedRefresh(true);
    EXPECT_FALSE(g_leagueManager->getNeedRefresh());
    g_leagueManager->setNeedRefresh(true);
    // Clearing the cards flag while the other is set proves the independence in the second
    // direction. Neither flag counts as score data, so the camp still reads 0.
    g_leagueManager->setCardsNeedRefresh(false);
    EXPECT_TRUE(g_leagueManager->getNeedRefresh());
    EXPECT_FALSE(g_leagueManager->hasScoreDB());
    EXPECT_EQ(g_leagueManager->getCampID(), 0);
}

TEST_F(LeagueManagerTest, AWinBringsTheBaseTimesTheHeldRatioRoundedDown) {
    struct Case {
        // The bases in the reasons fit 225 + 0.00000046 x power + 0.0000024 x team. For 20000
        // against 10000 that is 225 + 0.0092 + 0.024 = 225.0332. The ratio 2 is held to 1.5, and
        // 337.5498 is cut to 337.
        double power, team;
        int64_t points;
        const char* why;
    };
    // Bounds 0.5 and 1.5.
    for (const Case& c : {Case{20000, 10000, 337, "twice the team: 225.0332 x 1.5"},
                          Case{1000, 10000, 112, "a tenth of the team: 225.02446 x 0.5"},
                          Case{9000, 10000, 202, "within the bounds: 225.02814 x 0.9"},
                          Case{10000000, 5000000, 362, "the fight points count: 241.6 x 1.5"},
                          Case{4000000, 5000000, 191, "238.84 x 0.8"},
                          Case{5000, 0, 337, "no team fight point: the highest ratio, 225.0023 x 1.5"},
                          Case{5000, -3, 337, "a negative one too"}})
        EXPECT_EQ(LeagueManager::winPoints(c.power, c.team, 0.5, 1.5), c.points) << c.why;
    // The player's form reads the bounds from the control table (0.5 and 1.5 in the
    // sample); a player without a team takes the highest: 225.00368 x 1.5.
    EXPECT_EQ(LeagueManager::winPoints(8000), 337);
}

}  // namespace
