#pragma once
// "c_SelectBox": a labelled tick box, used as a tab of tabbed panels. The owner listens on
// its background "imgBoxBg"; the box only shows the state it is given.
#include <optional>
#include <string>

#include "app/common/c_Base.h"

class c_SelectBox : public c_Base {
public:
    static constexpr platform::Color3B kSelectedColour{255, 150, 0};
    static constexpr platform::Color3B kNormalColour{240, 221, 188};

    void init() override;
    // Shows the name when given and the tick of `selected`; the label's colour stays.
    void setBoxInfo(const std::optional<std::string>& name, bool selected = false);
    // The tick and the label's colour follow the flag.
    void setSelected(bool flag);
    bool isSelected() const { return _isSelected; }

private:
    bool _isSelected = false;
};
