/*
 * Passes calls to iOS class methods on to the shared native bridge and logs the failed ones; the
 * caller gets the bridge's result unchanged either way.
 */
#include "launcher/IosBridge.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

// A null `bridge` is replaced once, here, by the shared bridge current at construction.
IosBridge::IosBridge(std::shared_ptr<platform::NativeBridge> bridge)
    : _bridge(bridge ? std::move(bridge) : platform::NativeBridge::currentShared()) {}

const char* IosBridge::errorMeaning(int error) {
    switch (error) {
        case platform::kIosInvalidParameters: return "INVALID PARAMETERS";
        case platform::kIosClassNotFound: return "CLASS NOT FOUND";
        case platform::kIosMethodNotFound: return "METHOD NOT FOUND";
        case platform::kIosExceptionOccurred: return "EXCEPTION OCCURRED";
        case platform::kIosInvalidMethodSignature: return "INVALID METHOD SIGNATURE";
        default: return "UNKNOWN";
    }
}

platform::IosCallResult IosBridge::callStaticMethod(const std::string& className, const std::string& methodName,
                                                    const platform::Json& args) const {
    platform::IosCallResult result = _bridge->callStaticMethod(className, methodName, args);
    if (!result.ok()) {
        std::string names;
        // Null arguments have no keys to walk, so `names` stays empty and the log shows "{}".
        if (args.is_object()) {
            for (auto it = args.begin(); it != args.end(); ++it) names += (names.empty() ? "" : ", ") + it.key();
        }
        // The outer doubled braces print as literal ones: arguments {"callback": 7} appear as
        // {callback}, without the 7.
        platform::Log::error("iosBridge.callStaticMethod(\"{}\", \"{}\", {{{}}}) - error: [{}] {}", className, methodName,
                             names, result.error, errorMeaning(result.error));
    }
    return result;
}
