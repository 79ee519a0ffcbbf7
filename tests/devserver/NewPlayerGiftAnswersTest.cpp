// The local world's gifts of a new player's first days on the sample configuration: the
// register day counted in local calendar days, the level login gift's days 2 and 3
// marked as they come and paid once, and the register-day reward paid once in each
// window once its sum is topped up, with the one object the player chose.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/ActTable.h"
#include "devserver/ActivityAnswers.h"
#include "platform/core/LocalTime.h"
#include "support/SourceTree.h"

namespace {

using devserver::ActivityAnswers;
using devserver::Reply;
using platform::Json;

// Register days are stepped in whole days, which holds because UTC has no clock changes: noonOf(3)
// adds two of these to noon of 2 January and gives 4 January.
constexpr int64_t kDay = 86400;
constexpr int64_t kLevelLogin = 8027;  // the sample world's level login gift
constexpr int64_t kRegisterDay = 108;  // and its register-day reward

// The helpers run an act on a copy of the role, so a test sees its changes in the state only after
// a success. The time is passed to each call, which lets one test walk through the register days
// and even step back.
class NewPlayerGiftAnswersTest : public ::testing::Test {
protected:
    // Only the data part of the stored answer is kept, and it is handed to the gift acts whole.
    NewPlayerGiftAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {
        std::ifstream in(platform::test::sourceFolder() + "tools/devserver/world/acts/queryActivityConfig.json");
        config = Json::parse(in, nullptr, false)["data"];
    }
    // A role registered at 22:00 on 2 January 2027 (the tests run in UTC).
    static int64_t registered() { return platform::LocalTime::toEpoch(2027, 1, 2, 22, 0, 0); }
    // The role starts with no daily record and an empty purse, so what a gift creates or credits
    // can be checked as a plain number.
    static Json role() {
        return {{"roleDB", {{"roleID", 10001}, {"level", 5}, {"gold", 0}, {"diamond", 0}, {"registerTime", registered()}}},
                {"vipDB", {{"vipLevel", 0}, {"vipExp", 0}}},
                {"roleInfoEx", Json::object()}};
    }
    // Noon of register day `day`.
    static int64_t noonOf(int64_t day) { return platform::LocalTime::toEpoch(2027, 1, 2, 12, 0, 0) + (day - 1) * kDay; }
    // A template, so that it takes any lambda without naming its type. The act gets a copy of the
    // state, and a refusal leaves the original as it was.
    template <class Answer>
    static Reply on(Json& state, Answer answer) {
        return devserver::answerOnCopy(state, [&](Json& copy) { return answer(copy); });
    }
    static Json dataOf(const Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }
    // This creates the levels that are missing, so even a read can add empty entries. Do not call
    // it before checking that a refusal left no record.
    static Json& progress(Json& state, int64_t act) {
        return state["roleInfoEx"]["dailyDB"]["activityDB"][std::to_string(act)];
    }
    // The field must exist, since reading a constant object with [] neither adds a missing one nor
    // gives a default.
    static int64_t of(const Json& state, const char* field) { return state["roleDB"][field].get<int64_t>(); }
    // Drops are cut down to pairs of object and count, in the order of the answer, so the expected
    // lists depend on order.
    static Json drops(const Reply& reply) {
        Json list = Json::array();
        // Kept in a variable because the loop walks a part of it; looping over a part of a
        // temporary would leave it dangling.
        const Json data = dataOf(reply);
        for (const Json& d : data["dropData"]) list.push_back({d["objectID"], d["objectCount"]});
        return list;
    }

    Reply levelLogin(Json& state, int64_t day, int64_t now) const {
        return on(state, [&](Json& s) {
            return answers.takeRoleLevelLoginGift(s, {{"actID", kLevelLogin}, {"day", day}}, config, now);
        });
    }
    Reply registerReward(Json& state, const Json& params, int64_t now) const {
        // The parameters are copied so that the activity's id can be added without touching the
        // caller's.
        Json p = params;
        p["actID"] = kRegisterDay;
        return on(state, [&](Json& s) { return answers.takeTopupAccuAward(s, p, config, now); });
    }

    ActivityAnswers answers;
    Json config;
};

TEST_F(NewPlayerGiftAnswersTest, TheRegisterDayIsTheLocalCalendarDayFromOne) {
    struct Case {
        int64_t at;
        int64_t day;
    };
    // The day is the difference in dates plus one, whatever the hour: 9 January gives 9 - 2 + 1 =
    // 8.
    for (const Case& c : std::vector<Case>{{registered(), 1},
                                           {platform::LocalTime::toEpoch(2027, 1, 2, 23, 59, 59), 1},
                                           // Two hours after registering, but the next day.
                                           {platform::LocalTime::toEpoch(2027, 1, 3, 0, 0, 0), 2},
                                           {platform::LocalTime::toEpoch(2027, 1, 7, 23, 59, 59), 6},
                                           {platform::LocalTime::toEpoch(2027, 1, 9, 8, 0, 0), 8}}) {
        // A new role for each time, so no record from an earlier case can affect the count.
        Json state = role();
        EXPECT_EQ(ActivityAnswers::record(state, c.at)["registerDay"], c.day) << c.at;
    }
}

TEST_F(NewPlayerGiftAnswersTest, TheLevelLoginGiftPaysDayTwoAndDayThreeEachOnceWhenTheyCome) {
    Json state = role();
    Reply early = levelLogin(state, 2, noonOf(1));
    EXPECT_EQ(early.code, "activity_award_not_reached") << "day 2 has not come";
    // Checked with contains() and not through progress(), which would create the very record that
    // must be missing.
    EXPECT_FALSE(state["roleInfoEx"].contains("dailyDB")) << "a refusal changes nothing";

    Reply second = levelLogin(state, 2, noonOf(2));
    ASSERT_EQ(second.code, "success");
    EXPECT_EQ(drops(second), Json({{43501, 100}, {43001, 20000}, {45115, 5}})) << "set 1";
    // Progress is kept under the activity's id and then the day, both as text, and s 2 marks the
    // day as taken.
    EXPECT_EQ(dataOf(second)["activityDB"][std::to_string(kLevelLogin)]["take"]["2"]["s"], 2);
    // Object 43501 goes to the role's diamonds: 100 of it in the drops, 100 in the purse.
    EXPECT_EQ(of(state, "diamond"), 100);
    EXPECT_EQ(levelLogin(state, 2, noonOf(2)).code, "activity_award_dup");
    // Taking day 2 does not bring day 3 forward; it still waits for its own date.
    EXPECT_EQ(levelLogin(state, 3, noonOf(2)).code, "activity_award_not_reached");

    Reply third = levelLogin(state, 3, noonOf(3));
    ASSERT_EQ(third.code, "success");
    EXPECT_EQ(drops(third), Json({{43501, 200}, {43001, 50000}, {45116, 5}, {48005, 2}})) << "set 2";
    // The record's day follows the register day up to 3, and stays there when the role comes back
    // on day 5.
    EXPECT_EQ(progress(state, kLevelLogin)["day"], 3);
    // The gift's days stop at its third.
    EXPECT_EQ(levelLogin(state, 3, noonOf(5)).code, "activity_award_dup");
    EXPECT_EQ(progress(state, kLevelLogin)["day"], 3);
    // A day that the gift does not have is a wrong parameter, unlike a real day that has not come
    // yet.
    EXPECT_EQ(levelLogin(state, 4, noonOf(5)).code, "common_game_praram");
}

TEST_F(NewPlayerGiftAnswersTest, TheRegisterDayRewardPaysTheChosenObjectOnceAWindowOnceItsSumIsReached) {
    Json state = role();
    // Called for its effect: it sets up the role's daily record before the test writes a sum into
    // it.
    ActivityAnswers::record(state, noonOf(1));
    // The topped-up sum may be a fraction, and 11.5 must not be rounded up to the 12 that is
    // asked.
    progress(state, kRegisterDay) = {{"accu", 11.5}};
    const Json pick = {{"topupID", 1}, {"choose", 43001}};
    struct Refusal {
        Json params;
        const char* code;
    };
    // Besides the sum that is too low, the rows cover a reward number that is not offered and a
    // request without one.
    for (const Refusal& r : std::vector<Refusal>{{pick, "activity_award_not_reached"},  // 11.5 of 12
                                                 {{{"topupID", 2}, {"choose", 43001}}, "common_game_praram"},
                                                 {{{"choose", 43001}}, "common_game_praram"}}) {
        const Json before = state;
        EXPECT_EQ(registerReward(state, r.params, noonOf(1)).code, r.code) << r.params.dump();
        EXPECT_EQ(state, before);
    }
    // Exactly 12 is enough, so the limit itself counts as reached.
    progress(state, kRegisterDay)["accu"] = 12;
    // With the sum reached, a missing choice has a code of its own, while a choice outside the row
    // is a wrong parameter.
    EXPECT_EQ(registerReward(state, {{"topupID", 1}}, noonOf(1)).code, "activity_join_choose");
    EXPECT_EQ(registerReward(state, {{"topupID", 1}, {"choose", 48005}}, noonOf(1)).code, "common_game_praram")
        << "an object the row does not offer";
    Reply day1 = registerReward(state, pick, noonOf(1));
    ASSERT_EQ(day1.code, "success");
    // The row offers several objects, and only the chosen one is paid.
    EXPECT_EQ(drops(day1), Json({{43001, 30000}}));
    EXPECT_EQ(of(state, "gold"), 30000);
    EXPECT_TRUE(progress(state, kRegisterDay)["awardNum"].contains("1"));
    // An hour later it is still day 1 and the same window, so the mark in awardNum refuses a
    // second payment.
    EXPECT_EQ(registerReward(state, pick, noonOf(1) + 3600).code, "activity_award_dup");

    // Days 2 and 3 are a new window: the reward is offered again and asks 18.
    EXPECT_EQ(registerReward(state, pick, noonOf(2)).code, "activity_award_not_reached");
    // The sum is written directly, as no top-up is made here. Days 2 and 3 ask 18, again met
    // exactly.
    progress(state, kRegisterDay)["accu"] = 18;
    Reply day3 = registerReward(state, {{"topupID", 1}, {"choose", 45116}}, noonOf(3));
    ASSERT_EQ(day3.code, "success");
    EXPECT_EQ(drops(day3), Json({{45116, 5}}));
    // The refused request chooses another object than the one paid, which shows that the limit is
    // for the window and not for the object.
    EXPECT_EQ(registerReward(state, pick, noonOf(3)).code, "activity_award_dup");
    // Days 4 to 6 ask 24; from day 7 nothing is offered.
    EXPECT_EQ(registerReward(state, pick, noonOf(4)).code, "activity_award_not_reached");
    // 100 is far above any sum asked, so the refusal on day 7 can only come from the day.
    progress(state, kRegisterDay)["accu"] = 100;
    EXPECT_EQ(registerReward(state, pick, noonOf(7)).code, "activity_award_not_reached");
    // The time steps back from day 7 to day 6. The refusal before it changed nothing, so the
    // window of days 4 to 6 can still pay.
    EXPECT_EQ(registerReward(state, pick, noonOf(6)).code, "success");
}

TEST_F(NewPlayerGiftAnswersTest, TheFirstRechargeEntryNamesTheRolesCurrentStep) {
    struct Case {
        Json topup;
        int64_t step;
    };
    // The step named is the first of 10207, 10208 and 10209 whose s is not 2. An s of 1 keeps its
    // step, and when all three are 2 the last one stays.
    for (const Case& c : std::vector<Case>{{Json::object(), 10207},
                                           {{{"10207", {{"s", 1}}}}, 10207},
                                           {{{"10207", {{"s", 2}}}, {"10208", {{"s", 0}}}}, 10208},
                                           {{{"10207", {{"s", 2}}}, {"10208", {{"s", 2}}}}, 10209},
                                           {{{"10207", {{"s", 2}}}, {"10208", {{"s", 2}}}, {"10209", {{"s", 2}}}}, 10209}}) {
        const Json blocks = {{"topupDB", c.topup}};
        const Reply reply = ActivityAnswers::queryActivityConfig(Json{{"code", "success"}, {"data", config}}, &blocks);
        ASSERT_EQ(reply.code, "success");
        // If no entry has the type looked for, this stays 0, which matches none of the expected
        // steps.
        int64_t named = 0;
        // Held in a variable because items() refers to the object it walks.
        const Json data = dataOf(reply);
        for (const auto& [slot, entry] : data["activityControlConfig"].items())
            if (entry["tp"] == 105) named = entry["activity"].get<int64_t>();
        EXPECT_EQ(named, c.step) << c.topup.dump();
    }
    // Without the role's blocks the folder's configuration goes as it stands.
    const Reply plain = ActivityAnswers::queryActivityConfig(Json{{"code", "success"}, {"data", config}});
    EXPECT_EQ(dataOf(plain), config);
}

}  // namespace
