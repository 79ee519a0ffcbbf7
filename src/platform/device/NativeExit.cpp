#include "platform/device/NativeExit.h"

#include "platform/device/DesktopNativeExit.h"

namespace platform {
namespace {

std::shared_ptr<NativeExit>& currentSlot() {
    static std::shared_ptr<NativeExit> exit = std::make_shared<DesktopNativeExit>();
    return exit;
}

}  // namespace

NativeExit& NativeExit::current() { return *currentSlot(); }

void NativeExit::setCurrent(std::shared_ptr<NativeExit> exit) {
    currentSlot() = exit ? std::move(exit) : std::make_shared<DesktopNativeExit>();
}

}  // namespace platform
