#pragma once
// The magic clock, `g_richManager`. This is the part the award centre calls so far: the
// flag that a magic-clock reward waits (the server's `timeMagicClockAward` is 1). The
// magic-clock screens arrive with the activity subsystem.
#include <memory>

#include "platform/core/Json.h"

class RichManager {
public:
    // Takes the server's value (absent or not 1: no reward waits) and returns the flag.
    bool isMagicClockRedPoint(const platform::Json& value);
    bool isMagicClockRedPoint() const { return _magicClockAward; }

private:
    bool _magicClockAward = false;
};

extern std::unique_ptr<RichManager> g_richManager;
