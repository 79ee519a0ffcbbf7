/*
 * Measures strokes along x only, from a start point that moves with each counted stroke.
 */
#include "app/views/temple/TempleSwipeCounter.h"

void TempleSwipeCounter::began(float x) {
    _start = x;
    _rightwards.reset();
    _touching = true;
}

bool TempleSwipeCounter::moved(float x) {
    if (!_touching) return false;
    if (!_rightwards) _rightwards = x > _start;
    return reach(x);
}

bool TempleSwipeCounter::ended(float x) {
    if (!_touching) return false;
    // A touch that ends without a move has no direction and counts nothing.
    const bool counted = _rightwards && reach(x);
    _touching = false;
    return counted;
}

bool TempleSwipeCounter::reach(float x) {
    if (finished()) return false;
    // From a start of 100 going right, 300 is not enough but 301 counts; the next stroke must then
    // go left of 101.
    const float travelled = *_rightwards ? x - _start : _start - x;
    if (travelled <= kStroke) return false;
    ++_count;
    _start = x;
    _rightwards = !*_rightwards;
    return true;
}
