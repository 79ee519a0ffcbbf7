#pragma once
// The bridge of a desktop build: there is no native code to call, so every Android
// call fails and every iOS call answers "class not found". Callers take their
// fallbacks, as they do on a phone whose native side lacks the method.
#include "platform/device/NativeBridge.h"

namespace platform {

class DesktopNativeBridge final : public NativeBridge {
public:
    AndroidCallResult callStaticMethod(const std::string& className, const std::string& methodName,
                                       const Json& args, const std::string& signature) override;
    IosCallResult callStaticMethod(const std::string& className, const std::string& methodName,
                                   const Json& args) override;
};

}  // namespace platform
