/*
 * Turns a widget into a picture that grows under the finger and runs an action on release. One
 * touch listener follows the press from BEGAN to ENDED or CANCELED, and a small shared record
 * carries the rest scale and the state of the press between those events. A node that is no widget
 * is left as it is.
 */
#include "app/views/guild/GuildPress.h"

#include <cmath>

#include "managers/GAudioManager.h"
#include "platform/ui/Widget.h"

using platform::ui::Widget;

void GuildPress::attach(const std::shared_ptr<platform::Node>& node, float grow, std::function<void()> action,
                        float dragLimit, bool passThrough, bool clickSound) {
    auto widget = std::dynamic_pointer_cast<Widget>(node);
    if (!widget) return;
    widget->setTouchEnabled(true);
    if (passThrough) widget->setSwallowTouches(false);
    struct Press {
        bool counts = false;
        bool dragged = false;  // moved past the limit once: no tap for this touch
        float scaleX = 1, scaleY = 1;
    };
    // Shared so that the record outlives attach: the listener holds it, and each call of attach
    // makes its own.
    auto press = std::make_shared<Press>();
    widget->addTouchEventListener([press, grow, dragLimit, clickSound, action](Widget* sender, Widget::TouchEventType type) {
        if (!sender) return;
        auto rest = [&] { sender->setScale(press->scaleX, press->scaleY); };
        auto grown = [&] { sender->setScale(press->scaleX * grow, press->scaleY * grow); };
        auto dragged = [&](const platform::Vec2& at) {
            return dragLimit > 0 && std::fabs(at.y - sender->getTouchBeganPosition().y) >= dragLimit;
        };
        switch (type) {
            case Widget::TouchEventType::BEGAN:
                // The rest scale is read anew at each press, so a picture resized since the last
                // one returns to its present size. At rest scale 0.8 with `grow` 1.1 it is shown
                // at 0.88 while pressed.
                press->scaleX = sender->getScaleX();
                press->scaleY = sender->getScaleY();
                press->counts = true;
                press->dragged = false;
                grown();
                return;
            case Widget::TouchEventType::MOVED: {
                const platform::Vec2 at = sender->getTouchMovePosition();
                // The mark stays for the rest of the touch. With a limit of 20, a finger moving
                // from y 300 to 280 sets it, and going back to 300 neither grows the picture again
                // nor brings the tap back.
                if (dragged(at)) press->dragged = true;
                const bool inside = sender->isTouchInside(at) && !press->dragged;
                // The scale changes only when the finger crosses the edge, in or out, not on every
                // move.
                if (press->counts && !inside) rest();
                if (!press->counts && inside) grown();
                press->counts = inside;
                return;
            }
            case Widget::TouchEventType::CANCELED:
                press->counts = false;
                rest();
                return;
            case Widget::TouchEventType::ENDED: {
                // The end position is checked too, since the finger may pass the limit between its
                // last move and the release.
                const bool counts = press->counts && !press->dragged && !dragged(sender->getTouchEndPosition());
                press->counts = false;
                rest();
                if (!counts) return;
                if (clickSound && g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                // Runs last, once the press is cleared and the picture is back at its rest scale.
                if (action) action();
                return;
            }
        }
    });
}
