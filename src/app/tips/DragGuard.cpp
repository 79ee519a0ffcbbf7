/*
 * Tells a tap from a drag with one flag that the touch listener owns: a new touch clears it, a
 * move past the limit sets it and the release hands it to the callback.
 */
#include "app/tips/DragGuard.h"

#include <cmath>

#include "platform/ui/Widget.h"

void DragGuard::watch(const std::shared_ptr<platform::ui::Widget>& button, std::function<void(bool dragged)> onRelease) {
    if (!button) return;
    button->setSwallowTouches(false);
    auto dragged = std::make_shared<bool>(false);
    button->addTouchEventListener([dragged, onRelease = std::move(onRelease)](platform::ui::Widget* sender,
                                                                              platform::ui::Widget::TouchEventType type) {
        using Type = platform::ui::Widget::TouchEventType;
        if (type == Type::BEGAN) {
            *dragged = false;
        } else if (type == Type::MOVED) {
            const auto began = sender->getTouchBeganPosition();
            const auto at = sender->getTouchMovePosition();
            // Once set, the flag stays set until the next touch, so a finger that strays 31 points
            // and comes back still counts as a drag; exactly 30 does not.
            if (std::fabs(at.x - began.x) > kLimit || std::fabs(at.y - began.y) > kLimit) *dragged = true;
        } else if (type == Type::ENDED && onRelease) {
            onRelease(*dragged);
        }
    });
}
