/*
 * Shows a relic's enhance level and up to two attributes, and decides what a press on its button
 * does: a message for an exp relic, otherwise the check of the enhance step, and through the
 * delegate the tip's enhance tab.
 */
#include "app/tips/HolyInfoStrength.h"

#include <nlohmann/json.hpp>

#include "app/components/EffectText.h"
#include "app/tips/DragGuard.h"
#include "app/tips/EquipInfoPanel.h"
#include "app/tips/HolyInfo.h"
#include "config/Captions.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

void HolyInfoStrength::init() { dressButton("Button_right", kTextButton); }

void HolyInfoStrength::setData(std::shared_ptr<Holy> holy) {
    _holy = std::move(holy);
    if (!_holy || !hasLayout()) return;
    const Json row = _holy->getBase() ? *_holy->getBase() : Json::object();
    const int64_t type1 = JsonField::wholeOr(row, "effectType1", 0), type2 = JsonField::wholeOr(row, "effectType2", 0);
    setRow(1, texts::caption(kTextLevel),
           std::to_string(_holy->getEnhance()) + "/" + std::to_string(JsonField::wholeOr(row, "UpgradeLimit", 0)));
    setRow(2, EffectText::name(type1) + ": ", EffectText::signedValue(type1, _holy->getEffectValue()));
    const double second = _holy->getEffectValue(std::nullopt, 2);
    // The second attribute needs both a type and a value other than 0. Otherwise row 3 is written
    // with empty strings, so no text of a former relic stays.
    const bool shown = type2 != 0 && second != 0;
    setRow(3, shown ? EffectText::name(type2) + ": " : std::string(), shown ? EffectText::signedValue(type2, second) : std::string());
    for (const char* name : {"name_3", "value_3"})
        show(name, true);
}

void HolyInfoStrength::onPress(bool dragged) {
    if (dragged || !_holy) return;
    const Json entry = HolyInfo::entry(*_holy, 1);
    // Exp relics are answered before the step is checked, so they get their own message whether
    // the step is open or closed. A relic without a base row goes on to the check.
    if (_holy->getBase() && JsonField::wholeOr(*_holy->getBase(), "type", 0) == 0) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextExpRelic, JsonField::textOr(entry, "sys", "")));
        return;
    }
    openIfOpen(entry, kTextClosed, [this] {
        if (auto tip = _delegate.lock()) tip->onStrengthBtnClick();
    });
}
