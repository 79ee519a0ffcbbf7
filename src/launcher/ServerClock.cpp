#include "launcher/ServerClock.h"

#include <cmath>

#include "launcher/Settings.h"

int ServerClock::secondsOfDay(int64_t serverTime) {
    const double hours = Settings::serverUtcOffset();
    const int64_t local = serverTime + static_cast<int64_t>(std::llround(hours * 3600));
    return static_cast<int>(((local % 86400) + 86400) % 86400);
}

int ServerClock::hourOfDay(int64_t serverTime) { return secondsOfDay(serverTime) / 3600; }
