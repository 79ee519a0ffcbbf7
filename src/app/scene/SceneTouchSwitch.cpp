/*
 * Pairs each switch-off of the running scene's touches with one switch-on, tracked by a flag and a
 * pending delayed call.
 */
#include "app/scene/SceneTouchSwitch.h"

#include "app/utility/lazy.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace {
void setSceneTouch(bool enabled) {
    if (auto scene = platform::Director::getInstance().getRunningScene()) scene->setTouchEnabled(enabled);
}
}  // namespace

SceneTouchSwitch::~SceneTouchSwitch() { on(); }

void SceneTouchSwitch::off(double timeout) {
    // Ending the earlier period first cancels its timeout, so an old call cannot cut the new one
    // short.
    on();
    setSceneTouch(false);
    _off = true;
    _timeout = lazy::delayCall(timeout, [this] {
        _timeout = 0;  // the entry has run
        on();
    });
}

void SceneTouchSwitch::on() {
    if (_timeout) lazy::unDelayCall(_timeout);
    _timeout = 0;
    if (!_off) return;
    _off = false;
    setSceneTouch(true);
}
