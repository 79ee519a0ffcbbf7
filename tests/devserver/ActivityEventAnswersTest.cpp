// The local world's seven-day and half-month events, daily tasks and lucky turntable over
// a small role registered at the epoch's first second and the sample tables: each
// refusal names its code and changes nothing; what the client's tests play through the
// link is their success.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/DailyTaskAnswers.h"
#include "devserver/SevenDayAnswers.h"
#include "devserver/TurntableAnswers.h"
#include "platform/core/LocalTime.h"
#include "support/SourceTree.h"

namespace {

using devserver::DailyTaskAnswers;
using devserver::Reply;
using devserver::SevenDayAnswers;
using devserver::TurntableAnswers;
using platform::Json;

// Seconds in a day. The roles here register at second 0, so a clock value reads straight off as a
// day: 3 * kDay + 600 is ten minutes into day 4.
constexpr int64_t kDay = 86400;

// The stored states drive the refusals below: an item with "s" 2 is refused as taken, one with "s"
// 1 gets past that check, and a missing one such as 10201 counts as not reached.
Json role() {
    // Times are written as fourteen digits, year down to second. Period 2 below holds only "2027",
    // so it can never be open, whatever the clock says.
    Json period = {{"start_time", "20270101000000"}, {"to_end_time", "20270131235959"}};
    // The 50 diamonds must stay below the price of offer 10901, and daily_level 1 is what puts
    // mission 101 and box 11 in another band.
    return {{"roleDB", {{"registerTime", 0}, {"diamond", 50}, {"daily_level", 1}}},
            {"roleInfoEx",
             {{"sevenDB", {{"sevenDB", {{"10101", {{"s", 2}}}, {"10102", {{"s", 1}}}, {"20101", {{"s", 1}}}}}}},
              {"halfMonthDB", {{"halfMonthDB", Json::object()}, {"shopValue", {{"80901", 1}}}}},
              {"missionDB", {{"score", 20}, {"box", {1}}, {"data", {{"1", {{"s", 2}}}, {"2", {{"s", 0}}}}}}},
              {"achieveDB", {{"data", Json::object()}}},
              {"turntableConfig", {{"1", period}, {"2", {{"start_time", "2027"}, {"to_end_time", "2027"}}}}},
              {"turntablePositionConfig", {{"1", {{"objID", 43501}}}}},
              {"turntableDB", {{"data", {{"1", {{"s", 0}}}}}}}}}};
}

// The handlers look for their arguments under a "params" key, so each request is wrapped in an
// object holding just that.
Json params(const Json& p) { return {{"params", p}}; }

TEST(ActivityEventAnswers, EveryRefusalNamesItsCodeAndChangesNothing) {
    // Item ids, prices and box scores come from the real tables under res/config/, so editing
    // those can change which code a row gets.
    const SevenDayAnswers seven(platform::test::sourceFolder() + "res/config/");
    const DailyTaskAnswers daily(platform::test::sourceFolder() + "res/config/");
    // Each is one hour into its day. Day 8 is used for the half-month rows, and day 11 is the
    // first day on which the seven-day event takes no more claims.
    const int64_t day1 = 3600, day11 = 10 * kDay + 3600, day8 = 7 * kDay + 3600;
    // Inside period 1, which ends on 31 January; adding 40 days gives 24 February, past its end.
    const int64_t inJanuary2027 = platform::LocalTime::toEpoch(2027, 1, 15);
    using Answer = std::function<Reply(Json& state)>;
    struct Refusal {
        const char* why;
        Answer answer;
        const char* code;
    };
    // The returned function runs later, in the loop, so the parameters and the clock are copied.
    // The event is held by reference and must outlive the table; a temporary one would dangle.
    auto take = [&](const SevenDayAnswers::Event& e, Json p, int64_t now) {
        return [&seven, &e, p, now](Json& s) { return seven.take(e, s, params(p), now); };
    };
    auto buy = [&](const SevenDayAnswers::Event& e, Json p, int64_t now) {
        return [&seven, &e, p, now](Json& s) { return seven.buy(e, s, params(p), now); };
    };
    const auto& s7 = SevenDayAnswers::kSeven;
    const auto& hm = SevenDayAnswers::kHalfMonth;
    // Some rows break two rules and so fix the order of the checks: buying 10101, which is already
    // taken, must answer the parameter code because it is no offer.
    const std::vector<Refusal> refusals = {
        {"no such item", take(s7, {{"actID", 5}}, day1), "common_game_praram"},
        {"an item of the other event", take(s7, {{"actID", 80101}}, day8), "common_game_praram"},
        {"an offer is bought, not taken", take(s7, {{"actID", 10901}}, day1), "common_game_praram"},
        {"an item is taken, not bought", buy(s7, {{"actID", 10101}}, day1), "common_game_praram"},
        {"after day 10", take(s7, {{"actID", 10102}}, day11), "activity_seven_closed"},
        {"day 2 has not come", take(s7, {{"actID", 20101}}, day1), "activity_seven_day_locked"},
        {"taken already", take(s7, {{"actID", 10101}}, day1), "activity_seven_taken"},
        {"not reached", take(s7, {{"actID", 10201}}, day1), "activity_join_not_completed"},
        {"a chosen reward out of range", take(s7, {{"actID", 10102}, {"choose", 3}}, day1), "activity_join_choose"},
        {"too few diamonds", buy(s7, {{"actID", 10901}}, day1), "role_diamond_not_enough"},
        {"bought already", buy(hm, {{"actID", 80901}}, day8), "activity_seven_bought"},
        {"a mission of another band", [&](Json& s) { return daily.takeMission(s, params({{"actID", 101}})); },
         "common_game_praram"},
        {"a mission not done", [&](Json& s) { return daily.takeMission(s, params({{"actID", 2}})); },
         "activity_mission_not_completed"},
        {"a mission taken", [&](Json& s) { return daily.takeMission(s, params({{"actID", 1}})); }, "activity_task_taken"},
        {"an achievement not done", [&](Json& s) { return daily.takeAchieve(s, params({{"achieveID", 1}})); },
         "activity_achieve_not_completed"},
        {"a box taken", [&](Json& s) { return daily.takeBox(s, params({{"boxID", 1}})); }, "activity_mission_box_dup"},
        {"a box of 60 at 20 points", [&](Json& s) { return daily.takeBox(s, params({{"boxID", 2}})); },
         "activity_mission_box_score"},
        {"a box of another band", [&](Json& s) { return daily.takeBox(s, params({{"boxID", 11}})); },
         "activity_mission_box_level"},
        {"no such period", [&](Json& s) { return TurntableAnswers::draw(s, params({{"turntableID", 9}}), inJanuary2027); },
         "common_game_praram"},
        {"a period whose times are no times",
         [&](Json& s) { return TurntableAnswers::draw(s, params({{"turntableID", 2}}), inJanuary2027); }, "turntable_closed"},
        {"after the period", [&](Json& s) { return TurntableAnswers::draw(s, params({{"turntableID", 1}}), inJanuary2027 + 40 * kDay); },
         "turntable_closed"},
        {"no draw waiting", [&](Json& s) { return TurntableAnswers::draw(s, params({{"turntableID", 1}}), inJanuary2027); },
         "turntable_no_draw"},
        {"an address without a prize",
         [&](Json& s) {
             // All four fields are filled, so only the missing prize can refuse. The next row
             // lacks both prize and fields and expects the parameter code, so the fields are
             // checked first.
             return TurntableAnswers::record(s, params({{"name", "A"}, {"IDCode", "1"}, {"phoneCode", "2"}, {"address", "3"}}));
         },
         "turntable_no_prize"},
        {"an empty field", [&](Json& s) { return TurntableAnswers::record(s, params({{"name", "A"}})); }, "common_game_praram"},
    };
    for (const Refusal& r : refusals) {
        // A new role for each row keeps the rows independent of their order.
        Json state = role();
        const Json before = state;
        const Reply reply = devserver::answerOnCopy(state, r.answer);
        EXPECT_EQ(reply.code, r.code) << r.why;
        // Compares the whole tree by value, so a stray key added anywhere in the role fails the
        // row too.
        EXPECT_EQ(state, before) << r.why;
    }
}

// The event runs 7 days and its rewards can be claimed for 10. At 3 * kDay + 600 = 259800, that
// leaves 604800 - 259800 = 345000 seconds of play and 864000 - 259800 = 604200 for claims.
TEST(ActivityEventAnswers, TheQueryCountsTheSecondsLeftOfTheEvent) {
    const SevenDayAnswers seven(platform::test::sourceFolder() + "res/config/");
    Json state = role();
    const Reply reply = seven.query(SevenDayAnswers::kSeven, state, 3 * kDay + 600);  // day 4
    // With exceptions off, malformed text gives a discarded value instead of throwing. The value
    // is const, so the keys read below must be present in the reply.
    const Json data = Json::parse(reply.dataText, nullptr, false);
    EXPECT_EQ(data["actRemainTime"], 4 * kDay - 600);
    EXPECT_EQ(data["awardRemainTime"], 7 * kDay - 600);
    // The reply holds the items directly under "sevenDB", while the stored role nests them one
    // level deeper.
    EXPECT_EQ(data["sevenDB"]["10102"]["s"], 1);
    // Two days past the claim limit the plain difference would be -172800; the answer stops at 0.
    const Reply late = seven.query(SevenDayAnswers::kSeven, state, 12 * kDay);
    EXPECT_EQ(Json::parse(late.dataText, nullptr, false)["awardRemainTime"], 0);
}

}  // namespace
