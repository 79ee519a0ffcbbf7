#pragma once
// What the two versus banners on the battle's versus layout share (the banner before a
// battle against another player's team, the sacred battle replay's duel splash): a side's
// head in the middle of its frame, and both sides sliding in from beyond the screen's
// edges to meet.
#include <memory>
#include <string>

#include "platform/scene/Action.h"
#include "platform/scene/Node.h"

class VsBanner {
public:
    // The head of `face` (an icon code), named `name`, centred in `frame`.
    static void putHead(const platform::NodePtr& frame, const std::string& face, const std::string& name);
    // The own side ("nodeSelf") starts a screen `width` to the left and the other side
    // ("nodeOpponent") a screen to the right; after `delay` both slide back in `seconds`.
    static void slideSidesIn(const platform::NodePtr& own, const platform::NodePtr& other, float width, float delay,
                             float seconds);
    // `action` after `delay` seconds.
    static platform::FiniteTimeActionPtr after(float delay, platform::FiniteTimeActionPtr action);
};
