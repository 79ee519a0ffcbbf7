/*
 * Keeps the exit in use in a service slot shared by the getter and the setter, with
 * DesktopNativeExit as the slot's default type.
 */
#include "platform/device/NativeExit.h"

#include "platform/core/ServiceSlot.h"
#include "platform/device/DesktopNativeExit.h"

namespace platform {

NativeExit& NativeExit::current() { return ServiceSlot<NativeExit, DesktopNativeExit>::installed().get(); }

void NativeExit::setCurrent(std::shared_ptr<NativeExit> exit) {
    ServiceSlot<NativeExit, DesktopNativeExit>::installed().set(std::move(exit));
}

}  // namespace platform
