#pragma once
// Keeps a listener registered while it lives: destroying or resetting the handle removes
// the listener. It is harmless after the listener or the dispatcher has gone.
#include <memory>

#include "platform/input/EventListener.h"

namespace platform {

class EventDispatcher;

class EventListenerHandle {
public:
    EventListenerHandle() = default;
    EventListenerHandle(EventDispatcher& dispatcher, std::weak_ptr<void> dispatcherAlive,
                        std::weak_ptr<EventListener> listener)
        : _dispatcher(&dispatcher), _alive(std::move(dispatcherAlive)), _listener(std::move(listener)) {}
    EventListenerHandle(EventListenerHandle&& o) noexcept { *this = std::move(o); }
    EventListenerHandle& operator=(EventListenerHandle&& o) noexcept {
        if (this != &o) {
            reset();
            _dispatcher = o._dispatcher;
            _alive = std::move(o._alive);
            _listener = std::move(o._listener);
            o._dispatcher = nullptr;
        }
        return *this;
    }
    EventListenerHandle(const EventListenerHandle&) = delete;
    EventListenerHandle& operator=(const EventListenerHandle&) = delete;
    ~EventListenerHandle() { reset(); }

    // Removes the listener now.
    void reset();
    // The listener while it is registered.
    std::shared_ptr<EventListener> get() const;
    explicit operator bool() const { return get() != nullptr; }

private:
    EventDispatcher* _dispatcher = nullptr;
    std::weak_ptr<void> _alive;
    std::weak_ptr<EventListener> _listener;
};

}  // namespace platform
