#pragma once
// `lazy`: the small services nearly every view, dialog and manager calls: one-shot
// delays, the display of durations, times and large numbers, and the day arithmetic of
// daily resets. All members are free of state of their own and run on the game thread.
//
// Times are whole seconds since the epoch, as server times are (`stamp` alone takes
// milliseconds); calendar fields are those of the process time zone. Durations are
// seconds. Texts by id come from the configuration store's text table (an id without a
// row gives the empty text); their formats take the arguments listed, in that order:
//   200079 (minutes, seconds)  200080 (hours, minutes, seconds)
//   200081 (days, hours, minutes, seconds)  200082 (year, month, day, hour: texts)
//   200083 days  200084 hours  200085 minutes  200086 (none)  200087 (none: "tomorrow")
//   200088 ten-thousands (a text)  200189 years  200190 months  200191 weeks
//   200192 days  200193 hours  200194 minutes
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/TextFormat.h"
#include "platform/scene/Scheduler.h"

namespace platform {
class Node;
}

class lazy {
public:
    // ---- delays ----
    // With a delay above 0 (not NaN), runs `fn` once after that many seconds as a global
    // entry of the scheduler (it belongs to no node, so it also runs after the view that
    // asked for it has gone, unless cancelled) and returns the entry's handle. Otherwise
    // runs `fn` at once, before returning, and returns 0 (no handle).
    [[nodiscard]] static platform::ScheduleId delayCall(double delay, std::function<void()> fn);
    // Cancels a delay; 0 and the handle of an entry that already ran do nothing. Callers
    // keep the handle of a delay that may outlive them and cancel it when they leave.
    static void unDelayCall(platform::ScheduleId handle);
    // Runs `fn` after `delay` seconds as an action of `node` (a delay, then a call): it
    // never runs if the node is removed first. A null node runs nothing.
    static void delayTime(const std::shared_ptr<platform::Node>& node, double delay, std::function<void()> fn);

    // ---- durations ----
    // A duration in one of four forms, each field a whole number of at least two digits
    // (the largest unit unbounded, a fraction dropped, a negative duration as 0):
    //   form 1: seconds; 2: minutes:seconds; 3: hours:minutes:seconds;
    //   4: days:hours:minutes:seconds.
    // Style 1 gives the texts 200079 to 200081 with the fields of forms 2 to 4 instead;
    // form 1 ignores the style. Nothing for any other form or style.
    static std::optional<std::string> formatclock(double seconds, int form, int style = 0);
    // The largest unit of which one whole unit fits (years of 31536000 s, months of
    // 2592000 s, weeks, days, hours, minutes) with its count; nothing under 60 s.
    static std::optional<std::string> getOfflineFormatString(double seconds);
    // A player idle for 300 s or more counts as offline.
    static bool isPlayerOffline(double seconds);

    // ---- points in time ----
    // The local date and time of `milliseconds` as "%Y/%m/%d  %H:%M:%S" (two blanks).
    static std::string stamp(double milliseconds);
    // The number of calendar days between the local dates of two times, in either order:
    // 0 on the same day. Dates are compared as dates, so a day of 23 or 25 hours at a
    // daylight-saving change counts as one day.
    static int64_t getIntervalDay(int64_t t1, int64_t t2);
    // The whole 24-hour periods between two times: floor(|t1 - t2| / 86400).
    static int64_t getInterval(double t1, double t2);
    // The same for times written as texts; nothing when one is not a number.
    static std::optional<int64_t> getInterval(std::string_view t1, std::string_view t2);
    // The age of an award-centre entry received at `t1`, seen at `t2`: text 200083 with
    // the calendar days when there are any, else 200084 with whole hours, else 200085
    // with whole minutes, else 200086. A `t1` later than `t2` gives 200086.
    static std::string awardCenterFormatTime(int64_t t1, int64_t t2);
    // The local "%H:%M" of `t2`, after text 200087 when `t2` lies on another calendar
    // day than `t1`.
    static std::string baseInfoFormatTime(int64_t t1, int64_t t2);
    // A time of the activity tables written as ten digits, year (4), month (2), day (2)
    // and hour (2): text 200082 with the four pieces as texts (a shorter value gives
    // shorter or empty pieces).
    static std::string getActivityFormatTime(std::string_view value);
    static std::string getActivityFormatTime(int64_t value);
    // From the local clock time of the server's now: the seconds until 22:00 of that day
    // (negative after 22:00) and the seconds until midnight.
    static std::pair<int64_t, int64_t> getGuildShowLeftTime();
    // True when `t` lies on the local date of the server's now and its local time in hours
    // (with minutes and seconds as a fraction) lies in [fromHour, toHour].
    static bool isInTodayTimeSlot(int64_t t, double fromHour, double toHour);

    // The server's now, in seconds: an installed source when there is one, else the
    // server link's clock (the last reported server time plus the local seconds since),
    // else, before the server link exists, the local clock.
    using ServerTimeSource = std::function<int64_t()>;
    static void setServerTimeSource(ServerTimeSource source);
    static int64_t nowServerTime();

    // ---- numbers ----
    // Below `threshold` the number's decimal text (a whole number without a fraction,
    // others with at most 14 significant digits); at or above it text 200088 with the
    // text of the count of whole ten-thousands. A value that is no number counts as 0.
    static std::string intToString(double value, double threshold = 1000000);
    static std::string intToString(std::string_view value, double threshold = 1000000);
    // 0 to 99 in the numeral names of NUM_CHINESE: the name of the tens (only above 1),
    // the name of ten (with any tens), the name of the units (unless 0). 0 gives the
    // empty text, and so does a number outside 0 to 99.
    static std::string intToChineseNumeral(int64_t n);

private:
    // The text `id` of the configuration store formatted with `args`; "" without a store.
    static std::string text(int64_t id, const std::vector<TextArg>& args = {});
};
