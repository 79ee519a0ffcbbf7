/*
 * Draws one equipment or relic slot, either from a record's base row or as an empty place, and
 * passes taps on its plate to a handler. setData may be called again on the same view: both
 * branches set the visibility of icon, name, flag and add sign, and the star sprites are reused.
 */
#include "app/common/c_TeamIcon.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/GlobalConstants.h"
#include "data/BaseData.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "managers/GAudioManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Indexed by slot minus 1. The picture numbers do not follow the slot order, slot 2 using
// public_512, so keep the sequence as it is.
constexpr const char* kEmptySlot[] = {"ui/public/public_508.png", "ui/public/public_512.png",
                                      "ui/public/public_509.png", "ui/public/public_510.png",
                                      "ui/public/public_511.png", "ui/public/public_513.png"};

}  // namespace

void c_TeamIcon::init() {
    for (const char* name : {"lblName", "lblLevel"})
        if (auto label = part<platform::ui::Text>(name)) label->enableOutline({0, 0, 0, 255}, 2);
}

// A record without a base row is drawn like no record at all.
void c_TeamIcon::setData(const std::shared_ptr<BaseData>& record, int slot, bool isSelf) {
    _data = record;
    _isSelf = isSelf;
    const Json* base = record ? record->getBase() : nullptr;
    auto bg = part<platform::ui::ImageView>("iconBg");
    auto icon = part<platform::ui::ImageView>("icon");
    auto frame = part<platform::ui::ImageView>("iconFrame");
    auto name = part<platform::ui::Text>("lblName");
    auto flag = part<platform::ui::ImageView>("imgFlag");
    auto add = getUI("imgAdd");
    // Stays 0 for an empty slot and for a relic, which makes the loop at the end hide the stars
    // left from an earlier piece.
    int64_t stars = 0;
    if (base) {
        const auto quality = UIHelper::Quality::fromJson(base->value("quality", Json()));
        const int64_t q = JsonField::wholeOr(base, "quality", 0);
        if (bg) bg->loadTexture(UIHelper::getIconBottomRes(quality));
        if (icon) {
            icon->setVisible(true);
            icon->loadTexture(UIHelper::getIconResByCode(JsonField::textOr(*base, "code", ""), 2).value_or(""));
        }
        if (frame) frame->loadTexture(UIHelper::getIconBgResByQuality(quality));
        if (name) {
            name->setVisible(true);
            name->setString(JsonField::textOr(*base, "name", ""));
            name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality), 255));
        }
        int64_t enhance = 0;
        if (auto equip = std::dynamic_pointer_cast<Equip>(record)) {
            enhance = equip->getEnhance();
            stars = equip->getStarLevel();
        } else if (auto holy = std::dynamic_pointer_cast<Holy>(record)) {
            enhance = holy->getEnhance();
        }
        if (auto level = part<platform::ui::Text>("lblLevel")) level->setString(std::to_string(enhance));
        if (add) add->setVisible(false);
        if (flag) {
            flag->setVisible(true);
            // The picture number falls as quality rises: quality 1 takes public_518 and quality 5
            // takes public_514. Quality 0, also used when the row has none, has a picture of its
            // own outside that sequence.
            flag->loadTexture(q == 0 ? "ui/public/public_719.png" : "ui/public/public_" + std::to_string(519 - q) + ".png");
        }
        // Stars stay only if the type found from the row's ID is equipment, whatever class the
        // record has.
        if (UIHelper::getClientTypeByTypeID(JsonField::wholeOr(base, "ID", 0)) != T_EQUIP) stars = 0;
    } else {
        if (icon) icon->setVisible(false);
        // An empty slot borrows the frame of quality 5.
        if (frame) frame->loadTexture(UIHelper::getIconBgResByQuality(UIHelper::Quality::fromJson(Json(5))));
        if (name) name->setVisible(false);
        if (flag) flag->setVisible(false);
        if (add) {
            add->setVisible(isSelf);
            if (isSelf) lazy::fadeEver(add);
        }
        // The range check guards the table; any other slot number leaves the plate's picture
        // unchanged.
        if (bg && slot >= 1 && slot <= 6) bg->loadTexture(kEmptySlot[slot - 1]);
    }
    // Stars are made once and kept; those beyond the level hide.
    auto root = node();
    for (int i = 0; i < kStars; ++i) {
        if (i < stars && !_stars[i] && root) {
            auto star = platform::Sprite::create(kStarImage);
            star->setScale(kStarScale);
            root->addChild(star, 11);
            _stars[i] = star;
        }
        if (!_stars[i]) continue;
        // The offset moves left by half a spacing per star, so the row stays centred on x = 1.
        // Three stars stand at -19, 1 and 21, a single one at 1. Kept stars are therefore placed
        // anew whenever the count changes.
        _stars[i]->setPosition(11 - 10 * static_cast<float>(stars) + kStarSpacing * static_cast<float>(i), kStarY);
        _stars[i]->setVisible(i < stars);
    }
}

// An empty handler returns early and leaves the earlier handler and the plate's touch settings in
// place.
void c_TeamIcon::setIconClickEvent(std::function<void()> handler) {
    if (!handler) return;
    _onIconClick = std::move(handler);
    auto bg = part<platform::ui::Widget>("iconBg");
    if (!bg) return;
    bg->setTouchEnabled(true);
    bg->setSwallowTouches(true);
    bg->addTouchEventListener(whileAlive([this](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
        using Type = platform::ui::Widget::TouchEventType;
        if (type == Type::BEGAN) sender->setScale(1.1f);
        // Unlike a one-way release, the plate grows again when the finger returns to it.
        if (type == Type::MOVED) sender->setScale(sender->hitTest(sender->getTouchMovePosition()) ? 1.1f : 1.0f);
        if (type == Type::CANCELED) sender->setScale(1);
        if (type == Type::ENDED) {
            // The scale goes back before the handler runs, and a touch ended over the plate counts
            // as a click.
            sender->setScale(1);
            if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
            onIconClick();
        }
    }));
}

void c_TeamIcon::onIconClick() {
    // Runs a copy, so the handler can set another one without destroying the function being
    // executed.
    if (auto handler = _onIconClick) handler();
}
