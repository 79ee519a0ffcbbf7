/*
 * Turns touches from the event dispatcher into a pressed look, touch events and clicks, and
 * manages the widget's size. onTouchBegan takes a touch when wouldClaim agrees; _touching then
 * gates the later steps, so a touch dropped by disabling the widget or leaving the stage is
 * ignored from there on. The look runs through setHighlighted and updateBrightStyle to the
 * onPressStateChanged hooks, which subclasses override. A size set by a caller ends the
 * ignore-size mode, while one set through adoptContentSize leaves it as it is.
 */
#include "platform/ui/Widget.h"

#include <cmath>

#include "platform/input/EventDispatcher.h"
#include "platform/input/Touch.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"

namespace platform::ui {

WidgetPtr Widget::create() { return std::make_shared<Widget>(); }

// Widgets stand on their centre unless told otherwise, as the layouts expect.
Widget::Widget() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

// The node's destructor drops the listener, so its callbacks never outlive us.
Widget::~Widget() = default;

// ---------------------------------------------------------------- touch registration

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) return;
    _touchEnabled = enabled;
    if (enabled) {
        registerTouchListener();
    } else {
        unregisterTouchListener();
        // A touch in progress is dropped without callbacks; the look must not stay pressed.
        _touching = false;
        setHighlighted(false);
    }
}

void Widget::setSwallowTouches(bool swallow) {
    // Remembered as well as passed on, since the listener may not exist yet; registerTouchListener
    // applies it then.
    _swallowTouches = swallow;
    if (_listener) _listener->setSwallowTouches(swallow);
}

void Widget::registerTouchListener() {
    if (!_listener) {
        _listener = EventListenerTouch::create();
        // The listener is bound to this node and goes with it, so `this` is valid in every
        // callback; the strong reference keeps us alive while a callback removes us.
        _listener->onTouchBegan = [this](const Touch& touch, Event&) {
            auto keep = weak_from_this().lock();
            return onTouchBegan(touch);
        };
        // Lets a caller ask whether a touch at this point would be taken, without starting one.
        _listener->claimsAt = [this](Vec2 at) { return wouldClaim(at); };
        _listener->onTouchMoved = [this](const Touch& touch, Event&) {
            auto keep = weak_from_this().lock();
            onTouchMoved(touch);
        };
        _listener->onTouchEnded = [this](const Touch& touch, Event&) {
            auto keep = weak_from_this().lock();
            onTouchEnded(touch);
        };
        _listener->onTouchCancelled = [this](const Touch& touch, Event&) {
            auto keep = weak_from_this().lock();
            onTouchCancelled(touch);
        };
    }
    _listener->setSwallowTouches(_swallowTouches);
    // Both setTouchEnabled and onEnter come here, so a listener that is still registered must not
    // be added a second time.
    if (!_listener->isRegistered())
        Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(_listener, this);
}

void Widget::unregisterTouchListener() {
    if (_listener && _listener->isRegistered())
        Director::getInstance().getEventDispatcher().removeEventListener(_listener);
}

void Widget::onEnter() {
    Node::onEnter();
    // A cleanup (removal with cleanup) drops the node's listeners; a widget added again
    // must still take touches.
    if (_touchEnabled) registerTouchListener();
}

void Widget::onExit() {
    Node::onExit();
    // A touch in progress ends here without an ENDED or CANCELED event, and what still arrives for
    // it is ignored.
    _touching = false;
    setHighlighted(false);
}

// ---------------------------------------------------------------- hit testing

bool Widget::isClippingParentContainsPoint(Vec2 worldPoint) const {
    // Each clipping ancestor up to the root must show the point, so a child scrolled out of one of
    // them takes no touch there.
    for (const Node* n = getParent(); n; n = n->getParent()) {
        if (auto w = dynamic_cast<const Widget*>(n); w && w->isClippingEnabled() && !w->Node::hitTest(worldPoint))
            return false;
        if (auto c = dynamic_cast<const ClippingNode*>(n); c && !c->isPointShown(c->convertToNodeSpace(worldPoint)))
            return false;
    }
    return true;
}

bool Widget::isTouchInside(Vec2 worldPoint) const {
    return Node::hitTest(worldPoint) && isClippingParentContainsPoint(worldPoint);
}

Widget* Widget::getWidgetParent() const {
    // Plain nodes in between are skipped, so the widget parent may be several levels up.
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto w = dynamic_cast<Widget*>(n)) return w;
    return nullptr;
}

bool Widget::isAncestorsEnabled() const {
    for (Widget* w = getWidgetParent(); w; w = w->getWidgetParent())
        if (!w->isEnabled()) return false;
    return true;
}

// ---------------------------------------------------------------- touch handling

bool Widget::wouldClaim(Vec2 worldPoint) const {
    // The flags are tested first; the walks up the tree are left for a widget that could take the
    // touch at all.
    return isRunning() && _touchEnabled && _enabled && isAncestorsEnabled() && isTouchInside(worldPoint);
}

bool Widget::onTouchBegan(const Touch& touch) {
    Vec2 at = touch.getLocation();
    if (!wouldClaim(at)) return false;
    _touchBeganPosition = at;
    _touchMovePosition = at;
    // The state is complete before any callback runs, so a listener that disables the widget on
    // BEGAN finds a touch to drop.
    _touching = true;
    _clickCancelled = false;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::BEGAN, touch);
    notifyTouch(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    if (!_touching) return;
    Vec2 at = touch.getLocation();
    _touchMovePosition = at;
    // Measured from where the touch began, not from the last move, so a slow drift counts too.
    // Once cancelled, the click stays cancelled for this touch, even if the finger comes back.
    if (!_clickCancelled && at.distance(_touchBeganPosition) > kClickCancelDistance)
        cancelClick();
    else if (!_clickCancelled)
        setHighlighted(isTouchInside(at));
    propagateTouchEvent(TouchEventType::MOVED, touch);
    notifyTouch(TouchEventType::MOVED);
}

void Widget::onTouchEnded(const Touch& touch) {
    if (!_touching) return;
    Vec2 at = touch.getLocation();
    _touchEndPosition = at;
    // The distance is checked again because a touch can end far away without a move before it.
    bool tap = !_clickCancelled && at.distance(_touchBeganPosition) <= kClickCancelDistance && isTouchInside(at);
    // Cleared before the callbacks, so one that disables or removes the widget finds no touch in
    // progress.
    _touching = false;
    setHighlighted(false);
    // The parents hear ENDED for a drag as well, while the widget's own listener gets ENDED for a
    // tap and CANCELED otherwise.
    propagateTouchEvent(TouchEventType::ENDED, touch);
    if (tap)
        releaseUpEvent();
    else
        cancelUpEvent();
}

void Widget::onTouchCancelled(const Touch& touch) {
    if (!_touching) return;
    _touchEndPosition = touch.getLocation();
    _touching = false;
    setHighlighted(false);
    propagateTouchEvent(TouchEventType::CANCELED, touch);
    cancelUpEvent();
}

// Ends the chance of a click but not the touch: MOVED events go on, and the release is reported as
// CANCELED.
void Widget::cancelClick() {
    _clickCancelled = true;
    setHighlighted(false);
}

// The touch listener hears ENDED before the click listener runs. TextField overrides this step to
// take the keyboard on a tap.
void Widget::releaseUpEvent() {
    notifyTouch(TouchEventType::ENDED);
    notifyClick();
}

void Widget::cancelUpEvent() { notifyTouch(TouchEventType::CANCELED); }

void Widget::propagateTouchEvent(TouchEventType event, const Touch& touch) {
    if (!_propagateTouchEvents) return;
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, this, touch);
}

// Passes the event further up with the original sender. The chain stops at the first widget that
// has propagation turned off.
void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, const Touch& touch) {
    if (!_propagateTouchEvents) return;
    auto keep = weak_from_this().lock();  // the parents' handlers may drop us
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::notifyTouch(TouchEventType event) {
    auto callback = _touchCallback;  // a copy: the listener may replace itself
    if (callback) callback(this, event);
}

void Widget::notifyClick() {
    auto callback = _clickCallback;
    if (callback) callback(this);
}

// ---------------------------------------------------------------- states

void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled && _touching) {
        _touching = false;
        // Set directly, not through setHighlighted, which would show the normal look for a moment
        // before setBright shows the disabled one.
        _highlighted = false;
        applyPressedZoom(false);
    }
    // Brightness follows the enabled state, so enabling also undoes an earlier setBright(false).
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    // Changes the look alone: touches depend on _enabled, so a widget that is not bright can still
    // be pressed.
    _bright = bright;
    updateBrightStyle();
}

void Widget::setHighlighted(bool highlighted) {
    // Moves call this again and again; without the early return each would run the look hooks
    // anew.
    if (highlighted == _highlighted) return;
    _highlighted = highlighted;
    applyPressedZoom(highlighted);
    updateBrightStyle();
}

void Widget::updateBrightStyle() {
    // Not being bright wins over being highlighted, so a press on such a widget keeps the disabled
    // look.
    BrightStyle style = !_bright ? BrightStyle::NONE : _highlighted ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL;
    _brightStyle = style;
    if (style == BrightStyle::NONE)
        onPressStateChangedToDisabled();
    else if (style == BrightStyle::HIGHLIGHT)
        onPressStateChangedToPressed();
    else
        onPressStateChangedToNormal();
}

// ---------------------------------------------------------------- pressed zoom

void Widget::setPressedActionEnabled(bool enabled) {
    // Turning the action off in the middle of a press restores the scale at once.
    if (!enabled) applyPressedZoom(false);
    _pressedActionEnabled = enabled;
}

void Widget::setZoomScale(float factor) {
    // A factor that is not a positive finite number would collapse or flip the widget.
    if (!(factor > 0) || !std::isfinite(factor)) return;
    // Setting a factor also turns the pressed action on. A zoom already in force keeps its scale;
    // the new factor counts from the next press.
    _zoomScale = factor;
    _pressedActionEnabled = true;
}

void Widget::applyPressedZoom(bool pressed) {
    if (pressed) {
        // Without the _zoomed test a second press would store the enlarged scale as the normal
        // one, and the widget would grow.
        if (!_pressedActionEnabled || _zoomed) return;
        _normalScaleX = getScaleX();
        _normalScaleY = getScaleY();
        _zoomed = true;
        // With a scale of 2 and a factor of 1.5 the widget is pressed at 3, and release puts back
        // the stored 2, so no rounding error builds up.
        setScale(_normalScaleX * _zoomScale, _normalScaleY * _zoomScale);
    } else if (_zoomed) {
        _zoomed = false;
        setScale(_normalScaleX, _normalScaleY);
    }
}

// ---------------------------------------------------------------- size

void Widget::setContentSize(const Size& size) {
    Size old = getContentSize();
    // Must come before onSizeChanged, whose overrides in Text and TextField read the mode to
    // decide whether the size is an area for the label.
    if (!_adopting) _ignoreSize = false;
    Node::setContentSize(size);
    onSizeChanged();
    // onSizeChanged runs even for an equal size; the observer is told of real changes only.
    if (!(old == size) && _sizeObserver) {
        auto observer = _sizeObserver;
        observer(this, size, old);
    }
}

void Widget::adoptContentSize(const Size& size) {
    // Marks the size as coming from the content. Without it, the first relayout of a Text would
    // end the ignore-size mode and fix the text to its present size.
    _adopting = true;
    setContentSize(size);
    _adopting = false;
}

// Sets the flag alone; Text and TextField override this to lay themselves out again.
void Widget::ignoreContentAdaptWithSize(bool ignore) { _ignoreSize = ignore; }

}  // namespace platform::ui
