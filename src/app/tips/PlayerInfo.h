#pragma once
// The player information panel (a touch on the city header): face, name, level and
// experience, title, fight power, VIP level, six currencies and the three energies with
// their countdowns. It keeps its own copy of the countdowns, taken when it opens, and
// counts them down once a second while it is on the stage; the model adds the points
// itself, and the panel reads the values on each tick. While it is open the idle battle
// waits. From here the player opens the rename dialog and the avatar picker, whose
// events rewrite the name and the face at once.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Geometry.h"

class PlayerInfo : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/playerInfo.json";
    static constexpr int kFullText = 200076;

    PlayerInfo();
    const char* kind() const override { return "PlayerInfo"; }
    void onEnter() override;

    // Hours, minutes and seconds, two digits each: 3661 reads "01:01:01".
    static std::string formatCountdown(int64_t seconds);
    // The copied countdown of energy i (1 mana, 2 energy, 3 the third).
    int64_t countdown(int i) const { return _timers[static_cast<size_t>(i - 1)]; }
    void onTimer();
    void updateInfo();

private:
    void showName();
    void showFace();

    std::array<int64_t, 3> _timers{};
    platform::Color3B _allColour{255, 255, 255};
};
