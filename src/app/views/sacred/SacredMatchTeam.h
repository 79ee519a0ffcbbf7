#pragma once
// The search for a sacred room for a player without one: every third second the
// world is asked to place the player ("Wonderjoin" {type 0}, without the mask,
// never while one such request is out); a reply with a room calls the lobby
// back and closes. The dialog gives up after 60 s, and closes when the world
// answers that no room can be found (the event "wonder_not_auto_room") or by
// its button.
//
// Opened through the tip manager as "SacredMatchTeam" with the lobby's action,
// called once the player has a room.
#include <functional>
#include <memory>

#include "app/views/sacred/SacredMatchWait.h"
#include "platform/core/Registration.h"

class SacredMatchTeam : public SacredMatchWait {
public:
    static constexpr const char* NAME = "SacredMatchTeam";
    static constexpr const char* kLayout = "ccs/sacred/SacredMatchTeam.json";
    static constexpr const char* kNoRoomEvent = "wonder_not_auto_room";
    static constexpr int kEvery = 3;
    static constexpr int kTextClose = 125070;

    explicit SacredMatchTeam(std::function<void()> onRoom);
    ~SacredMatchTeam() override;
    const char* kind() const override { return "SacredMatchTeam"; }
    void onEnter() override;
    void onExit() override;

    void tick();
    int elapsed() const { return _elapsed; }
    bool asking() const { return _asking; }

private:
    void ask();
    void close();

    std::function<void()> _onRoom;
    platform::Registration _timer, _listener;
    int _elapsed = 0;
    bool _asking = false;
    bool _done = false;
};
