// The pirate boss's replies of the server link, each answered with a recorded reply in the
// sample world: the event data is stored key by key, a leaderboard stores the own place by
// the request's kind and camp, a chosen camp replaces the record, a taken reward is
// appended under the request's kind and its drops reach the player, a purchase replaces
// the record and the countdown and takes its diamonds, and the event log reaches the
// caller whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/network/ServerLinkFixture.h"
#include "managers/ModelBinding.h"
#include "managers/PirateBossManager.h"

namespace {

// Each test here hands a recorded reply to `answer`, which plays it through the link, and then
// reads `g_pirateBossManager` and `g_selfModel` to see what was stored. The constructor's login
// gives the role its gold and diamonds, so tests that check currencies compare with a value read
// just before the reply. `setValue` is used where a test needs an older record in place first.
class PirateBossRepliesTest : public ServerLinkFixture {
protected:
    // The client tables, the manager and the model binding are set up before the login is sent, so
    // they are in place when its reply is handled.
    PirateBossRepliesTest() {
        g_clientDB->loadAll();
        singletons.create({&g_pirateBossManager});
        ModelBinding::install();
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
    // Registers `data` as the world's reply to `key`, sends the request and pumps until it
    // succeeds or fails. The handler captures `data` by value because it stays registered after
    // this call returns. A failure also ends the wait, so callers must still check that `replies`
    // is 1.
    Heard answer(const std::string& key, const Json& data, const Json& params = Json::object()) {
        world.server().onAct(key, [data](const Json&, const devserver::Request&) { return Reply::success(data); });
        Heard heard;
        send(key, heard, params);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << key;
        return heard;
    }
    ~PirateBossRepliesTest() override { ModelBinding::uninstall(); }
};

TEST_F(PirateBossRepliesTest, TheEventDataIsStoredKeyByKey) {
    const Json data = {{"isOpen", true},
                       {"bossInfo", {{"bossID", 4}, {"level", 3}, {"monster", {10, 20}}}},
                       {"bossReviveCD", 0},
                       {"challenge_reset_time", 30},
                       {"killerName", "Ann"},
                       {"pirateBossRoleInfo", {{"challenge_num", 2}, {"camp", 3}}}};
    Heard heard = answer("getPirateBossData", data);
    ASSERT_EQ(heard.replies, 1);
    EXPECT_EQ(heard.result, data);
    EXPECT_TRUE(g_pirateBossManager->checkIsOpen());
    EXPECT_EQ(g_pirateBossManager->getSvrBossLevel(), 3);
    EXPECT_EQ(g_pirateBossManager->getSvrBossMonsterHp(), Json::array({10, 20}));
    EXPECT_EQ(g_pirateBossManager->getChallengeResetTime(), 30);
    EXPECT_EQ(g_pirateBossManager->getKillerName(), "Ann");
    EXPECT_EQ(g_pirateBossManager->getSelectedCamp(), 3);
}

// The role is in camp 1. A type 1 board of camp 2 leaves the honor rank at 0, while a type 2 board
// of camp 1 stores damage rank 4 and still leaves honor alone. The type 3 board is stored although
// it asks for camp 2.
TEST_F(PirateBossRepliesTest, ALeaderboardOfAnotherCampLeavesTheOwnPlacesTheGuildBoardAlwaysStores) {
    g_pirateBossManager->setValue("pirateBossRoleInfo", {{"camp", 1}});
    const Json data = {{"list", Json::array()}, {"myRank", 4}, {"myScore", 50}};
    ASSERT_EQ(answer("bossLeaderBoards", data, {{"type", 1}, {"campID", 2}}).replies, 1);
    EXPECT_EQ(g_pirateBossManager->getHonorRank(), 0);
    ASSERT_EQ(answer("bossLeaderBoards", data, {{"type", 2}, {"campID", 1}}).replies, 1);
    EXPECT_EQ(g_pirateBossManager->getDamageRank(), 4);
    EXPECT_EQ(g_pirateBossManager->getHonorRank(), 0);
    Heard guild = answer("bossLeaderBoards", data, {{"type", 3}, {"campID", 2}});
    ASSERT_EQ(guild.replies, 1);
    EXPECT_EQ(guild.result, data);
    EXPECT_EQ(g_pirateBossManager->getAllianceHonorRank(), 4);
    EXPECT_EQ(g_pirateBossManager->getAllianceHonorScore(), 50);
}

TEST_F(PirateBossRepliesTest, AChosenCampReplacesTheRecord) {
    Heard heard = answer("bossSelectCamp", {{"pirateBossRoleInfo", {{"camp", 2}, {"challenge_num", 5}}}},
                         {{"campID", 2}});
    ASSERT_EQ(heard.replies, 1);
    EXPECT_EQ(g_pirateBossManager->getSelectedCamp(), 2);
    EXPECT_EQ(g_pirateBossManager->getBossRoleInfo()["challenge_num"], 5);
}

TEST_F(PirateBossRepliesTest, TakenRewardsAppendUnderTheRequestsKindAndTheDropsArrive) {
    const int64_t before = g_selfModel->getGold();
    // Only the first of the three replies carries `dropData`. The other two show that a reward
    // without drops is accepted, so the gold rises by 50 over all three.
    const Json drop = Json::array({{{"dropType", 16}, {"objectID", 43001}, {"objectCount", 50}}});
    ASSERT_EQ(answer("bossTakeAward", {{"awardID", 3}, {"dropData", drop}}, {{"type", 1}, {"awardID", 3}}).replies, 1);
    ASSERT_EQ(answer("bossTakeAward", {{"awardID", 6}}, {{"type", 1}, {"awardID", 6}}).replies, 1);
    ASSERT_EQ(answer("bossTakeAward", {{"awardID", 2}}, {{"type", 2}, {"awardID", 2}}).replies, 1);
    // IDs 3 and 6 end up under "1" in the order they were taken, and 2 under "2". The extra
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(g_pirateBossManager->getBossRoleInfo()["achieve"], (Json{{"1", {3, 6}}, {"2", {2}}}));
    EXPECT_EQ(g_selfModel->getGold(), before + 50) << "the drop reached the player";
}

TEST_F(PirateBossRepliesTest, APurchaseReplacesTheRecordAndTakesItsDiamonds) {
    // The older record holds `achieve`, which the reply lacks. The equality check below therefore
    // fails if the reply is merged into the old record instead of replacing it.
    g_pirateBossManager->setValue("pirateBossRoleInfo", {{"camp", 3}, {"achieve", {{"1", {1}}}}});
    const int64_t before = g_selfModel->getDiamond();
    // The role must own at least the 30 diamonds the reply charges, or the subtraction checked at
    // the end would mean nothing.
    ASSERT_GE(before, 30);
    const Json record = {{"challenge_num", 4}, {"buy_challenge_num", 2}, {"camp", 3}};
    Heard heard = answer("boosBuyChallengeNum", {{"pirateBossRoleInfo", record}, {"challenge_reset_time", 12},
                                                 {"diamond", 30}},
                         {{"buyNum", 2}});
    ASSERT_EQ(heard.replies, 1);
    EXPECT_EQ(g_pirateBossManager->getBossRoleInfo(), record);
    EXPECT_EQ(g_pirateBossManager->getChallengeResetTime(), 12);
    EXPECT_EQ(g_selfModel->getDiamond(), before - 30);
}

TEST_F(PirateBossRepliesTest, TheEventLogReachesTheCallerWhole) {
    // The list is nested under string keys and its text holds markup, so comparing the whole reply
    // shows that neither is reshaped on the way to the caller.
    const Json data = {{"list", {{"2", {{"100", "[fontColor=ff0000]x[/fontColor]"}}}}}, {"lastEndTime", 60}};
    Heard heard = answer("bossRecordEvent", data);
    ASSERT_EQ(heard.replies, 1);
    EXPECT_EQ(heard.result, data);
}

}  // namespace
