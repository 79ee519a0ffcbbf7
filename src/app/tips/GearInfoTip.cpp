/*
 * Builds the head, list and ways out of an information tip, for a derived tip to fill. HolyInfo,
 * for one, calls buildHead in its constructor, then bindControls, and for each record sets _slot,
 * calls clearPanels, fills _panels and calls stackPanels. The info type has to be set before the
 * stacking, since the list's height is computed from it there. Each way out plays the close sound
 * and ends by taking the tip off its parent.
 */
#include "app/tips/GearInfoTip.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/tips/EquipInfoPanel.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "platform/anim/Armature.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {

constexpr float kHeadTop = 610;  // the list hangs from the head's lower edge
constexpr float kHeadEffectSpeed = 0.5f;
constexpr int kCloseZ = 21;      // over the list and the head's marquee

}  // namespace

GearInfoTip::GearInfoTip(std::string changeEvent) : _changeEvent(std::move(changeEvent)) { _bAni = false; }

GearInfoTip::~GearInfoTip() = default;

std::shared_ptr<platform::ui::Button> GearInfoTip::buildHead(float iconScale, const std::string& replaceCaption) {
    auto back = platform::Sprite::create(kBackImage);
    back->setPosition(screenCentre());
    addChild(back, 0);
    // The backdrop is already a child here, so a refused layout leaves it standing without a head.
    if (!loadContent(kLayout)) return nullptr;
    if (auto name = part<platform::ui::Text>("equipName")) name->enableOutline({0, 0, 0, 255}, 1);
    if (auto type = part<platform::ui::Text>("petTypeLabel")) type->enableOutline({0, 0, 0, 255}, 1);
    // The head's icon stands where the layout marks it.
    if (auto place = part("equipIcon"))
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setName("equipIconView");
            const platform::Size size = place->getContentSize();
            icon->setPosition(size.width / 2, size.height / 2);
            if (iconScale != 1) icon->setScale(iconScale);
            place->addChild(icon);
        }
    if (auto frame = part("Panel_Tip")) {
        _closeBtn = platform::ui::Button::create(kCloseNormal, kClosePressed);
        _closeBtn->setName("btnClose");
        const platform::Size size = frame->getContentSize();
        _closeBtn->setPosition(platform::Vec2(size.width - 50, size.height - 45));
        frame->addChild(_closeBtn, kCloseZ);
    }
    return EquipInfoPanel::dressBottomButtons(part<platform::ui::Button>("Button_replace"),
                                              part<platform::ui::Button>("Button_unEquip"), replaceCaption,
                                              texts::get(kTextReplace), texts::get(kTextUnEquip));
}

bool GearInfoTip::bindControls() {
    // _bound is set only past this check, so a call made without a layout does not use up the one
    // wiring.
    if (_bound || !_node) return false;
    _bound = true;
    if (_closeBtn) _closeBtn->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onClickBack(); }));
    onClick("Button_replace", [this] { onReplaceBtnClick(); });
    onClick("Button_unEquip", [this] { onUnEquipBtnClick(); });
    return true;
}

void GearInfoTip::setInfoType(int type) {
    // Values other than 1 fall to 0: 7 gives type 0, 114 more height and a hidden Panel_bottom. A
    // list already stacked keeps its height until stackPanels runs again.
    _infoType = type == 1 ? 1 : 0;
    _extraHeight = _infoType == 0 ? kTypeZeroExtra : 0;
    show("Panel_bottom", _infoType == 1);
}

void GearInfoTip::clearPanels() {
    if (_scroll) _scroll->removeFromParent();
    _scroll.reset();
    _panels.clear();
}

void GearInfoTip::stackPanels(float scrollHeight) {
    // HolyInfo passes 460, which makes 574 at info type 0 and 460 at type 1, before the screen's
    // part is added.
    const float height = scrollHeight + _extraHeight + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    _scroll = EquipInfoPanel::stack(_panels, kScrollWidth, height, part("Panel_Tip"), kHeadTop);
    if (auto effectHolder = part("Panel_effect")) {
        // stackPanels runs again for each new record, so the effect of the last run has to go
        // first or they would pile up.
        effectHolder->removeAllChildren();
        if (auto effect = getAnim("scene", kHeadEffect)) {
            effect->getAnimation().setSpeedScale(kHeadEffectSpeed);
            const platform::Size size = effectHolder->getContentSize();
            effect->setPosition(size.width / 2, size.height / 2);
            effectHolder->addChild(effect);
        }
    }
}

void GearInfoTip::onClickBack() {
    if (g_audioManager) g_audioManager->playViewCloseEffect();
    removeFromParent();
}

void GearInfoTip::dispatchChange(int index) {
    if (g_audioManager) g_audioManager->playViewCloseEffect();
    // Listeners run inside dispatchEvt and may drop the last reference to the tip; keep holds it
    // until removeFromParent has returned. Replace from slot 5 sends index 2 and equipIndex 5.
    auto keep = weak_from_this().lock();
    if (g_gameContext)
        g_gameContext->dispatchEvt(Json{{"name", _changeEvent}, {"param", {{"index", index}, {"equipIndex", _slot}}}});
    removeFromParent();
}

void GearInfoTip::leaveFor(const Json& view, const Json& params) {
    if (g_audioManager) g_audioManager->playViewCloseEffect();
    // The scene change may release the tip too, so it is held for the call that follows.
    auto keep = weak_from_this().lock();
    if (g_sceneManager) g_sceneManager->NewChangeView(view, params);
    removeFromParent();
}
