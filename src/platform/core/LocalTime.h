#pragma once
// Local-time helpers. They follow the process time zone (TZ), read afresh on each call,
// so tests that pin TZ get the same answers everywhere.
#include <cstdint>
#include <string>

namespace platform {

struct LocalDate {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;  // 0 = Sunday .. 6 = Saturday
    int yearDay = 0;  // 0..365
    bool operator==(const LocalDate&) const = default;
};

class LocalTime {
public:
    static LocalDate fromEpoch(int64_t epochSeconds);
    // The epoch second of a local wall-clock time (DST resolved by the C library).
    static int64_t toEpoch(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static int hour(int64_t epochSeconds) { return fromEpoch(epochSeconds).hour; }
    static int weekday(int64_t epochSeconds) { return fromEpoch(epochSeconds).weekday; }
    static std::string strftime(const std::string& format, int64_t epochSeconds);
    // Days between the civil dates of two instants (b minus a); a DST change day counts once.
    static int64_t civilDaysBetween(int64_t a, int64_t b);
};

}  // namespace platform
