/*
 * Turns each room status from the server into the lobby's state, the next step for the match and
 * the start or stop of a countdown. applyStatus works out the state first, since the other
 * decisions depend on it, and remembers between calls whether the match was opened and whether a
 * countdown runs. checkFight only reads the slots it is given.
 */
#include "app/views/sacred/SacredLobbyFlow.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

const Json* slotsOf(const Json& roomInfo) {
    const Json* data = JsonField::find(roomInfo, "data");
    return data && data->is_array() ? data : nullptr;
}

bool occupied(const Json& slot) { return JsonField::wholeOr(slot, "roleID", 0) != 0; }

}  // namespace

// The checks go from strongest to weakest: no room, then captain, then the player's own slot. A
// player whose slot is not found counts as Standby.
SacredLobbyFlow::State SacredLobbyFlow::stateOf(const Json& wonderDB, const Json& roomInfo, int64_t self) {
    if (JsonField::wholeOr(wonderDB, "room", 0) <= 0) return State::NoRoom;
    if (JsonField::wholeOr(wonderDB, "captain", 0) == 1) return State::Captain;
    if (const Json* slots = slotsOf(roomInfo))
        for (const Json& slot : *slots)
            if (occupied(slot) && JsonField::wholeOr(slot, "roleID", 0) == self)
                return JsonField::wholeOr(slot, "ready", 0) == 1 ? State::Ready : State::Standby;
    return State::Standby;
}

SacredLobbyFlow::Outcome SacredLobbyFlow::applyStatus(const Json& wonderDB, const Json& roomInfo, int64_t self,
                                                      int64_t startBattleCD) {
    Outcome out;
    out.state = _state = stateOf(wonderDB, roomInfo, self);
    if (_state == State::NoRoom) {
        stopCountdown();
        _matchOpened = false;
        return out;
    }
    const int64_t script = JsonField::wholeOr(roomInfo, "script", 0);
    // Script 0 arms the opening again. While script stays 1 over several statuses, the flag lets
    // OpenMatch out only once.
    if (script == 0) _matchOpened = false;
    if (_state != State::Captain) {
        if (script == 1 && !_matchOpened) {
            _matchOpened = true;
            stopCountdown();
            out.script = Script::OpenMatch;
        } else if (script == 2) {
            stopPoll();
            out.script = Script::FetchBattle;
        }
    }
    int64_t marks = 0;
    if (const Json* slots = slotsOf(roomInfo))
        for (const Json& slot : *slots)
            marks += (JsonField::wholeOr(slot, "symbol", 0) == 1 ? 1 : 0) + (JsonField::wholeOr(slot, "ready", 0) == 1 ? 1 : 0);
    // A countdown that is already running is not restarted, so repeated statuses do not reset its
    // seconds. A status that opens the match or fetches the battle does not start one either.
    if (marks >= kSlots && !_counting && startBattleCD > 0 && out.script == Script::None) {
        _counting = true;
        _cd = startBattleCD;
    } else if (marks < kSlots && _counting) {
        stopCountdown();
    }
    return out;
}

SacredLobbyFlow::Fight SacredLobbyFlow::checkFight(const Json& roomInfo) {
    const Json* slots = slotsOf(roomInfo);
    if (!slots || slots->size() < static_cast<size_t>(kSlots)) return Fight::NotFull;
    // Empty seats are looked for in a pass of their own, so NotFull is reported before NotReady
    // when both apply.
    for (const Json& slot : *slots)
        if (!occupied(slot)) return Fight::NotFull;
    for (const Json& slot : *slots)
        if (JsonField::wholeOr(slot, "symbol", 0) != 1 && JsonField::wholeOr(slot, "ready", 0) != 1) return Fight::NotReady;
    return Fight::Start;
}

// Returns whether the countdown is still running. From 3 the calls give true, true and false, and
// the last one stops it.
bool SacredLobbyFlow::tickCountdown() {
    if (!_counting) return false;
    --_cd;
    if (_cd <= 0) {
        stopCountdown();
        return false;
    }
    return true;
}
