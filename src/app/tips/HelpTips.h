#pragma once
// "HelpTips": a help text under a title, with a blinking continue mark; a tap anywhere
// closes it.
#include <string>

#include "app/tips/TipBase.h"

class HelpTips : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/HelpTips.json";
    static constexpr float kContentWidth = 460;
    HelpTips(const std::string& title, const std::string& content);
    const char* kind() const override { return "HelpTips"; }
    bool onTouch_(TouchType type) override;
};
