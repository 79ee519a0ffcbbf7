/*
 * Chooses the child action for a task type and passes its end on to the owner. A type other than 1
 * or 2 gets no child, and _done keeps a repeated end from being told twice.
 */
#include "app/views/temple/TempleAction.h"

#include "app/views/temple/TempleActionMove.h"
#include "app/views/temple/TempleActionShake.h"
#include "platform/scene/Director.h"

TempleAction::TempleAction(int taskType, std::function<void()> finished) : _type(taskType), _finished(std::move(finished)) {
    setName("TempleAction");
    setContentSize(platform::Director::getInstance().getVisibleSize());
    auto done = whileAlive([this] { finish(); });
    if (taskType == kShake) _action = std::make_shared<TempleActionShake>(done);
    else if (taskType == kSwipe) _action = std::make_shared<TempleActionMove>(done);
    if (_action) addChild(_action);
}

TempleAction::~TempleAction() = default;

void TempleAction::finish() {
    if (_done) return;
    _done = true;
    // The layer goes after this event has run its course; the owner hears once.
    auto told = _finished;
    delayCall(0, [this] { removeFromParent(); });
    // The local copy is called, so the call does not rely on the member.
    if (told) told();
}
