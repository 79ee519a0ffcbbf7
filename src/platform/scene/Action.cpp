/*
 * Keeps an action's node pointers and clamps durations; NaN fails the comparison and so becomes 0.
 */
#include "platform/scene/Action.h"

namespace platform {

void Action::startWithTarget(Node* target) {
    _target = target;
    _originalTarget = target;
}

void Action::stop() { _target = nullptr; }

void FiniteTimeAction::setDuration(float duration) { _duration = duration > 0 ? duration : 0; }

}  // namespace platform
