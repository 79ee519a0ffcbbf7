/*
 * Turns touch events into taps by comparing where the measured node sits in the world at the press
 * with where it sits later; the finger's own position is not read.
 */
#include "app/views/PageCellPress.h"

#include <cmath>
#include <memory>
#include <utility>

using platform::ui::Widget;

platform::ui::Widget::TouchCallback PageCellPress::listener(Options options, std::function<void(Widget*)> onTap) {
    struct Press {
        float start = 0;
        bool dragged = false;
    };
    // Held by shared pointer so that copies of the returned callback work on one press state.
    auto press = std::make_shared<Press>();
    return [options, onTap = std::move(onTap), press](Widget* sender, Widget::TouchEventType type) {
        platform::Node* measured = options.measured ? options.measured : sender;
        platform::Node* scaled = options.scaled ? options.scaled : sender;
        const platform::Vec2 at = measured->convertToWorldSpace(platform::Vec2(0, 0));
        const float position = options.axis == Axis::X ? at.x : at.y;
        const bool carried = std::fabs(position - press->start) > options.slop;
        switch (type) {
            case Widget::TouchEventType::BEGAN:
                press->start = position;
                press->dragged = false;
                scaled->setScale(options.pressedScale);
                break;
            case Widget::TouchEventType::MOVED:
                // This sticks until the next press: with a slop of 5, a cell carried 8 away and
                // back to 0 still ends as a drag.
                if (carried) press->dragged = true;
                scaled->setScale(sender->isHighlighted() ? options.pressedScale : 1.f);
                break;
            case Widget::TouchEventType::ENDED:
            case Widget::TouchEventType::CANCELED:
                // Full size comes back before the tap is judged, so drags and cancelled touches
                // restore it too.
                scaled->setScale(1.f);
                if (type == Widget::TouchEventType::CANCELED || press->dragged || (options.slopAtRelease && carried)) break;
                if (onTap) onTap(sender);
                break;
        }
    };
}
