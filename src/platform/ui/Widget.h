#pragma once
// The base of every widget: a node that can take touches and turn them into the events
// the game listens to (began, moved, ended, canceled, click), with enabled and bright
// states, a pressed state and an optional zoom while pressed.
//
// Touch rules:
// - A widget takes a touch only while touch is enabled, it and every widget above it are
//   enabled, it is visible and the point lies in its content rectangle and inside every
//   clipping parent (a list item scrolled out of view is not touched).
// - A touch that moves farther than kClickCancelDistance from where it began is a drag:
//   the widget stops being highlighted for the rest of the touch and the touch ends as
//   CANCELED, without a click. Moving out of the widget also takes the highlight away;
//   moving back in gives it back (unless the touch is already a drag).
// - The widget swallows its touches by default. Whether or not it swallows, it tells the
//   widgets above it about each phase (interceptTouchEvent), so a scroll view scrolls
//   under its buttons and takes the drag from them; setPropagateTouchEvents(false) stops
//   that.
// - Listeners run after the widget's own state is updated; a listener may remove the
//   widget, which stays alive until the callback returns.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Node.h"

namespace platform {
class Touch;
}

namespace platform::ui {

class Widget;
using WidgetPtr = std::shared_ptr<Widget>;

class Widget : public Node {
public:
    // A move farther than this (design points) from where the touch began is a drag.
    static constexpr float kClickCancelDistance = 15.0f;

    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    // What the widget shows: its normal look, its pressed look, or its disabled look.
    enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };

    using TouchCallback = std::function<void(Widget*, TouchEventType)>;
    using ClickCallback = std::function<void(Widget*)>;
    // Told of every change of the content size (new size, old size).
    using SizeObserver = std::function<void(Widget*, Size, Size)>;

    static WidgetPtr create();
    Widget();
    ~Widget() override;
    const char* kind() const override { return "Widget"; }

    // ---- touch ----
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    void setPropagateTouchEvents(bool propagate) { _propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return _propagateTouchEvents; }

    void addTouchEventListener(TouchCallback callback) { _touchCallback = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { _clickCallback = std::move(callback); }

    Vec2 getTouchBeganPosition() const { return _touchBeganPosition; }
    Vec2 getTouchMovePosition() const { return _touchMovePosition; }
    Vec2 getTouchEndPosition() const { return _touchEndPosition; }

    // Whether a world point would hit this widget: its content rectangle, inside every
    // clipping parent.
    bool isTouchInside(Vec2 worldPoint) const;
    // Whether a touch beginning at the world point would be taken: running, touch-enabled,
    // enabled up the chain of widgets, and inside.
    bool wouldClaim(Vec2 worldPoint) const;
    // Whether every clipping widget (and clipping node) above this one contains the
    // world point.
    bool isClippingParentContainsPoint(Vec2 worldPoint) const;
    // Whether the widget shows its children only inside its own rectangle.
    virtual bool isClippingEnabled() const { return false; }

    // ---- states ----
    // A disabled widget takes no touches; disabling also takes its brightness away.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // Bright off shows the disabled look without changing whether it takes touches.
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    // Highlighted: the finger is down on the widget (its pressed look).
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }
    // The nearest widget above this one, or null.
    Widget* getWidgetParent() const;

    // ---- pressed zoom ----
    // While held, the widget's scale is its normal scale times the zoom factor (1.1 grows
    // by a tenth, 0.95 shrinks); on release it returns to the normal scale.
    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return _pressedActionEnabled; }
    void setZoomScale(float factor);
    float getZoomScale() const { return _zoomScale; }

    // ---- size ----
    void setContentSize(const Size& size) override;
    // Whether the widget's size follows its content (image, text) instead of a size that
    // was set. Setting a size turns adaptation off.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _ignoreSize; }
    // The owner of a widget (a list holding it as an item) watches its size with this.
    void setSizeObserver(SizeObserver observer) { _sizeObserver = std::move(observer); }

    // Makes the current touch a drag: no highlight and no click for the rest of it (a
    // scroll view above took the touch).
    void cancelClick();

    // A scroll view, list or page view above this widget is told of every touch phase of
    // it; the base passes the phase on to its own widget parent.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, const Touch& touch);

    void onEnter() override;
    void onExit() override;

protected:
    // The touch handlers behind the listener; subclasses extend them.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    // The look follows the state: called when it changes.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // The content size changed; subclasses lay out their parts.
    virtual void onSizeChanged() {}
    // A tap: the touch ended on the widget without becoming a drag. Buttons raise the
    // click sound here before the listeners.
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();

    // Sets the size from the content (image, text) without turning adaptation off.
    void adoptContentSize(const Size& size);
    // Passes a phase to the widget parent when propagation is on.
    void propagateTouchEvent(TouchEventType event, const Touch& touch);
    void notifyTouch(TouchEventType event);
    void notifyClick();
    bool isAncestorsEnabled() const;
    bool isClickCancelled() const { return _clickCancelled; }
    void updateBrightStyle();

private:
    void registerTouchListener();
    void unregisterTouchListener();
    void applyPressedZoom(bool pressed);

    bool _touchEnabled = false;
    bool _swallowTouches = true;
    bool _propagateTouchEvents = true;
    bool _enabled = true;
    bool _bright = true;
    bool _highlighted = false;
    bool _clickCancelled = false;
    bool _touching = false;
    BrightStyle _brightStyle = BrightStyle::NONE;

    bool _pressedActionEnabled = false;
    float _zoomScale = 1.1f;
    bool _zoomed = false;
    float _normalScaleX = 1, _normalScaleY = 1;

    bool _ignoreSize = true;
    bool _adopting = false;

    Vec2 _touchBeganPosition, _touchMovePosition, _touchEndPosition;
    std::shared_ptr<EventListenerTouch> _listener;
    TouchCallback _touchCallback;
    ClickCallback _clickCallback;
    SizeObserver _sizeObserver;
};

}  // namespace platform::ui
