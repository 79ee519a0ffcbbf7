#pragma once
// What the tutorial layer asks of the battle interface: a talk on its newest talk
// overlay, hiding that overlay, and showing or hiding the interface while troops come in.
// The battle interface implements it; tests record the calls or forward to a real overlay.
#include <functional>

#include "platform/core/Json.h"

class BattleTalkHost {
public:
    virtual ~BattleTalkHost() = default;
    // Shows the overlay and starts the talk; without an overlay it logs and ends at once,
    // so the script that asked still starts the battle loop.
    virtual void talk(std::function<void()> endFunc, const platform::Json& talkId, bool isEnd) = 0;
    virtual void talkHide() = 0;
    virtual void setInterfaceVisible(bool visible) = 0;
};
