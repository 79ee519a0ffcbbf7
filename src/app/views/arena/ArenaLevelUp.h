#pragma once
// The best-rank news after an arena battle: the new best rank, the places gained since
// the challenge started and the diamonds the battle won. A touch anywhere closes it.
#include <cstdint>
#include <memory>

#include "app/tips/TipBase.h"

class ArenaLevelUp : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/arena/ArenaLevelUp.json";
    static constexpr int kTextBanner = 118096, kTextGain = 118097, kTextDiamonds = 118098, kTextBest = 118099,
                         kTextContinue = 199762;
    static constexpr float kBlinkSeconds = 0.6f;

    // The ranks and diamonds as the arena manager holds them now.
    ArenaLevelUp();
    const char* kind() const override { return "ArenaLevelUp"; }

    bool onTouch_(TouchType type) override;

private:
    bool _closing = false;
};
