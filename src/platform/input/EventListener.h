#pragma once
// The common part of every listener: its kind, whether it is enabled, and how it is
// registered (bound to a node with scene-graph priority, or with a fixed priority).
#include <cstdint>
#include <memory>

namespace platform {

class Node;

class EventListener : public std::enable_shared_from_this<EventListener> {
public:
    enum class Type { Touch, Keyboard, Custom };

    explicit EventListener(Type type) : _type(type) {}
    virtual ~EventListener() = default;
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    Type getType() const { return _type; }
    // A disabled listener is skipped, and keeps its place.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Paused with its node (touch switched off for that node).
    bool isPaused() const { return _paused; }
    bool isRegistered() const { return _registered; }
    // The node of a scene-graph listener; null for a fixed-priority one.
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }

private:
    friend class EventDispatcher;
    Type _type;
    bool _enabled = true;
    bool _paused = false;
    bool _registered = false;
    Node* _node = nullptr;  // not owning: the node removes its listeners when it goes
    int _fixedPriority = 0;
    uint64_t _order = 0;  // registration order, breaks ties between equal priorities
};

using EventListenerPtr = std::shared_ptr<EventListener>;

}  // namespace platform
