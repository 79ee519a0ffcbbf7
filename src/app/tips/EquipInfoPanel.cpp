#include "app/tips/EquipInfoPanel.h"

#include <algorithm>

#include "app/utility/ArmatureHelpers.h"
#include "platform/anim/Armature.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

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

std::shared_ptr<platform::ui::ScrollView> EquipInfoPanel::stack(const std::vector<std::shared_ptr<platform::Node>>& panels,
                                                                float width, float height, const platform::NodePtr& frame,
                                                                float top) {
    float total = 0;
    for (const auto& panel : panels) total += panel->getContentSize().height;
    auto scroll = platform::ui::ScrollView::create();
    scroll->setName("listView");
    scroll->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    scroll->setContentSize(platform::Size(width, height));
    const float inner = std::max(total, height);
    scroll->setInnerContainerSize(platform::Size(width, inner));
    float y = inner;
    for (const auto& panel : panels) {
        const platform::Size size = panel->getContentSize();
        y -= size.height;
        panel->setPosition((width - size.width) / 2, y);
        scroll->getInnerContainer()->addChild(panel);
    }
    if (frame) {
        scroll->setPosition(platform::Vec2((frame->getContentSize().width - width) / 2, top - height));
        frame->addChild(scroll, 2);
    }
    scroll->jumpToTop();
    return scroll;
}

std::shared_ptr<platform::ui::Button> EquipInfoPanel::dressBottomButtons(const platform::NodePtr& root,
                                                                         const std::string& replaceCaption,
                                                                         const std::string& replaceText,
                                                                         const std::string& unEquipText) {
    constexpr const char* kReplaceEffect = "eft_ui_78";
    constexpr const char* kUnEquipEffect = "eft_ui_79";
    if (!root) return nullptr;
    auto replace = std::dynamic_pointer_cast<platform::ui::Button>(root->findByName("Button_replace"));
    if (replace) {
        replace->setPressedActionEnabled(true);
        const platform::Size size = replace->getContentSize();
        if (auto effect = getAnim("scene", kReplaceEffect)) {
            effect->setPosition(size.width / 2, size.height / 2);
            replace->addChild(effect, 0);
        }
        auto caption = platform::Sprite::create(replaceCaption);
        caption->setPosition(size.height / 2, size.height / 2);
        caption->setScale(0.6f);
        replace->addChild(caption, 1);
        replace->setTitleText(replaceText);
    }
    if (auto unEquip = std::dynamic_pointer_cast<platform::ui::Button>(root->findByName("Button_unEquip"))) {
        unEquip->setPressedActionEnabled(true);
        unEquip->setTitleText(unEquipText);
        if (auto effect = getAnim("scene", kUnEquipEffect)) {
            const platform::Size size = unEquip->getContentSize();
            effect->setPosition(size.width / 2, size.height / 2);
            unEquip->addChild(effect, 0);
        }
    }
    return replace;
}
