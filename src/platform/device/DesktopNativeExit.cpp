#include "platform/device/DesktopNativeExit.h"

namespace platform {

void DesktopNativeExit::requestExit() {
    _requested = true;
    if (_handler) {
        // A copy: the handler may replace itself.
        auto handler = _handler;
        handler();
    }
}

}  // namespace platform
