#pragma once
// The wait while the sacred room is matched against another room: the five
// seats' members with their challenges left (dark brown above 0, red
// otherwise), and the seconds passed with one to three dots. The captain's
// dialog asks the world to start at once and, on the answer, opens the replay
// (5410) with the battle script; a member's only counts, the lobby's poll
// bringing the member to the battle. Both give up after 60 s.
//
// Opened through the tip manager as "SacredMatchChallenger" with the data
// {isCaptain} and, for the captain, the lobby's action: called when the start
// is refused or the wait gives up, so that the lobby polls again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/views/sacred/SacredMatchWait.h"
#include "platform/core/Geometry.h"
#include "platform/core/Registration.h"

class SacredMatchChallenger : public SacredMatchWait {
public:
    static constexpr const char* NAME = "SacredMatchChallenger";
    static constexpr const char* kLayout = "ccs/sacred/SacredMatchChallenger.json";
    static constexpr int64_t kReplay = 5410;
    static constexpr int kTextName = 125065, kTextChallenges = 125066;
    static constexpr platform::Color3B kSome{55, 32, 5}, kNone{176, 0, 0};

    SacredMatchChallenger(bool captain, std::function<void()> onStop);
    ~SacredMatchChallenger() override;
    const char* kind() const override { return "SacredMatchChallenger"; }
    void onEnter() override;
    void onExit() override;

    // One second more: the texts, or the give-up at 60.
    void tick();
    int elapsed() const { return _elapsed; }
    bool captain() const { return _captain; }

private:
    void fillRows();
    void start();
    void stop();

    bool _captain;
    std::function<void()> _onStop;
    platform::Registration _timer;
    int _elapsed = 0;
    bool _done = false;
};
