/*
 * Builds a small player badge from a head code, a name and a rank, and can turn its head into a
 * button. Creation puts the badge where a placeholder stood and then fills it through setData,
 * which can be called again for another player. The head frame found in init is shared by setData,
 * which puts the pet icon into it, and by setIconListener, which takes touches on it. Without a
 * loaded layout no player data is shown.
 */
#include "app/views/ArenaIcon.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/ClientDB.h"
#include "managers/GAudioManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

// Characters 4 to 8 of a head code, when they are all digits.
std::optional<int64_t> petInCode(const std::string& code) {
    // The length test keeps substr within the text. For "pet10013" the piece from index 3 is
    // "10013", giving 10013; the first three characters are not compared, and any after the eighth
    // are ignored.
    if (code.size() < 8) return std::nullopt;
    const std::string digits = code.substr(3, 5);
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    return JsonField::wholeFromText(digits);
}

}  // namespace

std::shared_ptr<ArenaIcon> ArenaIcon::create(const std::shared_ptr<platform::Node>& placeholder,
                                             const ArenaPlayer* player) {
    auto icon = platform::ui::create<ArenaIcon>();
    // The badge takes over position, name and draw order, so a lookup by name in the parent finds
    // it afterwards. A placeholder without a parent lends only its position and name.
    if (placeholder) {
        icon->setPosition(placeholder->getPosition());
        icon->setName(placeholder->getName());
        if (auto* parent = placeholder->getParent()) {
            parent->addChild(icon, placeholder->getLocalZOrder());
            placeholder->removeFromParent();
        }
    }
    icon->setData(player);
    return icon;
}

ArenaIcon::ArenaIcon() { setName("ArenaIcon"); }
ArenaIcon::~ArenaIcon() = default;

void ArenaIcon::init() {
    if (!hasLayout()) return;
    _head = part("headFrame");
}

std::optional<int64_t> ArenaIcon::headPetID(const std::string& headCode) {
    // The fallback goes through petInCode too, so the result is empty when face row 1 has no
    // usable code or no helper exists.
    if (auto pet = petInCode(headCode)) return pet;
    platform::Log::info("arena: head code \"{}\" names no pet, face 1 shown", headCode);
    const auto first = g_uiHelper ? g_uiHelper->getFaceResByID(Json(1)) : std::string();
    return petInCode(first);
}

void ArenaIcon::setData(const ArenaPlayer* player, int style) {
    if (!player || !hasLayout()) return;
    _pet = headPetID(player->face);
    if (_head) {
        // Removing the earlier icon first keeps a second call from stacking two heads.
        _head->removeChildByName("headIcon");
        if (_pet)
            if (auto icon = c_Base::createNode_ccs("c_Icon")) {
                icon->setName("headIcon");
                icon->setScale(kHeadSize / 152.f);
                icon->setPosition(platform::Vec2(_head->getContentSize().width / 2, _head->getContentSize().height / 2));
                if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) view->setItemId(*_pet, c_Icon::ShowNoName);
                _head->addChild(icon);
            }
    }
    auto name = part<platform::ui::Text>("lblName");
    auto flag = part("imgRankFlag");
    auto rank = part<platform::ui::Text>("lblRank");
    if (style == ShowOnlyIcon) {
        if (name) name->setVisible(false);
        if (flag) flag->setVisible(false);
        return;
    }
    if (name) {
        name->setVisible(true);
        name->setString(player->name);
    }
    if (flag) flag->setVisible(true);
    if (rank) {
        rank->setString(std::to_string(player->rank));
        // Rank 1 asks for quality 2, rank 3 for quality 4.
        if (player->rank >= 1 && player->rank <= 3)
            rank->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(player->rank + 1)));
    }
}

void ArenaIcon::setIconListener(std::function<void()> fn) {
    _listener = std::move(fn);
    auto head = std::dynamic_pointer_cast<Widget>(_head);
    if (!head) return;
    head->setTouchEnabled(true);
    // Touches pass on to what lies beneath, so a list holding the badge can still be dragged from
    // the head.
    head->setSwallowTouches(false);
    head->addTouchEventListener(whileAliveForLife([this](Widget* sender, Widget::TouchEventType type) {
        switch (type) {
            case Widget::TouchEventType::BEGAN: sender->setScale(1.1f); break;
            case Widget::TouchEventType::MOVED:
                sender->setScale(sender->isTouchInside(sender->getTouchMovePosition()) ? 1.1f : 1.f);
                break;
            case Widget::TouchEventType::CANCELED: sender->setScale(1.f); break;
            case Widget::TouchEventType::ENDED: {
                sender->setScale(1.f);
                // A lift that travelled 10 points or more vertically counts as a drag: from y 200
                // to 206 clicks, to 212 does not.
                if (std::abs(sender->getTouchEndPosition().y - sender->getTouchBeganPosition().y) >= kTapTravel) break;
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                if (_listener) _listener();
                break;
            }
        }
    }));
}
