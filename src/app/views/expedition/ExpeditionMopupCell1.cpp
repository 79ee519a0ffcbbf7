/*
 * Fills one cell from a barrier's entry, hides the amounts and their labels, and shows them
 * together after a delay. The entry is copied in the constructor because init reads it later.
 */
#include "app/views/expedition/ExpeditionMopupCell1.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
// The one list used both to hide and to show, so a part added here takes part in both steps. The
// cell's main title is left out and stays visible from the start.
const char* const kRevealed[] = {"lblTitle1", "icon1", "lblValue1", "lblCrit1",
                                 "lblTitle2", "icon2", "lblValue2", "lblCrit2"};
}  // namespace

ExpeditionMopupCell1::ExpeditionMopupCell1(const Json& entry, int64_t barrierNumber)
    : _entry(std::make_unique<Json>(entry)), _barrierNumber(barrierNumber) {
    setName("ExpeditionMopupCell1");
}

ExpeditionMopupCell1::~ExpeditionMopupCell1() = default;

void ExpeditionMopupCell1::init() {
    if (!hasLayout()) return;
    const Json& entry = *_entry;
    // Sets text and colour from the same level, so the two agree. The callers pass 1 when the
    // entry has no crit field, while a missing amount reads as 0.
    auto crit = [this](const char* name, int64_t level) {
        auto label = part<platform::ui::Text>(name);
        if (!label) return;
        label->setString(g_uiHelper ? g_uiHelper->getCritString(static_cast<int>(level)) : std::string());
        const platform::Color3B colour = UIHelper::getCritColor(static_cast<int>(level));
        label->setTextColor(platform::Color4B(colour.r, colour.g, colour.b, 255));
    };
    setText("lblTitle", texts::get(kTextCamp, _barrierNumber));
    setText("lblTitle1", texts::get(kTextTitan));
    setText("lblValue1", std::to_string(JsonField::wholeOr(entry, "titan", 0)));
    crit("lblCrit1", JsonField::wholeOr(entry, "titanCrit", 1));
    setText("lblTitle2", texts::get(kTextGold));
    setText("lblValue2", std::to_string(JsonField::wholeOr(entry, "gold", 0)));
    crit("lblCrit2", JsonField::wholeOr(entry, "goldCrit", 1));
    for (const char* name : kRevealed) show(name, false);
    delayCall(kRevealSeconds, [this] {
        for (const char* name : kRevealed) show(name, true);
    });
}
