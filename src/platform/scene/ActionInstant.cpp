/*
 * Gives instant actions their once-per-start behaviour: starting clears a flag, the first update
 * sets it and calls the subclass's fire(), and further updates do nothing until the next start.
 * The progress value is ignored, so any update fires. Clones are built from the constructor
 * arguments alone and begin unfired.
 */
#include "platform/scene/ActionInstant.h"

#include "platform/scene/Node.h"

namespace platform {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _fired = false;
}

void ActionInstant::update(float) {
    if (_fired) return;
    // Set before fire(), so that an update arriving from inside the called function cannot fire a
    // second time.
    _fired = true;
    fire();
}

std::shared_ptr<Show> Show::create() { return std::make_shared<Show>(); }
ActionPtr Show::clone() const { return create(); }
ActionPtr Show::reverse() const { return Hide::create(); }
void Show::fire() {
    if (_target) _target->setVisible(true);
}

std::shared_ptr<Hide> Hide::create() { return std::make_shared<Hide>(); }
ActionPtr Hide::clone() const { return create(); }
ActionPtr Hide::reverse() const { return Show::create(); }
void Hide::fire() {
    if (_target) _target->setVisible(false);
}

std::shared_ptr<Place> Place::create(Vec2 position) { return std::make_shared<Place>(position); }
ActionPtr Place::clone() const { return create(_position); }
void Place::fire() {
    if (_target) _target->setPosition(_position);
}

std::shared_ptr<RemoveSelf> RemoveSelf::create(bool cleanup) { return std::make_shared<RemoveSelf>(cleanup); }
ActionPtr RemoveSelf::clone() const { return create(_cleanup); }
void RemoveSelf::fire() {
    if (_target) _target->removeFromParent(_cleanup);
}

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> function) {
    return std::make_shared<CallFunc>(std::move(function));
}
ActionPtr CallFunc::clone() const { return create(_function); }
// A call has no opposite, so the reversed action calls the same function again.
ActionPtr CallFunc::reverse() const { return clone(); }
void CallFunc::fire() {
    if (_function) _function();
}

}  // namespace platform
