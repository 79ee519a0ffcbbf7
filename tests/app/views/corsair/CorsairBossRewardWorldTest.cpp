// The boss rewards against the sample world, opened from the boss view's reward
// button or by the hub's boss reward icon. The world's honour rows need 1000
// and 2000 honour; its kill rows levels 1, 4 and 7; its guild rows places 1
// to 3. The boss block gives the role's honour, the boss level, the taken
// rewards and the guild place.
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <string>

#include "app/views/corsair/CorsairBossDialogFixture.h"
#include "app/views/corsair/CorsairBossRewCell.h"
#include "app/views/corsair/CorsairBossRewardView.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "serviceModel/EventNames.h"
#include "support/ScreenshotCheck.h"

namespace {

using platform::Json;
using State = CorsairBossRewCell::State;

Json bossBlock(int64_t level, int64_t honor, const Json& achieve) {
    return {
        {"open", true},
        {"honor", honor},
        {"guildRank", 3},
        {"sentAllianceAward", 1},
        {"boss",
         {{"bossID", 1}, {"level", level}, {"monster", {100, 100}}, {"monsterTotalHP", 200}, {"lastLevelTotalHP", 0}}},
        {"record", {{"challenge_num", 5}, {"camp", 1}, {"achieve", achieve}}}};
}

class CorsairBossRewardWorldTest : public CorsairBossDialogFixture {
protected:
    explicit CorsairBossRewardWorldTest(const Json& boss = bossBlock(5, 1500, Json::object()))
        : CorsairBossDialogFixture(boss) {
        _redPoints = g_gameContext->addEvt(CITY_MSG::RED_POINT, [this](Json& event) {
            if (event.value("sysID", Json()) == 900) ++hubRedPoints;
        });
    }
    std::shared_ptr<CorsairBossRewardView> openRewards(const std::shared_ptr<CorsairBossView>& view) {
        EXPECT_TRUE(tapBoss(view, "btnReward"));
        return tipOf<CorsairBossRewardView>();
    }
    // The cells' award ids in list order.
    static std::vector<int64_t> order(const CorsairBossRewardView& rewards) {
        std::vector<int64_t> ids;
        for (const auto& cell : rewards.cells()) ids.push_back(cell->awardID());
        return ids;
    }
    static std::shared_ptr<CorsairBossRewCell> cellOf(const CorsairBossRewardView& rewards, int64_t id) {
        for (const auto& cell : rewards.cells())
            if (cell->awardID() == id) return cell;
        return nullptr;
    }
    bool tapTake(const std::shared_ptr<CorsairBossRewCell>& cell) {
        auto button = std::dynamic_pointer_cast<platform::ui::Button>(cell->part("btnTake"));
        if (!button || !button->isVisible()) return false;
        cell->onTake();
        return world.settle();
    }
    int hubRedPoints = 0;
    platform::Registration _redPoints;
};

class CorsairBossRewardKillTakenWorldTest : public CorsairBossRewardWorldTest {
protected:
    CorsairBossRewardKillTakenWorldTest() : CorsairBossRewardWorldTest(bossBlock(5, 1500, Json{{"2", {1}}})) {}
};

class CorsairBossRewardAllTakenWorldTest : public CorsairBossRewardWorldTest {
protected:
    CorsairBossRewardAllTakenWorldTest()
        : CorsairBossRewardWorldTest(bossBlock(9, 5000, Json{{"1", {1, 2}}, {"2", {1, 2, 3}}})) {}
};

// Boss level 5: kill rows of levels 1 and 4 are reachable (the server's boss
// has passed them), level 7 not; 1500 honour reaches the 1000 row only. Red
// points on both tabs, and the hub's flag is set to the dialog's finding.
TEST_F(CorsairBossRewardWorldTest, RowsAreReachableByHonourAndByTheLevelsTheBossPassed) {
    auto view = openBoss();
    ASSERT_FALSE(g_riskManager->isBossAward());
    auto rewards = openRewards(view);
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->textOf("lblTitle"), texts::get(116002));
    EXPECT_EQ(rewards->selectedTab(), 1);
    EXPECT_EQ(order(*rewards), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(cellOf(*rewards, 1)->state(), State::Reachable);
    EXPECT_EQ(cellOf(*rewards, 2)->state(), State::NotReached);
    EXPECT_EQ(cellOf(*rewards, 1)->textOf("lblLine2"), texts::get(122021) + ": 1000/1000");
    EXPECT_EQ(cellOf(*rewards, 2)->textOf("lblLine2"), texts::get(122021) + ": 1500/2000");
    EXPECT_EQ(cellOf(*rewards, 2)->textOf("lblLine1"), texts::get(122019, 2000));
    EXPECT_EQ(cellOf(*rewards, 1)->textOf("lblName"), g_clientDB->getBaseVoById("item", 47001)->value("name", ""))
        << "the reward's name";
    EXPECT_FALSE(cellOf(*rewards, 1)->textOf("lblName").empty());

    rewards->selectTab(2);
    EXPECT_EQ(order(*rewards), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(cellOf(*rewards, 1)->state(), State::Reachable);
    EXPECT_EQ(cellOf(*rewards, 2)->state(), State::Reachable);
    EXPECT_EQ(cellOf(*rewards, 3)->state(), State::NotReached);
    EXPECT_EQ(cellOf(*rewards, 2)->textOf("lblLine2"), texts::get(122021) + ": 4/4");
    EXPECT_EQ(cellOf(*rewards, 3)->textOf("lblLine2"), texts::get(122021) + ": 4/7");
    EXPECT_EQ(cellOf(*rewards, 3)->textOf("lblLine1"), texts::get(122020, 7));
    EXPECT_TRUE(shown(cellOf(*rewards, 2)->part("btnTake")));
    EXPECT_TRUE(shown(cellOf(*rewards, 3)->part("imgState")));

    EXPECT_TRUE(shown(rewards->part("imgRed1")));
    EXPECT_TRUE(shown(rewards->part("imgRed2")));
    EXPECT_EQ(g_riskManager->pirateBossAward, 1);
    EXPECT_TRUE(shown(view->part("imgRewardRed"))) << "the boss view's reward button follows";
    EXPECT_EQ(hubRedPoints, 1);

    // Tapping a row not reached, or a mark, says why.
    cellOf(*rewards, 3)->onTap();
    EXPECT_TRUE(tipsShow(texts::get(122022)));
}

// Not taken before taken, reachable before not, then by level.
TEST_F(CorsairBossRewardKillTakenWorldTest, TakenRowsGoLast) {
    auto view = openBoss();
    auto rewards = openRewards(view);
    ASSERT_TRUE(rewards);
    rewards->selectTab(2);
    EXPECT_EQ(order(*rewards), (std::vector<int64_t>{2, 3, 1}));
    EXPECT_EQ(cellOf(*rewards, 1)->state(), State::Taken);
    cellOf(*rewards, 1)->onTap();
    EXPECT_TRUE(tipsShow(texts::get(122023)));
}

// A take that succeeds turns the row taken, moves it down and records it; a
// refused one leaves the row reachable, to be taken again.
TEST_F(CorsairBossRewardWorldTest, ATakeTurnsTheRowTakenAndAFailedOneLeavesItReachable) {
    auto view = openBoss();
    auto rewards = openRewards(view);
    ASSERT_TRUE(rewards);
    rewards->selectTab(2);
    world.server().onAct("bossTakeAward", [](const Json&, const devserver::Request&) {
        return Reply::error("pirateboss_award_not_reach");
    });
    ASSERT_TRUE(tapTake(cellOf(*rewards, 2)));
    EXPECT_EQ(world.server().requestCount("bossTakeAward"), 1u);
    EXPECT_EQ(cellOf(*rewards, 2)->state(), State::Reachable);
    EXPECT_FALSE(g_pirateBossManager->isAwardTaken(2, 2));

    world.server().clearActs();  // the world's own answer again
    ASSERT_TRUE(tapTake(cellOf(*rewards, 2)));
    const Json params = Json::parse(world.server().lastRequest("bossTakeAward")->paramsText);
    EXPECT_EQ(params["type"], 2);
    EXPECT_EQ(params["awardID"], 2);
    EXPECT_TRUE(g_pirateBossManager->isAwardTaken(2, 2));
    EXPECT_EQ(cellOf(*rewards, 2)->state(), State::Taken);
    EXPECT_EQ(order(*rewards), (std::vector<int64_t>{1, 3, 2}));
    EXPECT_TRUE(shown(rewards->part("imgRed2"))) << "level 1 still waits";
    ASSERT_TRUE(tapTake(cellOf(*rewards, 1)));
    EXPECT_FALSE(shown(rewards->part("imgRed2")));
    EXPECT_TRUE(shown(rewards->part("imgRed1"))) << "the honour row still waits";
    EXPECT_EQ(g_riskManager->pirateBossAward, 1);
}

TEST_F(CorsairBossRewardAllTakenWorldTest, WithEveryRewardTakenTheHubFlagClearsAsTheDialogOpens) {
    auto view = openBoss();
    g_riskManager->setPirateBossAward(1);
    view->updateRedPoint();
    ASSERT_TRUE(shown(view->part("imgRewardRed")));
    auto rewards = openRewards(view);
    ASSERT_TRUE(rewards);
    EXPECT_EQ(g_riskManager->pirateBossAward, 0);
    EXPECT_FALSE(g_riskManager->isBossAward());
    EXPECT_FALSE(shown(view->part("imgRewardRed")));
    EXPECT_EQ(hubRedPoints, 1);
    EXPECT_FALSE(shown(rewards->part("imgRed1")));
    EXPECT_FALSE(shown(rewards->part("imgRed2")));
}

// The guild tab asks for the guild board and shows the guild at each rewarded
// place; the own guild's place 3 reads as a place here.
TEST_F(CorsairBossRewardWorldTest, TheGuildTabShowsTheGuildsAtTheRewardedPlaces) {
    auto view = openBoss();
    auto rewards = openRewards(view);
    ASSERT_TRUE(rewards);
    EXPECT_FALSE(shown(rewards->part("pnlGuild")));
    EXPECT_FALSE(shown(rewards->part("lblNote")));
    rewards->selectTab(3);
    ASSERT_TRUE(world.settle());
    const Json params = Json::parse(world.server().lastRequest("bossLeaderBoards")->paramsText);
    EXPECT_EQ(params["type"], 3);
    EXPECT_EQ(params["campID"], 1);
    EXPECT_TRUE(shown(rewards->part("pnlGuild")));
    EXPECT_TRUE(shown(rewards->part("lblNote")));
    EXPECT_EQ(rewards->textOf("lblGuildRank"), texts::get(122101, 3));
    EXPECT_EQ(rewards->textOf("lblGuildName"), texts::get(122145)) << "the role has no guild";
    ASSERT_EQ(rewards->cells().size(), 3u);
    const auto& first = rewards->cells()[0];
    EXPECT_EQ(first->state(), State::Guild);
    EXPECT_EQ(first->textOf("lblName"), texts::get(122016, 1));
    EXPECT_EQ(first->textOf("lblLine1"), texts::get(122014, std::string("Anchors")));
    EXPECT_EQ(first->textOf("lblLine2"), texts::get(122015, 4000));
    EXPECT_EQ(first->textOf("lblNote"), texts::get(122017)) << "the world has sent the guild rewards";
    EXPECT_FALSE(shown(first->part("btnTake")));
    EXPECT_FALSE(shown(first->part("imgState")));

    // With a guild of its own the panel names it.
    g_guildManager->setBaseInfo(Json{{"alliance_id", 5}, {"alliance_name", "Gulls"}});
    rewards->selectTab(3);
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(rewards->textOf("lblGuildName"), "Gulls");
}

// Opened by the hub's boss reward icon, the reward dialog comes once, after the
// first data reply, and not again with the timed refreshes.
TEST_F(CorsairBossRewardWorldTest, TheHubsRewardIconOpensTheDialogOnce) {
    auto view = openView<CorsairBossView>(Json{{"showRewardLayer", true}});
    ASSERT_TRUE(world.settle());
    auto rewards = tipOf<CorsairBossRewardView>();
    ASSERT_TRUE(rewards);
    rewards->hide();
    harness().advance(0.5);
    view->refresh(false);
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    EXPECT_FALSE(tipOf<CorsairBossRewardView>());
}

// A take that comes back after the boss view left redraws nothing there.
TEST_F(CorsairBossRewardWorldTest, ATakeAfterTheBossViewLeftLeavesItAlone) {
    auto view = openBoss();
    auto rewards = openRewards(view);
    ASSERT_TRUE(rewards);
    ASSERT_TRUE(shown(view->part("imgRewardRed")));
    view->removeFromParent();
    // Taking every waiting row clears the flag; the view that left keeps its red
    // point.
    ASSERT_TRUE(tapTake(cellOf(*rewards, 1)));
    rewards->selectTab(2);
    ASSERT_TRUE(tapTake(cellOf(*rewards, 1)));
    ASSERT_TRUE(tapTake(cellOf(*rewards, 2)));
    EXPECT_EQ(g_riskManager->pirateBossAward, 0);
    EXPECT_TRUE(shown(view->part("imgRewardRed")));
}

// The reward dialog over the open boss: the kill rewards of boss level 5, two
// to take and one not reached yet, the red points on both tabs.
TEST_F(CorsairBossRewardWorldTest, TheRewardDialogOverTheBoss) {
    platform::test::ScreenshotCheck shots;
    auto view = openBoss();
    auto rewards = openRewards(view);
    ASSERT_TRUE(rewards);
    rewards->selectTab(2);
    harness().advance(0.5);
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/h72b-boss_rewards.png"));
}

}  // namespace
