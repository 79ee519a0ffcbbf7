/*
 * Shows a relic's refine level and refine effects, and passes a press on its button to the tip.
 * setData keeps the relic because onPress needs it later to look up the refine step.
 */
#include "app/tips/HolyInfoJinglian.h"

#include <nlohmann/json.hpp>

#include "app/components/EffectText.h"
#include "app/tips/DragGuard.h"
#include "app/tips/EquipInfoPanel.h"
#include "app/tips/HolyInfo.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const std::string kFullWidthPlus = "\xef\xbc\x8b";

}  // namespace

void HolyInfoJinglian::init() { dressButton("Button_right", kTextButton); }

void HolyInfoJinglian::setData(std::shared_ptr<Holy> holy) {
    _holy = std::move(holy);
    if (!_holy || !hasLayout()) return;
    const Json row = _holy->getBase() ? *_holy->getBase() : Json::object();
    setRow(1, texts::get(kTextLevel) + ": ",
           std::to_string(_holy->getRefine()) + "/" + std::to_string(JsonField::wholeOr(row, "refineLevelLimit", 0)));
    // Row 1 holds the level, so effect n goes to row n + 1: refineEffectType2 fills row 3. The
    // value is taken at the relic's present refine level.
    for (int n = 1; n <= 2; ++n) {
        const int64_t type = JsonField::wholeOr(row, "refineEffectType" + std::to_string(n), 0);
        setRow(n + 1, EffectText::name(type) + ": ",
               EffectText::signedValue(type, _holy->getPurifyValue(_holy->getRefine(), n), kFullWidthPlus));
    }
}

void HolyInfoJinglian::onPress(bool dragged) {
    if (dragged || !_holy) return;
    openIfOpen(HolyInfo::entry(*_holy, 2), kTextClosed, [this] {
        // The delegate is weak; if the tip is gone by now, the press leads nowhere.
        if (auto tip = _delegate.lock()) tip->onJinglianBtnClick();
    });
}
