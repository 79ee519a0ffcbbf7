/*
 * Fills a sell list cell for a piece of gear or a pet and keeps its selected state. init has to
 * run first, as it loads the layout that the other methods write to. fillGear and fillPetHead
 * share fillHead for the icon, its background and the name; the gear form then adds level, refine
 * badge and price. A touch on the icon button reaches btnIconClick only if the finger stayed close
 * to where it began, which separates taps from drags.
 */
#include "app/components/BaseSellCell.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/GAudioManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

void BaseSellCell::init() {
    if (!loadLayout(kCellLayout)) return;
    root()->setAnchorPoint(platform::Vec2(0, 0));
    root()->setPosition(0, 0);
    for (const char* name : {"lblName", "lblGradeLv", "lblLv", "lblGrade", "lblExp_0", "lblExp"})
        if (auto label = part<platform::ui::Text>(name)) label->enableOutline({0, 0, 0, 255}, 1);
    if (auto label = part<platform::ui::Text>("lblExp_0"))
        label->setString(texts::get(120016));
    // Hidden until needed: updSelect shows "Image_50" and fillGear "Image_18".
    for (const char* hidden : {"imgType", "Image_50", "Image_18", "starPanel"})
        show(hidden, false);
    if (auto type = part("imgType")) type->setLocalZOrder(10);
    auto button = part<platform::ui::Widget>("Button_iconBg");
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
                // Either axis alone is enough. The flag stays set until the touch ends, so a
                // finger that wanders off and comes back still counts as a drag.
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

// With a flag the state is set silently; without one it toggles and the click sound plays. The
// result pairs the cell's list index with the new state.
std::pair<int, bool> BaseSellCell::updSelect(std::optional<bool> flag) {
    if (flag) {
        _isSelected = *flag;
    } else {
        if (g_audioManager) g_audioManager->dispatchClickSoundEvent(nullptr);
        auto mark = part("Image_50");
        // The toggle goes by the mark on screen, not by _isSelected; without a mark in the layout
        // it gives selected.
        _isSelected = !(mark && mark->isVisible());
    }
    show("Image_50", _isSelected);
    return {_index, _isSelected};
}

void BaseSellCell::fillGear(const platform::Json& row, int64_t enhance, int64_t refine, const std::string& refineLine,
                            int64_t price) {
    using platform::JsonField;
    // A row without `quality` is treated as quality 6.
    auto name = fillHead(row, "code", JsonField::wholeOr(row, "quality", 6));
    if (auto lv = part<platform::ui::Text>("lblLv"))
        lv->setString(enhance == 0 ? "" : texts::caption(kTextLevel) + std::to_string(enhance));
    for (const char* empty : {"lblGradeLv", "lblGrade"})
        if (auto label = part<platform::ui::Text>(empty)) label->setString("");
    if (auto badge = part("Image_18")) {
        // The refine badge stands after the name, however long the name is.
        if (name) {
            // Counts only the width right of the anchor. A name at x 100, 120 wide with anchor 0,
            // ends at 220, so a badge 40 wide goes to 220 + 12 + 20 = 252, unless it already
            // stands further right.
            const float nameEnd = name->getPositionX() + name->getContentSize().width * (1 - name->getAnchorPoint().x);
            badge->setPositionX(std::max(badge->getPositionX(), nameEnd + 12 + badge->getContentSize().width / 2));
        }
        badge->setVisible(refine != 0);
        if (auto label = platform::ui::findPart<platform::ui::Text>(badge, "Label_19_2", kind()))
            label->setString(refineLine);
    }
    setText("lblExp", std::to_string(price));
}

std::shared_ptr<platform::ui::Text> BaseSellCell::fillHead(const platform::Json& row, const char* codeField, int64_t quality) {
    using platform::JsonField;
    // A code without an icon leaves the picture as it was.
    if (auto icon = part<platform::ui::ImageView>("icon"))
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(row, codeField, ""), 2)) icon->loadTexture(*res);
    if (auto bg = part<platform::ui::ImageView>("iconBg")) bg->loadTexture(UIHelper::getIconBgResByQuality(quality));
    auto name = part<platform::ui::Text>("lblName");
    if (name) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    }
    return name;
}

std::shared_ptr<platform::ui::Text> BaseSellCell::fillPetHead(const Pet& pet) {
    // A pet without a base row is given an empty object, so its name is blank while its own
    // quality still picks the background and the colour.
    return fillHead(pet.getBase() ? *pet.getBase() : platform::Json::object(), "code1", pet.getQuality());
}
