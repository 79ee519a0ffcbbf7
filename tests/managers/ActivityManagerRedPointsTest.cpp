// The activity red points and open tests: a table of progress records per type, the
// check-in across a cycle's end, the gold mine at its quarter hour, the register days,
// the month cards (an expired card stays dark), the fund tabs, the energy slots in a
// pinned zone and the open tests of the sorted maps.
#include <string>
#include <vector>

#include "ActivityManagerFixture.h"

namespace {

using platform::Json;

// Checks the store's red points and open tests by writing reward rows, progress records and
// control entries, then asking lit() or a type's own question. The base fixture gives each test a
// new store at level 30 and noon on 10 March 2026, on a clock that moves only when a test moves
// it. Most tests loop over a table of cases on one store, so each case must overwrite what the
// case before it left behind.
class ActivityRedPointsTest : public ActivityStoreFixture {
protected:
    // The type selects the rule, and the id selects the record and rows it reads. The two are
    // passed separately, so a test can try any type on one id.
    bool lit(int64_t tp, int64_t actID) const { return g_activityManager->isActivityPrizeByActID(tp, actID); }
    // Passes a complete table holding just this one row, so a test that needs two control values
    // cannot get them from two calls.
    static void setControl(const std::string& name, const std::string& value) {
        listTable("control", Json::array({{{"name", name}, {"value", value}}}));
    }
};

// Each case runs on activity 77, and only the type passed to lit() changes the rule applied to it.
TEST_F(ActivityRedPointsTest, EachTypeLightsByItsRecordAndRows) {
    // The exchange rows each ask for 100 of 43001 and no items are added here, so this gold is
    // what has to pay for them. With 500 at hand, the type 5 cases turn on the exchange counts
    // alone.
    g_selfModel->getRoleVo()["gold"] = 500;
    struct Case {
        const char* name;
        int64_t tp;
        Json rows;    // the activity's reward rows
        Json record;  // its progress record; null: none
        bool expected;
    };
    // With number 0 each top-up of 60 earns one take, up to three in all. Two made and one taken
    // leaves one, two and two leaves none, and three taken is the limit.
    const Json once = Json::array({{{"number_1", 1}, {"Recharge_number", 60}, {"number", 0}, {"number_of_times", 3}}});
    // With number 2 it needs two top-ups of 60 for its single take, so one top-up stays dark.
    const Json onceOf2 = Json::array({{{"number_1", 1}, {"Recharge_number", 60}, {"number", 2}, {"number_of_times", 1}}});
    // A sum of 150 reaches the 100 row but not the 300 row, so taking row 1 darkens the point. At
    // 300 the second row is reached and lights it again even with row 1 taken.
    const Json accu = Json::array({{{"number_1", 1}, {"Recharge_number", 100}}, {{"number_1", 2}, {"Recharge_number", 300}}});
    // Row 1 may be exchanged twice and row 2 once. A record of one exchange of row 1 leaves both
    // open, while one exchange of row 2 uses that row up and darkens the whole activity, although
    // row 1 is untouched.
    const Json exchange = Json::array({{{"number_1", 1}, {"number_of_times", 2}, {"conditionID", {43001}}, {"Condition_number", {100}}},
                                       {{"number_1", 2}, {"number_of_times", 1}, {"conditionID", {43001}}, {"Condition_number", {100}}}});
    // The amount used is looked up under objects by item_id, and five of 40001 are enough.
    const Json consume = Json::array({{{"number_1", 1}, {"item_id", 40001}, {"consumption_number", 5}}});
    const std::vector<Case> cases = {
        {"2: more days than taken", 2, Json::array({{{"number_days", 1}}}), {{"day", 2}, {"take", {1}}}, true},
        {"2: every day taken", 2, Json::array({{{"number_days", 1}}}), {{"day", 1}, {"take", {1}}}, false},
        {"2: no record", 2, Json::array({{{"number_days", 1}}}), Json(), false},
        {"3 no number: two done, one taken", 3, once, {{"complete", {{"60", 2}}}, {"awardNum", {{"1", 1}}}}, true},
        {"3 no number: three taken", 3, once, {{"complete", {{"60", 3}}}, {"awardNum", {{"1", 3}}}}, false},
        {"3 no number: taken as often as done", 3, once, {{"complete", {{"60", 2}}}, {"awardNum", {{"1", 2}}}}, false},
        {"3 number 2: reached, not taken", 3, onceOf2, {{"complete", {{"60", 2}}}, {"awardNum", Json::object()}}, true},
        {"3 number 2: one short", 3, onceOf2, {{"complete", {{"60", 1}}}, {"awardNum", Json::object()}}, false},
        {"3: no awardNum", 3, once, {{"complete", {{"60", 2}}}}, false},
        {"4: reached and not taken", 4, accu, {{"accu", 150}, {"awardNum", Json::object()}}, true},
        {"4: the reached row taken", 4, accu, {{"accu", 150}, {"awardNum", {{"1", 1}}}}, false},
        {"12: as type 4", 12, accu, {{"accu", 300}, {"awardNum", {{"1", 1}}}}, true},
        {"5: every row exchangeable", 5, exchange, {{"1", 1}}, true},
        {"5: one row used up darkens all", 5, exchange, {{"2", 1}}, false},
        {"6: reached, no award", 6, Json::array({{{"number_1", 1}, {"number", 50}}}), {{"1", {{"accu", 50}, {"awardNum", 0}}}}, true},
        {"6: reached, awarded", 6, Json::array({{{"number_1", 1}, {"number", 50}}}), {{"1", {{"accu", 90}, {"awardNum", 1}}}}, false},
        {"7: never", 7, once, Json::object(), false},
        {"11: consumed enough", 11, consume, {{"1", {{"awardNum", 0}, {"objects", {{"40001", 5}}}}}}, true},
        {"11: nothing consumed", 11, consume, Json::object(), false},
        {"13: a top-up of the first row's amount", 13, Json::array({{{"Recharge_number", 60}}}),
         {{"complete", {{"98", 1}}}, {"awardNum", {{"1", 1}}}}, true},
        {"13: five taken", 13, Json::array({{{"Recharge_number", 60}}}),
         {{"complete", {{"98", 1}}}, {"awardNum", {{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5", 1}}}}, false},
        {"14: a claimable row", 14, Json::array({{{"number_1", 2}}}), {{"complete", {{"2", {{"s", 1}}}}}}, true},
        {"14: taken", 14, Json::array({{{"number_1", 2}}}), {{"complete", {{"2", {{"s", 2}}}}}}, false},
        {"107: day 3 claimable", 107, Json::object(), {{"day", 3}, {"take", {{"3", {{"s", 1}}}}}}, true},
        {"107: the first day never", 107, Json::object(), {{"day", 1}, {"take", {{"1", {{"s", 1}}}}}}, false},
        {"120: never", 120, once, Json::object(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rows(77, c.rows);
        // The whole field is replaced, so no record survives from the case before. A null record
        // leaves out the key "77" altogether, which differs from a case whose record is an empty
        // object.
        g_activityManager->setValue("activityDB", c.record.is_null() ? Json::object() : Json{{"77", c.record}});
        EXPECT_EQ(lit(c.tp, 77), c.expected);
    }
}

// The count of check-ins runs on past 30, so both the day shown and the next row to take must be
// worked out within the current cycle of 30 days.
TEST_F(ActivityRedPointsTest, TheCheckInAcrossTheEndOfACycle) {
    // Rows of the first cycle (Display 1), of later cycles (3) and a VIP row (2).
    rows(1, Json::array({{{"Display", 1}, {"number_days", 30}},
                         {{"Display", 3}, {"number_days", 1}},
                         {{"Display", 2}, {"number_days", 5}}}));
    // The test starts at noon UTC, so one day of seconds back lands at noon on the previous date.
    const int64_t today = now();
    const int64_t yesterday = today - 86400;
    // checkNormal is the running count and normalTime the last check-in. normal tells whether
    // another can be made now, and shown is the day count expected for the normal row of days.
    struct Case {
        const char* name;
        int64_t checkNormal;
        int64_t normalTime;
        bool normal;
        int64_t shown;
    };
    // A count of 45 is day 15 of the second cycle, and its next day, 16, has no row, so nothing
    // lights. At 30 or 60 the answer depends on the date: on the day of the check-in the full 30
    // is still shown, and from the next day the count is 0 and day 1 of the later cycle waits.
    const Case cases[] = {
        {"29, last yesterday: day 30 waits", 29, yesterday, true, 29},
        {"30, taken today: done, shows 30", 30, today, false, 30},
        {"30, the next day: the later cycle's day 1", 30, yesterday, true, 0},
        {"60, taken today: shows 30", 60, today, false, 30},
        {"60, the next day: day 1 again", 60, yesterday, true, 0},
        {"45: mid cycle, no row of day 16", 45, yesterday, false, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The VIP half is held at four check-ins, the last one today, so it cannot light the point
        // and the result comes from the normal half.
        progress(1, {{"checkNormal", c.checkNormal}, {"normalTime", c.normalTime}, {"checkVip", 4}, {"vipTime", today}});
        EXPECT_EQ(g_activityManager->isActivity1CheckNormalPrize(1), c.normal);
        EXPECT_EQ(g_activityManager->isDailySignOpen(), c.normal);
        EXPECT_EQ(g_activityManager->getActivity1CheckDays(1, 1), c.shown);
        EXPECT_EQ(g_activityManager->getActivity1CheckDays(1, 2), 4);
        EXPECT_FALSE(g_activityManager->isActivity1CheckVipPrize(1)) << "the VIP check-in was made today";
    }
    // A VIP check-in of yesterday leaves day 5's VIP row to take, which lights the type.
    progress(1, {{"checkNormal", 30}, {"normalTime", today}, {"checkVip", 4}, {"vipTime", yesterday}});
    // Here the normal half is done for today, so the VIP row of day 5 is what lights type 1.
    // isDailySignOpen looks at the normal check-in only and stays dark.
    EXPECT_TRUE(g_activityManager->isActivity1CheckVipPrize(1));
    EXPECT_TRUE(lit(1, 1));
    EXPECT_FALSE(g_activityManager->isDailySignOpen());
}

TEST_F(ActivityRedPointsTest, TheCheckInDayFollowsTheLocalDate) {
    // In this POSIX form the sign is reversed: CET-1 is one hour ahead of UTC, with no summer
    // time. The zone must be set before at() turns local times into seconds.
    pinZone("CET-1");
    rows(1, Json::array({{{"Display", 1}, {"number_days", 4}}}));
    // Local 23:50 is 22:50 UTC. The check-in is stamped with this moment, so day 4 has to wait for
    // the next local date.
    setNow(at(2026, 3, 10, 23, 50));
    progress(1, {{"checkNormal", 3}, {"normalTime", now()}});
    EXPECT_FALSE(g_activityManager->isDailySignOpen());
    harness().clock().advance(20 * 60);  // 00:10 local, still the 10th in UTC
    EXPECT_TRUE(g_activityManager->isDailySignOpen());
}

// The wait must be longer than 900 seconds: at exactly 900 the mine stays dark, and one second
// more lights it.
TEST_F(ActivityRedPointsTest, TheGoldMineWaitsMoreThanAQuarterHourBetweenDigs) {
    g_activityManager->setValue("goldMineDB", Json{{"digNum", 2}, {"digTime", now() - 15 * 60}});
    EXPECT_FALSE(lit(104, 104)) << "15 minutes exactly";
    harness().clock().advance(1);
    EXPECT_TRUE(lit(104, 104));
    // A dig time of 0 is long past, so the count of three digs is the only thing left to darken
    // it.
    g_activityManager->setValue("goldMineDB", Json{{"digNum", 3}, {"digTime", 0}});
    EXPECT_FALSE(lit(104, 104)) << "three digs made";
}

TEST_F(ActivityRedPointsTest, TheRegisterDayRewardAsksItsDaysSumAndStaysLitAfterTheSixth) {
    // isActivity108Prize takes no id, so this entry of type 108 is what leads it to activity 1080
    // and its record.
    g_activityManager->setData({{"activityControlConfig", {{"r", entry(108, 1080)}}}});
    struct Case {
        int64_t day;
        double accu;
        bool taken;
        bool expected;
    };
    // The sum needed grows with the day: 12 is enough on day 1, 18 on day 3 and 24 on day 5, where
    // 20 falls short. On day 8 neither a sum of 0 nor a reward already taken darkens the point.
    const Case cases[] = {
        {1, 12, false, true}, {1, 11, false, false}, {3, 18, false, true}, {3, 18, true, false},
        {5, 20, false, false}, {5, 24, false, true}, {8, 0, true, true},   {8, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + " accu " + std::to_string(c.accu));
        g_activityManager->setValue("registerDay", c.day);
        progress(1080, {{"accu", c.accu}, {"awardNum", c.taken ? Json{{"1", 1}} : Json::object()}});
        EXPECT_EQ(g_activityManager->isActivity108Prize(), c.expected);
        EXPECT_EQ(lit(108, 1080), c.expected);
    }
    // The day is still 8 from the last case, which was lit whatever the sum. Even then a record
    // has to exist.
    g_activityManager->setValue("activityDB", Json::object());
    EXPECT_FALSE(g_activityManager->isActivity108Prize()) << "no record";
}

// The card's current day is its term less the days remaining, plus one, and the point lights when
// a day up to that one is absent from useDay.
TEST_F(ActivityRedPointsTest, AMonthCardLightsForADayOfItsTermNotTaken) {
    struct Case {
        const char* name;
        Json cards;
        bool expected;
    };
    // A 30-day card with 28 days left is on day 3, so useDay 1 and 3 leaves day 2 to take. A 7-day
    // card with 7 left is on day 1, and with 6 left on day 2. With 0 left the sum would give day
    // 31 of 30, so an expired card must be dark before its days are compared.
    const Case cases[] = {
        {"30-day card, day 2 missing", {{"1030", {{"remainDay", 28}, {"useDay", {1, 3}}}}}, true},
        {"30-day card, every day so far taken", {{"1030", {{"remainDay", 28}, {"useDay", {1, 2, 3}}}}}, false},
        {"bought today, nothing taken", {{"2006", {{"remainDay", 7}, {"useDay", Json::array()}}}}, true},
        {"7-day card, today's day taken", {{"2006", {{"remainDay", 6}, {"useDay", {1, 2}}}}}, false},
        // Expired: every day of its term taken, no day left; day 31 does not exist.
        {"expired 30-day card", {{"1030", {{"remainDay", 0}, {"useDay", Json::array()}}}}, false},
        {"expired card with days missed", {{"1006", {{"remainDay", 0}, {"useDay", {1, 2}}}}}, false},
        {"no cards", Json(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_selfModel->getVipDB()["mcard"] = c.cards;
        EXPECT_EQ(lit(106, 106), c.expected);
    }
    // The last day of a 30-day card: day 30 is asked, day 31 never.
    g_selfModel->getVipDB()["mcard"] = {{"1030", {{"remainDay", 1}, {"useDay", Json::array()}}}};
    // One day left means 30 - 1 + 1, which is day 30. The list must hold every day from 1 to 30,
    // since a single gap would light the card.
    Json days = Json::array();
    for (int d = 1; d <= 30; ++d) days.push_back(d);
    g_selfModel->getVipDB()["mcard"]["1030"]["useDay"] = days;
    EXPECT_FALSE(lit(106, 106));
}

TEST_F(ActivityRedPointsTest, TheNewServerFundTabs) {
    // At level 30 the role reaches the level 10 rebate but not the level 40 one. The other table
    // goes by the number of buyers, so 60 buyers reach its first row and 100 reach both.
    listTable("activitydailyfundrebate", Json::array({{{"ID", 1}, {"level", 10}}, {{"ID", 2}, {"level", 40}}}));
    listTable("activitydailyfundall", Json::array({{{"ID", 1}, {"buyerNum", 50}}, {{"ID", 2}, {"buyerNum", 100}}}));
    struct Case {
        const char* name;
        Json daily;
        int64_t buyers;
        bool rebate, all, allDrawn;
    };
    // fundRebate and fundAward list the row ids taken in each tab. The second and third cases
    // mirror each other: 60 buyers in both, with the award taken in one and the rebate in the
    // other, so each tab must light without the other. The last case takes every row, which is the
    // only one where allDrawn holds.
    const Case cases[] = {
        {"not bought", {{"fund", 0}, {"fundRebate", Json::array()}, {"fundAward", Json::array()}}, 10, false, false, false},
        {"bought, level-10 row to take", {{"fund", 1}, {"fundRebate", Json::array()}, {"fundAward", {1}}}, 60, true, false, false},
        {"bought, the reached row taken", {{"fund", 1}, {"fundRebate", {1}}, {"fundAward", Json::array()}}, 60, false, true, false},
        {"every rebate taken", {{"fund", 1}, {"fundRebate", {1, 2}}, {"fundAward", {1, 2}}}, 100, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_activityManager->setData({{"dailyDB", c.daily}, {"fundNum", c.buyers}});
        EXPECT_EQ(g_activityManager->isActivity102FundRebatePrize(), c.rebate);
        // Type 102 follows the rebate tab alone. In the third case the tab for all buyers is lit,
        // yet lit() stays dark.
        EXPECT_EQ(lit(102, 102), c.rebate);
        EXPECT_EQ(g_activityManager->isActivity102FundAllPrize(), c.all);
        EXPECT_EQ(g_activityManager->isActivity102FundRebatePrizeAllDraw(), c.allDrawn);
    }
}

// A claim blocks the point only if it falls in the same slot on the same local date, so both the
// hour and the day of hpTime count.
TEST_F(ActivityRedPointsTest, TheEnergyTreeLightsInAnUnclaimedSlotOfToday) {
    pinZone("CET-1");
    // The list is read in pairs of local hours, giving one slot from 12 to 14 and another from 18
    // to 20.
    setControl("activity_hp_time", "12;14;18;20");
    setNow(at(2026, 3, 10, 12, 30));
    struct Case {
        const char* name;
        int64_t hpTime;
        bool expected;
    };
    // The clock stands at 12:30, inside the first slot. A claim at 12:05 today uses the slot up,
    // but the same time yesterday or 9:00 today does not.
    const Case cases[] = {
        {"never claimed", 0, true},
        {"claimed in this slot", at(2026, 3, 10, 12, 5), false},
        {"claimed yesterday in the slot", at(2026, 3, 9, 12, 5), true},
        {"claimed this morning, outside the slot", at(2026, 3, 10, 9, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_activityManager->setData({{"dailyDB", {{"hpTime", c.hpTime}}}});
        EXPECT_EQ(lit(103, 103), c.expected);
    }
    // hpTime is still today's 9:00, which lit the point at 12:30, so only the hour has changed the
    // answer.
    setNow(at(2026, 3, 10, 16, 0));
    EXPECT_FALSE(lit(103, 103)) << "between the slots";
}

TEST_F(ActivityRedPointsTest, TheVipGiftPromoterAndFirstRechargePoints) {
    listTable("activitydailyvip", Json::array({{{"vip", 0}}, {{"vip", 1}}}));
    // vipDaily holds the last VIP level whose gift was taken, so -1 means none, and 0 covers the
    // level 0 row.
    g_activityManager->setData({{"actVipDB", {{"vipDaily", -1}}}});
    EXPECT_TRUE(lit(100, 100)) << "VIP level 0 has a row not taken";
    g_activityManager->setData({{"actVipDB", {{"vipDaily", 0}}}});
    EXPECT_FALSE(lit(100, 100));

    // Type 8 lights for a promotion step in state 1, type 9 for an entered code whose gift is
    // still open. The second record reverses both conditions, so neither point can be following
    // the other.
    g_activityManager->setData({{"promotionDB", {{"data", {{"3", {{"s", 1}}}}}, {"codeGift", 0}, {"friendCode", ""}}}});
    EXPECT_TRUE(lit(8, 8));
    EXPECT_FALSE(lit(9, 9)) << "no promoter code entered";
    g_activityManager->setData({{"promotionDB", {{"data", {{"3", {{"s", 2}}}}}, {"codeGift", 0}, {"friendCode", "AB12"}}}});
    EXPECT_FALSE(lit(8, 8));
    EXPECT_TRUE(lit(9, 9));

    // The first recharge's step and its progress: 1 recharged, 2 taken.
    g_activityManager->setFirstGiftConfig(Json(10207));
    // The state is read under step 10207, the one configured just above. State 1 lights the point,
    // while state 2 darkens it and turns the drawn flag on instead.
    g_activityManager->setData({{"topupDB", {{"10207", {{"s", 1}}}}}});
    EXPECT_TRUE(lit(105, 10207));
    EXPECT_FALSE(g_activityManager->isActivity105PrizeDraw());
    g_activityManager->setData({{"topupDB", {{"10207", {{"s", 2}}}}}});
    EXPECT_FALSE(lit(105, 10207));
    EXPECT_TRUE(g_activityManager->isActivity105PrizeDraw());
}

// There are two reasons to light: before the end, a fund not yet bought, and after it, a row whose
// day has come and whose id is not in award.
TEST_F(ActivityRedPointsTest, TheMonthlyFundLightsWhileAFundCanBeBoughtOrARowHasCome) {
    const int64_t end = now() + 86400;
    // The control entry carries its end as 14-digit text, so the moment is formatted from the
    // virtual clock instead of being written out.
    const std::string endText = platform::LocalTime::strftime("%Y%m%d%H%M%S", end);
    // The funds on sale are told by the number in each tab name, 68 and 128, and buy lists those
    // same numbers. Text after the number, as in the second name, must not spoil the match.
    g_activityManager->setData({{"activityControlConfig",
                                 {{"f", entry(112, 1120, {{"Tab1_name", "Fund 68"}, {"Tab2_name", "Fund 128 plus"},
                                                          {"to_end_time", endText}})}}}});
    rows(1120, Json::array({{{"id", 1}, {"days", 1}}, {{"id", 2}, {"days", 3}}}));
    EXPECT_TRUE(lit(112, 1120)) << "no record: nothing bought while the fund runs";
    // With both funds bought there is nothing left to buy, and the days of the rows are counted
    // only from the end, still a day away.
    progress(1120, {{"buy", {68, 128}}, {"award", Json::array()}});
    EXPECT_FALSE(lit(112, 1120)) << "both bought, no row's day yet";
    harness().clock().advance(86400 + 1);  // one second past the end: the first day has come
    EXPECT_TRUE(lit(112, 1120));
    // Fund 128 is not bought here, but sales are over. Row 1 is taken and row 2 waits for day 3,
    // so nothing is left to light.
    progress(1120, {{"buy", {68}}, {"award", {1}}});
    EXPECT_FALSE(lit(112, 1120)) << "ended: an unbought fund no longer lights";
    // Two more days bring day 3, and row 2 is not in award.
    harness().clock().advance(2 * 86400);
    EXPECT_TRUE(lit(112, 1120)) << "day 3 has come";
}

TEST_F(ActivityRedPointsTest, TheHubsPointIsAnyListedActivitysPoint) {
    // Activity 20 has no record and cannot light. Activity 21 will be lit but needs level 40, so
    // at level 30 the hub leaves it out.
    g_activityManager->setData({{"activityControlConfig",
                                 {{"a", entry(2, 20)}, {"b", entry(2, 21, {{"needLevel", 40}})}}}});
    // Two login days with none taken light type 2, so from here on the level alone decides the
    // answer.
    progress(21, {{"day", 2}, {"take", Json::array()}});
    rows(21, Json::array({{{"number_days", 1}}}));
    EXPECT_FALSE(g_activityManager->isActivityPrize()) << "the lit activity is not listed at level 30";
    setLevel(40);
    EXPECT_TRUE(g_activityManager->isActivityPrize());
}

TEST_F(ActivityRedPointsTest, TheOpenTestsReadTheSortedMaps) {
    EXPECT_FALSE(g_activityManager->isRichOpen());
    EXPECT_FALSE(g_activityManager->getFestivalOpenFlag());
    EXPECT_FALSE(g_activityManager->isChargeRebateOpen());
    EXPECT_FALSE(g_activityManager->isActivityOpen(109));
    // Each test looks for its own kind of entry: type 110 with activitystyle 2 opens the rich hub,
    // activitystyle 1 the festival, and types 201 and 202 two of the three rank lists. The rebate
    // opens from topupRebate and needs no control entry.
    g_activityManager->setData({{"activityControlConfig",
                                 {{"a", entry(109, 1090, {{"needLevel", "31"}})},
                                  {"b", entry(110, 7001, {{"activitystyle", 2}})},
                                  {"c", entry(4, 60, {{"activitystyle", 1}})},
                                  {"d", entry(201, 9001)}, {"e", entry(202, 9002)}}},
                                {"topupRebate", {{"money", 6}, {"diamond", 60}, {"vipExp", 60}}}});
    EXPECT_TRUE(g_activityManager->isRichOpen());
    EXPECT_TRUE(g_activityManager->getFestivalOpenFlag());
    EXPECT_TRUE(g_activityManager->isTopupRankOpen());
    EXPECT_FALSE(g_activityManager->isFightRankOpen());
    EXPECT_TRUE(g_activityManager->isLevelRankOpen());
    EXPECT_TRUE(g_activityManager->isChargeRebateOpen());
    EXPECT_FALSE(g_activityManager->isActivityOpen(109)) << "level 31 needed";
    // The level needed was sent as the text "31" and is compared as a number. Raising the role
    // from 30 to 31 opens the activity without the config being sent again.
    setLevel(31);
    EXPECT_TRUE(g_activityManager->isActivityOpen(109));
}

}  // namespace
