#include "platform/device/Clipboard.h"

#include "platform/core/ServiceSlot.h"
#include "platform/device/DesktopClipboard.h"

namespace platform {
namespace {

ServiceSlot<Clipboard, DesktopClipboard>& slot() {
    static ServiceSlot<Clipboard, DesktopClipboard> slot;
    return slot;
}

}  // namespace

Clipboard& Clipboard::current() { return slot().get(); }

void Clipboard::setCurrent(std::shared_ptr<Clipboard> clipboard) { slot().set(std::move(clipboard)); }

}  // namespace platform
