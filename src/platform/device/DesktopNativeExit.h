#pragma once
// On a desktop an exit request raises a flag that the main loop reads after each
// frame, and tells the loop's handler when one is set.
#include <functional>

#include "platform/device/NativeExit.h"

namespace platform {

class DesktopNativeExit final : public NativeExit {
public:
    void requestExit() override;
    bool exitRequested() const override { return _requested; }
    // The main loop's handler, called once per request.
    void setHandler(std::function<void()> handler) { _handler = std::move(handler); }
    // The loop forgets a handled request (a restarted run in tests).
    void clear() { _requested = false; }

private:
    bool _requested = false;
    std::function<void()> _handler;
};

}  // namespace platform
