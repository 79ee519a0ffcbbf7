/*
 * Shows the one treasure of an expedition run and carries its purchase from tap to reply. The
 * constructor loads the layout, wires the buttons and lets fill copy the offered row into _row,
 * which the labels and the later purchase both read. A tap on buy runs onBuy, whose confirmation
 * answers into onAnswer; that closes the dialog, compares the price with the player's diamonds and
 * sends the request. The reply goes to the callback given at construction, which by then lives in
 * the request's handler and not in the dialog.
 */
#include "app/views/expedition/ExpeditionBuyEquip.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/components/RichLabel.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/ExpeditionManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    // Runs during static initialisation, so the dialog can be opened by name without any caller
    // including this class. The reply function of the tip arguments becomes the purchase callback.
    TipManager::setOpener("ExpeditionBuyEquip",
                          [](const TipManager::TipArgs& args) { return std::make_shared<ExpeditionBuyEquip>(args.reply); });
    return true;
}();

// A missing manager and a field that is no whole number both read as 0, so the star count shows 0
// and the treasure counts as not taken.
int64_t recordNumber(const char* field) {
    return g_expeditionManager ? JsonField::whole(g_expeditionManager->getValue(field)).value_or(0) : 0;
}

}  // namespace

ExpeditionBuyEquip::ExpeditionBuyEquip(Bought bought)
    : _bought(std::move(bought)), _row(std::make_unique<Json>(Json::object())) {
    // Without the layout no button is wired and fill does not run; _row then stays the empty
    // object set above, so its later reads fall back to defaults.
    if (!loadContent(kLayout)) return;
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    if (auto buy = part<platform::ui::Button>("btnBuy"))
        buy->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onBuy(); }));
    fill();
}

// Defaulted here and not in the header because destroying the unique_ptr needs the complete Json
// type, which the nlohmann include of this file provides.
ExpeditionBuyEquip::~ExpeditionBuyEquip() = default;

std::string ExpeditionBuyEquip::textOf(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    return label ? label->getString() : std::string();
}

void ExpeditionBuyEquip::fill() {
    setText("lblTitle", texts::get(kTextTitle));
    setText("Text_64", texts::get(kTextTreasure));
    setText("lblOrigTitle", texts::get(kTextBefore));
    // The layout's plain text serves only as a position marker: the rich label joins the same
    // parent, so its coordinates mean the same, sits 11 units higher, and the marker is hidden.
    if (auto holder = part("Text_32")) {
        RichLabel::Params params;
        params.fontSize = 20;
        params.dimensions = platform::Size(500, 60);
        params.text = texts::get(kTextStarsWon, recordNumber("starCurr"));
        _stars = RichLabel::create(params);
        _stars->setPosition(holder->getPosition() + platform::Vec2(0, 11));
        if (auto parent = holder->getParent()) parent->addChild(_stars);
        holder->setVisible(false);
    }
    *_row = g_expeditionManager ? g_expeditionManager->getBuyItem().value_or(Json::object()) : Json::object();
    const Json& row = *_row;
    if (auto place = part("ProjectNode"))
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            place->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(JsonField::wholeOr(row, "itemId", 0), c_Icon::ShowOnlyNameBottom);
                view->setCount(static_cast<double>(JsonField::wholeOr(row, "itemCount", 0)));
            }
        }
    // A former price above 0 selects the two-price form: with 300 before and 200 now, lblValue1
    // reads 300 and lblValue2 reads 200. With 0 or no such field, origNode is hidden and only
    // lblValue2 carries a price.
    const int64_t before = JsonField::wholeOr(row, "itemDiamondBefore", 0);
    if (before > 0) {
        setText("lblValue1", std::to_string(before));
        setText("Text_64_0", texts::get(kTextNowOnly));
    } else {
        if (auto row = part("origNode")) row->setVisible(false);
        setText("Text_64_0", texts::get(kTextPrice));
    }
    setText("lblValue2", std::to_string(JsonField::wholeOr(row, "itemDiamond", 0)));
    if (auto buy = part<platform::ui::Button>("btnBuy")) {
        // Only the value 1 counts as taken. The button then loses both its input and its bright
        // look, so onBuy cannot be reached by tapping it.
        const bool taken = recordNumber("treasureTake") == 1;
        buy->setTitleText(texts::get(taken ? kTextBought : kTextBuy));
        buy->setEnabled(!taken);
        buy->setBright(!taken);
    }
}

void ExpeditionBuyEquip::onBuy() {
    if (!g_tipManager) return;
    g_tipManager->showConfirm(whileAlive([this](int button) { onAnswer(button); }), texts::get(kTextAskTitle),
                              Json(texts::get(kTextAsk)), texts::get(kTextCancel), texts::get(kTextConfirm));
}

void ExpeditionBuyEquip::onAnswer(int button) {
    // Whichever button: the treasure dialog closes.
    Bought bought = std::move(_bought);
    // The callback and the row are held in locals before hide, and nothing below touches a member,
    // so the rest works even if closing destroys the dialog.
    const Json row = *_row;
    hide();
    if (button != 2) return;
    const int64_t price = JsonField::wholeOr(row, "itemDiamond", 0);
    // Having exactly the price is enough: at a price of 200, 199 diamonds lead to the top-up
    // question and 200 go on to the request. A missing player model is treated as too few.
    if (!g_selfModel || g_selfModel->getDiamond() < price) {
        if (!g_tipManager) return;
        g_tipManager->showConfirm(
            [](int answer) {
                if (answer != 2 || !g_tipManager) return;
                if (CHARGE_NOT_AVALIABLE == 1)
                    g_tipManager->flyMsg(texts::get(kTextChargeOff));
                else
                    g_tipManager->showVipTips(Json("CHARGE"));
            },
            texts::get(kTextFewTitle), Json(texts::get(kTextFew)), texts::get(kTextLater), texts::get(kTextTopUp));
        return;
    }
    if (!g_svrManager) return;
    // Only the row's ID is sent, not the price. The handler owns a copy of the callback, so a
    // reply that comes after the dialog is gone still reaches it.
    g_svrManager->s_httpRequest(
        "ExpeditionBuyTreasure",
        [bought](const Json& reply, const std::string&) {
            if (bought) bought(reply);
        },
        Json{{"treasureID", row.value("ID", Json(0))}});
}
