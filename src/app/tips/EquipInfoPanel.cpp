/*
 * Holds the building steps the information tips share, all static and without state: writing an
 * outlined label, stacking panels in a vertical scroll and dressing the two bottom buttons. stack
 * reads the panels' content sizes once, so a panel resized afterwards is not moved. Missing
 * labels, buttons and effects are passed over, but a panel given to stack must not be null.
 */
#include "app/tips/EquipInfoPanel.h"

#include <algorithm>

#include "app/utility/ArmatureHelpers.h"
#include "platform/anim/Armature.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

#include "platform/ui/Text.h"

void EquipInfoPanel::setText(const std::shared_ptr<platform::ui::Text>& label, const std::string& value) {
    if (!label) return;
    label->setString(value);
    label->enableOutline({0, 0, 0, 255}, 1);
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
    // The inner container is at least as high as the view, so a short list hangs from the top
    // edge: panels totalling 300 in a view of 490 give 490, and a first panel 120 high stands at y
    // 370.
    const float inner = std::max(total, height);
    scroll->setInnerContainerSize(platform::Size(width, inner));
    float y = inner;
    for (const auto& panel : panels) {
        const platform::Size size = panel->getContentSize();
        // y runs upwards, so the height is taken off before the panel is placed; the position is
        // meant for a panel's lower left corner.
        y -= size.height;
        panel->setPosition((width - size.width) / 2, y);
        scroll->getInnerContainer()->addChild(panel);
    }
    if (frame) {
        // `top` is the list's upper edge in the frame, hence top - height for its lower one.
        // Without a frame the caller has to place and attach the returned scroll.
        scroll->setPosition(platform::Vec2((frame->getContentSize().width - width) / 2, top - height));
        frame->addChild(scroll, 2);
    }
    scroll->jumpToTop();
    return scroll;
}

std::shared_ptr<platform::ui::Button> EquipInfoPanel::dressBottomButtons(const std::shared_ptr<platform::ui::Button>& replace,
                                                                         const std::shared_ptr<platform::ui::Button>& unEquip,
                                                                         const std::string& replaceCaption,
                                                                         const std::string& replaceText,
                                                                         const std::string& unEquipText) {
    constexpr const char* kReplaceEffect = "eft_ui_78";
    constexpr const char* kUnEquipEffect = "eft_ui_79";
    if (replace) {
        replace->setPressedActionEnabled(true);
        const platform::Size size = replace->getContentSize();
        if (auto effect = getAnim("scene", kReplaceEffect)) {
            effect->setPosition(size.width / 2, size.height / 2);
            replace->addChild(effect, 0);
        }
        auto caption = platform::Sprite::create(replaceCaption);
        // Half the height on both axes centres the image in the square at the button's left end:
        // (30, 30) on a button of 200 by 60. Its order 1 keeps it above the effect at 0.
        caption->setPosition(size.height / 2, size.height / 2);
        caption->setScale(0.6f);
        replace->addChild(caption, 1);
        replace->setTitleText(replaceText);
    }
    if (unEquip) {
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
