/*
 * Fills two columns of a table with a battle pet's refine effects, one for a coming level and one
 * for the highest. The constructor sets the row titles, picks the two levels and calls
 * fillColumn() for each. That method asks the pet for its effects at the level, has effectLine()
 * turn each into text, and reads the bonus row from the refine table through refineRow().
 */
#include "app/views/battlePet/BattlePetEvolvePreview.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/components/EffectText.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "managers/BattlePetManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const platform::Color4B kEffect(255, 162, 0, 255), kWhite(255, 255, 255, 255);

const Json* refineRow(int64_t level) {
    return g_clientDB ? g_clientDB->table("animalrefinelevel").findById(level) : nullptr;
}
}  // namespace

BattlePetEvolvePreview::BattlePetEvolvePreview(std::shared_ptr<BattlePet> battlePet) : _battlePet(std::move(battlePet)) {
    auto root = loadContent(kLayout);
    // fillColumn() reads _battlePet without a check of its own, so the constructor must stop here
    // when it is null.
    if (!root || !_battlePet) return;
    c_Border::Big::dress(root->getChildByName("frame"), texts::get(kTextTitle), whileAlive([this] { hide(); }));
    if (auto close = part<platform::ui::Button>("btnClose")) {
        close->setTitleText(texts::get(kTextClose));
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    }
    auto set = [this](const std::string& name, const std::string& text) {
        if (auto label = part<platform::ui::Text>(name)) label->setString(text);
    };
    set("lbl27", texts::get(kTextNow));
    const int64_t now = _battlePet->getRefineLevel();
    set("lbl28", std::to_string(now));
    // Rows 1 to 6 are titled with the position text and their number; row 7 holds the attribute
    // bonus.
    for (int i = 1; i <= 7; ++i)
        set("Lable_Title_" + std::to_string(i), i < 7 ? texts::get(kTextPosition) + std::to_string(i) : texts::get(kTextBonus));
    // The current level is the fallback for previewLevel, so the left column then shows the level
    // the pet already has.
    const int64_t preview = JsonField::wholeOr(refineRow(now), "previewLevel", now);
    fillColumn("Left", "lbl1", preview, false);
    fillColumn("Right", "lbl2", g_battlePetManager ? g_battlePetManager->max_refine_level : now, true);
}

std::shared_ptr<platform::Node> BattlePetEvolvePreview::ui(const std::string& name) const {
    return _node ? part(name) : nullptr;
}

// Percent types store hundredths of a per cent and lose the fraction: 1299 / 100 = 12.99 is cut to
// "12%", not rounded to 13. Other types go through numberText() unscaled. An effect type without a
// name leaves just "+" and the value.
std::string BattlePetEvolvePreview::effectLine(int64_t type, double value) {
    if (type == 0) return kNoEffect;
    const std::string name = g_clientDB ? g_clientDB->getEffectTypeStr(type).value_or("") : std::string();
    return name + "+" +
           (EffectText::isPercent(type) ? std::to_string(static_cast<int64_t>(std::trunc(value / 100))) + "%"
                                        : TextFormat::numberText(value));
}

void BattlePetEvolvePreview::fillColumn(const char* side, const char* head, int64_t level, bool top) {
    if (auto label = part<platform::ui::Text>(head))
        label->setString(texts::get(kTextHead, level) + (top ? texts::get(kTextTop) : std::string()));
    const auto effects = _battlePet->getTeamEffectValues(level);
    for (int i = 1; i <= 6; ++i) {
        auto label = part<platform::ui::Text>(std::string("Lable_") + side + "Value_" + std::to_string(i));
        if (!label) continue;
        // The list may hold fewer than six effects. With four, positions 5 and 6 get the pair {0,
        // 0}, and type 0 makes effectLine() return dashes and the colour white.
        const auto [type, value] = static_cast<size_t>(i) <= effects.size() ? effects[static_cast<size_t>(i - 1)]
                                                                           : std::pair<int64_t, double>{0, 0};
        label->setString(effectLine(type, value));
        label->setTextColor(type != 0 ? kEffect : kWhite);
    }
    // The bonus is cut in the same way, so an attrAdd of 1550 reads "15%"; the fallback 0 reads
    // "0%".
    if (auto label = part<platform::ui::Text>(std::string("Lable_") + side + "Value_7"))
        label->setString(std::to_string(static_cast<int64_t>(std::trunc(JsonField::numberOr(refineRow(level), "attrAdd", 0) / 100))) + "%");
}
