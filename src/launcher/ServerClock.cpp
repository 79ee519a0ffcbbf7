#include "launcher/ServerClock.h"

#include <cmath>

#include "launcher/Settings.h"

int ServerClock::secondsOfDay(int64_t serverTime) {
    const double hours = Settings::serverUtcOffset();
    const int64_t local = serverTime + static_cast<int64_t>(std::llround(hours * 3600));
    return static_cast<int>(((local % 86400) + 86400) % 86400);
}

int64_t ServerClock::utcOffsetSeconds() { return static_cast<int64_t>(std::llround(Settings::serverUtcOffset() * 3600)); }

int ServerClock::hourOfDay(int64_t serverTime) { return secondsOfDay(serverTime) / 3600; }

int ServerClock::weekday(int64_t serverTime) {
    const double hours = Settings::serverUtcOffset();
    const int64_t local = serverTime + static_cast<int64_t>(std::llround(hours * 3600));
    const int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    // 1 January 1970 was a Thursday.
    return static_cast<int>(((days + 3) % 7 + 7) % 7) + 1;
}
