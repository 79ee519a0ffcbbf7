#pragma once
// The lucky draws, `g_richManager`. This is the part the award centre and the city header
// call so far: the flag that a magic-clock reward waits (the server's
// `timeMagicClockAward` is 1), and which draw is open. The draw screens arrive with the
// activity subsystem.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"

class RichManager {
public:
    // Takes the server's value (absent or not 1: no reward waits) and returns the flag.
    bool isMagicClockRedPoint(const platform::Json& value);
    bool isMagicClockRedPoint() const { return _magicClockAward; }
    // A draw is open while the activity manager holds reward rows for its activity id
    // (from its lucky-draw control entry; 9200 the turntable, 9100 the clock without one).
    bool isTurnTableOpen() const;
    bool isClockOpen() const;
    // The entrance slot the city's lucky-draw icon opens on: 1 the turntable while it is
    // open, else 5 the magic clock while it is open, else 1.
    int getRichIndex() const;
    static constexpr int64_t kTurnTableActID = 9200;
    static constexpr int64_t kClockActID = 9100;

private:
    bool _magicClockAward = false;
};

extern std::unique_ptr<RichManager> g_richManager;
