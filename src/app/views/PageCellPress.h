#pragma once
// A press on a cell that a page or list view may carry while the finger is down: the
// pressed node shrinks while the finger is on it, and a press the view carried more than
// the slop along its axis is a drag, not a tap. The campaign's and the dungeon's chapter
// cells, the dungeon's epic and the daily copies' buttons read their taps through it:
//
//     frame->addTouchEventListener(whileAlive(PageCellPress::listener({}, [this](Widget*) { onClick(); })));
#include <functional>

#include "platform/scene/Node.h"
#include "platform/ui/Widget.h"

class PageCellPress {
public:
    enum class Axis { X, Y };
    struct Options {
        // The node whose travel is measured and the node that shrinks; null: the widget pressed.
        platform::Node* measured = nullptr;
        platform::Node* scaled = nullptr;
        Axis axis = Axis::Y;
        float pressedScale = 0.95f;
        float slop = 5;
        // Whether the travel at the release counts too, or only the travel while moving.
        bool slopAtRelease = true;
    };
    // The touch listener of the widget: `onTap` runs on a release that is a tap.
    static platform::ui::Widget::TouchCallback listener(Options options, std::function<void(platform::ui::Widget*)> onTap);
};
