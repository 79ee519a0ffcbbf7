#include "app/components/BaseSellCell.h"

#include <cmath>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/GAudioManager.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

std::shared_ptr<platform::Node> BaseSellCell::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void BaseSellCell::init() {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    _root->setAnchorPoint(platform::Vec2(0, 0));
    _root->setPosition(0, 0);
    addChild(_root);
    setContentSize(_root->getContentSize());
    for (const char* name : {"lblName", "lblGradeLv", "lblLv", "lblGrade", "lblExp_0", "lblExp"})
        if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part(name))) label->enableOutline({0, 0, 0, 255}, 1);
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part("lblExp_0")))
        label->setString(texts::get(120016));
    for (const char* hidden : {"imgType", "Image_50", "Image_18", "starPanel"})
        if (auto node = part(hidden)) node->setVisible(false);
    if (auto type = part("imgType")) type->setLocalZOrder(10);
    auto button = std::dynamic_pointer_cast<platform::ui::Widget>(part("Button_iconBg"));
    if (!button) return;
    button->setSwallowTouches(false);
    // The button belongs to the cell, so its callback goes with it.
    button->addTouchEventListener([this](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
        using Type = platform::ui::Widget::TouchEventType;
        switch (type) {
            case Type::BEGAN:
                _btnIconPressed = true;
                _isMoving = false;
                _start = sender->getTouchBeganPosition();
                break;
            case Type::MOVED: {
                const platform::Vec2 at = sender->getTouchMovePosition();
                if (std::fabs(at.x - _start.x) > kMoveLimit || std::fabs(at.y - _start.y) > kMoveLimit) _isMoving = true;
                break;
            }
            case Type::ENDED:
                if (!_isMoving) btnIconClick();
                _isMoving = false;
                break;
            case Type::CANCELED:
                _isMoving = false;
                break;
        }
    });
}

std::pair<int, bool> BaseSellCell::updSelect(std::optional<bool> flag) {
    if (flag) {
        _isSelected = *flag;
    } else {
        if (g_audioManager) g_audioManager->dispatchClickSoundEvent(nullptr);
        auto mark = part("Image_50");
        _isSelected = !(mark && mark->isVisible());
    }
    if (auto mark = part("Image_50")) mark->setVisible(_isSelected);
    return {_index, _isSelected};
}
