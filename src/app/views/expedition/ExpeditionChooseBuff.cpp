/*
 * Lets the player pick one of the offered buffs and pay for it with expedition stars. The
 * constructor wires the controls and calls fill, which stores the offered ids in _offer and draws
 * their names, values, icons and costs next to the buffs already owned. A tap runs select, which
 * records the place in _selected; onConfirm then checks the choice and the stars, closes the
 * dialog and passes the id to the callback. Choosing and paying are separate checks, so an offer
 * that is too dear can be marked but not confirmed.
 */
#include "app/views/expedition/ExpeditionChooseBuff.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/ExpeditionManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    // Registered by name during static initialisation; the reply function of the tip arguments
    // becomes the callback that receives the chosen id.
    TipManager::setOpener("ExpeditionChooseBuff", [](const TipManager::TipArgs& args) {
        return std::make_shared<ExpeditionChooseBuff>(args.reply);
    });
    return true;
}();

// isRed compares a label with this exact colour, so fill has to paint unaffordable costs with the
// same constant.
const platform::Color4B kRed(255, 78, 0, 255);
const platform::Color4B kWhite(255, 255, 255, 255);

// Values are stored in hundredths of a percent and the division drops the rest: 1500 gives "+15%",
// 1250 gives "+12%".
std::string percent(int64_t value) { return "+" + std::to_string(value / 100) + "%"; }
std::string effectName(int64_t type) {
    auto row = g_clientDB ? g_clientDB->getBaseVoById("effecttype", type) : std::nullopt;
    return row ? JsonField::textOr(*row, "descTxt", "") : std::string();
}

}  // namespace

// The empty result matters to fill, which then creates no sprite.
std::string ExpeditionChooseBuff::iconOf(int64_t effectType) {
    switch (effectType) {
        case 52: return "ui/expedition/expedition_003.png";
        case 101: return "ui/expedition/expedition_006.png";
        case 102: return "ui/expedition/expedition_005.png";
        case 103: return "ui/expedition/expedition_008.png";
        case 104: return "ui/expedition/expedition_007.png";
        case 105: return "ui/expedition/expedition_002.png";
        case 106: return "ui/expedition/expedition_004.png";
        default: return "";
    }
}

// The offer starts as an empty array, so if the layout fails to load, select refuses every place
// and onConfirm never gets as far as an index.
ExpeditionChooseBuff::ExpeditionChooseBuff(Choose choose)
    : _choose(std::move(choose)), _offer(std::make_unique<Json>(Json::array())) {
    if (!loadContent(kLayout)) return;
    for (int i = 1; i <= kOffers; ++i)
        if (auto button = part<platform::ui::Button>("btnBuff" + std::to_string(i))) {
            button->setTag(i);
            button->addClickEventListener(whileAlive([this, i](platform::ui::Widget*) { select(i); }));
        }
    if (auto confirm = part<platform::ui::Button>("btnChallenge")) {
        confirm->setTitleText(texts::get(kTextConfirm));
        confirm->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onConfirm(); }));
    }
    // The way out when no offer can be paid.
    const int64_t stars = g_expeditionManager ? g_expeditionManager->getAvaliableStarNum() : 0;
    if (auto close = part<platform::ui::Button>("btnClose")) {
        // The limit is the price of the first and cheapest offer, 3 stars: with 2 the close button
        // shows, with 3 it stays hidden. It is set once, here, from the stars at opening.
        close->setVisible(stars < kStarsPerOffer);
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    }
    fill();
}

ExpeditionChooseBuff::~ExpeditionChooseBuff() = default;

// A hidden label reads as empty even if it still holds text, so the result matches what is on
// screen.
std::string ExpeditionChooseBuff::textOf(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    return label && label->isVisible() ? label->getString() : std::string();
}

bool ExpeditionChooseBuff::isRed(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    return label && label->getTextColor() == kRed;
}

// Hides the check marks but leaves _selected alone. That agrees while the constructor is the only
// caller; a later call would have to reset _selected to 0 as well.
void ExpeditionChooseBuff::fill() {
    auto set = [this](const std::string& name, const std::string& value, bool shown = true) {
        if (auto label = part<platform::ui::Text>(name)) {
            label->setString(value);
            label->setVisible(shown);
        }
    };
    set("lblTitle", texts::get(kTextTitle));
    set("lblDesc", texts::get(kTextDesc));
    for (const char* name : {"Text_22222", "Text_21_0_41", "Text_21_0_0_49"}) set(name, texts::get(kTextCost));
    const int64_t stars = g_expeditionManager ? g_expeditionManager->getAvaliableStarNum() : 0;
    set("lblOwn", texts::get(kTextOwn, stars));
    *_offer = g_expeditionManager ? g_expeditionManager->getValue("choose") : Json::array();
    // The sizes and indexes used here, in select and in onConfirm rely on an array, so any other
    // value becomes an offer of nothing.
    if (!_offer->is_array()) *_offer = Json::array();
    for (int i = 1; i <= kOffers; ++i) {
        const std::string n = std::to_string(i);
        if (auto check = part("imgCheck" + n)) check->setVisible(false);
        // The places cost 3, 6 and 9 stars. With 7 stars the first two are white and the third is
        // red; having exactly the price counts as enough.
        const int64_t price = int64_t(kStarsPerOffer) * i;
        if (auto cost = part<platform::ui::Text>("lblCost" + n)) {
            cost->setString(std::to_string(price));
            cost->setTextColor(stars < price ? kRed : kWhite);
        }
        const size_t at = static_cast<size_t>(i - 1);
        // The size is tested before the index is used. A place with no id or no database row gets
        // an empty name, an empty value and no icon, while its cost is still shown.
        auto row = at < _offer->size() && g_clientDB ? g_clientDB->getBaseVoById("expeditionbuff", (*_offer)[at])
                                                    : std::nullopt;
        const int64_t type = row ? JsonField::wholeOr(*row, "effectType", 0) : 0;
        set("lblName" + n, row ? effectName(type) : "");
        set("lblValue" + n, row ? percent(JsonField::wholeOr(*row, "effectValue", 0)) : "");
        if (auto holder = part("node" + n)) {
            // Emptied first so that repeated filling does not stack icons.
            holder->removeAllChildren();
            if (const std::string icon = row ? iconOf(type) : ""; !icon.empty()) holder->addChild(platform::Sprite::create(icon));
        }
    }
    const auto owned = g_expeditionManager ? g_expeditionManager->getBuff() : std::vector<ExpeditionManager::Buff>{};
    // There are kOwnedLines lines, 8 in all. Unused ones are blanked and hidden, and owned buffs
    // past the eighth are not listed.
    for (int k = 1; k <= kOwnedLines; ++k) {
        const size_t at = static_cast<size_t>(k - 1);
        const bool shown = at < owned.size();
        set("attrName" + std::to_string(k), shown ? effectName(owned[at].type) : "", shown);
        set("attr" + std::to_string(k), shown ? percent(owned[at].value) : "", shown);
    }
}

// A refused place leaves the former choice and its mark as they were. The price is not looked at
// here but in onConfirm.
void ExpeditionChooseBuff::select(int offer) {
    // A place beyond the offer cannot be chosen.
    if (offer < 1 || offer > kOffers || static_cast<size_t>(offer) > _offer->size()) return;
    _selected = offer;
    for (int i = 1; i <= kOffers; ++i)
        if (auto check = part("imgCheck" + std::to_string(i))) check->setVisible(i == offer);
}

void ExpeditionChooseBuff::onConfirm() {
    // Places count from 1, so 0 is free to mean that nothing is chosen. This refusal and the next
    // one leave the dialog open for another try.
    if (_selected == 0) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextChooseFirst));
        return;
    }
    // Read afresh instead of reusing the number fill displayed, so the decision rests on the stars
    // at the moment of confirming.
    const int64_t stars = g_expeditionManager ? g_expeditionManager->getAvaliableStarNum() : 0;
    if (stars < int64_t(kStarsPerOffer) * _selected) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextTooFewStars));
        return;
    }
    // The index is in range because select admitted the place against this same array. The id and
    // the callback are taken into locals before hide, since the dialog may not outlive it, and the
    // callback runs last, after closing.
    const Json id = (*_offer)[static_cast<size_t>(_selected - 1)];
    Choose choose = std::move(_choose);
    hide();
    if (choose) choose(id);
}
