/*
 * Ties a callback to an event name given at construction; getEventName lets a caller match the
 * name before it calls invoke.
 */
#pragma once
// Hears the custom events of one name.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/input/EventCustom.h"
#include "platform/input/EventListener.h"

namespace platform {

class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom&)>;

    static std::shared_ptr<EventListenerCustom> create(std::string name, Callback callback) {
        return std::make_shared<EventListenerCustom>(std::move(name), std::move(callback));
    }
    EventListenerCustom(std::string name, Callback callback)
        : EventListener(Type::Custom), _name(std::move(name)), _callback(std::move(callback)) {}

    const std::string& getEventName() const { return _name; }
    // Does not compare the event's name with its own, so the caller must have matched them.
    void invoke(EventCustom& event) const {
        // Calling an empty std::function would throw std::bad_function_call, so a listener without
        // a callback does nothing.
        if (_callback) _callback(event);
    }

private:
    std::string _name;
    Callback _callback;
};

}  // namespace platform
