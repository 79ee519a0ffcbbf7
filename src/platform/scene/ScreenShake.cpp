/*
 * Moves a node to random offsets around the position it had at the start, which startWithTarget
 * records, update measures from, and both the final update and stop restore.
 */
#include "platform/scene/ScreenShake.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/scene/Node.h"

namespace platform {

std::shared_ptr<ScreenShake> ScreenShake::create(float duration, float strength) {
    return std::make_shared<ScreenShake>(duration, strength);
}

ScreenShake::ScreenShake(float duration, float strength)
    : ActionInterval(duration), _strength(std::isnan(strength) ? 0.0f : std::fabs(strength)) {}

ActionPtr ScreenShake::clone() const { return create(_duration, _strength); }
ActionPtr ScreenShake::reverse() const { return clone(); }

void ScreenShake::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _origin = target->getPosition();
}

void ScreenShake::update(float t) {
    if (!_target) return;
    if (t >= 1.0f) {
        _target->setPosition(_origin);
        return;
    }
    auto& random = Random::current();
    // A draw of 0.75 becomes 0.5, which at strength 10 is 5 points. The offset is added to
    // _origin, not to the current position, so the jumps never add up to a drift.
    float dx = static_cast<float>(random.random() * 2 - 1) * _strength;
    float dy = static_cast<float>(random.random() * 2 - 1) * _strength;
    _target->setPosition(_origin + Vec2(dx, dy));
}

void ScreenShake::stop() {
    if (_target) _target->setPosition(_origin);
    ActionInterval::stop();
}

}  // namespace platform
