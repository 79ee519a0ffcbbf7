#pragma once
// Hears keys going down and up (the back key).
#include <functional>
#include <memory>

#include "platform/input/Event.h"
#include "platform/input/EventKeyboard.h"
#include "platform/input/EventListener.h"

namespace platform {

class EventListenerKeyboard : public EventListener {
public:
    static std::shared_ptr<EventListenerKeyboard> create() { return std::make_shared<EventListenerKeyboard>(); }
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}

    std::function<void(KeyCode, Event&)> onKeyPressed;
    std::function<void(KeyCode, Event&)> onKeyReleased;
};

}  // namespace platform
