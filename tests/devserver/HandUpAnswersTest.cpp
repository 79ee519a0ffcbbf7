// The local world's idle battle and barrier reset over a small role: the offline award
// starts the clocks, booty waits ten minutes, speed-ups are counted and priced by the
// day, a reset is only for a barrier whose fights are used up; each refusal has its code.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/HandUpAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::HandUpAnswers;
using devserver::Reply;
using platform::Json;

// The time is handed to every call instead of being read from the clock, so the waits below can be
// tested to the second.
constexpr int64_t kNow = 1'900'000'000;

class HandUpAnswersTest : public ::testing::Test {
protected:
    // The prices, rates and VIP limits expected below come from the tables in this folder, so a
    // change to those tables can break the tests without any change to the code.
    HandUpAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}

    // VIP 1: two resets, three speed-ups a day. Barrier 102 passed with its 5 fights made.
    static Json role(int64_t diamond, int64_t fights = 5, int64_t resets = 0) {
        // A barrier's key is its mapID times 100 plus its sceneID, so map 1, scene 2 is "102". The
        // second number of its entry counts the fights made and the third the resets bought today
        // or before; both can be set by the caller.
        return {{"roleDB", {{"level", 5}, {"gold", 100}, {"exp", 0}, {"diamond", diamond}}},
                {"vipDB", {{"vipLevel", 1}}},
                {"roleInfoEx", {{"mapDB", {{"map", {{"101", {3, 0, 0}}, {"102", {2, fights, resets}}}}}}}}};
    }
    static Json dataOf(const Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }

    HandUpAnswers answers;
};

TEST_F(HandUpAnswersTest, TheOfflineAwardStartsTheClocksAndBootyWaitsTenMinutes) {
    Json state = role(100);
    // Before the first offline award there is no time to count from, so all three online calls are
    // refused instead of paying for an unknown span.
    EXPECT_EQ(answers.onlineBootyAward(state, kNow).code, "handup_not_started");
    EXPECT_EQ(answers.onlineSyncAward(state, kNow).code, "handup_not_started");
    EXPECT_EQ(answers.onlineSpeedAward(state, kNow).code, "handup_not_started");

    const Reply offline = answers.offlineAward(state, {{"rewardGold", 700}, {"rewardExp", 30}, {"offlineTime", 3600}}, kNow);
    ASSERT_EQ(offline.code, "success");
    const Json data = dataOf(offline);
    EXPECT_EQ(data["syncTime"], kNow);
    EXPECT_EQ(data["bootySyncTime"], kNow);
    EXPECT_EQ(data["speedNum"], 0);
    EXPECT_EQ(data["rewardGold"], 700);
    // The reported rewards are added to what the role has: 100 + 700 = 800 gold and 0 + 30
    // experience.
    EXPECT_EQ(data["roleDB"]["gold"], 800);
    EXPECT_EQ(data["roleDB"]["exp"], 30);

    // 300 seconds are too few and exactly 600 are enough. Taking the booty moves its clock to kNow
    // + 600, so at kNow + 900 only 300 seconds have passed again.
    EXPECT_EQ(answers.onlineBootyAward(state, kNow + 300).code, "handup_booty_early");
    const Reply booty = answers.onlineBootyAward(state, kNow + 600);
    ASSERT_EQ(booty.code, "success");
    EXPECT_EQ(dataOf(booty)["bootySyncTime"], kNow + 600);
    EXPECT_EQ(dataOf(booty)["serverTime"], kNow + 600);
    EXPECT_EQ(answers.onlineBootyAward(state, kNow + 900).code, "handup_booty_early");

    // The sync has a clock of its own: it accepts kNow + 61 although the booty clock already
    // stands at kNow + 600.
    const Reply sync = answers.onlineSyncAward(state, kNow + 61);
    ASSERT_EQ(sync.code, "success");
    EXPECT_EQ(dataOf(sync)["syncTime"], kNow + 61);
}

TEST_F(HandUpAnswersTest, SpeedUpsArePricedAndCountedByTheDay) {
    // Prices 10, 20, 30 (cost type 901); VIP 1 buys three a day.
    Json state = role(45);
    // An award without any rewards is valid and still starts the clocks, which the speed-ups need.
    ASSERT_EQ(answers.offlineAward(state, Json::object(), kNow).code, "success");
    std::vector<int64_t> diamonds;
    for (int i = 0; i < 2; ++i) {
        const Reply bought = answers.onlineSpeedAward(state, kNow);
        ASSERT_EQ(bought.code, "success");
        EXPECT_EQ(dataOf(bought)["speedNum"], i + 1);
        // Two hours of barrier 102's rates (420 gold a minute).
        EXPECT_EQ(dataOf(bought)["rewardGold"], 420 * 120);
        diamonds.push_back(dataOf(bought)["roleDB"]["diamond"].get<int64_t>());
    }
    // 45 - 10 = 35 and 35 - 20 = 15, so the third speed-up at 30 cannot be paid.
    EXPECT_EQ(diamonds, (std::vector<int64_t>{35, 15}));
    EXPECT_EQ(answers.onlineSpeedAward(state, kNow).code, "role_diamond_not_enough");
    // The refused purchase did not use up a turn: with enough diamonds the third one succeeds, and
    // only the fourth meets the day's limit.
    state["roleDB"]["diamond"] = 1000;
    EXPECT_EQ(answers.onlineSpeedAward(state, kNow).code, "success");
    EXPECT_EQ(answers.onlineSpeedAward(state, kNow).code, "handup_speed_max");
    // A new day counts from none.
    const Reply tomorrow = answers.onlineSpeedAward(state, kNow + 86400);
    // Exactly 86400 seconds later is the next day at whatever hour the day turns, so the count
    // starts again at 1.
    ASSERT_EQ(tomorrow.code, "success");
    EXPECT_EQ(dataOf(tomorrow)["speedNum"], 1);
}

TEST_F(HandUpAnswersTest, AResetIsSoldOnlyForUsedUpFightsWithinTheVipLimit) {
    struct Case {
        const char* name;
        Json params;
        Json state;
        std::string code;
    };
    // Scene 3 has no entry in the role's map and counts as having no fights to give back. Two
    // resets are all that VIP 1 allows, and 19 diamonds are one short of the 20 that the second
    // reset costs.
    const std::vector<Case> cases = {
        {"no barrier", {{"mapID", 1}}, role(100), "common_game_praram"},
        {"no such barrier", {{"mapID", 9}, {"sceneID", 1}}, role(100), "common_game_praram"},
        {"never fought", {{"mapID", 1}, {"sceneID", 3}}, role(100), "level_reset_not_needed"},
        {"fights left", {{"mapID", 1}, {"sceneID", 2}}, role(100, 4), "level_reset_not_needed"},
        {"resets used up", {{"mapID", 1}, {"sceneID", 2}}, role(100, 5, 2), "level_reset_max"},
        {"diamonds short", {{"mapID", 1}, {"sceneID", 2}}, role(19, 5, 1), "role_diamond_not_enough"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call changes the role it is given, while the table is const, so each row works on a
        // copy.
        Json state = c.state;
        EXPECT_EQ(answers.resetBarrier(state, c.params).code, c.code);
    }
    // The second reset costs 20 (cost type 101, count 2).
    Json state = role(100, 5, 1);
    const Reply reset = answers.resetBarrier(state, {{"mapID", 1}, {"sceneID", 2}});
    ASSERT_EQ(reset.code, "success");
    // The fights go back to 0 and the resets rise from 1 to 2. The checks on the state below make
    // sure that the role itself changed too: 100 - 20 = 80 diamonds.
    const Json data = dataOf(reset);
    EXPECT_EQ(data["diamondExpend"], 20);
    EXPECT_EQ(data["sceneData"][1], 0);
    EXPECT_EQ(data["sceneData"][2], 2);
    EXPECT_EQ(data["mapID"], 1);
    EXPECT_EQ(data["sceneID"], 2);
    EXPECT_EQ(state["roleDB"]["diamond"], 80);
    EXPECT_EQ(state["roleInfoEx"]["mapDB"]["map"]["102"][1], 0);
}

}  // namespace
