/*
 * Keeps the clipboard in use in a service slot shared by the getter and the setter, with
 * DesktopClipboard as the slot's default type.
 */
#include "platform/device/Clipboard.h"

#include "platform/core/ServiceSlot.h"
#include "platform/device/DesktopClipboard.h"

namespace platform {

Clipboard& Clipboard::current() { return ServiceSlot<Clipboard, DesktopClipboard>::installed().get(); }

void Clipboard::setCurrent(std::shared_ptr<Clipboard> clipboard) {
    ServiceSlot<Clipboard, DesktopClipboard>::installed().set(std::move(clipboard));
}

}  // namespace platform
