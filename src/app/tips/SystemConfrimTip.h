#pragma once
// The one-button notice in a small frame: a title, a message, and the frame's close
// button, which calls the close callback (when one was given) and closes the notice.
#include <functional>
#include <string>

#include "app/tips/TipBase.h"

class SystemConfrimTip : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/SystemConfrimTip.json";

    SystemConfrimTip(const std::string& title, const std::string& message, std::function<void()> onClose = {});
    const char* kind() const override { return "SystemConfrimTip"; }
};
