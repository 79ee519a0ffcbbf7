#include "DEMO/NewSoldier.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/battle/FightVo.h"
#include "app/battle/SafeTable.h"
#include "app/battle/SoldierLook.h"
#include "app/utility/ArmatureHelpers.h"
#include "engine/Context.h"
#include "platform/anim/Armature.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "serviceModel/EventNames.h"

using platform::Json;

namespace demo {

namespace {

constexpr int64_t kFirstHero = 10001;
constexpr int64_t kLastHero = 10004;

}  // namespace

std::shared_ptr<NewSoldier> NewSoldier::create(const FightVo& record, BattleContext& battle,
                                               std::unique_ptr<SoldierLook> look) {
    return std::make_shared<NewSoldier>(record, battle, std::move(look));
}

NewSoldier::NewSoldier(const FightVo& record, BattleContext& battle, std::unique_ptr<SoldierLook> look)
    : Soldier(record, battle, std::move(look)) {}

NewSoldier::~NewSoldier() = default;

void NewSoldier::onEnter() {
    Soldier::onEnter();
    // The soldier is touchable for as long as it stands on the stage.
    auto listener = platform::EventListenerTouch::create();
    // The answer of onTouch is passed on, so a touch counts as taken only when it really brought
    // the avatar back.
    listener->onTouchBegan = whileAlive([this](const platform::Touch& touch, platform::Event&) {
        return onTouch(touch.getLocation());
    });
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void NewSoldier::onExit() {
    platform::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
    Soldier::onExit();
}

// The number is the distance from the first hero plus one: 10003 - 10001 + 1 gives "demo_hero3",
// while 10005 gives an empty name, which switchToWeak takes as "not a demo hero".
std::string NewSoldier::weakFormName(int64_t petId) {
    if (petId < kFirstHero || petId > kLastHero) return {};
    return "demo_hero" + std::to_string(petId - kFirstHero + 1);
}

void NewSoldier::switchToWeak() {
    if (_switched) return;
    const std::string name = weakFormName(getPetData().getId());
    if (name.empty()) return;
    // Set after the name check, so a pet without a weak form stays unswitched, and not cleared by
    // the touch, so a later call cannot make the hero weak again.
    _switched = true;
    if (auto avatar = getAvatar()) avatar->setVisible(false);
    _weak = getAnim(WEAK_FOLDER, name, WEAK_MOVEMENT);
    // Without its animation the hero still counts as weak until it is touched.
    if (!_weak) _weak = platform::Node::create();
    _weak->setName("weakForm");
    addChild(_weak, 10);
}

bool NewSoldier::onTouch(platform::Vec2 worldPoint) {
    if (!_weak || !isRunning()) return false;
    const platform::Vec2 local = convertToNodeSpace(worldPoint);
    const platform::Size size = getAvatarSize();
    // The area is at least 100 by 120 and grows with the avatar: a size of 80 by 150 gives 100 by
    // 150, reaching from -50 to 50 across and from the soldier's origin up to 150.
    const float w = size.width > 0 ? std::max(size.width, kTouchWidth) : kTouchWidth;
    const float h = size.height > 0 ? std::max(size.height, kTouchHeight) : kTouchHeight;
    if (!platform::Rect(-w / 2, 0, w, h).containsPoint(local)) return false;
    _weak->removeFromParent();
    _weak.reset();
    if (auto avatar = getAvatar()) avatar->setVisible(true);
    return true;
}

void NewSoldier::setDemoHp(double hp) {
    getPetData()._attr->set("_hp", hp);
    getPetData().setCurHp(hp);
    setHpBar_(hp, hp);
}

void NewSoldier::changePet() {
    if (!g_gameContext) return;
    // The passive lookup knows no skills of type 35 for the demo's pets.
    g_gameContext->dispatchEvt(
        Json{{"name", BATTLE_MSG::SOLDIERCHANGE_EVT}, {"param", {{"changer", getBattlePos()}, {"skill", nullptr}}}});
}

void NewSoldier::myOpacity(uint8_t opacity) {
    if (auto avatar = getAvatar()) avatar->setOpacity(opacity);
}

void NewSoldier::myFadeIn() {
    if (auto avatar = getAvatar()) {
        avatar->runAction(platform::FadeIn::create(kFadeIn));
    } else {
        // Without an avatar the fade still takes its time.
        runAction(platform::DelayTime::create(kFadeIn));
    }
}

}  // namespace demo
