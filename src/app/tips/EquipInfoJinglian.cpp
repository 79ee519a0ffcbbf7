/*
 * Shows a piece's refine level and its two refine attributes, and turns a tap on the button into a
 * call on the tip. init dresses the button through the base class, whose handler comes back as
 * onPress; setData fills three rows and keeps the piece that onPress tests later. The tip is held
 * weakly, so a tap after it has gone opens nothing.
 */
#include "app/tips/EquipInfoJinglian.h"

#include <nlohmann/json.hpp>

#include "app/components/EffectText.h"
#include "app/tips/DragGuard.h"
#include "app/tips/EquipInfo.h"
#include "app/tips/EquipInfoPanel.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr const char* kWidePlus = "\xef\xbc\x8b";

}  // namespace

void EquipInfoJinglian::init() { dressButton("Button_right", kTextButton); }

void EquipInfoJinglian::setData(std::shared_ptr<Equip> piece) {
    _piece = std::move(piece);
    if (!_piece || !hasLayout()) return;
    const Json row = _piece->getBase() ? *_piece->getBase() : Json::object();
    // A row without its own limit goes as far as the refine table, as the one-key refine does.
    const int64_t tableLimit = g_clientDB ? static_cast<int64_t>(g_clientDB->table("equiprefinelv").size()) : 0;
    setRow(1, texts::get(kTextLevel) + ": ",
           std::to_string(_piece->getRefine()) + "/" + std::to_string(JsonField::wholeOr(row, "refineLevelLimit", tableLimit)));
    // Row 1 holds the level, so attribute n goes to row n + 1: `refineEffectType1` fills name_2
    // and value_2, `refineEffectType2` fills name_3 and value_3.
    for (int n = 1; n <= 2; ++n) {
        const int64_t effect = JsonField::wholeOr(row, "refineEffectType" + std::to_string(n), 0);
        setRow(n + 1, EffectText::name(effect) + ": ",
               EffectText::signedValue(effect, _piece->getJinglianValue(_piece->getRefine(), n), kWidePlus));
    }
}

void EquipInfoJinglian::onPress(bool dragged) {
    if (dragged || !_piece) return;
    openIfOpen(stepOf("equip", _piece->getBase(), _piece->getEnhance(), 2), kTextClosed, [this] {
        if (auto tip = _delegate.lock()) tip->onJinglianBtnClick();
    });
}
