// The pirate boss screen against the sample world: the schedule line of the days "1;3"
// and the closed panels; the open panels with the boss and the footer, places beyond 20
// unranked; the data refreshed every 8 ticks while open, not again at once after a reply
// whose countdown is 0 but once the countdown runs down to 0; and a boss tap whose refresh
// is refused leaves no challenge for the next refresh.
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ViewWorldFixture.h"
#include "app/views/corsair/CorsairBoss.h"
#include "app/views/corsair/CorsairBossView.h"
#include "config/Texts.h"
#include "managers/PirateBossManager.h"
#include "managers/RiskManager.h"
#include "support/ScreenshotCheck.h"

namespace {

class CorsairBossWorldTest : public ViewWorldFixture {
protected:
    explicit CorsairBossWorldTest(bool open = false)
        : ViewWorldFixture(
              [open](Json& data) {
                  data["roleDB"]["level"] = 45;
                  data["pirateBoss"] = {{"open", open}};
              },
              {&g_pirateBossManager, &g_riskManager}) {}

    std::shared_ptr<CorsairBossView> openBoss() {
        auto view = openView<CorsairBossView>();
        EXPECT_TRUE(world.settle());
        return view;
    }
    bool shown(const std::shared_ptr<CorsairBossView>& view, const char* name) {
        auto node = view->part(name);
        return node && node->isVisible();
    }
    // Answers the boss data with `data`, counting the requests.
    void script(const Json& data) {
        world.server().onAct("getPirateBossData", [this, data](const Json&, const devserver::Request&) {
            ++asked;
            return refuse.load() ? Reply::error("pirateboss_opening") : Reply::success(data);
        });
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            harness().advance(1.0);
            ASSERT_TRUE(world.settle());
        }
    }
    static Json openData(int64_t countdown) {
        return {{"isOpen", true},
                {"bossInfo", {{"bossID", 1}, {"level", 2}, {"monster", {100, 100}}, {"monsterTotalHP", 400}}},
                {"bossReviveCD", 0},
                {"challenge_reset_time", countdown},
                {"pirateBossRoleInfo", {{"challenge_num", 2}, {"camp", 1}}}};
    }

    std::atomic<int> asked{0};
    std::atomic<bool> refuse{false};
};

class CorsairBossOpenWorldTest : public CorsairBossWorldTest {
protected:
    CorsairBossOpenWorldTest() : CorsairBossWorldTest(true) {}
};

TEST_F(CorsairBossWorldTest, ClosedShowsTheScheduleOfTheListedDays) {
    // The days are listed as the English tables part a list.
    EXPECT_EQ(CorsairBossView::weekdayLine("1;3"), "Every Monday, Every Wednesday");
    auto view = openBoss();
    EXPECT_FALSE(view->isOpen());
    EXPECT_TRUE(shown(view, "pnlClosed"));
    EXPECT_FALSE(shown(view, "pnlFooter"));
    EXPECT_EQ(textOf(view->part("lblSchedule")),
              texts::get(122094, CorsairBossView::weekdayLine("1;3"), std::string("20:00:00-21:00:00")));
}

TEST_F(CorsairBossOpenWorldTest, OpenShowsTheBossTheFooterAndUnrankedPlaces) {
    auto view = openBoss();
    ASSERT_TRUE(view->isOpen());
    EXPECT_TRUE(shown(view, "pnlFooter"));
    EXPECT_FALSE(shown(view, "pnlClosed"));
    EXPECT_TRUE(shown(view, "CorsairBoss"));
    EXPECT_FALSE(shown(view, "imgDead"));
    EXPECT_EQ(textOf(view->part("lblChallenges")), texts::get(122095, int64_t(5)));
    g_pirateBossManager->setValue("myHonorRank", 21);
    g_pirateBossManager->setValue("myHonorScore", 1234);
    g_pirateBossManager->setValue("myDamageRank", 20);
    g_pirateBossManager->setValue("myDamageScore", 56);
    // The guild line names the first two guilds only.
    struct Guild {
        int64_t rank;
        std::string shown;
    };
    for (const Guild& g : {Guild{1, texts::get(122101, int64_t(1))}, Guild{2, texts::get(122101, int64_t(2))},
                           Guild{3, texts::get(122102)}, Guild{0, texts::get(122102)}}) {
        g_pirateBossManager->setValue("myAllianceHonorRank", g.rank);
        view->updateRand();
        EXPECT_EQ(textOf(view->part("lblGuildRank")), "(" + g.shown + ")") << g.rank;
    }
    EXPECT_EQ(textOf(view->part("lblHonorRank")), "1234(" + texts::get(122102) + ")");
    EXPECT_EQ(textOf(view->part("lblDamageRank")), "56(" + texts::get(122101, int64_t(20)) + ")");
}

TEST_F(CorsairBossOpenWorldTest, TheDataIsRefreshedEveryEightTicksAndWhenTheCountdownRunsDown) {
    script(openData(0));
    auto view = openBoss();
    ASSERT_EQ(asked.load(), 1);
    ticks(7);
    EXPECT_EQ(asked.load(), 1) << "a reply with countdown 0 does not ask again at once";
    ticks(1);
    EXPECT_EQ(asked.load(), 2) << "the 8-tick refresh";

    script(openData(3));
    const int start = asked.load();
    for (int i = 0; i < 10 && asked.load() == start; ++i) ticks(1);
    const int before = asked.load();
    ASSERT_GT(before, start) << "a reply with countdown 3 arrived";
    ticks(2);
    EXPECT_EQ(asked.load(), before) << "still counting down";
    ticks(1);
    EXPECT_EQ(asked.load(), before + 1) << "the countdown ran down to 0";
}

TEST_F(CorsairBossOpenWorldTest, ARefusedRefreshAfterATapLeavesNoChallenge) {
    script(openData(100));
    auto view = openBoss();
    refuse = true;
    view->onBossTapped();
    EXPECT_TRUE(view->challengeAsked());
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(view->challengeAsked()) << "the failed refresh drops the challenge";
    refuse = false;
    ticks(9);
    EXPECT_FALSE(view->challengeAsked());
}

// The open screen against the world: the places, the boss with its level and life, the camp
// button, the footer with two challenges and the recovery countdown.
TEST_F(CorsairBossOpenWorldTest, TheOpenBossScreen) {
    platform::test::ScreenshotCheck shots;
    script(openData(30));
    auto view = openBoss();
    harness().advance(0.5);
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/i72-boss_open.png"));
}

// A revive countdown below 20 is the killed boss, from 20 up the live one; the killed boss
// stops the challenge before any dialog or battle. The battle's enemies are the fifteen
// stations of the boss row.
TEST_F(CorsairBossOpenWorldTest, TheKilledBossStopsTheChallengeAndTheLiveOneHasFifteenStations) {
    struct Case {
        int64_t revive;
        bool dead;
    };
    for (const Case c : {Case{0, false}, Case{5, true}, Case{19, true}, Case{20, false}}) {
        Json data = openData(100);
        data["bossReviveCD"] = c.revive;
        script(data);
        auto view = openBoss();
        EXPECT_EQ(view->part("imgDead")->isVisible(), c.dead) << c.revive;
        EXPECT_EQ(view->boss()->isDead(), c.dead) << c.revive;
        if (c.dead) {
            view->onBossTapped();
            ASSERT_TRUE(world.settle());
            EXPECT_FALSE(view->challengeAsked());
            EXPECT_EQ(g_battleManager->getBattleType(), 0) << "no battle at a killed boss";
        }
    }
    const Json stations = CorsairBoss::stationMonsters();
    ASSERT_EQ(stations.size(), 15u);
    EXPECT_EQ(stations[7], 405);
    EXPECT_EQ(stations[0], 0);
}

}  // namespace
