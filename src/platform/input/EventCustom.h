#pragma once
// An event raised by name ("netmsg_errortip", the click sound, page slides) carrying
// whatever the sender attached.
#include <any>
#include <string>
#include <utility>

#include "platform/input/Event.h"

namespace platform {

class EventCustom : public Event {
public:
    explicit EventCustom(std::string name, std::any userData = {})
        : Event(Type::Custom), _name(std::move(name)), _userData(std::move(userData)) {}

    const std::string& getEventName() const { return _name; }
    const std::any& getUserData() const { return _userData; }
    // The attached value when it is a T, else null.
    template <class T>
    const T* getUserDataAs() const { return std::any_cast<T>(&_userData); }

private:
    std::string _name;
    std::any _userData;
};

}  // namespace platform
