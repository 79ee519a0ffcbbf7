#include "app/tips/EquipInfoStrength.h"

#include <nlohmann/json.hpp>

#include "app/components/EffectText.h"
#include "app/tips/DragGuard.h"
#include "app/tips/EquipInfo.h"
#include "app/tips/EquipInfoPanel.h"
#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The panels write their labels one way.
constexpr auto setText = &EquipInfoPanel::setText;

}  // namespace

std::shared_ptr<EquipInfoStrength> EquipInfoStrength::create() {
    auto panel = std::make_shared<EquipInfoStrength>();
    panel->build();
    return panel;
}

void EquipInfoStrength::build() {
    _root = EquipInfoPanel::load(*this, kLayout);
    if (!_root) return;
    if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(_root->findByName("Button_right"))) {
        button->setTitleText(texts::get(kTextButton));
        button->setPressedActionEnabled(true);
        DragGuard::watch(button, whileAlive([this](bool dragged) { onPress(dragged); }));
        _redPoint = lazy::addRedPoint(button, {140, 52}, 5);
    }
}

platform::NodePtr EquipInfoStrength::part(const std::string& name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void EquipInfoStrength::setData(std::shared_ptr<Equip> piece) {
    _piece = std::move(piece);
    if (!_piece || !_root) return;
    const int64_t effect = _piece->getBase() ? JsonField::wholeOr(*_piece->getBase(), "effectType1", 0) : 0;
    setText(_root, "name_1", texts::get(kTextLevel) + "\xef\xbc\x9a");
    setText(_root, "value_1", std::to_string(_piece->getEnhance()) + "/" + std::to_string(EquipManager::getEquipMaxLevel()));
    setText(_root, "name_2", EffectText::name(effect) + ": ");
    setText(_root, "value_2", EffectText::signedValue(effect, _piece->getEffectValue()));
    setText(_root, "name_3", texts::get(kTextNext));
    for (const char* name : {"name_3", "value_3"})
        if (auto node = part(name)) node->setVisible(false);
    if (auto point = _redPoint.lock()) point->setVisible(g_equipManager && g_equipManager->isTypeEquipCanUpgradeByData(*_piece));
    if (g_guideManager)
        if (auto button = part("Button_right")) g_guideManager->register_(kGuideButton, button);
}

void EquipInfoStrength::onPress(bool dragged) {
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    if (dragged || !_piece) return;
    std::optional<Json> state =
        g_systemModelManager ? g_systemModelManager->getSystemState("equip", SystemObject{_piece->getBase(), _piece->getEnhance()})
                             : std::nullopt;
    const Json entry = state && (*state)["entries"].size() >= 1 ? (*state)["entries"][0] : Json::object();
    if (entry.value("open", false)) {
        if (auto tip = _delegate.lock()) tip->onStrengthBtnClick();
    } else if (g_tipManager) {
        g_tipManager->flyMsg(texts::get(kTextClosed, JsonField::wholeOr(entry, "teamLv", 0), JsonField::textOr(entry, "sys", "")));
    }
}

void EquipInfoStrength::onExit() {
    if (g_guideManager) g_guideManager->unregister(kGuideButton);
    ScopedNode::onExit();
}
