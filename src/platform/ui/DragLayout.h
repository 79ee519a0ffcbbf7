#pragma once
// A panel whose content follows one finger: the base of the scroll view (and so the list)
// and the page view, which share how a drag is taken, claimed and passed on.
//
// - A touch that begins on the panel itself is claimed there and moves the content at once.
// - A touch that begins on a widget inside reaches the panel through interceptTouchEvent
//   and moves the content only once it is a drag (farther than kClickCancelDistance from
//   where it began); from then on that widget loses its click.
// - A touch heard both through a child and directly (a child that does not swallow lets
//   the panel claim the touch too) is followed once.
// - Every phase still goes on to the widgets above, so a page view holding a list hears
//   the drags over the list too.
// A disabled panel, or one with touch off, lets its children's touches pass untouched.
// Subclasses say what a press, a drag step and a release do to their content.
#include <cstdint>
#include <memory>

#include "platform/ui/Layout.h"

namespace platform::ui {

class DragLayout : public Layout {
public:
    void interceptTouchEvent(TouchEventType event, Widget* sender, const Touch& touch) override;
    // A finger is down and has dragged the content.
    bool isDragging() const { return _touchId != 0 && _dragged; }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    // A new touch is being followed: what moves on its own stops or lands.
    virtual void onDragPressed() {}
    // The finger moved the content by `delta` (never zero).
    virtual void onDragMoved(Vec2 delta) = 0;
    // The touch ended (cancelled: it was taken away). A tap never became a drag and was not
    // cancelled; `sender` is the widget inside it began on (null when it began on the panel
    // itself, or that widget has gone), alive for the call.
    virtual void onDragReleased(const Touch& touch, bool cancelled, bool tap, Widget* sender) = 0;

    // Whether the touch now (or last) followed became a drag.
    bool hasDragged() const { return _dragged; }

private:
    void press(const Touch& touch, Widget* sender);
    void move(const Touch& touch);
    void release(const Touch& touch, bool cancelled);

    uint64_t _touchId = 0;             // the touch being followed (0: none)
    bool _dragged = false;
    bool _viaChild = false;            // the touch began on a widget inside
    std::weak_ptr<Node> _pressSender;  // that widget
    Vec2 _pressPoint, _lastPoint;
};

}  // namespace platform::ui
