#pragma once
// The launcher's wrapper of the bridge to class methods of iOS classes. Every iOS call
// of the game goes through `iosBridge` of the launcher. A failed call is logged with the
// class, the method, the names of the arguments (their values may be account data, so
// they stay out of the log) and the error number with its meaning.
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/device/NativeBridge.h"

class IosBridge {
public:
    explicit IosBridge(std::shared_ptr<platform::NativeBridge> bridge);

    // Calls the class method with `args`, a JSON object of named values (or null).
    platform::IosCallResult callStaticMethod(const std::string& className, const std::string& methodName,
                                             const platform::Json& args) const;

    // The meaning of an error number: "INVALID PARAMETERS", "CLASS NOT FOUND", ...
    static const char* errorMeaning(int error);

    platform::NativeBridge& bridge() const { return *_bridge; }

private:
    std::shared_ptr<platform::NativeBridge> _bridge;
};
