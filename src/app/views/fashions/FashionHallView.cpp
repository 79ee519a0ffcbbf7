/*
 * Shows the chosen outfit and lets the player wear it. updateWithData keeps a copy of the entry
 * and draws from it; onCard and onWear later read that copy, so they act on the outfit last shown.
 * Wearing changes nothing locally: the reply asks the delegate to refresh, and the new state comes
 * back through updateWithData.
 */
#include "app/views/fashions/FashionHallView.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/components/EffectText.h"
#include "app/views/fashions/FashionMainView.h"
#include "app/views/fashions/MachaCell.h"
#include "config/Texts.h"
#include "managers/MechaManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

FashionHallView::FashionHallView() : _entry(std::make_unique<Json>(Json::object())) { setName("FashionHallView"); }
FashionHallView::~FashionHallView() = default;

void FashionHallView::init() {
    if (!hasLayout()) return;
    setText("lblBaseHead", texts::get(kTextBase));
    setText("lblGrowHead", texts::get(kTextGrow));
    if (auto wear = part<platform::ui::Button>("btnWear")) {
        wear->setTitleText(texts::get(kTextWear));
        MachaCell::pressFeedback(wear, whileAlive([this] { onWear(); }));
    }
    MachaCell::pressFeedback(part<platform::ui::Widget>("imgCard"),
                             whileAlive([this] { onCard(); }));
}

void FashionHallView::updateWithData(const Json& entry) {
    *_entry = entry;
    const int64_t state = JsonField::wholeOr(entry, "state", 0);
    // A petId of 0 or none marks a general outfit; any other value disables the card's touch and
    // hides the attribute panel.
    const bool general = JsonField::wholeOr(entry, "petId", 0) == 0;
    auto card = part<platform::ui::ImageView>("imgCard");
    if (card) {
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(entry, "icon", ""), 1)) card->loadTexture(*res);
        card->setTouchEnabled(general);
    }
    show("btnWear", state == 1);
    show("attrPanel", general);
    // The labels may keep an earlier outfit's text here, which does not show because their panel
    // is hidden.
    if (!general) return;
    auto line = [this](const std::string& name, int64_t type, double value) {
        auto label = part<platform::ui::Text>(name);
        if (!label) return;
        const std::string shown = EffectText::name(type);
        label->setVisible(!shown.empty());
        label->setString(shown + "  " + EffectText::value(type, value));
    };
    for (int i = 1; i <= 2; ++i) {
        const int64_t type = JsonField::wholeOr(entry, "effectBaseType" + std::to_string(i), 0);
        line("lblBase" + std::to_string(i), type, JsonField::numberOr(entry, "effectBaseValue" + std::to_string(i), 0));
    }
    // Growth counts the levels above the first, so level 1 gives 0. The product is rounded down,
    // not the step: 1.3 a level at level 5 is 1.3 * 4 = 5.2, shown as 5.
    const double steps = JsonField::numberOr(entry, "level", 1) - 1;
    for (int i = 1; i <= 4; ++i) {
        const int64_t type = JsonField::wholeOr(entry, "effectGrowType" + std::to_string(i), 0);
        const double grow = JsonField::numberOr(entry, "effectGrowValue" + std::to_string(i), 0);
        line("lblGrow" + std::to_string(i), type, std::floor(grow * steps));
    }
}

void FashionHallView::onCard() {
    if (!g_tipManager || JsonField::wholeOr(*_entry, "petId", 0) != 0) return;
    g_tipManager->showMechaInfoTip(*_entry);
}

void FashionHallView::onWear() {
    // The method is public, so it checks the state itself and does not rely on the button being
    // hidden.
    if (!g_svrManager || JsonField::wholeOr(*_entry, "state", 0) != 1) return;
    g_svrManager->s_httpRequest("MechaUsemecha", whileAlive([this](const Json&, const std::string&) {
                                    if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextWorn));
                                    if (_delegate) _delegate->onDataRsp();
                                }),
                                Json{{"mechaId", JsonField::wholeOr(*_entry, "ID", 0)}});
}
