/*
 * Forwards static Android calls to a shared native bridge, which the wrapper keeps alive.
 */
#include "launcher/AndroidBridge.h"

#include <nlohmann/json.hpp>

// A null `bridge` selects the shared bridge current at this moment; a later change of that one
// isn't followed.
AndroidBridge::AndroidBridge(std::shared_ptr<platform::NativeBridge> bridge)
    : _bridge(bridge ? std::move(bridge) : platform::NativeBridge::currentShared()) {}

platform::AndroidCallResult AndroidBridge::callStaticMethod(const std::string& className,
                                                            const std::string& methodName, const platform::Json& args,
                                                            const std::string& signature) const {
    return _bridge->callStaticMethod(className, methodName, args, signature);
}
