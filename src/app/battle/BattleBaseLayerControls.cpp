// The layer's controls: pausing the field around a big skill, the screen tick that frees it
// again, the reward boxes shared among waves and enemies, and the interface's buttons.
#include <nlohmann/json.hpp>

#include "app/battle/BattleBaseLayer.h"
#include "app/battle/BattleContext.h"
#include "app/battle/BuffPool.h"
#include "app/battle/FightVo.h"
#include "app/battle/GenerateUnits.h"
#include "app/battle/Soldier.h"
#include "platform/anim/Armature.h"
#include "platform/anim/ArmatureAnimation.h"
#include "platform/core/JsonField.h"
#include "platform/core/Random.h"
#include "platform/scene/Director.h"

namespace {

// An effect is an armature itself or carries one under tag 100; anything else is left.
platform::Armature* effectArmature(platform::Node& node) {
    if (auto* armature = dynamic_cast<platform::Armature*>(&node)) return armature;
    auto inner = node.getChildByTag(100);
    return inner ? dynamic_cast<platform::Armature*>(inner.get()) : nullptr;
}

void pauseLayer(const std::shared_ptr<platform::Node>& layer, bool pause) {
    if (!layer) return;
    for (const auto& child : layer->getChildren()) {
        platform::Armature* armature = effectArmature(*child);
        if (!armature) continue;
        if (pause) armature->getAnimation().pause();
        else armature->getAnimation().resume();
    }
}

}  // namespace

void BattleBaseLayer::pauseGame() {
    _isPauseGame = true;
    for (const auto& [pos, s] : allBattleSolders) {
        if (s->isDead()) continue;
        s->setPause();
        setEftsPause(true, *s);
    }
    if (screenIn > 0 && _dimming) _dimming->stopAllActions();
}

void BattleBaseLayer::setEftsPause(bool pause, Soldier& soldier) {
    if (getSkip()) return;
    if (_eftsNode) {
        // A soldier's full-screen effects carry its configuration id as their tag.
        const int64_t id = platform::JsonField::wholeAt(soldier.getPetData().getBase(), "ID").value_or(0);
        for (const auto& child : _eftsNode->getChildren()) {
            if (!dynamic_cast<platform::Armature*>(child.get())) continue;
            // The node's pause holds the armature's playing and the actions that move it.
            if (!pause) child->resume();
            else if (child->getTag() == id) child->pause();
        }
    }
    if (soldier.isDead()) return;
    pauseLayer(soldier.getEftUpLayer(), pause);
    pauseLayer(soldier.getEftDownLayer(), pause);
}

void BattleBaseLayer::checkScreen(float) {
    if (isIdleBattle()) {
        checkAutoNextRound();
        return;
    }
    if (!hasQte(true)) {
        completeFI();
        resumeGame();
        while (screenIn > 0) fadeScreenOut();
    }
    if (checkFinish() && isTurnTickRunning()) endSchedule();
}

void BattleBaseLayer::allotBox() {
    const int waves = _GU ? _GU->getTotalRound() : _battle.totalRound();
    _boxRound.assign(static_cast<size_t>(std::max(waves, 0)) + 1, 0);
    if (waves < 1) return;
    const int boxes = _battle.getBoxNumForBattle();
    for (int i = 0; i < boxes; ++i) ++_boxRound[static_cast<size_t>(platform::Random::current().random(1, waves))];
}

void BattleBaseLayer::allotByRound(int wave) {
    std::vector<Soldier*> enemies;
    for (const auto& [pos, s] : allBattleSolders) {
        if (s->getSide() == -1 && !s->isDead()) enemies.push_back(s.get());
    }
    const int boxes = wave >= 1 && static_cast<size_t>(wave) < _boxRound.size() ? _boxRound[static_cast<size_t>(wave)] : 0;
    std::vector<int> counts(enemies.size(), 0);
    if (boxes > 0 && !enemies.empty()) {
        const auto last = static_cast<int64_t>(enemies.size());
        for (int i = 0; i < boxes; ++i) ++counts[static_cast<size_t>(platform::Random::current().random(1, last) - 1)];
    }
    for (size_t i = 0; i < enemies.size(); ++i) enemies[i]->setBoxNum(counts[i]);
}

void BattleBaseLayer::autoFight() {
    // The interface's auto switch is always on: own big skills go by themselves.
    _isAuto = true;
}

void BattleBaseLayer::speedFight(double) {
    // Whatever step the speed button shows, battles run at their normal pace.
    _battle.setTimeScale(1);
    _battle.setSoundScale(1);
    platform::Director::getInstance().setTimeScale(1);
}

void BattleBaseLayer::speedup() {
    _battle.setSoundScale(1);
    platform::Director::getInstance().setTimeScale(10);
}

void BattleBaseLayer::initSoldierBuff() {
    for (const auto& [pos, s] : allBattleSolders) {
        if (!s->isDead()) s->getBuffPool().clear();
    }
    for (const auto& [pos, pet] : battlePetSoldiers) {
        if (!pet->isDead()) pet->getBuffPool().clear();
    }
}
