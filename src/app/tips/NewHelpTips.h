#pragma once
// "NewHelpTips": help in sections, each a head with its title and a text, in a scrolling
// list inside a big frame. Titles and contents pair by position.
#include <string>
#include <vector>

#include "app/tips/TipBase.h"

class NewHelpTips : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/NewHelpTips.json";
    static constexpr const char* kHeadImage = "ui/public/public_028.png";
    NewHelpTips(const std::vector<std::string>& titles, const std::vector<std::string>& contents);
    const char* kind() const override { return "NewHelpTips"; }
};
