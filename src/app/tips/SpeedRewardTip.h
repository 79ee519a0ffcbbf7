#pragma once
// The speed-up result: the gold, experience and drops of the speed-up just bought (the
// "OnlineSpeedAward" reply) and the purchases left today.
#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class SpeedRewardTip : public TipBase {
public:
    static constexpr const char* NAME = "SpeedRewardTip";
    static constexpr const char* kLayout = "ccs/tips/SpeedRewardTip.json";

    static void installOpener();
    explicit SpeedRewardTip(const platform::Json& reply);
    const char* kind() const override { return NAME; }
};
