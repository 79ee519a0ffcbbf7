#include "platform/device/NativeExit.h"

#include "platform/core/ServiceSlot.h"
#include "platform/device/DesktopNativeExit.h"

namespace platform {
namespace {

ServiceSlot<NativeExit, DesktopNativeExit>& slot() {
    static ServiceSlot<NativeExit, DesktopNativeExit> slot;
    return slot;
}

}  // namespace

NativeExit& NativeExit::current() { return slot().get(); }

void NativeExit::setCurrent(std::shared_ptr<NativeExit> exit) { slot().set(std::move(exit)); }

}  // namespace platform
