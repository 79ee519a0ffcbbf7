#include "platform/device/Clipboard.h"

#include "platform/device/DesktopClipboard.h"

namespace platform {
namespace {

std::shared_ptr<Clipboard>& currentSlot() {
    static std::shared_ptr<Clipboard> clipboard = std::make_shared<DesktopClipboard>();
    return clipboard;
}

}  // namespace

Clipboard& Clipboard::current() { return *currentSlot(); }

void Clipboard::setCurrent(std::shared_ptr<Clipboard> clipboard) {
    currentSlot() = clipboard ? std::move(clipboard) : std::make_shared<DesktopClipboard>();
}

}  // namespace platform
