// The sacred team battles' replies of the server link, each answered with a recorded reply
// in the sample world: the status reply stores its five values, a room change stores the
// record and the room (a reply without the room clears it), a purchase also takes its
// diamonds, and the lists, the leaderboard and the battle scripts store nothing and reach
// the caller whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/network/ServerLinkFixture.h"
#include "managers/SacredManager.h"

namespace {

// `answer` plays a recorded reply through the link, and the tests then read `g_sacredManager` to
// see which parts were stored. Three groups of requests are told apart: the status query, which
// sets all its values anew; room changes and purchases, which store the record and the room; and
// the rest, which only pass their reply on. Tests put known values in place first, so that a wrong
// overwrite or a missing one becomes visible.
class SacredRepliesTest : public ServerLinkFixture {
protected:
    // The login comes first because the purchase test needs the role's diamonds.
    SacredRepliesTest() {
        g_clientDB->loadAll();
        singletons.create({&g_sacredManager});
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
    // The request's key and the world's act differ in their first letter, as in "WonderqueryInfo"
    // and "wonderqueryInfo". The reply is registered under `act` and the request is sent under
    // `key`, so both must be given.
    Heard answer(const std::string& key, const std::string& act, const Json& data) {
        world.server().onAct(act, [data](const Json&, const devserver::Request&) { return Reply::success(data); });
        Heard heard;
        send(key, heard);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << key;
        return heard;
    }
    // A room with one member. `active` becomes `activeAdd`, which the tests read back through
    // `getRewardAdd`, so a distinct number tells which room was stored.
    static Json room(int64_t active) {
        return {{"data", Json::array({{{"roleID", 7}, {"name", "Ann"}, {"symbol", 1}}})},
                {"open", 1},
                {"activeAdd", active}};
    }
};

TEST_F(SacredRepliesTest, TheStatusReplyStoresItsFiveValues) {
    const Json data = {{"wonderDB", {{"room", 12}, {"captain", 1}, {"score", 80}, {"honor", 40}}},
                       {"roomInfo", room(10)},
                       {"myRank", 17},
                       {"titleID", 1003},
                       {"startBattleCD", 9}};
    Heard status = answer("WonderqueryInfo", "wonderqueryInfo", data);
    ASSERT_EQ(status.replies, 1);
    EXPECT_EQ(status.result, data);
    EXPECT_EQ(g_sacredManager->getOwnRoom(), 12);
    EXPECT_EQ(g_sacredManager->getScore(), 80);
    EXPECT_EQ(g_sacredManager->getHonor(), 40);
    EXPECT_EQ(g_sacredManager->getRewardAdd(), 10);
    EXPECT_EQ(g_sacredManager->getValue("myRank"), 17);
    EXPECT_EQ(g_sacredManager->getTitleID(), 1003);
    EXPECT_EQ(g_sacredManager->getValue("startBattleCD"), 9);

    // The manager still holds the full first reply here, so the empty values below show that a
    // missing key clears the old value. Without that first reply they would also pass if nothing
    // had been done.
    Heard bare = answer("WonderqueryInfo", "wonderqueryInfo", {{"wonderDB", {{"room", 0}}}});
    ASSERT_EQ(bare.replies, 1);
    EXPECT_TRUE(g_sacredManager->getValue("roomInfo").is_null()) << "a reply without the room clears it";
    EXPECT_TRUE(g_sacredManager->getValue("myRank").is_null());
    EXPECT_FALSE(g_sacredManager->getTitleID());
    EXPECT_EQ(g_sacredManager->getRewardAdd(), 0);
}

// Seven requests are tried in one table, with numbers that grow by row. A last reply without
// `roomInfo` then checks that leaving a room also removes it from the client.
TEST_F(SacredRepliesTest, EveryRoomChangeStoresTheRecordAndTheRoom) {
    struct Row {
        const char* key;
        const char* act;
    };
    const Row rows[] = {{"WondercreateRoom", "wondercreateRoom"}, {"WonderleaveRoom", "wonderleaveRoom"},
                        {"WonderkickRoom", "wonderkickRoom"},     {"WondermodifyRoom", "wondermodifyRoom"},
                        {"Wonderready", "wonderready"},           {"WonderoneKeyInvite", "wonderoneKeyInvite"},
                        {"Wonderjoin", "wonderjoin"}};
    // Each row gets its own number: the first stores room 1 with score 10, the seventh room 7 with
    // score 70. A reply that stored nothing would leave the previous row's numbers and fail.
    int64_t n = 1;
    for (const Row& row : rows) {
        // These replies carry no `myRank`, so the value set here must survive them, unlike with
        // the status reply, where a missing rank is cleared.
        g_sacredManager->setValue("myRank", 3);
        Heard heard = answer(row.key, row.act, {{"wonderDB", {{"room", n}, {"score", n * 10}}}, {"roomInfo", room(n)}});
        ASSERT_EQ(heard.replies, 1) << row.key;
        EXPECT_EQ(g_sacredManager->getOwnRoom(), n) << row.key;
        EXPECT_EQ(g_sacredManager->getScore(), n * 10) << row.key;
        EXPECT_EQ(g_sacredManager->getRewardAdd(1), n) << row.key;
        EXPECT_EQ(g_sacredManager->getValue("myRank"), 3) << row.key << ": the rank is the status reply's";
        ++n;
    }
    Heard left = answer("WonderleaveRoom", "wonderleaveRoom", {{"wonderDB", {{"room", 0}}}});
    ASSERT_EQ(left.replies, 1);
    EXPECT_TRUE(g_sacredManager->getValue("roomInfo").is_null());
}

TEST_F(SacredRepliesTest, APurchaseStoresTheRecordAndTakesItsDiamonds) {
    const int64_t before = g_selfModel->getDiamond();
    // The role must own the 60 diamonds that the reply charges.
    ASSERT_GE(before, 60);
    // The amount taken comes from the reply's `diamondExpend`; the request itself names no price.
    Heard bought = answer("WonderbuyChallengeNum", "wonderbuyChallengeNum",
                          {{"wonderDB", {{"challenge_num", 3}, {"buy_challenge_num", 7}}},
                           {"roomInfo", room(0)},
                           {"diamondExpend", 60}});
    ASSERT_EQ(bought.replies, 1);
    EXPECT_EQ(g_selfModel->getDiamond(), before - 60);
    EXPECT_EQ(g_sacredManager->getWonderValue("challenge_num"), 3);
    EXPECT_EQ(g_sacredManager->getWonderValue("buy_challenge_num"), 7);
    // The room has an `activeAdd` of 0 here, so `getRewardAdd` could not tell it from no room at
    // all. The stored value is checked directly instead.
    EXPECT_TRUE(g_sacredManager->getValue("roomInfo").is_object());
}

TEST_F(SacredRepliesTest, ListsBoardsAndScriptsStoreNothingAndReachTheCallerWhole) {
    // Room 5 and a bonus of 4 are stored beforehand, while the replies below carry room 99 and an
    // empty `roomInfo`. Had a reply been stored, the checks would no longer read 5 and 4.
    g_sacredManager->setValue("wonderDB", {{"room", 5}});
    g_sacredManager->setValue("roomInfo", room(4));
    struct Row {
        const char* key;
        const char* act;
    };
    const Row rows[] = {{"Wonderinvite", "wonderinvite"},         {"WonderinviteList", "wonderinviteList"},
                        {"Wonderapply", "wonderapply"},           {"WonderapplyList", "wonderapplyList"},
                        {"WonderroomList", "wonderroomList"},     {"Wonderreject", "wonderreject"},
                        {"WonderfriendList", "wonderfriendList"}, {"WonderleaderBoards", "wonderleaderBoards"},
                        {"WonderstartBattle", "wonderstartBattle"}, {"Wonderbattle", "wonderbattle"}};
    // The ten requests share one manager without a reset in between, so a value changed by one row
    // would also fail the rows after it.
    for (const Row& row : rows) {
        const Json data = {{"wonderDB", {{"room", 99}}}, {"roomInfo", Json::object()}, {"list", {1, 2}}};
        Heard heard = answer(row.key, row.act, data);
        ASSERT_EQ(heard.replies, 1) << row.key;
        EXPECT_EQ(heard.result, data) << row.key;
        EXPECT_EQ(g_sacredManager->getOwnRoom(), 5) << row.key;
        EXPECT_EQ(g_sacredManager->getRewardAdd(), 4) << row.key;
    }
}

}  // namespace
