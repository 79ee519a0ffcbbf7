/*
 * Answers every call at once with a fixed failure and ignores the arguments; neither result
 * carries a value, so result() reads as a JSON null.
 */
#include "platform/device/DesktopNativeBridge.h"

namespace platform {

AndroidCallResult DesktopNativeBridge::callStaticMethod(const std::string&, const std::string&, const Json&,
                                                        const std::string&) {
    return AndroidCallResult{};
}

IosCallResult DesktopNativeBridge::callStaticMethod(const std::string&, const std::string&, const Json&) {
    IosCallResult r;
    r.error = kIosClassNotFound;
    return r;
}

}  // namespace platform
