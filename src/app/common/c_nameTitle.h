#pragma once
// "c_nameTitle", the name banner of the summoning results: the pet's type icon, its name
// in the colour of its quality, an optional "+grade", over the banner's background.
#include <optional>
#include <string>

#include "app/common/c_Base.h"

class c_nameTitle : public c_Base {
public:
    static constexpr const char* NAME = "c_nameTitle";

    // The background is always shown: every caller asks for it.
    void setTitle(const std::string& name, std::optional<int> quality, std::optional<int> grade,
                  bool withBackground, const std::string& typeNo);
    // The name, the grade, "Panel_titleName" and the type icon; the background stays.
    void showMsgNode();
    void hideMsgNode();

private:
    void showMsg(bool visible);
};
