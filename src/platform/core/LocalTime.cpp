/*
 * Converts between epoch seconds and local wall-clock fields through the C library. Each
 * conversion calls tzset first, since localtime_r need not reread TZ by itself. Day differences
 * subtract the day numbers of two local dates, so the time of day plays no part.
 */
#include "platform/core/LocalTime.h"

#include <ctime>

namespace platform {
namespace {
// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t daysFromCivil(int y, int m, int d) {
    // Years start in March here, which puts the leap day last; January and February belong to the
    // year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day within that year, from 0: 1 March gives 0, and 1 January gives (153 * 10 + 2) / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Shifts day 0 from 0000-03-01 to 1970-01-01, for which era 4 and doe 135080 give 584388 +
    // 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

LocalDate LocalTime::fromEpoch(int64_t epochSeconds) {
    tzset();
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalDate d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.weekday = tm.tm_wday;
    d.yearDay = tm.tm_yday;
    return d;
}

int64_t LocalTime::toEpoch(int year, int month, int day, int hour, int minute, int second) {
    tzset();
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value makes mktime work out whether daylight saving applies; 0 would force
    // standard time.
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

std::string LocalTime::strftime(const std::string& format, int64_t epochSeconds) {
    tzset();
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[512];
    size_t n = std::strftime(buf, sizeof buf, format.c_str(), &tm);
    return std::string(buf, n);
}

int64_t LocalTime::civilDaysBetween(int64_t a, int64_t b) {
    LocalDate da = fromEpoch(a), db = fromEpoch(b);
    return daysFromCivil(db.year, db.month, db.day) - daysFromCivil(da.year, da.month, da.day);
}

}  // namespace platform
