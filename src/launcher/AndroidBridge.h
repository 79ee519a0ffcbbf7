#pragma once
// The launcher's wrapper of the bridge to static methods of Android classes. Every
// Android call of the game goes through `androidBridge` of the launcher.
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/device/NativeBridge.h"

class AndroidBridge {
public:
    explicit AndroidBridge(std::shared_ptr<platform::NativeBridge> bridge);

    // Calls the static method; `args` is a JSON array that fits `signature` (JNI type
    // notation). The result tells whether the call ran and gives the method's result.
    platform::AndroidCallResult callStaticMethod(const std::string& className, const std::string& methodName,
                                                 const platform::Json& args, const std::string& signature) const;

    platform::NativeBridge& bridge() const { return *_bridge; }

private:
    std::shared_ptr<platform::NativeBridge> _bridge;
};
