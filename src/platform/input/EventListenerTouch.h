#pragma once
// Follows the one touch. Returning true from onTouchBegan claims the touch: the listener
// then receives its moves, its end or its cancellation. A swallowing claimant keeps the
// touch from the listeners behind it; a non-swallowing one shares it (a list keeps
// scrolling under its cells).
#include <functional>
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/input/Event.h"
#include "platform/input/EventListener.h"
#include "platform/input/Touch.h"

namespace platform {

class EventListenerTouch : public EventListener {
public:
    static std::shared_ptr<EventListenerTouch> create() { return std::make_shared<EventListenerTouch>(); }
    EventListenerTouch() : EventListener(Type::Touch) {}

    std::function<bool(const Touch&, Event&)> onTouchBegan;
    std::function<void(const Touch&, Event&)> onTouchMoved;
    std::function<void(const Touch&, Event&)> onTouchEnded;
    std::function<void(const Touch&, Event&)> onTouchCancelled;
    // Whether a touch beginning at the world point would be claimed, answered without
    // changing anything (no highlight, no line moved on): the dispatcher's claimantsAt
    // asks it. Without one, the listener's node claims what lands in its rectangle, and a
    // listener without a node is taken to claim everything.
    std::function<bool(Vec2)> claimsAt;

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }

private:
    bool _swallow = false;
};

}  // namespace platform
