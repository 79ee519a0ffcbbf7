/*
 * Shows the enhance level and the main attribute, and ties the button to the red point and the
 * guide. init creates the red point once, and setData only switches it; setData also registers the
 * button with the guide, and onExit takes that back. A release passes the scene's check and steps
 * the guide before the drag and the piece are looked at.
 */
#include "app/tips/EquipInfoStrength.h"

#include <nlohmann/json.hpp>

#include "app/components/EffectText.h"
#include "app/tips/DragGuard.h"
#include "app/tips/EquipInfo.h"
#include "app/tips/EquipInfoPanel.h"
#include "app/utility/lazy.h"
#include "config/Captions.h"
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

void EquipInfoStrength::init() {
    if (auto button = dressButton("Button_right", kTextButton)) _redPoint = lazy::addRedPoint(button, {140, 52}, 5);
}

void EquipInfoStrength::setData(std::shared_ptr<Equip> piece) {
    _piece = std::move(piece);
    if (!_piece || !hasLayout()) return;
    const int64_t effect = _piece->getBase() ? JsonField::wholeOr(*_piece->getBase(), "effectType1", 0) : 0;
    setRow(1, texts::caption(kTextLevel),
           std::to_string(_piece->getEnhance()) + "/" + std::to_string(EquipManager::getEquipMaxLevel()));
    setRow(2, EffectText::name(effect) + ": ", EffectText::signedValue(effect, _piece->getEffectValue()));
    EquipInfoPanel::setText(part<platform::ui::Text>("name_3"), texts::get(kTextNext));
    for (const char* name : {"name_3", "value_3"})
        show(name, false);
    // The point is held weakly and is absent when the layout has no button; without the equip
    // manager it is hidden.
    if (auto point = _redPoint.lock()) point->setVisible(g_equipManager && g_equipManager->isTypeEquipCanUpgradeByData(*_piece));
    if (g_guideManager)
        if (auto button = part("Button_right")) g_guideManager->register_(kGuideButton, button);
}

void EquipInfoStrength::onPress(bool dragged) {
    // A refusal from the scene manager ends the release before the guide moves on; with no manager
    // it goes through.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    if (dragged || !_piece) return;
    openIfOpen(stepOf("equip", _piece->getBase(), _piece->getEnhance(), 1), kTextClosed, [this] {
        if (auto tip = _delegate.lock()) tip->onStrengthBtnClick();
    });
}

void EquipInfoStrength::onExit() {
    // Undoes the registration made in setData, so the guide keeps no entry for a panel that has
    // left. A panel that enters again needs another setData to be registered.
    if (g_guideManager) g_guideManager->unregister(kGuideButton);
    Screen::onExit();
}
