#include "platform/ui/DragLayout.h"

#include "platform/input/Touch.h"

namespace platform::ui {

void DragLayout::press(const Touch& touch, Widget* sender) {
    if (touch.getId() == _touchId) return;  // heard already through a child
    onDragPressed();
    _touchId = touch.getId();
    _dragged = false;
    _viaChild = sender != nullptr;
    _pressSender = sender ? sender->weak_from_this() : std::weak_ptr<Node>();
    _pressPoint = touch.getLocation();
    _lastPoint = _pressPoint;
}

void DragLayout::move(const Touch& touch) {
    if (touch.getId() != _touchId) return;
    Vec2 at = touch.getLocation();
    Vec2 delta = at - _lastPoint;
    _lastPoint = at;
    if (!_dragged && at.distance(_pressPoint) > kClickCancelDistance) _dragged = true;
    if (_dragged) {
        // The widget the touch began on loses its click for good.
        if (auto node = _pressSender.lock()) static_cast<Widget*>(node.get())->cancelClick();
    }
    // A touch on the panel itself moves the content at once; one that began on a widget
    // inside moves it only once it is a drag.
    if (_viaChild && !_dragged) return;
    if (delta == Vec2()) return;
    onDragMoved(delta);
}

void DragLayout::release(const Touch& touch, bool cancelled) {
    if (touch.getId() != _touchId) return;
    if (!cancelled) move(touch);
    _touchId = 0;
    auto senderNode = _pressSender.lock();
    _pressSender.reset();
    bool tap = !cancelled && !_dragged && touch.getLocation().distance(_pressPoint) <= kClickCancelDistance;
    onDragReleased(touch, cancelled, tap, static_cast<Widget*>(senderNode.get()));
}

bool DragLayout::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch)) return false;
    press(touch, nullptr);
    return true;
}

void DragLayout::onTouchMoved(const Touch& touch) {
    Widget::onTouchMoved(touch);
    move(touch);
}

void DragLayout::onTouchEnded(const Touch& touch) {
    Widget::onTouchEnded(touch);
    release(touch, false);
}

void DragLayout::onTouchCancelled(const Touch& touch) {
    Widget::onTouchCancelled(touch);
    release(touch, true);
}

void DragLayout::interceptTouchEvent(TouchEventType event, Widget* sender, const Touch& touch) {
    // A handler run from here (an item chosen, a page turned) may close the panel while
    // the touch of a widget inside is still being handled.
    auto keep = weak_from_this().lock();
    if (isEnabled() && isTouchEnabled()) {
        switch (event) {
            case TouchEventType::BEGAN: press(touch, sender); break;
            case TouchEventType::MOVED: move(touch); break;
            case TouchEventType::ENDED: release(touch, false); break;
            case TouchEventType::CANCELED: release(touch, true); break;
        }
    }
    Widget::interceptTouchEvent(event, sender, touch);
}

}  // namespace platform::ui
