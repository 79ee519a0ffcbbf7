#include "app/tips/HolyInfo.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/tips/EquipInfoPanel.h"
#include "app/tips/HolyInfoDes.h"
#include "app/tips/HolyInfoJinglian.h"
#include "app/tips/HolyInfoSkill.h"
#include "app/tips/HolyInfoStrength.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/GAudioManager.h"
#include "managers/HolyManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kHeadTop = 610;  // the list hangs from the head's lower edge
constexpr float kHeadEffectSpeed = 0.5f;
constexpr float kIconScale = 1.3f;
constexpr const char* kHeadEffect = "eft_ui_19";

}  // namespace

void HolyInfo::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto holy = std::dynamic_pointer_cast<Holy>(args.record);
        if (!holy) {
            platform::Log::warning("tips: the relic information needs a relic");
            return nullptr;
        }
        auto tip = create();
        tip->setInfoType(static_cast<int>(JsonField::whole(args.arg("infoType")).value_or(0)));
        tip->setData(holy, static_cast<int>(JsonField::whole(args.arg("index")).value_or(0)));
        return tip;
    });
}

std::shared_ptr<HolyInfo> HolyInfo::create() {
    auto tip = std::make_shared<HolyInfo>();
    tip->bindControls();
    return tip;
}

HolyInfo::HolyInfo() {
    _bAni = false;
    setName(NAME);
    build();
}

HolyInfo::~HolyInfo() = default;

Json HolyInfo::entry(const Holy& holy, int i) {
    if (!g_systemModelManager) return Json::object();
    auto state = g_systemModelManager->getSystemState("holy", SystemObject{holy.getBase(), holy.getEnhance()});
    if (!state) return Json::object();
    const Json* entries = JsonField::find(*state, "entries");
    if (!entries || !entries->is_array() || static_cast<int>(entries->size()) < i) return Json::object();
    return (*entries)[static_cast<size_t>(i - 1)];
}

void HolyInfo::build() {
    auto back = platform::Sprite::create(kBackImage);
    back->setPosition(screenCentre());
    addChild(back, 0);
    if (!loadContent(kLayout)) return;
    if (auto name = part<platform::ui::Text>("equipName")) name->enableOutline({0, 0, 0, 255}, 1);
    if (auto type = part<platform::ui::Text>("petTypeLabel")) type->enableOutline({0, 0, 0, 255}, 1);
    if (auto place = part("equipIcon"))
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setName("equipIconView");
            const platform::Size size = place->getContentSize();
            icon->setPosition(size.width / 2, size.height / 2);
            icon->setScale(kIconScale);
            place->addChild(icon);
        }
    // The relic tip has no arrows.
    for (const char* name : {"btn_left", "Img_left", "btn_right", "Img_right"}) show(name, false);
    if (auto frame = part("Panel_Tip")) {
        _closeBtn = platform::ui::Button::create(kCloseNormal, kClosePressed);
        _closeBtn->setName("btnClose");
        const platform::Size size = frame->getContentSize();
        _closeBtn->setPosition(platform::Vec2(size.width - 50, size.height - 45));
        frame->addChild(_closeBtn, 21);
    }
    EquipInfoPanel::dressBottomButtons(part<platform::ui::Button>("Button_replace"), part<platform::ui::Button>("Button_unEquip"), kReplaceCaption, texts::get(kTextReplace), texts::get(kTextUnEquip));
}

void HolyInfo::bindControls() {
    if (_bound || !_node) return;
    _bound = true;
    if (_closeBtn) _closeBtn->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onClickBack(); }));
    onClick("Button_replace", [this] { onReplaceBtnClick(); });
    onClick("Button_unEquip", [this] { onUnEquipBtnClick(); });
}

void HolyInfo::setInfoType(int type) {
    _infoType = type == 1 ? 1 : 0;
    _extraHeight = _infoType == 0 ? kTypeZeroExtra : 0;
    show("Panel_bottom", _infoType == 1);
}

void HolyInfo::setData(std::shared_ptr<Holy> holy, int slot) {
    _slot = slot;
    _holy = std::move(holy);
    if (!_holy || !_node) return;
    const Json row = _holy->getBase() ? *_holy->getBase() : Json::object();
    const int64_t quality = JsonField::wholeOr(row, "quality", 6);
    if (auto* icon = c_Base::viewOf<c_Icon>(part("equipIconView").get())) icon->setItem(_holy, 4);
    if (auto name = part<platform::ui::Text>("equipName")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    }
    setText("petTypeLabel", HolyManager::getHolyTypeName(JsonField::wholeOr(row, "type", 0)));

    if (_scroll) _scroll->removeFromParent();
    _scroll.reset();
    _panels.clear();
    auto self = std::dynamic_pointer_cast<HolyInfo>(weak_from_this().lock());
    auto strength = platform::ui::create<HolyInfoStrength>();
    strength->setDelegate(self);
    strength->setData(_holy);
    _panels.push_back(strength);
    if (JsonField::wholeOr(row, "type", 0) != 0) {
        auto refine = platform::ui::create<HolyInfoJinglian>();
        refine->setDelegate(self);
        refine->setData(_holy);
        _panels.push_back(refine);
    }
    // A relic of the best quality without skill rows has no skills to list: no panel.
    if (quality <= 1 && !_holy->getSkills().empty()) {
        auto skills = platform::ui::create<HolyInfoSkill>();
        skills->setData(_holy);
        _panels.push_back(skills);
        auto gap = platform::Node::create();
        gap->setName("skillGap");
        gap->setContentSize(platform::Size(kScrollWidth, kSkillGap));
        _panels.push_back(gap);
    }
    auto des = platform::ui::create<HolyInfoDes>();
    des->setData(_holy);
    _panels.push_back(des);

    const float height = kScrollHeight + _extraHeight + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    _scroll = EquipInfoPanel::stack(_panels, kScrollWidth, height, part("Panel_Tip"), kHeadTop);
    if (auto effectHolder = part("Panel_effect")) {
        effectHolder->removeAllChildren();
        if (auto effect = getAnim("scene", kHeadEffect)) {
            effect->getAnimation().setSpeedScale(kHeadEffectSpeed);
            const platform::Size size = effectHolder->getContentSize();
            effect->setPosition(size.width / 2, size.height / 2);
            effectHolder->addChild(effect);
        }
    }
}

void HolyInfo::onClickBack() {
    if (g_audioManager) g_audioManager->playViewCloseEffect();
    removeFromParent();
}

void HolyInfo::dispatchChange(int index) {
    if (g_audioManager) g_audioManager->playViewCloseEffect();
    auto keep = weak_from_this().lock();
    if (g_gameContext)
        g_gameContext->dispatchEvt(
            Json{{"name", TEAM_MSG::HOLYCHANGEFROMHOLYINFO}, {"param", {{"index", index}, {"equipIndex", _slot}}}});
    removeFromParent();
}

void HolyInfo::onReplaceBtnClick() { dispatchChange(2); }
void HolyInfo::onUnEquipBtnClick() { dispatchChange(1); }

void HolyInfo::openTab(int tab) {
    if (!_holy) return;
    if (g_audioManager) g_audioManager->playViewCloseEffect();
    auto keep = weak_from_this().lock();
    if (g_sceneManager)
        g_sceneManager->NewChangeView(Json{{"folder", "holy"}, {"view", "FuncsView"}, {"footerStyle", "in"}},
                                      Json{{"selViewIndex", tab}, {"data", _holy->getID()}});
    removeFromParent();
}

void HolyInfo::onStrengthBtnClick() { openTab(1); }
void HolyInfo::onJinglianBtnClick() { openTab(2); }
