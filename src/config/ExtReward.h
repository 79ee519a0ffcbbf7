#pragma once
// The server's timed extra rewards, written into the loaded tables while each event runs.
// An event {id, type, startTime, endTime, param, ObjId, ObjNum} counts while
// start <= now <= end (times are texts of 14 digits, yyyyMMddHHmmss, in the device's
// local time; any other form counts as 1 January 1970 00:00:00 local time; now is the
// server's time). While it counts:
// - type 1 adds ObjId[1]/ObjNum[1] to the circle rewards of every mapdata row whose
//   `type` is param[1] (replacing the fourth entry when a list holds four already);
// - type 4 adds a row to piratefeatsreward {id, levelMin, levelMax, needFeats = param[1..3],
//   objID = ObjId, objNum = ObjNum};
// - type 5 appends ObjId[1]/ObjNum[1] to "startReward<param[2]>ShowIcon/ShowCount" of the
//   expeditiongroup row whose ID is param[1];
// - types 2 and 3 change nothing here.
// Every application first reloads the pirate-feat and expedition-group tables (dropping
// earlier additions) and has the campaign model rebuild its map data before and after.
// The mapdata rows are not reloaded: a circle reward added stays until the next start.
//
// The list is applied again at the next start of an event, and one second after the next
// end (an event counts through its end second), so an ended event's additions are
// withdrawn. One delay is pending at a time: a new list replaces the old one's.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"

class ClientDB;

class ExtReward {
public:
    ExtReward();
    ~ExtReward();

    // With nothing, the list of the last call is applied again (nothing stored: nothing
    // happens).
    void apply(ClientDB& db, const std::optional<platform::Json>& events);

    // The epoch second of a 14-digit local time text; 1 January 1970 00:00:00 local time
    // for any other value.
    static int64_t parseTime(const platform::Json& text);

private:
    std::unique_ptr<platform::Json> _events;
    platform::Registration _pending;
};
