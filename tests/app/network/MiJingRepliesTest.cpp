// The secret realm's replies of the server link, each answered with a scripted reply in the
// sample world: the query fills the realm's record; a fight's result, a reset and a draw
// replace it whole and a reply without a record keeps the one held; the fight's drops are
// credited without a dialog; a draw takes the diamonds it names; the rank and another
// player's detail reach the caller as sent.
#include <gtest/gtest.h>

#include "app/network/ServerLinkFixture.h"
#include "managers/MiJingManager.h"
#include "managers/ModelBinding.h"

namespace {

class MiJingRepliesTest : public ServerLinkFixture {
protected:
    MiJingRepliesTest() {
        singletons.create({&g_miJingManager});
        ModelBinding::install();
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
    ~MiJingRepliesTest() override { ModelBinding::uninstall(); }

    Heard answer(const std::string& key, const std::string& act, const Json& data, const Json& params = Json::object()) {
        return answered(key, act, Reply::success(data), params);
    }
    static Json record(int64_t scene, int64_t draws) {
        return {{"sceneID", scene}, {"challenge_num", 3}, {"resetNum", 1},
                {"data", {{"drawNum", draws}, {"floorData", Json::array()}}}};
    }
};

TEST_F(MiJingRepliesTest, TheRepliesKeepTheRealmsRecord) {
    Heard query = answer("QueryTheFameInfo", "queryTheFameInfo", {{"theFameDB", record(1, 0)}});
    ASSERT_EQ(query.replies, 1);
    EXPECT_EQ(query.result["theFameDB"]["sceneID"], 1);
    EXPECT_EQ(g_miJingManager->getSvrDataSceneID(), 1);
    EXPECT_EQ(g_miJingManager->getSvrChalleageNum(), 3);

    Heard reset = answer("TheFameReset", "theFameReset", {{"theFameDB", record(2, 0)}});
    ASSERT_EQ(reset.replies, 1);
    EXPECT_TRUE(reset.result.is_null()) << "the caller hears no data";
    EXPECT_EQ(g_miJingManager->getSvrDataSceneID(), 2);

    // A reply that brings no record leaves the one held.
    Heard next = answer("TheFameEnterNextScene", "theFameEnterNextScene", Json::object());
    ASSERT_EQ(next.replies, 1);
    EXPECT_EQ(g_miJingManager->getSvrDataSceneID(), 2);

    const int64_t gold = g_selfModel->getGold();
    Heard fight = answer("TheFameChallenge", "theFameChallenge",
                         {{"theFameDB", record(2, 0)}, {"dropData", {{{"objectID", 43001}, {"objectCount", 300}}}}},
                         {{"floor", 1}, {"slot", 3}, {"atkValue", Json::array()}});
    ASSERT_EQ(fight.replies, 1);
    EXPECT_EQ(fight.result["dropData"][0]["objectCount"], 300) << "the battle flow hears the reply";
    EXPECT_EQ(g_selfModel->getGold(), gold + 300);

    const int64_t diamonds = g_selfModel->getDiamond();
    Heard draw = answer("TheFameTakeAward", "theFameTakeAward",
                        {{"theFameDB", record(2, 1)}, {"diamond", 20}, {"dropData", Json::array()}});
    ASSERT_EQ(draw.replies, 1);
    EXPECT_EQ(g_miJingManager->getDrawNum(), 1);
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds - 20);
}

TEST_F(MiJingRepliesTest, TheRankAndARolesDetailReachTheCallerAsSent) {
    const Json rank = {{"myrank", 0}, {"myscore", 10}, {"thisscore", 2}, {"rankinfo", Json::array()}};
    EXPECT_EQ(answer("TheFameRank", "theFameRank", rank).result, rank);
    const Json detail = {{"baseInfo", {{"roleID", 9005}, {"name", "Pike"}}}, {"pet", Json::object()}};
    EXPECT_EQ(answer("QueryRoleDetailInfo", "queryRoleDetailInfo", detail, {{"targetID", 9005}}).result, detail);
}

}  // namespace
