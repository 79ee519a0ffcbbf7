#pragma once
// The guard of a button that stands inside a scrolling list: a press whose finger moves
// more than 30 points from where it began, along either axis, was a drag of the list, and
// its release does nothing. The equipment and relic information tips put it on their
// development buttons.
#include <functional>
#include <memory>

namespace platform::ui {
class Widget;
}

class DragGuard {
public:
    static constexpr float kLimit = 30;

    DragGuard() = delete;

    // `onRelease(dragged)` runs when the press ends on the button, `dragged` telling
    // whether it was a drag. The button lets its touches through to the list.
    static void watch(const std::shared_ptr<platform::ui::Widget>& button, std::function<void(bool dragged)> onRelease);
};
