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

void HolyInfoJinglian::init() {
    if (!hasLayout()) return;
    root()->setAnchorPoint(platform::Vec2(0, 0));
    if (auto button = part<platform::ui::Button>("Button_right")) {
        button->setTitleText(texts::get(kTextButton));
        button->setPressedActionEnabled(true);
        DragGuard::watch(button, whileAlive([this](bool dragged) { onPress(dragged); }));
    }
}

void HolyInfoJinglian::setData(std::shared_ptr<Holy> holy) {
    _holy = std::move(holy);
    if (!_holy || !hasLayout()) return;
    const Json row = _holy->getBase() ? *_holy->getBase() : Json::object();
    EquipInfoPanel::setText(part<platform::ui::Text>("name_1"), texts::get(kTextLevel) + ": ");
    EquipInfoPanel::setText(part<platform::ui::Text>("value_1"),
                            std::to_string(_holy->getRefine()) + "/" + std::to_string(JsonField::wholeOr(row, "refineLevelLimit", 0)));
    for (int n = 1; n <= 2; ++n) {
        const int64_t type = JsonField::wholeOr(row, "refineEffectType" + std::to_string(n), 0);
        EquipInfoPanel::setText(part<platform::ui::Text>("name_" + std::to_string(n + 1)), EffectText::name(type) + ": ");
        EquipInfoPanel::setText(part<platform::ui::Text>("value_" + std::to_string(n + 1)),
                                EffectText::signedValue(type, _holy->getPurifyValue(_holy->getRefine(), n), kFullWidthPlus));
    }
}

void HolyInfoJinglian::onPress(bool dragged) {
    if (dragged || !_holy) return;
    const Json entry = HolyInfo::entry(*_holy, 2);
    if (entry.value("open", false)) {
        if (auto tip = _delegate.lock()) tip->onJinglianBtnClick();
    } else if (g_tipManager) {
        g_tipManager->flyMsg(texts::get(kTextClosed, JsonField::wholeOr(entry, "teamLv", 0), JsonField::textOr(entry, "sys", "")));
    }
}
