#include "app/common/c_SelectBox.h"

#include "platform/ui/Text.h"

namespace {
std::shared_ptr<platform::ui::Text> asText(const platform::NodePtr& node) {
    return std::dynamic_pointer_cast<platform::ui::Text>(node);
}
}  // namespace

void c_SelectBox::init() {
    if (auto label = asText(getUI("lblName"))) label->enableOutline({0, 0, 0, 255}, 1);
    setBoxInfo(std::nullopt, false);
}

void c_SelectBox::setBoxInfo(const std::optional<std::string>& name, bool selected) {
    if (name)
        if (auto label = asText(getUI("lblName"))) label->setString(*name);
    _isSelected = selected;
    if (auto tick = getUI("imgBoxSel")) tick->setVisible(_isSelected);
}

void c_SelectBox::setSelected(bool flag) {
    _isSelected = flag;
    if (auto tick = getUI("imgBoxSel")) tick->setVisible(_isSelected);
    if (auto label = asText(getUI("lblName"))) label->setTextColor(platform::Color4B(flag ? kSelectedColour : kNormalColour, 255));
}
