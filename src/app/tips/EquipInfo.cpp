/*
 * Shows one piece of equipment and lets the player step through the other pieces of the same pet.
 * All painting goes through setData(), which the opener calls once and each arrow step calls
 * again: it refreshes the head, rebuilds the stack of panels and updates the arrows and the red
 * point. The piece, its slot and its pet are the shared state, and the arrows, the steps and the
 * links to the equipment screen read them. The marquee runs apart from this, restarting itself on
 * a timer from the first time the dialog enters the scene.
 */
#include "app/tips/EquipInfo.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/tips/EquipInfoDes.h"
#include "app/tips/GearInfoPanel.h"
#include "app/tips/EquipInfoJinglian.h"
#include "app/tips/EquipInfoRise.h"
#include "app/tips/EquipInfoStrength.h"
#include "app/tips/EquipInfoTeam.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kHeadTop = 610;  // the marquee runs just over the head's lower edge
constexpr int kMarqueeZ = 20;
constexpr int kArrowsZ = 5;

}  // namespace

void EquipInfo::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        // The cast gives null both for a missing record and for a record of another kind, and
        // either one opens nothing.
        auto piece = std::dynamic_pointer_cast<Equip>(args.record);
        if (!piece) {
            platform::Log::warning("tips: the equipment information needs a piece of equipment");
            return nullptr;
        }
        auto tip = create();
        tip->setInfoType(static_cast<int>(JsonField::whole(args.arg("infoType")).value_or(0)));
        tip->setData(piece, static_cast<int>(JsonField::whole(args.arg("index")).value_or(0)),
                     std::dynamic_pointer_cast<Pet>(args.owner));
        return tip;
    });
}

std::shared_ptr<EquipInfo> EquipInfo::create() {
    auto tip = std::make_shared<EquipInfo>();
    // The arrows are bound only when the other controls could be.
    if (tip->bindControls()) tip->bindArrows();
    return tip;
}

EquipInfo::EquipInfo() : GearInfoTip(TEAM_MSG::EQUIPCHANGEFROMEQUIPINFO) {
    setName(NAME);
    build();
}

EquipInfo::~EquipInfo() = default;

void EquipInfo::build() {
    auto replace = buildHead(1, kReplaceCaption);
    // The arrows stand over the list.
    if (auto arrows = part("Node_btn")) arrows->setLocalZOrder(kArrowsZ);
    if (replace) {
        const platform::Size size = replace->getContentSize();
        // Ten points in from the button's far edges: on a button of 120 by 50 the point sits at
        // 110, 40.
        _replaceRedPoint = lazy::addRedPoint(replace, {size.width - 10, size.height - 10}, 5);
    }
}

void EquipInfo::bindArrows() {
    // The arrows step at the touch's start.
    for (const char* name : {"btn_left", "btn_right"})
        if (auto button = part<platform::ui::Widget>(name)) {
            const int direction = std::string(name) == "btn_left" ? -1 : 1;
            button->addTouchEventListener(
                whileAlive([this, direction](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
                    // One press makes one step, however long the finger stays down or wherever it
                    // is lifted.
                    if (type == platform::ui::Widget::TouchEventType::BEGAN) step(direction);
                }));
        }
}

// Sends one line of text across the head and arranges the next run. Each run makes its own label,
// and if the frame is missing the chain ends here.
void EquipInfo::startMarquee() {
    auto frame = part("Panel_Tip");
    if (!frame) return;
    auto label = platform::ui::Text::create(texts::get(kTextMarquee), "Arial", 24);
    label->setName("marquee");
    label->setAnchorPoint(platform::Vec2(0, 0.5f));
    label->enableOutline({0, 0, 0, 255}, 1);
    const platform::Size size = frame->getContentSize();
    const float y = kHeadTop + 22;
    label->setPosition(size.width, y);
    // The label is anchored at its left edge, so it has to travel its whole width past zero to
    // vanish: one 300 wide stops at -300 less the extra margin.
    const float end = -label->getContentSize().width - kMarqueeBeyond;
    // The label removes itself when the move ends, otherwise each run would leave one more behind.
    label->runAction(platform::Sequence::create(
        {platform::MoveTo::create(kMarqueeSeconds, platform::Vec2(end, y)), platform::RemoveSelf::create()}));
    frame->addChild(label, kMarqueeZ);
    delayCall(kMarqueeEvery, [this] { startMarquee(); });
}

// Finds the nearest worn piece on one side, skipping empty slots. From slot 1 going right with
// slot 2 empty and slot 3 filled it gives 3; from slot 4 going right the first candidate is 5, so
// it gives nothing. Without a pet there are no neighbours, which also hides both arrows.
std::optional<int> EquipInfo::neighbour(int direction) const {
    if (!_pet || !g_equipManager) return std::nullopt;
    // Three steps are enough to cross from slot 1 to slot 4.
    for (int step = 1; step <= 3; ++step) {
        const int slot = _slot + direction * step;
        if (slot < 1 || slot > 4) break;
        if (g_equipManager->getEquipByPetID(_pet->getID(), slot)) return slot;
    }
    return std::nullopt;
}

void EquipInfo::setData(std::shared_ptr<Equip> piece, int slot, std::shared_ptr<Pet> pet) {
    // A null pet means the same pet as before, which is how an arrow step calls this.
    if (pet) _pet = std::move(pet);
    _slot = slot;
    _piece = std::move(piece);
    if (!_piece || !_node) return;
    // Must come after the pet and slot are stored, since neighbour() reads both.
    const bool left = neighbour(-1).has_value(), right = neighbour(1).has_value();
    for (const char* name : {"btn_left", "Img_left"}) show(name, left);
    for (const char* name : {"btn_right", "Img_right"}) show(name, right);

    // A piece without a config row still shows, with an empty name in the colour of quality 6.
    const Json row = _piece->getBase() ? *_piece->getBase() : Json::object();
    if (auto* icon = c_Base::viewOf<c_Icon>(part("equipIconView").get())) icon->setItemId(_piece->getConfigID(), 4);
    if (auto name = part<platform::ui::Text>("equipName")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(row, "quality", 6))));
    }
    if (auto type = part<platform::ui::Text>("petTypeLabel"))
        type->setString(EquipManager::getEquipTypeName(JsonField::wholeOr(row, "effectType1", 0)));

    // The panels anew, top to bottom.
    clearPanels();
    // The panels take the dialog as their delegate through weak_from_this(), which is empty while
    // the constructor runs. So setData() has to be called on a tip that a shared_ptr already owns,
    // as create() returns it.
    auto self = std::dynamic_pointer_cast<EquipInfo>(weak_from_this().lock());
    auto strength = platform::ui::create<EquipInfoStrength>();
    strength->setDelegate(self);
    strength->setData(_piece);
    _panels.push_back(strength);
    auto refine = platform::ui::create<EquipInfoJinglian>();
    refine->setDelegate(self);
    refine->setData(_piece);
    _panels.push_back(refine);
    if (GearInfoPanel::stepOf("equip", _piece->getBase(), _piece->getEnhance(), 3).value("can", false)) {
        auto rise = platform::ui::create<EquipInfoRise>();
        rise->setDelegate(self);
        rise->setData(_piece);
        // The panel can tell whether it has a row only after it was given the piece, so it is
        // built first and dropped if there is none.
        if (rise->hasRow()) _panels.push_back(rise);
    }
    auto set = platform::ui::create<EquipInfoTeam>();
    set->setDelegate(self);
    set->setData(_piece);
    _panels.push_back(set);
    auto des = platform::ui::create<EquipInfoDes>();
    des->setDelegate(self);
    des->setData(_piece);
    _panels.push_back(des);

    stackPanels(kScrollHeight);
    // Registers the list again after a step has replaced its panels. On the first call from the
    // opener the dialog is not running yet, and onEnter() does the registering.
    if (g_guideManager && isRunning()) g_guideManager->register_(kGuideList, _scroll);
    // The red point follows the piece shown, an arrow step to a piece without a better
    // replacement takes it away.
    if (auto point = _replaceRedPoint.lock())
        point->setVisible(g_equipManager && g_equipManager->isTypeEquipCanReplaceByData(*_piece));
}

void EquipInfo::step(int direction) {
    // A slot found here also proves that there is a pet, which the last line relies on.
    auto slot = neighbour(direction);
    if (!slot || !g_equipManager) return;
    // Tells listeners the new slot before this dialog repaints itself.
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", SELETE_EQUIP::SET_EQUIP_IDEX}, {"param", {{"idex", *slot}}}});
    setData(g_equipManager->getEquipByPetID(_pet->getID(), *slot), *slot, nullptr);
}

void EquipInfo::changeEquipLeft() { step(-1); }
void EquipInfo::changeEquipRight() { step(1); }

// Hands over ids rather than the objects, and names the pet only when the dialog has one. Tab 1 is
// the strengthening, 2 the refining and 3 the rise.
void EquipInfo::openTab(int tab) {
    if (!_piece) return;
    Json params{{"selViewIndex", tab}, {"data", _piece->getID()}, {"idex", _slot}};
    if (_pet) params["petData"] = _pet->getID();
    leaveFor(Json{{"folder", "equip"}, {"view", "FuncsView"}}, params);
}

void EquipInfo::onStrengthBtnClick() {
    // A fully enhanced piece has nothing to do on that tab, so the player stays here and gets a
    // message.
    if (_piece && _piece->isEnhanceMax()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextEnhanceMax));
        return;
    }
    openTab(1);
}

void EquipInfo::onJinglianBtnClick() { openTab(2); }
void EquipInfo::onRiseBtnClick() { openTab(3); }

void EquipInfo::onEnter() {
    TipBase::onEnter();
    if (g_guideManager && _scroll) g_guideManager->register_(kGuideList, _scroll);
    // The marquee re-arms itself, so entering the scene a second time must not start another chain
    // beside the first.
    if (!_marqueeOn) {
        _marqueeOn = true;
        startMarquee();
    }
}

void EquipInfo::onExit() {
    // Undoes the registration of onEnter(), so the guide keeps no entry for a list that has left
    // the scene.
    if (g_guideManager) g_guideManager->unregister(kGuideList);
    TipBase::onExit();
}
