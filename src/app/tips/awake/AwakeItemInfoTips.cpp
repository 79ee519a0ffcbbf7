/*
 * Fills one layout from an item and its config row, then lets the style decide which of four
 * buttons can be seen. The buttons found are all wired whatever the style, so visibility alone
 * decides what the player can reach. The handlers that lead on copy what they need out of the
 * dialog, hide it, and then open the next panel or call the equip handler. The opener translates
 * the tip's style argument and reply into the constructor's arguments.
 */
#include "app/tips/awake/AwakeItemInfoTips.h"

#include <nlohmann/json.hpp>

#include "app/common/c_AwakeMark.h"
#include "app/common/c_Border/Small.h"
#include "app/common/c_Icon.h"
#include "app/layer/l_ObtainWay.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/AwakeItem.h"
#include "managers/AwakeItemManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
constexpr int kFrameTitleText = 105003;
// The line over the item (101260 already names the culture's failed try).
constexpr int kTitleText = 199533;
constexpr int kCountText = 105013;
constexpr int kOKText = 101192;
constexpr int kGetText = 101261;
constexpr int kComposeText = 101128;
constexpr int kEquipText = 101262;


}  // namespace

// A style other than Equip or OK is stored as Default, so 0 or 7 acts like 1. The button choice
// further down relies on this: exactly one of its three style comparisons holds.
AwakeItemInfoTips::AwakeItemInfoTips(std::shared_ptr<AwakeItem> item, int style, EquipHandler onEquip)
    : _item(std::move(item)), _style(style == Equip || style == OK ? style : Default), _onEquip(std::move(onEquip)) {
    auto root = loadContent(kLayout);
    if (!root || !_item) return;
    const Json* row = _item->getBase();
    if (auto frameNode = part("frame")) {
        c_Base::createNodeFromNode_ccs(frameNode, "c_Border.Small");
        if (auto* frame = c_Base::viewOf<c_Border::Small>(frameNode.get())) {
            frame->setTitle(texts::get(kFrameTitleText));
            frame->setCloseListener([this] { hide(); });
        }
    }
    // The dialog's own line, not the frame's title label of the same name.
    if (auto l = std::dynamic_pointer_cast<platform::ui::Text>(root->getChildByName("lblTitle")))
        l->setString(texts::get(kTitleText));
    if (auto node = part("ProjectNode")) {
        c_Base::createNodeFromNode_ccs(node, "c_Icon");
        if (auto* icon = c_Base::viewOf<c_Icon>(node.get())) icon->setItem(_item, c_Icon::ShowOnlyNameRight);
    }
    if (auto l = part<platform::ui::Text>("lblNum")) l->setString(texts::caption(kCountText) + std::to_string(_item->getCount()));
    if (auto l = part<platform::ui::Text>("lblDesc")) {
        l->setTextAreaSize(platform::Size(440, 50));
        // Without a config row the text is set to empty, which also clears whatever the layout
        // file put there.
        l->setString(row ? JsonField::textOr(*row, "instruction", "") : "");
    }
    // The row's fields are numbered like the labels, effectType1 with effectValue1 and so on. A
    // line stays empty unless the row, the type and the type's name are all found, and it is still
    // written, so no layout text is left behind. A type named "Attack" with value 120 reads
    // "Attack +120"; a missing value reads "+0".
    for (int i = 1; i <= 3; ++i) {
        auto l = part<platform::ui::Text>("lblAttr" + std::to_string(i));
        if (!l) continue;
        std::string line;
        const std::string n = std::to_string(i);
        auto type = row ? JsonField::wholeAt(*row, "effectType" + n) : std::nullopt;
        auto name = type && g_clientDB ? g_clientDB->getEffectTypeStr(*type) : std::nullopt;
        if (name) line = *name + " +" + std::to_string(JsonField::wholeOr(*row, "effectValue" + n, 0));
        l->setString(line);
    }
    if (auto node = part("mark")) {
        c_Base::createNodeFromNode_ccs(node, "c_AwakeMark");
        if (auto* mark = c_Base::viewOf<c_AwakeMark>(node.get())) mark->updateView(_item->getID());
    }

    auto ok = part<platform::ui::Button>("btnOK");
    auto get = part<platform::ui::Button>("btnGet");
    auto compose = part<platform::ui::Button>("btnCompose");
    auto equip = part<platform::ui::Button>("btnEquip");
    if (ok) {
        ok->setTitleText(texts::get(kOKText));
        ok->addClickEventListener([this](platform::ui::Widget*) { hide(); });
    }
    if (get) {
        get->setTitleText(texts::get(kGetText));
        get->addClickEventListener([this](platform::ui::Widget*) {
            // The id is read before hide, so the rest of the handler needs no member of the
            // dialog.
            const int64_t id = _item->getID();
            hide();
            if (!g_sceneManager || !g_tipManager) return;
            auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer());
            if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(id);
        });
    }
    if (compose) {
        compose->setTitleText(texts::get(kComposeText));
        compose->addClickEventListener([this](platform::ui::Widget*) {
            // This copy of the shared pointer keeps the item alive through hide, whatever happens
            // to the dialog's own reference.
            auto item = _item;
            hide();
            if (g_tipManager) g_tipManager->showAwakeItemCompose(item);
        });
    }
    if (equip) {
        equip->setTitleText(texts::get(kEquipText));
        equip->addClickEventListener([this](platform::ui::Widget*) {
            auto item = _item;
            // The handler is copied for the same reason as the item: calling it through the member
            // after hide would depend on the dialog still existing.
            auto handler = _onEquip;
            hide();
            if (handler) handler(item);
        });
    }
    // From here to the end of the constructor this lambda hides the inherited show, which takes a
    // part's name; this one takes the button itself and accepts null.
    auto show = [](const std::shared_ptr<platform::ui::Button>& b, bool visible) {
        if (b) b->setVisible(visible);
    };
    show(ok, _style == OK);
    show(equip, _style == Equip);
    show(get, _style == Default);
    show(compose, _style == Default && _item->isComposeAvaliable());
    // The OK button is hidden in the default style, so its place is free for the get button when
    // there is no compose button beside it. Only x changes; the get button keeps its own height.
    if (_style == Default && !_item->isComposeAvaliable() && get && ok) get->setPositionX(ok->getPositionX());
    if (_style == Equip && equip) {
        // The effect becomes a sibling of the button, so the button's position can be used as it
        // is, and one step higher in z-order draws it on top.
        if (auto effect = getAnim("scene", kEquipHighlight)) {
            effect->setPosition(equip->getPosition());
            equip->getParent()->addChild(effect, equip->getLocalZOrder() + 1);
        }
    }
}

void AwakeItemInfoTips::installOpener() {
    TipManager::setOpener("AwakeItemInfoTips", [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto item = std::dynamic_pointer_cast<AwakeItem>(args.record);
        if (!item) return nullptr;
        // A style argument that is absent or not a whole number becomes Default; the constructor
        // then sorts out numbers that name no style.
        const int style = static_cast<int>(JsonField::whole(args.arg("style")).value_or(Default));
        auto reply = args.reply;
        // The item is not passed back: the reply gets an empty Json value, which only tells the
        // caller that the equip button was pressed.
        return std::make_shared<AwakeItemInfoTips>(item, style, [reply](const std::shared_ptr<AwakeItem>&) {
            if (reply) reply(Json());
        });
    });
}
