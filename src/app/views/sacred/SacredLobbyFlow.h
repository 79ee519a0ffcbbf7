#pragma once
// The sacred lobby's decisions over the status replies, which the lobby view drives: the
// state a reply puts the player in (no room, standby, ready, captain), the room's script a
// member follows (the matching dialog once per match, the battle), the start countdown,
// and the poll's guard. The view owns the timers (registrations of its scope) and asks
// here whether a tick sends a status request: never while one is out, since a late
// reply would land after a newer one and put back an old room.
#include <cstdint>

#include "platform/core/Json.h"

class SacredLobbyFlow {
public:
    enum class State { NoRoom, Standby, Ready, Captain };
    enum class Script { None, OpenMatch, FetchBattle };
    enum class Fight { Start, NotFull, NotReady };
    struct Outcome {
        State state = State::NoRoom;
        Script script = Script::None;
    };

    static constexpr int64_t kSlots = 5;

    // A status reply (the first query, a poll or the captain's re-query): `wonderDB` and
    // `roomInfo` as stored, `self` the player's role id. A member's script 1 opens the
    // matching dialog once until a status shows script 0 again; script 2 stops the poll
    // and asks for the battle. The countdown starts from `startBattleCD` when five marks
    // (captain marks and ready marks) stand and none runs, and stops below five.
    Outcome applyStatus(const platform::Json& wonderDB, const platform::Json& roomInfo, int64_t self,
                        int64_t startBattleCD);
    // The state alone, for a room reply that is not a status (create, ready, leave).
    static State stateOf(const platform::Json& wonderDB, const platform::Json& roomInfo, int64_t self);
    // The captain's fight button over the room's slots.
    static Fight checkFight(const platform::Json& roomInfo);
    // Every slot occupied and every member ready (the captain's re-query before a fight).
    static bool allReady(const platform::Json& roomInfo) { return checkFight(roomInfo) == Fight::Start; }

    // The poll: running or stopped, and whether a status request is out.
    void startPoll() { _polling = true; }
    void stopPoll() { _polling = false; }
    bool polling() const { return _polling; }
    bool shouldPoll() const { return _polling && !_statusOut; }
    bool statusOut() const { return _statusOut; }
    void statusSent() { _statusOut = true; }
    // The status reply came, or the request failed.
    void statusDone() { _statusOut = false; }

    // The countdown: one tick a second; false once it has run out (and stopped).
    bool counting() const { return _counting; }
    int64_t countdown() const { return _cd; }
    bool tickCountdown();
    void stopCountdown() {
        _counting = false;
        _cd = 0;
    }

    bool matchOpened() const { return _matchOpened; }
    State state() const { return _state; }

private:
    State _state = State::NoRoom;
    bool _polling = false;
    bool _statusOut = false;
    bool _counting = false;
    int64_t _cd = 0;
    bool _matchOpened = false;
};
