#include "app/tips/EquipInfoPanel.h"

#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

platform::NodePtr EquipInfoPanel::load(platform::Node& panel, const char* layout) {
    auto root = platform::ui::LayoutReader::load(layout);
    if (!root) return nullptr;
    root->setAnchorPoint(platform::Vec2(0, 0));
    panel.setContentSize(root->getContentSize());
    panel.addChild(root);
    return root;
}

void EquipInfoPanel::setText(const platform::NodePtr& root, const std::string& name, const std::string& value) {
    if (auto label = root ? std::dynamic_pointer_cast<platform::ui::Text>(root->findByName(name)) : nullptr) {
        label->setString(value);
        label->enableOutline({0, 0, 0, 255}, 1);
    }
}
