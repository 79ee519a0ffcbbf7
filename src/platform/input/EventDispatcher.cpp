/*
 * Registers event listeners and calls them for touches, keys and named events. One list owns the
 * registered listeners, and an index by node points into it. Each dispatch takes a sorted snapshot
 * of that list and checks every listener again just before calling it, so callbacks may add or
 * remove listeners midway. A touch keeps state between calls: listeners that claim its start
 * become claimants, and its moves and its end or cancellation go to them alone.
 */
#include "platform/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/input/EventListenerCustom.h"
#include "platform/input/EventListenerKeyboard.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {

// ---------------------------------------------------------------- registration

EventDispatcher::EventDispatcher()
    : _registrations(Registration::makeCore([this](uint64_t order) { unregister(findByOrder(order)); },
                                            [this](uint64_t order) { return findByOrder(order) != nullptr; })) {}

EventDispatcher::~EventDispatcher() {
    // The core's lambdas capture this dispatcher, so it is let go before the listeners, whose
    // removal may destroy objects their callbacks captured.
    _registrations.reset();
    removeAllEventListeners();
}

void EventDispatcher::addListener(const EventListenerPtr& listener) {
    listener->_registered = true;
    listener->_paused = false;
    // A fresh number per registration: it identifies the registration to its handle and breaks
    // ties between listeners of equal rank, earlier ones first.
    listener->_order = _nextOrder++;
    _listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(const EventListenerPtr& listener, Node* node) {
    if (!listener || !node) {
        Log::error("events: a scene-graph listener needs a listener and a node");
        return;
    }
    // A listener has room for one node, priority and number, so a second registration would
    // overwrite the first while the list and index still held both.
    if (listener->_registered) {
        Log::error("events: the listener is already registered");
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    // The index holds a bare pointer; the entry added to _listeners next is what keeps the
    // listener alive, so the two must be changed together.
    _byNode[node].push_back(listener.get());
    addListener(listener);
}

EventListener* EventDispatcher::findByOrder(uint64_t order) const {
    // A listener registered again after a removal has a new number: the old registration
    // does not reach it.
    auto it = std::find_if(_listeners.begin(), _listeners.end(),
                           [order](const EventListenerPtr& l) { return l->_order == order; });
    return it == _listeners.end() ? nullptr : it->get();
}

// A null node is what marks a fixed-priority listener. Priorities below 0 are called before the
// scene graph's listeners, 0 and above after them. A refused listener gives back an empty
// Registration.
Registration EventDispatcher::addEventListenerWithFixedPriority(const EventListenerPtr& listener, int priority) {
    if (!listener) {
        Log::error("events: the listener is null");
        return {};
    }
    if (listener->_registered) {
        Log::error("events: the listener is already registered");
        return {};
    }
    listener->_node = nullptr;
    listener->_fixedPriority = priority;
    addListener(listener);
    return Registration(_registrations, listener->_order);
}

Registration EventDispatcher::addCustomEventListener(const std::string& name, std::function<void(EventCustom&)> callback,
                                                     int priority) {
    return addEventListenerWithFixedPriority(EventListenerCustom::create(name, std::move(callback)), priority);
}

// The single way out for one listener: takes it from the owning list, the node index and the
// claimants. Null or an already removed listener is ignored, so repeated removal does no harm.
void EventDispatcher::unregister(EventListener* listener) {
    if (!listener || !listener->_registered) return;
    // Cleared first: a dispatch under way tests this flag before calling, and a nested removal of
    // the same listener stops at the line above.
    listener->_registered = false;
    // Held until the end: dropping the listener may free what its callbacks captured,
    // which may call back in here.
    EventListenerPtr keep;
    auto it = std::find_if(_listeners.begin(), _listeners.end(),
                           [listener](const EventListenerPtr& l) { return l.get() == listener; });
    if (it != _listeners.end()) {
        keep = *it;
        _listeners.erase(it);
    }
    if (Node* node = listener->_node) {
        auto n = _byNode.find(node);
        if (n != _byNode.end()) {
            auto& list = n->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            // An empty list is never left behind: forgetTarget() and rankNodes() take a node's
            // presence in the map to mean it has listeners.
            if (list.empty()) _byNode.erase(n);
        }
        listener->_node = nullptr;
    }
    // A claimant removed in mid-touch drops out silently; its cancelled callback is not called.
    auto c = std::find_if(_claimants.begin(), _claimants.end(),
                          [listener](const EventListenerPtr& l) { return l.get() == listener; });
    if (c != _claimants.end()) {
        if (!keep) keep = *c;
        _claimants.erase(c);
    }
}

void EventDispatcher::removeEventListener(const EventListenerPtr& listener) { unregister(listener.get()); }

void EventDispatcher::removeEventListener(EventListener* listener) { unregister(listener); }

namespace {

void collectNodes(Node* node, bool recursive, std::vector<Node*>& out) {
    out.push_back(node);
    if (!recursive) return;
    for (auto& c : node->getChildren()) collectNodes(c.get(), true, out);
}

}  // namespace

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    std::vector<Node*> nodes;
    collectNodes(node, recursive, nodes);
    // Collected before any removal, because unregister() edits the very lists walked here and may
    // erase their map entry. The shared pointers also put off freeing the listeners until all are
    // unregistered.
    std::vector<EventListenerPtr> keep;
    for (Node* n : nodes) {
        auto it = _byNode.find(n);
        if (it == _byNode.end()) continue;
        for (EventListener* l : it->second) keep.push_back(l->shared_from_this());
    }
    for (auto& l : keep) unregister(l.get());
}

// Called for every node that goes: most have no listener, and need no more than the lookup.
void EventDispatcher::forgetTarget(Node* node) {
    if (!node || _byNode.find(node) == _byNode.end()) return;
    // Without recursion the node serves only as a map key and is never dereferenced on this path,
    // so its children and state do not matter here.
    removeEventListenersForTarget(node, false);
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
    std::vector<EventListenerPtr> keep;
    // The type is tested before the name because the cast is unchecked. Matches are copied out
    // first, since removing them here would invalidate the loop.
    for (auto& l : _listeners)
        if (l->_type == EventListener::Type::Custom && static_cast<EventListenerCustom&>(*l).getEventName() == name)
            keep.push_back(l);
    for (auto& l : keep) unregister(l.get());
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListenerPtr> all;
    // The list is moved aside so that listeners are freed only on return, when the dispatcher is
    // already empty; code run by their destruction finds nothing half removed. Claimants get no
    // cancelled callback.
    all.swap(_listeners);
    _byNode.clear();
    _claimants.clear();
    _touchActive = false;
    for (auto& l : all) {
        l->_registered = false;
        l->_node = nullptr;
    }
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, false);
}

// Affects only listeners registered at this moment; one added later starts unpaused. A paused
// claimant keeps its claim but misses the moves until it is resumed.
void EventDispatcher::setPausedForTarget(Node* node, bool recursive, bool paused) {
    if (!node) return;
    std::vector<Node*> nodes;
    collectNodes(node, recursive, nodes);
    for (Node* n : nodes) {
        auto it = _byNode.find(n);
        if (it != _byNode.end())
            for (EventListener* l : it->second) l->_paused = paused;
    }
}

bool EventDispatcher::hasEventListener(const EventListener* listener) const {
    return std::any_of(_listeners.begin(), _listeners.end(),
                       [listener](const EventListenerPtr& l) { return l.get() == listener; });
}

// ---------------------------------------------------------------- order

namespace {

// Numbers the nodes that have listeners in drawing order (children below z 0, the node,
// then the other children); hidden subtrees are skipped when asked.
void rankNodes(Node* node, bool requireVisible, const std::unordered_map<Node*, std::vector<EventListener*>>& wanted,
               size_t& counter, std::unordered_map<const Node*, size_t>& ranks) {
    if (requireVisible && !node->isVisible()) return;
    const auto& children = node->getChildren();
    size_t i = 0;
    // Relies on the children being sorted by local z, as the loop stops at the first one not below
    // 0. With children A (z -1) and B (z 0), A gets 0, the parent 1 and B 2.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        rankNodes(children[i].get(), requireVisible, wanted, counter, ranks);
    // The counter also advances for nodes without listeners. The gaps are harmless, as ranks are
    // only compared.
    if (wanted.count(node)) ranks[node] = counter;
    ++counter;
    for (; i < children.size(); ++i) rankNodes(children[i].get(), requireVisible, wanted, counter, ranks);
}

// A node shows only if it and all its ancestors are visible, so its own flag is not enough.
bool visibleUpTheChain(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace

// Builds the calling order as a snapshot: negative priorities ascending, then scene-graph
// listeners front to back, then the other priorities. Priorities 3, -1, 0 and -5 give -5, -1, the
// nodes, 0, 3. Paused and disabled listeners are included; acceptsNow() drops them later.
std::vector<EventListenerPtr> EventDispatcher::ordered(EventListener::Type type, const std::string* customName) {
    std::vector<EventListenerPtr> before, graph, after;
    for (auto& l : _listeners) {
        if (l->_type != type) continue;
        if (customName && static_cast<EventListenerCustom&>(*l).getEventName() != *customName) continue;
        if (l->_node)
            graph.push_back(l);
        else if (l->_fixedPriority < 0)
            before.push_back(l);
        else
            after.push_back(l);
    }
    auto byPriority = [](const EventListenerPtr& a, const EventListenerPtr& b) {
        if (a->_fixedPriority != b->_fixedPriority) return a->_fixedPriority < b->_fixedPriority;
        // std::sort is not stable, so equal priorities need the number to keep registration order.
        return a->_order < b->_order;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);

    if (!graph.empty()) {
        std::unordered_map<const Node*, size_t> ranks;
        Director* d = Director::current();
        // With no running scene the ranks stay empty and every scene-graph listener is dropped
        // below; fixed-priority ones still hear the event.
        if (auto scene = d ? d->getRunningScene() : nullptr) {
            size_t counter = 0;
            // Only touches require visibility: key and custom events also reach listeners on
            // hidden nodes.
            rankNodes(scene.get(), type == EventListener::Type::Touch, _byNode, counter, ranks);
        }
        // Listeners of nodes outside the running scene (or hidden, for touches) hear nothing.
        std::erase_if(graph, [&ranks](const EventListenerPtr& l) { return !ranks.count(l->_node); });
        std::sort(graph.begin(), graph.end(), [&ranks](const EventListenerPtr& a, const EventListenerPtr& b) {
            float za = a->_node->getGlobalZOrder(), zb = b->_node->getGlobalZOrder();
            // Global z outweighs the place in the tree: a node with global z 1 comes before every
            // node with 0, wherever it is drawn among its siblings.
            if (za != zb) return za > zb;
            size_t ra = ranks[a->_node], rb = ranks[b->_node];
            if (ra != rb) return ra > rb;  // drawn later = in front
            return a->_order < b->_order;
        });
    }

    before.insert(before.end(), graph.begin(), graph.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

// The last check before a call, repeated for each listener because the snapshot may be out of date
// by then.
bool EventDispatcher::acceptsNow(const EventListener& l, bool forTouch) const {
    if (!l._registered || !l._enabled || l._paused) return false;
    if (!l._node) return true;
    // An earlier callback of the same dispatch may have removed or hidden the node.
    if (!l._node->isRunning()) return false;
    return !forTouch || visibleUpTheChain(l._node);
}

bool EventDispatcher::touchesAllowed() const {
    Director* d = Director::current();
    auto scene = d ? d->getRunningScene() : nullptr;
    // No running scene counts as allowed, so fixed-priority listeners can still take touches.
    return !scene || scene->isTouchEnabled();
}

bool EventDispatcher::isClaimant(const EventListener* listener) const {
    return std::any_of(_claimants.begin(), _claimants.end(),
                       [listener](const EventListenerPtr& l) { return l.get() == listener; });
}

// ---------------------------------------------------------------- touches

bool EventDispatcher::touchBegan(Vec2 location) {
    if (_touchActive) return false;  // one touch at a time
    if (!touchesAllowed()) return false;
    // Set before any callback, so a nested touchBegan() is refused and a touch ended inside a
    // callback can be noticed below.
    _touchActive = true;
    _touch = Touch(_nextTouchId++, location);
    _claimants.clear();

    Event event(Event::Type::Touch);
    bool taken = false;
    for (auto& l : ordered(EventListener::Type::Touch, nullptr)) {
        if (!acceptsNow(*l, true)) continue;
        auto& tl = static_cast<EventListenerTouch&>(*l);
        auto began = tl.onTouchBegan;  // a copy: the callback may replace its own handler
        if (!began) continue;
        event.setCurrentTarget(l->_node);
        bool claimed = began(_touch, event);
        if (!_touchActive) break;  // the callback cancelled or ended the touch
        if (claimed) {
            taken = true;
            // A listener that unregistered itself in its callback is not recorded, so it hears no
            // moves or end, yet the touch still counts as taken.
            if (l->_registered) _claimants.push_back(l);
            // A swallowing claimant whose node went away in its own callback (a dialogue
            // closed by its last tap) still took the touch: nothing behind it hears it.
            if (tl.isSwallowTouches()) break;
        }
        // Stopping works without claiming: the listeners behind hear nothing, and the result stays
        // false if nobody claimed.
        if (event.isStopped()) break;
    }
    return taken;
}

// A rehearsal of touchBegan() with the same order and checks, but without calling onTouchBegan or
// changing the touch. Gives the nodes front to back, or nothing while a touch is active.
std::vector<Node*> EventDispatcher::claimantsAt(Vec2 location) {
    std::vector<Node*> nodes;
    if (_touchActive || !touchesAllowed()) return nodes;
    for (auto& l : ordered(EventListener::Type::Touch, nullptr)) {
        if (!acceptsNow(*l, true)) continue;
        auto& tl = static_cast<EventListenerTouch&>(*l);
        if (!tl.onTouchBegan) continue;
        // Without an answer of its own a node's listener claims its rectangle, and a listener
        // without a node (a capture) is taken to claim everything.
        const bool claims = tl.claimsAt ? tl.claimsAt(location) : (!l->_node || l->_node->hitTest(location));
        if (!claims) continue;
        // Null for a listener without a node, so callers must expect null entries.
        nodes.push_back(l->_node);
        if (tl.isSwallowTouches()) break;
    }
    return nodes;
}

void EventDispatcher::deliverToClaimants(Phase phase) {
    // A snapshot: a callback may remove listeners or nodes; those are skipped.
    std::vector<EventListenerPtr> claimants = _claimants;
    // The end or cancellation clears the state before the callbacks run, so a nested touchEnded()
    // or touchCancelled() returns at once instead of delivering twice.
    if (phase != Phase::Moved) {
        _claimants.clear();
        _touchActive = false;
    }
    Event event(Event::Type::Touch);
    for (auto& l : claimants) {
        // An earlier callback of this move may have cancelled the claim. The other phases skip
        // this test because their claimant list is already empty.
        if (phase == Phase::Moved && !isClaimant(l.get())) continue;
        // Visibility is deliberately absent from this test: a claimant whose node was hidden in
        // mid-touch still hears how the touch ends.
        if (!l->_registered || !l->_enabled || l->_paused) continue;
        auto& tl = static_cast<EventListenerTouch&>(*l);
        auto cb = phase == Phase::Moved ? tl.onTouchMoved : phase == Phase::Ended ? tl.onTouchEnded : tl.onTouchCancelled;
        if (!cb) continue;
        event.setCurrentTarget(l->_node);
        cb(_touch, event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::cancelAllClaimants() { deliverToClaimants(Phase::Cancelled); }

void EventDispatcher::touchMoved(Vec2 location) { continueTouch(location, Phase::Moved); }

void EventDispatcher::touchEnded(Vec2 location) { continueTouch(location, Phase::Ended); }

void EventDispatcher::continueTouch(Vec2 location, Phase phase) {
    if (!_touchActive) return;
    // If the scene stopped taking touches in mid-touch, a move or an end turns into a cancellation
    // for all claimants, at the last known location.
    if (!touchesAllowed()) {
        cancelAllClaimants();
        return;
    }
    _touch.moveTo(location);
    deliverToClaimants(phase);
}

void EventDispatcher::touchCancelled() {
    if (!_touchActive) return;
    cancelAllClaimants();
}

// Cancels the claims of this node alone, not of its children. The touch stays active even with no
// claimants left, so a new one can begin only after it ends or is cancelled.
void EventDispatcher::cancelTouchesForTarget(Node* node) {
    if (!_touchActive || !node) return;
    std::vector<EventListenerPtr> cancelled;
    for (auto it = _claimants.begin(); it != _claimants.end();) {
        if ((*it)->_node == node) {
            cancelled.push_back(*it);
            // Claims are removed before any callback runs, so callbacks may change the claimants
            // freely and a move being delivered skips these listeners.
            it = _claimants.erase(it);
        } else {
            ++it;
        }
    }
    Event event(Event::Type::Touch);
    for (auto& l : cancelled) {
        if (!l->_registered) continue;
        auto cb = static_cast<EventListenerTouch&>(*l).onTouchCancelled;
        if (!cb) continue;
        event.setCurrentTarget(l->_node);
        cb(_touch, event);
    }
}

// ---------------------------------------------------------------- keys

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    // One event is shared by all listeners of this dispatch, which is how a stop requested by one
    // is seen by the loop.
    Event event(Event::Type::Keyboard);
    for (auto& l : ordered(EventListener::Type::Keyboard, nullptr)) {
        if (!acceptsNow(*l, false)) continue;
        auto& kl = static_cast<EventListenerKeyboard&>(*l);
        auto cb = pressed ? kl.onKeyPressed : kl.onKeyReleased;
        if (!cb) continue;
        event.setCurrentTarget(l->_node);
        cb(code, event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::keyPressed(KeyCode code) { dispatchKey(code, true); }
void EventDispatcher::keyReleased(KeyCode code) { dispatchKey(code, false); }

// Press and release are separate dispatches: stopping the press does not hold back the release,
// and a listener added by a press handler already hears the release.
void EventDispatcher::keyBack() {
    keyPressed(KeyCode::KEY_BACK);
    keyReleased(KeyCode::KEY_BACK);
}

// ---------------------------------------------------------------- custom

void EventDispatcher::dispatchCustomEvent(const std::string& name, std::any userData) {
    EventCustom event(name, std::move(userData));
    // The snapshot is fixed before the first call: a listener added by a callback does not hear
    // this event, and a nested dispatch has its own event and list.
    for (auto& l : ordered(EventListener::Type::Custom, &name)) {
        if (!acceptsNow(*l, false)) continue;
        event.setCurrentTarget(l->_node);
        static_cast<EventListenerCustom&>(*l).invoke(event);
        if (event.isStopped()) break;
    }
}

}  // namespace platform
