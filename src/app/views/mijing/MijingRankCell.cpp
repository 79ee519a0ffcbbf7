/*
 * Fills one row of the rank list from its entry and makes the head tappable. The constructor
 * passes the entry to the base cell, and init later reads it back to set texts, background and
 * head icon. The touch listener separates taps from drags and hands real taps to onHeadTap, which
 * treats the player's own row differently.
 */
#include "app/views/mijing/MijingRankCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "app/views/OpponentCard.h"
#include "app/views/mijing/MiJingTip.h"
#include "config/Texts.h"
#include "managers/GAudioManager.h"
#include "managers/LeagueManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

MijingRankCell::MijingRankCell(const Json& entry) : ScoreBoardCell(entry) {
    setName("MijingRankCell");
}

void MijingRankCell::init() {
    if (!hasLayout()) return;
    const Json& entry = *_entry;
    showEntry(JsonField::wholeOr(entry, "rank", 0));
    if (_own)
        if (auto bg = part<platform::ui::ImageView>("imgBg")) bg->loadTexture(kOwnBackground);
    setText("lblServer", LeagueManager::getServerNameById(entry.value("server", Json())));
    setText("lblScore", texts::get(kTextScore) + " " + lazy::intToString(JsonField::numberOr(entry, "score", 0)));

    auto head = part("headPanel");
    // The face goes through the same fallback as in the node dialog, so an unreadable one still
    // gets the first face's pet.
    if (auto pet = MiJingTip::headPetID(entry.value("face", Json())); pet && head) {
        auto icon = c_Base::createNode_ccs("c_Icon");
        if (icon) {
            icon->setScale(90.f / 152.f);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) view->setItemId(*pet, c_Icon::ShowNoName);
            head->addChild(icon);
        }
    }
    if (auto widget = std::dynamic_pointer_cast<Widget>(head)) {
        widget->setTouchEnabled(true);
        // Touches are passed on as well, so a drag that begins on a head can still scroll what
        // lies beneath.
        widget->setSwallowTouches(false);
        widget->addTouchEventListener(whileAlive([this](Widget* sender, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::BEGAN) sender->setScale(1.1f);
            // Both ways a touch can finish, cancelled or ended, restore the scale, so the head
            // does not stay enlarged.
            if (type == Widget::TouchEventType::CANCELED) sender->setScale(1.f);
            if (type != Widget::TouchEventType::ENDED) return;
            sender->setScale(1.f);
            // A vertical move of 10 or more counts as scrolling: from y 200 to 212 nothing opens,
            // to 206 it is a tap. Sideways movement is not looked at.
            if (std::abs(sender->getTouchEndPosition().y - sender->getTouchBeganPosition().y) >= 10) return;
            if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
            onHeadTap();
        }));
    }
}

void MijingRankCell::onHeadTap() {
    if (_own) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextSelf));
        return;
    }
    // An entry without "ID" passes JSON null.
    OpponentCard::ask(_entry->value("ID", Json()));
}
