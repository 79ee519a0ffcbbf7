#pragma once
// The server's own clock face: where in its day a server time (seconds since 1970, UTC)
// falls, read in the server's time zone (Settings::serverUtcOffset). The timed rules of
// the game (idle windows, pirate windows) name hours of the server's day, so the device's
// own zone plays no part.
#include <cstdint>

class ServerClock {
public:
    // The server's zone in seconds east of UTC.
    static int64_t utcOffsetSeconds();
    // Seconds since the server's midnight, 0 to 86399.
    static int secondsOfDay(int64_t serverTime);
    // The hour of the server's day, 0 to 23.
    static int hourOfDay(int64_t serverTime);
    // The day of the server's week, 1 Monday to 7 Sunday.
    static int weekday(int64_t serverTime);
};
