#pragma once
// The base of the toolkit's buttons that take their touches themselves rather than as
// widgets: one swallowing touch listener of the node, made once and registered again
// whenever the node enters the stage (a removal with cleanup drops a node's listeners, and
// a button added again still works). The node stays alive through its own handlers.
#include <memory>

#include "platform/scene/Node.h"

namespace platform {
class EventListenerTouch;
class Touch;
}  // namespace platform

class SelfTouchNode : public platform::Node {
public:
    void onEnter() override;

protected:
    // Makes the listener once and registers it when it is not.
    void registerTouch();
    virtual bool onTouchBegan(const platform::Touch& touch) = 0;
    virtual void onTouchEnded(const platform::Touch& touch) = 0;
    // What a button adds to its listener once made (a move handler, where it claims).
    virtual void extendListener(platform::EventListenerTouch& listener) { (void)listener; }

private:
    std::shared_ptr<platform::EventListenerTouch> _listener;
};
