/*
 * Checks the delay, duration, calendar, countdown and number helpers of `lazy` against fixed
 * inputs. The fixture fills the "textNode" table of g_clientDB, and the helpers that return worded
 * text take their patterns from it, so the expected strings depend on those rows. Delays move only
 * when a test advances the harness. Tests of local dates pin the process time zone first, because
 * both LocalTime and the helpers read it. Countdown and time-slot tests install a server clock
 * that reads a local variable, and TearDown takes it out again.
 */
#include "app/utility/lazy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/ClientDB.h"
#include "engine/ConfigTable.h"
#include "managers/SvrManager.h"
#include "platform/core/LocalTime.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"

namespace {

using platform::Json;
using platform::LocalTime;

// The process time zone for one test; back to UTC afterwards.
class PinnedZone {
public:
    // Keep the object in a named local: a temporary would put the zone back to UTC at the end of
    // its own statement.
    explicit PinnedZone(const char* zone) { set(zone); }
    // Sets UTC and not the zone that was there before, so two of these must not be nested.
    ~PinnedZone() { set("UTC"); }

private:
    // Changing TZ alone is not enough: tzset makes the C library read the variable again. The last
    // argument of setenv allows an existing value to be replaced.
    static void set(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
};

// The texts the helpers use, in English, with their arguments in the documented order.
class LazyTest : public ::testing::Test {
protected:
    // g_clientDB has to be created before its table can be set at the end.
    void SetUp() override {
        singletons.create({&g_clientDB});
        ConfigTable texts = ConfigTable::keyed("id");
        // The order of the placeholders fixes the order in which the helpers pass their arguments,
        // such as days, hours, minutes, seconds for 200081. The rows from 200082 on that use %s
        // take ready-made text, so padding is done before they are filled in.
        const std::vector<std::pair<int, const char*>> rows = {
            {200079, "%d min %d s"},      {200080, "%d h %d min %d s"}, {200081, "%d d %d h %d min %d s"},
            {200082, "%s-%s-%s %s:00"},   {200083, "%d days ago"},      {200084, "%d hours ago"},
            {200085, "%d minutes ago"},   {200086, "just now"},         {200087, "tomorrow "},
            {200088, "%s0k"},             {200189, "%d years"},         {200190, "%d months"},
            {200191, "%d weeks"},         {200192, "%d days"},          {200193, "%d hours"},
            {200194, "%d minutes"},
        };
        for (const auto& [id, value] : rows) texts.put(ConfigKey(id), Json{{"id", id}, {"value", value}});
        g_clientDB->setTable("textNode", std::move(texts));
    }
    void TearDown() override {
        // The installed clocks capture locals of a test by reference, so none may stay behind for
        // the next test.
        lazy::setServerTimeSource(nullptr);
    }
    platform::test::Harness harness;
    platform::test::SingletonScope singletons;
};

// ---------------------------------------------------------------- delays

TEST_F(LazyTest, ANonPositiveDelayRunsAtOnceAndGivesNoHandle) {
    // NaN belongs in this list because it compares false with everything: a check written as delay
    // <= 0 would let it through to the scheduler.
    for (double delay : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        int calls = 0;
        EXPECT_EQ(lazy::delayCall(delay, [&] { ++calls; }), 0u);
        EXPECT_EQ(calls, 1) << delay;
    }
    // 0 is the "no handle" value, so callers may cancel whatever delayCall gave them without
    // checking it first.
    lazy::unDelayCall(0);  // nothing to cancel
}

TEST_F(LazyTest, DelaysRunOnceOnTheSchedulerInTheirOrder) {
    std::vector<int> ran;
    // The delays are 0, 0.05, 0.10 and 0.15 seconds. The first is not positive, so that entry runs
    // inside the loop, before any time has passed.
    for (int i = 1; i <= 4; ++i) (void)lazy::delayCall((i - 1) * 0.05, [&ran, i] { ran.push_back(i); });
    EXPECT_EQ(ran, std::vector<int>{1});  // the first entry runs at once
    // 0.06 seconds reach the entry at 0.05 but not the one at 0.10. The next step brings the total
    // to 0.26, which passes both remaining entries, and they must still run in the order of their
    // times.
    harness.advance(0.06);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    harness.advance(0.2);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    harness.advance(1.0);
    EXPECT_EQ(ran.size(), 4u);  // once each
}

TEST_F(LazyTest, ACancelledDelayNeverRuns) {
    int calls = 0;
    auto handle = lazy::delayCall(1.0, [&] { ++calls; });
    EXPECT_NE(handle, 0u);
    harness.advance(0.5);
    lazy::unDelayCall(handle);
    // Carries the clock to 1.5 seconds, past the moment at which the cancelled entry was due.
    harness.advance(1.0);
    EXPECT_EQ(calls, 0);

    auto done = lazy::delayCall(0.1, [&] { ++calls; });
    harness.advance(0.2);
    EXPECT_EQ(calls, 1);
    lazy::unDelayCall(done);  // already ran: nothing happens
    auto later = lazy::delayCall(0.1, [&] { ++calls; });
    // `done` is stale by now and `later` is waiting. If handles were used again for new entries,
    // this call would cancel the wrong one and `calls` would stay at 1.
    lazy::unDelayCall(done);  // an old handle never cancels a newer entry
    harness.advance(0.2);
    EXPECT_EQ(calls, 2);
    EXPECT_NE(later, done);
}

TEST_F(LazyTest, ANodeDelayDiesWithItsNode) {
    auto scene = harness.runScene();
    auto kept = platform::Node::create(), removed = platform::Node::create();
    scene->addChild(kept);
    scene->addChild(removed);
    int keptCalls = 0, removedCalls = 0;
    lazy::delayTime(kept, 0.5, [&] { ++keptCalls; });
    lazy::delayTime(removed, 0.5, [&] { ++removedCalls; });
    harness.advance(0.25);
    // The local pointer still holds the node, so the delay must end because the node left the
    // scene and not because it was destroyed.
    removed->removeFromParent();
    EXPECT_EQ(keptCalls, 0);
    // The total is now 0.75 seconds, past the 0.5 of both delays, so a delay that had survived the
    // removal would show here.
    harness.advance(0.5);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(removedCalls, 0);
    lazy::delayTime(nullptr, 0.5, [&] { ++keptCalls; });  // no node: nothing runs
    harness.advance(1.0);
    EXPECT_EQ(keptCalls, 1);
}

// ---------------------------------------------------------------- durations

TEST_F(LazyTest, FormatclockForms) {
    struct Case {
        double seconds;
        int form, style;
        std::optional<std::string> text;
    };
    // The form is the number of fields, from seconds alone (1) up to days (4). 3725 is 1 * 3600 +
    // 2 * 60 + 5, so form 3 gives 01:02:05. The leading field takes what is left over without
    // wrapping: 360000 seconds are 100 hours, and form 1 shows 125 as it is. Negative time counts
    // as 0, and an unknown form or style gives no text.
    const std::vector<Case> cases = {
        {3725, 3, 0, "01:02:05"},
        {125, 2, 0, "02:05"},
        {90061, 4, 0, "01:01:01:01"},
        {360000, 3, 0, "100:00:00"},
        {7, 1, 0, "07"},
        {125, 1, 0, "125"},
        {7.9, 1, 1, "07"},  // form 1 ignores the style; fractions are dropped
        {59.99, 2, 0, "00:59"},
        {0, 4, 0, "00:00:00:00"},
        {-5, 2, 0, "00:00"},
        {10, 5, 0, std::nullopt},
        {10, 0, 0, std::nullopt},
        {10, 2, 2, std::nullopt},
        {125, 2, 1, "2 min 5 s"},
        {3725, 3, 1, "1 h 2 min 5 s"},
        {90061, 4, 1, "1 d 1 h 1 min 1 s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lazy::formatclock(c.seconds, c.form, c.style), c.text) << c.seconds << " form " << c.form;
}

TEST_F(LazyTest, OfflineTimeInItsLargestWholeUnit) {
    struct Case {
        double seconds;
        std::optional<std::string> text;
    };
    // Units are tried from the largest down and the remainder is dropped: 3599 seconds are 59
    // minutes, and three and a half years read as 3. A month counts as 30 days (2592000 seconds)
    // and a year as 365. Under a minute there is no text.
    const std::vector<Case> cases = {
        {59, std::nullopt},      {60, "1 minutes"},       {3599, "59 minutes"}, {7200, "2 hours"},
        {86400 * 6, "6 days"},   {604800, "1 weeks"},     {2592000, "1 months"}, {31536000, "1 years"},
        {31536000 * 3.5, "3 years"},
    };
    for (const auto& c : cases) EXPECT_EQ(lazy::getOfflineFormatString(c.seconds), c.text) << c.seconds;
    // The limit is five minutes, and the limit itself already counts as offline.
    EXPECT_FALSE(lazy::isPlayerOffline(299));
    EXPECT_TRUE(lazy::isPlayerOffline(300));
}

// ---------------------------------------------------------------- points in time

TEST_F(LazyTest, StampIsTheLocalDateAndTime) {
    // TZ strings of this kind count the offset westwards, so "CST-8" is eight hours ahead of UTC.
    PinnedZone zone("CST-8");
    // 2016-10-08 01:05:00 UTC is 09:05:00 at UTC+8.
    EXPECT_EQ(lazy::stamp(1475888700000.0), "2016/10/08  09:05:00");
    // The argument is in milliseconds, and the part below a second is dropped, not rounded up.
    EXPECT_EQ(lazy::stamp(1475888700999.0), "2016/10/08  09:05:00");
}

TEST_F(LazyTest, IntervalDayComparesCalendarDates) {
    PinnedZone zone("CST-8");
    const int64_t lateEvening = LocalTime::toEpoch(2026, 5, 10, 23, 59, 59);
    const int64_t nextMidnight = LocalTime::toEpoch(2026, 5, 11, 0, 0, 0);
    const int64_t morning = LocalTime::toEpoch(2026, 5, 10, 0, 0, 0);
    // One second apart but on two dates, so the result is 1. Nearly 24 hours within one date give
    // 0 further down. The order of the arguments does not change the result.
    EXPECT_EQ(lazy::getIntervalDay(lateEvening, nextMidnight), 1);
    EXPECT_EQ(lazy::getIntervalDay(nextMidnight, lateEvening), 1);
    EXPECT_EQ(lazy::getIntervalDay(morning, lateEvening), 0);
    EXPECT_EQ(lazy::getIntervalDay(lateEvening, morning), 0);
    // 21 days are left in May after the 10th, and 9 days of June make 30; the hour of noon adds
    // nothing.
    EXPECT_EQ(lazy::getIntervalDay(morning, LocalTime::toEpoch(2026, 6, 9, 12, 0, 0)), 30);
    // The time 0 lies on 1970-01-01 at 08:00 here.
    EXPECT_EQ(lazy::getIntervalDay(0, LocalTime::toEpoch(1970, 1, 2, 7, 0, 0)), 1);
}

TEST_F(LazyTest, ADaylightSavingDayIsStillOneDay) {
    // Central Europe: clocks go forward on the last Sunday of March (a 23-hour day) and
    // back on the last Sunday of October (25 hours).
    PinnedZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const int64_t shortDay = LocalTime::toEpoch(2026, 3, 29, 0, 0, 0);
    const int64_t afterShortDay = LocalTime::toEpoch(2026, 3, 30, 0, 0, 0);
    // Confirms that the zone rule is in force. Dividing these 82800 seconds by 86400 would give 0,
    // though the date has moved on by one.
    ASSERT_EQ(afterShortDay - shortDay, 23 * 3600);
    EXPECT_EQ(lazy::getIntervalDay(shortDay, afterShortDay), 1);
    const int64_t longDay = LocalTime::toEpoch(2026, 10, 25, 0, 0, 0);
    const int64_t afterLongDay = LocalTime::toEpoch(2026, 10, 26, 0, 0, 0);
    ASSERT_EQ(afterLongDay - longDay, 25 * 3600);
    EXPECT_EQ(lazy::getIntervalDay(longDay, afterLongDay), 1);
    // This is 24 hours, 59 minutes and 59 seconds after the start, so dividing by 86400 would give
    // 1, yet it is still the same date.
    EXPECT_EQ(lazy::getIntervalDay(longDay, afterLongDay - 1), 0);
}

TEST_F(LazyTest, IntervalCountsWhole24HourPeriods) {
    // Unlike getIntervalDay this works on elapsed seconds alone: the difference without its sign,
    // divided by 86400 and cut to a whole number. No zone is pinned because none is involved.
    EXPECT_EQ(lazy::getInterval(0, 86399), 0);
    EXPECT_EQ(lazy::getInterval(0, 86400), 1);
    EXPECT_EQ(lazy::getInterval(86400 * 3, 0), 3);
    // The text form ignores blanks around the number and gives no value when a text is not a
    // number.
    EXPECT_EQ(lazy::getInterval("0", "86400"), 1);
    EXPECT_EQ(lazy::getInterval(" 172800 ", "0"), 2);
    EXPECT_EQ(lazy::getInterval("abc", "0"), std::nullopt);
}

TEST_F(LazyTest, AwardCentreAge) {
    PinnedZone zone("CST-8");
    const int64_t noon = LocalTime::toEpoch(2026, 5, 10, 12, 0, 0);
    EXPECT_EQ(lazy::awardCenterFormatTime(noon, noon + 30), "just now");
    // The first argument is the time of the event, the second is now. 359 seconds make 5 whole
    // minutes, and the 59 left over are dropped.
    EXPECT_EQ(lazy::awardCenterFormatTime(noon, noon + 5 * 60 + 59), "5 minutes ago");
    EXPECT_EQ(lazy::awardCenterFormatTime(noon, noon + 3 * 3600 + 1), "3 hours ago");
    // Across midnight it is a day, however few hours have passed.
    EXPECT_EQ(lazy::awardCenterFormatTime(noon + 11 * 3600, noon + 13 * 3600), "1 days ago");
    EXPECT_EQ(lazy::awardCenterFormatTime(noon, noon + 2 * 86400), "2 days ago");
    // An event later than now must not give a negative age.
    EXPECT_EQ(lazy::awardCenterFormatTime(noon + 2 * 86400, noon), "just now");  // from the future
}

TEST_F(LazyTest, BaseInfoTimeNamesTheNextDay) {
    PinnedZone zone("CST-8");
    const int64_t now = LocalTime::toEpoch(2026, 5, 10, 21, 0, 0);
    // The first argument is now. A time on the same date shows the clock alone; one on the next
    // date gets text 200087 in front, whose trailing blank separates the two.
    EXPECT_EQ(lazy::baseInfoFormatTime(now, LocalTime::toEpoch(2026, 5, 10, 23, 30, 0)), "23:30");
    EXPECT_EQ(lazy::baseInfoFormatTime(now, LocalTime::toEpoch(2026, 5, 11, 8, 5, 0)), "tomorrow 08:05");
}

TEST_F(LazyTest, ActivityTimesFromTenDigits) {
    // The digits are cut by position into year (4), month, day and hour (2 each), and the minutes
    // ":00" come from the text itself. A number is treated like its digits.
    EXPECT_EQ(lazy::getActivityFormatTime("2016100809"), "2016-10-08 09:00");
    EXPECT_EQ(lazy::getActivityFormatTime(2016100809), "2016-10-08 09:00");
    // "201610" ends after the month, so day and hour are empty pieces and the separators of the
    // text remain.
    EXPECT_EQ(lazy::getActivityFormatTime("201610"), "2016-10- :00");  // short: empty pieces
}

TEST_F(LazyTest, GuildTimesCountDownFromTheServerClock) {
    PinnedZone zone("CST-8");
    int64_t now = LocalTime::toEpoch(2026, 5, 10, 21, 0, 0);
    // The clock reads `now` by reference, so assigning to `now` below moves the server time
    // without installing it again.
    lazy::setServerTimeSource([&] { return now; });
    // The pair holds the seconds until 22:00 and until the end of the day: at 21:00 that is 3600
    // and 3 * 3600 = 10800.
    EXPECT_EQ(lazy::getGuildShowLeftTime(), (std::pair<int64_t, int64_t>(3600, 10800)));
    now = LocalTime::toEpoch(2026, 5, 10, 23, 0, 0);
    // After 22:00 the first value goes negative and is not set to 0, so callers can tell from its
    // sign that the moment has passed.
    EXPECT_EQ(lazy::getGuildShowLeftTime(), (std::pair<int64_t, int64_t>(-3600, 3600)));
    now = LocalTime::toEpoch(2026, 5, 11, 0, 0, 0);
    // At midnight the count starts over for the new day: 22 * 3600 = 79200 and 24 * 3600 = 86400.
    EXPECT_EQ(lazy::getGuildShowLeftTime(), (std::pair<int64_t, int64_t>(79200, 86400)));
}

TEST_F(LazyTest, WithoutAnInstalledSourceTheServerLinksClockIsNow) {
    PinnedZone zone("CST-8");
    // Created in this test only. Since no source is installed, the clock has to come from
    // g_svrManager, which must therefore exist before the first lazy call.
    singletons.create({&g_svrManager});
    const int64_t serverNow = LocalTime::toEpoch(2031, 7, 4, 21, 0, 0);
    g_svrManager->setServerTime(serverNow);
    EXPECT_EQ(lazy::nowServerTime(), serverNow);
    EXPECT_EQ(lazy::getGuildShowLeftTime(), (std::pair<int64_t, int64_t>(3600, 10800)));
    // "Today" is the date of the server clock set above, so a time on 3 July fails even with the
    // slot 0 to 24.
    EXPECT_TRUE(lazy::isInTodayTimeSlot(LocalTime::toEpoch(2031, 7, 4, 8, 0, 0), 0, 24));
    EXPECT_FALSE(lazy::isInTodayTimeSlot(LocalTime::toEpoch(2031, 7, 3, 8, 0, 0), 0, 24));
}

TEST_F(LazyTest, TodayTimeSlots) {
    PinnedZone zone("CST-8");
    const int64_t now = LocalTime::toEpoch(2026, 5, 10, 12, 0, 0);
    lazy::setServerTimeSource([&] { return now; });
    auto at = [](int hour, int minute, int second, int day = 10) {
        return LocalTime::toEpoch(2026, 5, day, hour, minute, second);
    };
    // Both ends belong to the slot: 22:00:00 is inside and one second later is not. Hour 24 stands
    // for the end of the day.
    EXPECT_TRUE(lazy::isInTodayTimeSlot(at(22, 0, 0), 10, 22));  // exactly at toHour
    EXPECT_FALSE(lazy::isInTodayTimeSlot(at(22, 0, 1), 10, 22));
    EXPECT_TRUE(lazy::isInTodayTimeSlot(at(10, 0, 0), 10, 22));
    EXPECT_FALSE(lazy::isInTodayTimeSlot(at(9, 59, 59), 10, 22));
    EXPECT_TRUE(lazy::isInTodayTimeSlot(at(23, 59, 59), 22, 24));
    EXPECT_TRUE(lazy::isInTodayTimeSlot(at(0, 0, 0), 0, 24));
    EXPECT_FALSE(lazy::isInTodayTimeSlot(at(12, 0, 0, 9), 0, 24));   // yesterday
    EXPECT_FALSE(lazy::isInTodayTimeSlot(at(12, 0, 0, 11), 0, 24));  // tomorrow
}

// ---------------------------------------------------------------- numbers

TEST_F(LazyTest, LargeNumbersInTenThousands) {
    EXPECT_EQ(lazy::intToString(999999), "999999");
    // From the default limit of 1000000 on, the number is divided by 10000 and put before the "0k"
    // of text 200088: 100 becomes "1000k".
    EXPECT_EQ(lazy::intToString(1000000), "1000k");  // 100 ten-thousands
    EXPECT_EQ(lazy::intToString(15000, 10000), "10k");
    // 199999 / 10000 is cut to 19, so the text is "190k" and the remainder is lost.
    EXPECT_EQ(lazy::intToString(199999, 100000), "190k");
    EXPECT_EQ(lazy::intToString("abc"), "0");
    EXPECT_EQ(lazy::intToString("1234"), "1234");
    // Below the limit a fraction is kept. Input that is no number, whether a text or NaN, gives
    // "0".
    EXPECT_EQ(lazy::intToString(12.5), "12.5");
    EXPECT_EQ(lazy::intToString(-3), "-3");
    EXPECT_EQ(lazy::intToString(std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST_F(LazyTest, NumeralsFromTheNumberNames) {
    // This build's names are the digits, so "ten" reads "10".
    struct Case {
        int64_t n;
        std::string text;
    };
    // The text is built as tens digit, "ten", units digit, leaving out a tens digit of 1 and a
    // units digit of 0. So 12 is "10" + "2", 20 is "2" + "10", and 25 is "2" + "10" + "5". Outside
    // 1 to 99 the text is empty.
    const std::vector<Case> cases = {{0, ""},     {1, "1"},      {9, "9"},  {10, "10"}, {12, "102"},
                                     {20, "210"}, {25, "2105"},  {99, "9109"}, {100, ""}, {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(lazy::intToChineseNumeral(c.n), c.text) << c.n;
}

TEST_F(LazyTest, TextsAreEmptyWithoutAStore) {
    g_clientDB.reset();
    // The form and style are valid, so the result is an empty text and not the missing value given
    // for an unknown form. Style 0 needs no table and works as before.
    EXPECT_EQ(lazy::formatclock(125, 2, 1), "");
    EXPECT_EQ(lazy::formatclock(125, 2, 0), "02:05");
}

// The same windows read in a zone given by its offset: the device's zone plays no part.
TEST_F(LazyTest, GuildWindowsInAGivenZoneIgnoreTheDevicesZone) {
    const int64_t plus8 = 8 * 3600;
    // The constant is midnight in UTC. Midnight at UTC+8 comes eight hours earlier, so the offset
    // is subtracted.
    const int64_t midnight = 1767225600 - plus8;  // 2026-01-01 00:00 at UTC+8
    int64_t now = midnight + 12 * 3600;
    lazy::setServerTimeSource([&] { return now; });
    // On these two devices `midnight` reads 16:00 and 07:00, so a helper that used the device's
    // zone would place the day's limits elsewhere and fail below.
    for (const char* device : {"UTC0", "XYZ+9"}) {
        SCOPED_TRACE(device);
        PinnedZone zone(device);
        // The pass before left the clock at 23:00 of the previous day, so it is set to noon again.
        now = midnight + 12 * 3600;
        EXPECT_TRUE(lazy::isInTodayTimeSlot(midnight + 22 * 3600, 10, 22, plus8));
        EXPECT_FALSE(lazy::isInTodayTimeSlot(midnight + 22 * 3600 + 1, 10, 22, plus8));
        EXPECT_TRUE(lazy::isInTodayTimeSlot(midnight, 0, 24, plus8));
        EXPECT_FALSE(lazy::isInTodayTimeSlot(midnight - 1, 0, 24, plus8)) << "yesterday at UTC+8";
        now = midnight + 22 * 3600;
        EXPECT_EQ(lazy::getGuildShowLeftTime(plus8), (std::pair<int64_t, int64_t>(0, 7200)));
        now = midnight + 22 * 3600 + 1;
        // One second after 22:00 the first value is already -1; the second goes on counting
        // towards midnight.
        EXPECT_EQ(lazy::getGuildShowLeftTime(plus8), (std::pair<int64_t, int64_t>(-1, 7199)));
        // Going back over midnight changes which day is meant: the limits are now those of the day
        // before, whose 22:00 passed an hour ago.
        now = midnight - 3600;  // 23:00 of the day before, at UTC+8
        EXPECT_EQ(lazy::getGuildShowLeftTime(plus8), (std::pair<int64_t, int64_t>(-3600, 3600)));
    }
}

}  // namespace
