#pragma once
// Delivers touches, keys and custom events to listeners, front-most first.
//
// Order of delivery: fixed-priority listeners below 0 (captures, lowest first), then
// scene-graph listeners from the front-most node to the back-most (higher global z
// first, then later in drawing order first), then fixed-priority listeners of 0 and
// above (lowest first). Equal priorities go in registration order.
//
// A scene-graph listener hears events only while its node is running (for touches also
// visible up its chain, and not paused for that node). It is removed when its node is
// cleaned up or destroyed. Adding and removing listeners from inside a callback is safe:
// a listener added during a dispatch first hears the next event.
//
// One touch at a time: a touch that begins while another is down is ignored. When the
// node of a claimant leaves the stage mid-touch, that claimant receives onTouchCancelled.
// While the running scene has touches switched off nobody receives touches.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Registration.h"
#include "platform/input/EventCustom.h"
#include "platform/input/EventKeyboard.h"
#include "platform/input/EventListener.h"
#include "platform/input/Touch.h"

namespace platform {

class Node;
class Scene;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // ---- registration ----
    // Bound to the node: lives until the node is cleaned up or destroyed, or until removed.
    void addEventListenerWithSceneGraphPriority(const EventListenerPtr& listener, Node* node);
    // Lives while the returned registration lives (or until removed). Priority < 0:
    // before the scene graph; >= 0: after it.
    Registration addEventListenerWithFixedPriority(const EventListenerPtr& listener, int priority);
    // A fixed-priority listener for the custom events of one name (priority 1 by default,
    // after the scene graph).
    Registration addCustomEventListener(const std::string& name, std::function<void(EventCustom&)> callback,
                                        int priority = 1);
    void removeEventListener(const EventListenerPtr& listener);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& name);
    void removeAllEventListeners();
    // Switches a node's listeners off and on (touch enable per node).
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    bool hasEventListener(const EventListener* listener) const;
    size_t getListenerCount() const { return _listeners.size(); }

    // ---- input injection (the window backend and the test harness) ----
    // Points are in design (world) coordinates. touchBegan tells whether anyone claimed.
    bool touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    bool isTouchActive() const { return _touchActive; }
    // Who would take a touch beginning at the point, asked without delivering anything: the
    // nodes of the listeners that would claim it, in delivery order, up to and including
    // the first swallowing one (a listener without a node gives null). Empty while touches
    // are switched off or one is down. Each listener answers by its claimsAt (see
    // EventListenerTouch).
    std::vector<Node*> claimantsAt(Vec2 location);
    const Touch& currentTouch() const { return _touch; }
    void keyPressed(KeyCode code);
    void keyReleased(KeyCode code);
    // The back key: down, then up.
    void keyBack();

    // ---- custom events ----
    void dispatchCustomEvent(const std::string& name, std::any userData = {});

    // ---- called by Node ----
    // The node leaves the stage: its claimants of the current touch are cancelled.
    void cancelTouchesForTarget(Node* node);
    // The node is being destroyed: its listeners go without any callback.
    void forgetTarget(Node* node);

private:
    void addListener(const EventListenerPtr& listener);
    void setPausedForTarget(Node* node, bool recursive, bool paused);
    void unregister(EventListener* listener);
    // The registered listener of a registration number (its order of arrival).
    EventListener* findByOrder(uint64_t order) const;
    std::vector<EventListenerPtr> ordered(EventListener::Type type, const std::string* customName);
    bool acceptsNow(const EventListener& listener, bool forTouch) const;
    bool touchesAllowed() const;
    void dispatchKey(KeyCode code, bool pressed);
    enum class Phase { Moved, Ended, Cancelled };
    void deliverToClaimants(Phase phase);
    // A move or the end of the touch in progress; with touches switched off, its claimants
    // are cancelled instead.
    void continueTouch(Vec2 location, Phase phase);
    void cancelAllClaimants();
    bool isClaimant(const EventListener* listener) const;

    std::vector<EventListenerPtr> _listeners;  // registration order
    std::unordered_map<Node*, std::vector<EventListener*>> _byNode;
    uint64_t _nextOrder = 1;

    bool _touchActive = false;
    Touch _touch;
    uint64_t _nextTouchId = 1;
    std::vector<EventListenerPtr> _claimants;  // in claiming order

    std::shared_ptr<Registration::Core> _registrations;
};

}  // namespace platform
