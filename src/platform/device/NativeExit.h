#pragma once
// Ending the app from inside the game (the force-update screen, the back key on
// phones). The app ends after the current frame, never in the middle of one.
#include <memory>

namespace platform {

class NativeExit {
public:
    virtual ~NativeExit() = default;

    // The exit in use; a DesktopNativeExit until one is installed.
    static NativeExit& current();
    // Installs one; null goes back to a DesktopNativeExit.
    static void setCurrent(std::shared_ptr<NativeExit> exit);

    virtual void requestExit() = 0;
    virtual bool exitRequested() const = 0;
};

}  // namespace platform
