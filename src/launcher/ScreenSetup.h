#pragma once
// The launcher's screen set-up: from the native frame size and the configured design
// size and scaling policy, the design resolution the director takes.
//
// With "SHOW_ALL" the design area takes the screen's shape while the configured area
// stays wholly visible: a 1080 by 1920 frame gives 640 by 1137.78, a 1536 by 2048 frame
// 720 by 960. "FILL_ALL" takes the frame size; "FIXED_WIDTH" and "FIXED_HEIGHT" keep one
// side and scale the other (policy NO_BORDER); "NONE" sets no design resolution.
#include <string>

#include "platform/core/Geometry.h"
#include "platform/scene/Director.h"

struct DesignResolution {
    platform::Size size;
    platform::ResolutionPolicy policy = platform::ResolutionPolicy::SHOW_ALL;
    // False for "NONE": the director keeps what it has.
    bool set = true;
    // The configured design size after the set-up (the frame size when none was
    // configured or the policy is "NONE").
    platform::Size configured;
};

class ScreenSetup {
public:
    // `designWidth` or `designHeight` of 0: not configured (both take the frame size).
    // An empty `policyName`: "FIXED_HEIGHT" for a landscape frame, else "FIXED_WIDTH".
    // An unknown policy name keeps the scale 1, logs and uses NO_BORDER.
    static DesignResolution compute(platform::Size frame, double designWidth, double designHeight,
                                    std::string policyName);
    // Computes for the director's frame size and sets the design resolution.
    static DesignResolution apply(platform::Director& director, double designWidth, double designHeight,
                                  const std::string& policyName);
};
