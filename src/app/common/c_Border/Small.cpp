/*
 * Hands the close listener to BorderFrame, then raises the close button, if found, to order 99.
 */
#include "app/common/c_Border/Small.h"

#include "platform/ui/Button.h"

namespace c_Border {

Small::Small() : BorderFrame("lblTitle", 2) {}

void Small::setCloseListener(std::function<void()> callback) {
    BorderFrame::setCloseListener(std::move(callback));
    if (auto button = closeButton()) button->setLocalZOrder(kCloseZ);
}

}  // namespace c_Border
