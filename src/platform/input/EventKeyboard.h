#pragma once
// A key going down or up. The game listens for the back key only; desktops send it for
// Escape.
#include "platform/input/Event.h"

namespace platform {

enum class KeyCode { KEY_NONE, KEY_BACK };

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode code, bool pressed) : Event(Type::Keyboard), _code(code), _pressed(pressed) {}

    KeyCode getKeyCode() const { return _code; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _code;
    bool _pressed;
};

}  // namespace platform
