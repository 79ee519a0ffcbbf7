/*
 * Shows one treasure box as opened or closed and lets a closed one be claimed by a tap. setData
 * reads the group's state from the guild manager and either fills in the prize or installs the
 * touch listener. That listener scales the picture as feedback and passes a tap to onTap, which
 * checks the group, saves the choice and sends the request. The box does not redraw itself on the
 * reply; it dispatches an event for that.
 */
#include "app/common/c_GuildBox.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GAudioManager.h"
#include "managers/GuildManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {
const platform::Color4B kOutline(29, 15, 1, 255);
void setText(const std::shared_ptr<platform::ui::Text>& label, const std::string& text) {
    if (!label) return;
    label->setString(text);
    label->enableOutline(kOutline, 2);
}
}  // namespace

platform::ui::WidgetPtr c_GuildBox::make(int64_t mapID, int64_t group, int64_t slot) {
    auto widget = c_Base::createNode_ccs(NAME);
    if (auto* box = c_Base::viewOf<c_GuildBox>(widget.get())) box->setData(mapID, group, slot);
    return widget;
}

void c_GuildBox::setData(int64_t mapID, int64_t group, int64_t slot) {
    _mapID = mapID;
    _group = group;
    _slot = slot;
    // The first lookup is this slot's own entry, whose presence alone makes the box opened; the
    // second is the group's record, needed only for the item ID.
    const auto opened = g_guildManager ? g_guildManager->getBaoZangInfoByTypeAndSlot(group, slot) : std::nullopt;
    const auto info = g_guildManager ? g_guildManager->getBaoZangInfoByType(group) : std::nullopt;
    _opened = opened.has_value();
    auto image = c_Base::part<platform::ui::ImageView>("imgBox");
    if (image) image->loadTexture(_opened ? kOpened : kClosed);
    // The two sets of parts are shown in turn: prize parts when opened, the slot number when
    // closed.
    for (const char* name : {"lblNum", "lblName", "itemHolder"})
        if (auto node = part(name)) node->setVisible(_opened);
    if (auto number = part("lblSlot")) number->setVisible(!_opened);
    if (_opened) {
        setText(c_Base::part<platform::ui::Text>("lblNum"), JsonField::shownTextAt(*opened, "num"));
        setText(c_Base::part<platform::ui::Text>("lblName"), JsonField::textOr(*opened, "name", ""));
        const int64_t item = info ? JsonField::wholeOr(*info, "itemID", 0) : 0;
        if (auto holder = part("itemHolder"))
            if (auto icon = c_Base::createNode_ccs("c_Icon")) {
                if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                    view->setItemId(item, c_Icon::ShowNoName);
                    view->enableIconClick();  // the item's information
                }
                icon->setScale(90.f / 152.f);
                icon->setPosition(platform::Vec2(45, 45));
                holder->addChild(icon);
            }
        // An opened box leaves here, so no touch listener is installed for it.
        return;
    }
    setText(c_Base::part<platform::ui::Text>("lblSlot"), std::to_string(slot));
    if (!image) return;
    image->setTouchEnabled(true);
    // Touches are let through, so a drag that starts on a box can still reach what lies beneath.
    image->setSwallowTouches(false);
    image->addTouchEventListener(whileAlive([this](Widget* sender, Widget::TouchEventType type) {
        if (!sender) return;
        // Only vertical travel counts as a drag. From a start at y 300, a move to 309 keeps the
        // box enlarged while the finger is inside, and 310 shrinks it; moving back to 309 enlarges
        // it again.
        const bool dragged = std::fabs(sender->getTouchMovePosition().y - sender->getTouchBeganPosition().y) >= kDragLimit;
        switch (type) {
            case Widget::TouchEventType::BEGAN: sender->setScale(kGrow); return;
            case Widget::TouchEventType::MOVED:
                sender->setScale(sender->isTouchInside(sender->getTouchMovePosition()) && !dragged ? kGrow : 1.f);
                return;
            case Widget::TouchEventType::CANCELED: sender->setScale(1.f); return;
            case Widget::TouchEventType::ENDED: {
                sender->setScale(1.f);
                const platform::Vec2 end = sender->getTouchEndPosition();
                // The release is judged by its own end position, not by the last move, so a finger
                // that returned near its starting height still taps.
                if (std::fabs(end.y - sender->getTouchBeganPosition().y) >= kDragLimit) return;
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                onTap();
                return;
            }
        }
    }));
}

c_Icon* c_GuildBox::item() const {
    auto holder = part("itemHolder");
    if (!holder || holder->getChildren().empty()) return nullptr;
    return c_Base::viewOf<c_Icon>(holder->getChildren().front().get());
}

void c_GuildBox::onTap() {
    // The state is checked again here because onTap is public and can be called without the touch
    // listener.
    if (_opened || !g_guildManager) return;
    // This check comes first, so a group that already gave a box gets that message even if
    // isBaoZangCanGet would refuse it too.
    if (g_guildManager->getBaoZangStatusByType(_group)) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextOpenedOne));
        return;
    }
    if (!g_guildManager->isBaoZangCanGet(_mapID, _group)) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextStanding));
        return;
    }
    g_guildManager->saveGuildBox(_mapID, _group, _slot);
    if (!g_svrManager) return;
    // The reply handler runs for a refused box too: the screen reloads either way. The
    // event goes out whether this box is still shown or not.
    const int64_t group = _group;
    g_svrManager->s_httpRequest("GuildCopyGetAwardBox", [group](const Json&, const std::string&) {
        if (g_gameContext)
            g_gameContext->dispatchEvt(Json{{"name", GUILD_MSG::ALLIANCEDB_GETBAOZANG}, {"param", {{"utype", group}}}});
    }, Json{{"mapID", _mapID}, {"sceneID", _group}, {"slot", _slot}});
}
