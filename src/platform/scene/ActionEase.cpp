/*
 * Runs an inner action under a bent clock: the ease itself is timed as an interval, and update
 * passes the curve's value for t to the inner action, which is not stepped here. Start and stop
 * are passed on too, so both work on one target. The concrete eases add how they are copied and
 * reversed, built on the inner action's own clone and reverse.
 */
#include "platform/scene/ActionEase.h"

namespace platform {

// The base is built first, so the duration is read before the move empties inner.
ActionEase::ActionEase(ActionIntervalPtr inner) : ActionInterval(inner ? inner->getDuration() : 0), _inner(std::move(inner)) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (_inner) _inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (_inner) _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (_inner) _inner->update(ease(t));
}

ActionIntervalPtr ActionEase::reversedInner() const {
    return _inner ? std::dynamic_pointer_cast<ActionInterval>(_inner->reverse()) : nullptr;
}

ActionIntervalPtr ActionEase::clonedInner() const {
    return _inner ? std::dynamic_pointer_cast<ActionInterval>(_inner->clone()) : nullptr;
}

// A reverse needs a reversible inner action; the back curves mirror each other.

std::shared_ptr<EaseBackIn> EaseBackIn::create(ActionIntervalPtr action) { return std::make_shared<EaseBackIn>(std::move(action)); }
ActionPtr EaseBackIn::clone() const { return create(clonedInner()); }
ActionPtr EaseBackIn::reverse() const {
    auto r = reversedInner();
    // Played backwards, a curve f becomes 1 - f(1 - t), which turns back-in into back-out; the
    // inner action's reverse supplies the swapped ends.
    return r ? EaseBackOut::create(std::move(r)) : nullptr;
}

std::shared_ptr<EaseBackOut> EaseBackOut::create(ActionIntervalPtr action) { return std::make_shared<EaseBackOut>(std::move(action)); }
ActionPtr EaseBackOut::clone() const { return create(clonedInner()); }
ActionPtr EaseBackOut::reverse() const {
    auto r = reversedInner();
    return r ? EaseBackIn::create(std::move(r)) : nullptr;
}

std::shared_ptr<EaseBackInOut> EaseBackInOut::create(ActionIntervalPtr action) {
    return std::make_shared<EaseBackInOut>(std::move(action));
}
ActionPtr EaseBackInOut::clone() const { return create(clonedInner()); }
ActionPtr EaseBackInOut::reverse() const {
    auto r = reversedInner();
    // The in-out curve is its own mirror, so the same class serves the reverse.
    return r ? create(std::move(r)) : nullptr;
}

std::shared_ptr<EaseExponentialIn> EaseExponentialIn::create(ActionIntervalPtr action) {
    return std::make_shared<EaseExponentialIn>(std::move(action));
}
ActionPtr EaseExponentialIn::clone() const { return create(clonedInner()); }

std::shared_ptr<EaseElasticInOut> EaseElasticInOut::create(ActionIntervalPtr action, float period) {
    return std::make_shared<EaseElasticInOut>(std::move(action), period);
}
// The period must go along, or the copy would fall back to the default of create.
ActionPtr EaseElasticInOut::clone() const { return create(clonedInner(), _period); }
ActionPtr EaseElasticInOut::reverse() const {
    auto r = reversedInner();
    return r ? create(std::move(r), _period) : nullptr;
}

std::shared_ptr<EaseOut> EaseOut::create(ActionIntervalPtr action, float rate) {
    return std::make_shared<EaseOut>(std::move(action), rate);
}
ActionPtr EaseOut::clone() const { return create(clonedInner(), _rate); }

}  // namespace platform
