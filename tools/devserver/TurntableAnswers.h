#pragma once
// The local world's lucky turntable, on the role's extras: `turntableConfig` (turntable id
// to a period {id, start_time, to_end_time as 14 digits of local time, condType,
// condParam}), `turntablePositionConfig` (wheel position to {position, group, actual,
// objID, objNum}), `turntableDB` ({data: turntable id to {s 0 / 1 a draw waits / 2 drawn,
// v}, actual 1 once a real-world prize was won}) and `turntableRecordDB`, the winner's
// record.
//
//   "Turntable.queryTurntableDB" -> {turntableDB, turntableRecordDB}
//   "Turntable.drawTurntable" {turntableID} -> {turntableID, position, dropData}: the
//       waiting draw of a running period stops on the wheel's position of number
//       turntableID mod the positions + 1 and pays it; a real-world prize pays nothing
//       here and marks `actual`
//   "Player.recordPersonalInfo" {name, IDCode, phoneCode, address} -> {}: the winner's
//       record, kept whole
//
// Refused, changing nothing: no such period, or a field of the record missing or empty:
// "common_game_praram"; a period not running: "turntable_closed"; no draw waiting:
// "turntable_no_draw"; drawn already: "turntable_drawn"; a record without a real-world
// prize won: "turntable_no_prize".
#include <cstdint>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class TurntableAnswers {
public:
    static void registerActs(ActTable& table);

    static Reply query(platform::Json& state);
    static Reply draw(platform::Json& state, const platform::Json& params, int64_t now);
    static Reply record(platform::Json& state, const platform::Json& params);
};

}  // namespace devserver
