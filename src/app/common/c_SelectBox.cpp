/*
 * Keeps the selected flag and the tick in step; only setSelected also recolours the label.
 */
#include "app/common/c_SelectBox.h"

#include "platform/ui/Text.h"

void c_SelectBox::init() {
    if (auto label = part<platform::ui::Text>("lblName")) label->enableOutline({0, 0, 0, 255}, 1);
    // No name is passed, so the label keeps its text while the tick is cleared.
    setBoxInfo(std::nullopt, false);
}

void c_SelectBox::setBoxInfo(const std::optional<std::string>& name, bool selected) {
    if (name)
        if (auto label = part<platform::ui::Text>("lblName")) label->setString(*name);
    _isSelected = selected;
    if (auto tick = getUI("imgBoxSel")) tick->setVisible(_isSelected);
}

void c_SelectBox::setSelected(bool flag) {
    // The flag is stored even if the tick is absent.
    _isSelected = flag;
    if (auto tick = getUI("imgBoxSel")) tick->setVisible(_isSelected);
    if (auto label = part<platform::ui::Text>("lblName")) label->setTextColor(platform::Color4B(flag ? kSelectedColour : kNormalColour, 255));
}
