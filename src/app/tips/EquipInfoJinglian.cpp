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

void EquipInfoJinglian::init() {
    if (!hasLayout()) return;
    root()->setAnchorPoint(platform::Vec2(0, 0));
    if (auto button = part<platform::ui::Button>("Button_right")) {
        button->setTitleText(texts::get(kTextButton));
        button->setPressedActionEnabled(true);
        DragGuard::watch(button, whileAlive([this](bool dragged) { onPress(dragged); }));
    }
}

void EquipInfoJinglian::setData(std::shared_ptr<Equip> piece) {
    _piece = std::move(piece);
    if (!_piece || !hasLayout()) return;
    const Json row = _piece->getBase() ? *_piece->getBase() : Json::object();
    EquipInfoPanel::setText(part<platform::ui::Text>("name_1"), texts::get(kTextLevel) + ": ");
    // A row without its own limit goes as far as the refine table, as the one-key refine does.
    const int64_t tableLimit = g_clientDB ? static_cast<int64_t>(g_clientDB->table("equiprefinelv").size()) : 0;
    EquipInfoPanel::setText(part<platform::ui::Text>("value_1"), std::to_string(_piece->getRefine()) + "/" +
                                  std::to_string(JsonField::wholeOr(row, "refineLevelLimit", tableLimit)));
    for (int n = 1; n <= 2; ++n) {
        const int64_t effect = JsonField::wholeOr(row, "refineEffectType" + std::to_string(n), 0);
        EquipInfoPanel::setText(part<platform::ui::Text>("name_" + std::to_string(n + 1)), EffectText::name(effect) + ": ");
        EquipInfoPanel::setText(part<platform::ui::Text>("value_" + std::to_string(n + 1)),
                EffectText::signedValue(effect, _piece->getJinglianValue(_piece->getRefine(), n), kWidePlus));
    }
}

void EquipInfoJinglian::onPress(bool dragged) {
    if (dragged || !_piece) return;
    std::optional<Json> state =
        g_systemModelManager ? g_systemModelManager->getSystemState("equip", SystemObject{_piece->getBase(), _piece->getEnhance()})
                             : std::nullopt;
    const Json entry = state && (*state)["entries"].size() >= 2 ? (*state)["entries"][1] : Json::object();
    if (entry.value("open", false)) {
        if (auto tip = _delegate.lock()) tip->onJinglianBtnClick();
    } else if (g_tipManager) {
        g_tipManager->flyMsg(texts::get(kTextClosed, JsonField::wholeOr(entry, "teamLv", 0), JsonField::textOr(entry, "sys", "")));
    }
}
