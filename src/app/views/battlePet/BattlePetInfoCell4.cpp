/*
 * Fills the six position lines from the record's team effects, then the refine figures from the
 * "animalrefinelevel" row of the current refine level. Both buttons depend on whether that level
 * has reached the manager's maximum. The record is shared with the preview when that is opened.
 */
#include "app/views/battlePet/BattlePetInfoCell4.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/components/EffectText.h"
#include "app/views/battlePet/BattlePetEvolvePreview.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "managers/BattlePetManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"

using platform::Json;
using platform::JsonField;

BattlePetInfoCell4::BattlePetInfoCell4(std::shared_ptr<BattlePet> battlePet) { _battlePet = std::move(battlePet); }

// Type 0 means no effect and gives the dashes. A percent type is stored times 100 and cut, not
// rounded: 1250 becomes "+12%". Other types print the value as it is, and an unknown type name is
// left empty.
std::string BattlePetInfoCell4::effectLine(int64_t type, double value) {
    if (type == 0) return kNoEffect;
    const std::string name = g_clientDB ? g_clientDB->getEffectTypeStr(type).value_or("") : std::string();
    const std::string shown = EffectText::isPercent(type) ? std::to_string(static_cast<int64_t>(std::trunc(value / 100))) + "%"
                                                          : TextFormat::numberText(value);
    return name + " +" + shown;
}

void BattlePetInfoCell4::updateView() {
    if (!_battlePet || !hasLayout()) return;
    setText("lblTip", texts::get(kTextTip));
    setText("lbl9", texts::get(kTextPreview));
    setText("lbl8_Title", texts::get(kTextLevelTitle));
    const auto effects = _battlePet->getTeamEffectValues();
    for (int i = 0; i < 6; ++i) {
        setText("lbl1_" + std::to_string(i), texts::get(kTextPosition) + std::to_string(i + 1));
        // A position past the end of the list gets type 0, so effectLine draws dashes for it and
        // no index runs out of range.
        const auto [type, value] = static_cast<size_t>(i) < effects.size() ? effects[static_cast<size_t>(i)]
                                                                          : std::pair<int64_t, double>{0, 0};
        setText("lbl" + std::to_string(i + 1), effectLine(type, value));
    }
    const int64_t refine = _battlePet->getRefineLevel();
    const Json* row = g_clientDB ? g_clientDB->table("animalrefinelevel").findById(refine) : nullptr;
    // A missing row counts as 0; an attrAdd of 500 is passed to the text as 5.
    setText("lbl7", texts::get(kTextAdd, JsonField::numberOr(row, "attrAdd", 0) / 100));
    setText("lbl8", std::to_string(refine));
    // With no manager the limit is unknown and the level is not treated as the top.
    const bool top = g_battlePetManager && refine >= g_battlePetManager->max_refine_level;
    if (auto button = part<platform::ui::Button>("btnEvolve")) {
        button->setTitleText(texts::get(kTextRefine));
        button->setEnabled(!top);
        button->setBright(!top);
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { openGrowth(3); }));
    }
    if (auto preview = part<platform::ui::Widget>("btnPreview")) {
        preview->setVisible(!top);
        preview->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
            if (g_tipManager && _battlePet) g_tipManager->addChild(std::make_shared<BattlePetEvolvePreview>(_battlePet));
        }));
    }
}
