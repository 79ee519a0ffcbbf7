// The battle manager around a running battle: the way back to the feature's view, the skip
// reveal, the sound scale, the auto-next-barrier flag and the background of each wave.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battle/BattleConstants.h"
#include "app/battleflow/BattleTypes.h"
#include "app/utility/Local.h"
#include "config/GlobalConstants.h"
#include "engine/Context.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Node.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

void BattleManager::exitBattleScene() {
    if (!_inBattleScene) return;
    _inBattleScene = false;
    // No type yet, the campaign, the idle battle, and a lost tutorial battle have no way
    // of their own: their barriers are campaign barriers, so they go back to the campaign map.
    const auto& wayBack = BattleTypes::of(_battleType).wayBack;
    const Json params = wayBack ? wayBack(*this) : Json{{"folder", "level"}, {"view", "LevelView"}};
    if (g_sceneManager) g_sceneManager->changeScene("CityScene", params);
}

void BattleManager::addAtkCount() {
    ++_atkCount;
    if (_atkCount == 3 && !battleTraitsOf(_battleType).scripted) revealSkipButton();
}

void BattleManager::revealSkipButton() {
    auto holder = _skipMask.lock();
    if (!holder || !holder->isRunning()) {
        _skipMask.reset();
        return;
    }
    auto button = holder->getChildByName("skipButton");
    if (!button) return;
    button->setVisible(true);
    if (!_skipRest) _skipRest = std::make_pair(button->getPosition().x, button->getPosition().y);
    button->stopAllActions();
    button->setPosition(_skipRest->first + 150, _skipRest->second);
    using platform::DelayTime;
    using platform::MoveBy;
    using platform::RepeatForever;
    using platform::Sequence;
    std::vector<platform::FiniteTimeActionPtr> shake;
    for (int i = 0; i < 4; ++i) {
        shake.push_back(MoveBy::create(0.1f, {-6, 0}));
        shake.push_back(MoveBy::create(0.1f, {6, 0}));
    }
    shake.push_back(DelayTime::create(3));
    auto slide = MoveBy::create(0.3f, {-150, 0});
    auto forever = RepeatForever::create(Sequence::create(shake));
    button->runAction(Sequence::create({slide, platform::CallFunc::create([weak = std::weak_ptr(button), forever] {
        if (auto b = weak.lock()) b->runAction(forever);
    })}));
}

double BattleManager::getSoundScale() const {
    if (g_localShare) {
        const Json sound = g_localShare->get("sound");
        if (sound.is_boolean() && !sound.get<bool>()) return 0;
    }
    if (battleTraitsOf(_battleType).idle && g_sceneManager) {
        const auto& page = g_sceneManager->trackedPage();
        if (page && *page != "BattleView") return 0;
    }
    return soundScale;
}

void BattleManager::setAutoBarrier(bool flag, bool store) {
    _isAutoBarrier = flag;
    if (store && g_localShare) g_localShare->update(roleKey("isAutoBarrier"), flag);
    if (g_gameContext) {
        Json event{{"name", BATTLE_MSG::CHANGE_AUTO_BARRIER}, {"isAutoBarrier", flag}};
        g_gameContext->dispatchEvt(event);
    }
}

void BattleManager::clearStoredAutoBarrier() {
    if (!g_localShare) return;
    g_localShare->update(roleKey("isAutoBarrier"), false);
    g_localShare->update(roleKey("isNeverAutoBarrierTip"), false);
}

platform::Json BattleManager::getBattleBGData(int wave) const {
    // Before any type is set the field is the campaign's.
    const auto& background = BattleTypes::of(_battleType == 0 ? BT::BattleLevel : _battleType).background;
    return background ? background(*this, wave) : Json(nullptr);
}
