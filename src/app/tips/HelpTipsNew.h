#pragma once
// "HelpTipsNew": a help text in a big frame, closed by the frame's button. It bears the
// plain help dialog's class name, so the tip guard treats the two as one.
#include <string>

#include "app/tips/TipBase.h"

class HelpTipsNew : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/HelpTipsNew.json";
    HelpTipsNew(const std::string& title, const std::string& content);
    const char* kind() const override { return "HelpTips"; }
};
