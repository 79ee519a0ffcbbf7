/*
 * Gives the gear panels their common steps: looking up a development step, dressing the button and
 * writing rows. dressButton sends the button's release through the drag guard to the subclass's
 * onPress, where the result of stepOf can decide between opening a tab and the message of
 * flyClosed.
 */
#include "app/tips/GearInfoPanel.h"

#include <nlohmann/json.hpp>

#include "app/tips/DragGuard.h"
#include "app/tips/EquipInfoPanel.h"
#include "config/Texts.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

Json GearInfoPanel::stepOf(std::string_view system, const Json* row, int64_t enhance, int i) {
    if (!g_systemModelManager || i < 1) return Json::object();
    auto state = g_systemModelManager->getSystemState(system, SystemObject{row, enhance});
    if (!state) return Json::object();
    const Json* entries = JsonField::find(*state, "entries");
    // Steps count from 1 and the array from 0: step 2 is element 1, and a list of two answers step
    // 3 with an empty object, which openIfOpen treats as closed.
    if (!entries || !entries->is_array() || static_cast<int>(entries->size()) < i) return Json::object();
    return (*entries)[static_cast<size_t>(i - 1)];
}

std::shared_ptr<platform::ui::Button> GearInfoPanel::dressButton(std::string_view name, int textId) {
    if (!hasLayout()) return nullptr;
    root()->setAnchorPoint(platform::Vec2(0, 0));
    auto button = part<platform::ui::Button>(name);
    if (!button) return nullptr;
    button->setTitleText(texts::get(textId));
    button->setPressedActionEnabled(true);
    // The handler captures a bare `this`, hence the whileAlive wrapper.
    DragGuard::watch(button, whileAlive([this](bool dragged) { onPress(dragged); }));
    return button;
}

void GearInfoPanel::setRow(int n, const std::string& name, const std::string& value) const {
    EquipInfoPanel::setText(part<platform::ui::Text>("name_" + std::to_string(n)), name);
    EquipInfoPanel::setText(part<platform::ui::Text>("value_" + std::to_string(n)), value);
}

void GearInfoPanel::flyClosed(const Json& step, int closedText) {
    // An empty step still gives a message, with level 0 and no system name.
    if (g_tipManager)
        g_tipManager->flyMsg(texts::get(closedText, JsonField::wholeOr(step, "teamLv", 0), JsonField::textOr(step, "sys", "")));
}
