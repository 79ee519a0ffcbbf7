/*
 * Shows one view at a time for the button's state and hands releases to the click handler. Each
 * change of look goes through showState, and touches are tested against the view it left in place.
 * A release shows "down" without setting _isSelected; only setSelected changes that flag, for
 * example when called from the click handler.
 */
#include "app/components/ToggleButton.h"

#include <algorithm>

#include "managers/GAudioManager.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"

std::shared_ptr<ToggleButton> ToggleButton::create(ViewFactory createView) {
    auto button = std::make_shared<ToggleButton>(std::move(createView));
    button->showState("normal");
    button->registerTouch();
    return button;
}

ToggleButton::ToggleButton(ViewFactory createView) : _createView(std::move(createView)) {}

void ToggleButton::showState(const std::string& state) {
    if (_view) _view->removeFromParent();
    _view = _createView ? _createView(state) : nullptr;
    _state = state;
    if (_view) addChild(_view);
}

void ToggleButton::setMyEnabled(bool enabled) {
    _enable = enabled;
    // The disabled look wins, but _isSelected is kept, so enabling a selected button shows "down"
    // again.
    showState(!enabled ? "enable" : _isSelected ? "down" : "normal");
}

void ToggleButton::setSelected(bool selected) {
    if (!_enable) return;
    showState(selected ? "down" : "normal");
    _isSelected = selected;
}

bool ToggleButton::onTouchBegan(const platform::Touch& touch) {
    if (!_enable || !_view || !isRunning()) return false;
    // Only a touch on the present look belongs to this button.
    const platform::Size size = _view->getContentSize();
    const platform::Vec2 a = _view->convertToWorldSpace(platform::Vec2(0, 0));
    const platform::Vec2 b = _view->convertToWorldSpace(platform::Vec2(size.width, size.height));
    // A negative scale can swap the two corners, so the box takes the smaller coordinates and
    // absolute sizes.
    const platform::Rect box(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    if (!box.containsPoint(touch.getLocation())) return false;
    if (!_isSelected) showState("pressed");
    return true;
}

void ToggleButton::onTouchEnded(const platform::Touch&) {
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
    if (!_isSelected) showState("down");
    // A copy, so the handler may be replaced while it runs.
    ClickHandler handler = _clickHandler;
    if (handler) handler(*this);
}
