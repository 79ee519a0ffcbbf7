#pragma once
// The one touch the game follows at a time: where it started, where it was a moment
// ago and where it is now, all in design (world) coordinates.
#include <cstdint>

#include "platform/core/Geometry.h"

namespace platform {

class Touch {
public:
    Touch() = default;
    Touch(uint64_t id, Vec2 location) : _id(id), _start(location), _previous(location), _location(location) {}

    uint64_t getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    // The movement since the previous event of this touch.
    Vec2 getDelta() const { return _location - _previous; }

    void moveTo(Vec2 location) {
        _previous = _location;
        _location = location;
    }

private:
    uint64_t _id = 0;
    Vec2 _start, _previous, _location;
};

}  // namespace platform
