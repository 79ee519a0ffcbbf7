// The idle battle of the city's battle tab: an endless chain of fights against the current
// campaign barrier. Each fight starts with a search (the search mark counts down the seconds
// to the next idle reward, the own team pops up in its capsules), the hand-up manager lets
// the enemies in when the reward is due, the fight runs as any other, and its end pays the
// cached reward with coins over the beaten places before the next search starts 3 s later.
// The 3 s pause is a delay of the layer and the coins tick only on the stage, so a city that
// leaves stops the chain.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/battle/BattleConstants.h"
#include "app/battle/BattleBaseLayer.h"
#include "app/battle/BattleContext.h"
#include "app/battle/BattlePoints.h"
#include "app/battle/DropsGold.h"
#include "app/battle/GenerateUnits.h"
#include "app/battle/Soldier.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "launcher/LauncherConfig.h"
#include "managers/BattleReportManager.h"
#include "managers/HandUpManager.h"
#include "managers/LevelManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/Random.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "serviceModel/EventNames.h"

using platform::Json;

namespace {

constexpr const char* kCapsule = "eft_ui_chuchang";
constexpr int kSearchZ = 99999;

float halfSubHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT) / 2; }

void report(const std::string& line) {
    if (g_battleReportManager) g_battleReportManager->reportNormalMsg(line);
}

}  // namespace

bool BattleBaseLayer::isIdleBattle() const { return battleTraitsOf(_battle.getBattleType()).idle; }

void BattleBaseLayer::checkAutoNextRound() {
    if (_isFindEnemying) {
        const double left = std::ceil(std::abs(g_handUpManager ? g_handUpManager->getOnlineHangupTimer() : 0));
        const float sub = halfSubHeight();
        if (!_findEnemyEftNode) {
            _findEnemyEftNode = getAnim("scene", "eft_ui_sousuo");
            if (!_findEnemyEftNode) _findEnemyEftNode = platform::Node::create();
            _findEnemyEftNode->setPosition(430, 630 + sub);
            _hurtEftNode->addChild(_findEnemyEftNode, kSearchZ);
            auto label = platform::Label::createWithSystemFont("", "Arial", 18);
            label->setTextColor(platform::Color4B(170, 255, 0, 255));
            label->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
            label->setPosition(20, -20);
            // The line ends at its point, clear of the reward box's caption to its right.
            label->setAnchorPoint(platform::Vec2(1, 0.5f));
            _findEnemyEftNode->addChild(label);
            _findLabel = label;

            auto stencil = platform::Sprite::create("ui/battle/battle_029.png");
            auto clip = platform::ClippingNode::create(stencil);
            clip->setAlphaThreshold(0.05f);
            clip->setPosition(320, 616 + sub);
            _sceneNode->addChild(clip, 0);
            _findEnemyMapEftNode = getAnim("scene", "eft_ui_di");
            if (!_findEnemyMapEftNode) _findEnemyMapEftNode = platform::Node::create();
            _findEnemyMapEftNode->setPosition(0, -30);
            clip->addChild(_findEnemyMapEftNode);
        }
        if (auto label = std::dynamic_pointer_cast<platform::Label>(_findLabel.lock()))
            label->setString(texts::get(127183, static_cast<int64_t>(left)));
        if (_findEnemyShown) return;

        // A new search: the team hides, the search's intro plays, then the mark shows and
        // the team pops up.
        _findEnemyShown = true;
        for (const auto& mark : {_findEnemyEftNode, _findEnemyMapEftNode}) {
            mark->stopAllActions();
            mark->setOpacity(255);
            mark->setVisible(true);
        }
        _findEnemyEftNode->setPosition(430, 630 + sub);
        showMap(false);
        _findEnemyEftNode->setVisible(false);
        for (const auto& [pos, s] : selfSoldiers) {
            s->setScale(0);
            s->stopAllActions();
            s->removeChildByName(kCapsule);
        }
        auto shown = whileAlive([this] {
            if (!_findEnemyEftNode) return;
            _findEnemyEftNode->setVisible(true);
            for (const auto& [pos, s] : selfSoldiers) {
                s->stopAllActions();
                s->removeChildByName(kCapsule);
                s->setVisible(true);
                capsuleEntrance(*s);
            }
        });
        auto intro = getAnim("scene", "eft_ui_218", "play", true, shown);
        if (!intro) {
            shown();
            return;
        }
        intro->setPosition(320, 630 + sub);
        _hurtEftNode->addChild(intro, kSearchZ);
        return;
    }
    if (_idleFightEnded) return;
    // The fight has not begun until the enemies are in and the turn tick runs.
    if (!isTurnTickRunning() && !battleFinished) return;
    if (!checkFinish()) return;

    _idleFightEnded = true;
    endSchedule();
    for (const auto& [pos, s] : enemySoldiers) {
        if (!s->isDead()) s->setState(Soldier::KILLED_EVT);
    }
    selfSoldierDeadTab.clear();
    for (const auto& [pos, s] : selfSoldiers) selfSoldierDeadTab[pos] = s->isDead();
    onSycnCacheOnlineReward();
    later(3, [this] {
        ++_autoBattleRoundIndex;
        startAutoNextRound();
    });
}

void BattleBaseLayer::capsuleEntrance(Soldier& soldier) {
    // The search shrank the whole soldier; it grows back in its capsule.
    if (auto capsule = getAnim("scene", kCapsule, "play", true)) {
        capsule->setName(kCapsule);
        soldier.addChild(capsule, 100);
    }
    soldier.runAction(platform::ScaleTo::create(0.5f, 1));
}

void BattleBaseLayer::startAutoNextRound() {
    // A campaign battle is being started from the idle view: nothing is prepared here.
    if (battleTraitsOf(_battle.getBattleType()).isMainCampaign()) return;
    if (g_handUpManager && !g_handUpManager->hasAutoBarrier()) {
        const Json barrier = g_levelManager ? g_levelManager->getCurBarrierForBattle() : Json::object();
        g_handUpManager->holdAutoBarrier(barrier);
        _battle.battleStart(G_BATTLE_TYPE_TAB::BattleAuto, barrier);
    }
    exitBattle(true);
    if (g_handUpManager) g_handUpManager->setHandupBarrierStatus(Handup_BarrierStatus::Finding);
    init();
    onInitBattle(true);
}

void BattleBaseLayer::idleEntry(bool again) {
    // The marks stood on the field nodes the entry makes anew.
    _findEnemyEftNode.reset();
    _findEnemyMapEftNode.reset();
    _findLabel.reset();
    _findEnemyShown = false;
    if (!again) return;
    init();
    if (g_handUpManager) g_handUpManager->setHandupBarrierStatus(Handup_BarrierStatus::Finding);
}

bool BattleBaseLayer::idleEnemyFound() {
    if (!g_handUpManager || g_handUpManager->getHandupBarrierStatus() != Handup_BarrierStatus::Found) return false;
    if (_findEnemyEftNode) {
        _findEnemyEftNode->stopAllActions();
        _findEnemyEftNode->runAction(platform::Sequence::create(
            {platform::Spawn::create(
                 {platform::MoveBy::create(1, platform::Vec2(200, 0)), platform::FadeOut::create(1)}),
             platform::CallFunc::create(whileAlive([this] { _findEnemyShown = false; }))}));
    }
    if (_findEnemyMapEftNode) {
        _findEnemyMapEftNode->stopAllActions();
        _findEnemyMapEftNode->runAction(platform::FadeOut::create(0.5f));
    }
    showMap(true);
    _isFindEnemying = false;
    // Off the battle tab the wave waits, found, until the tab shows again.
    if (!HandUpManager::isBattleViewShowing()) return false;
    g_handUpManager->setHandupBarrierStatus(Handup_BarrierStatus::Fighting);
    report(texts::get(127203));
    return true;
}

void BattleBaseLayer::onSycnCacheOnlineReward() {
    if (!g_handUpManager) return;
    const HandUpManager::OnlineReward reward = g_handUpManager->onSycnCacheOnlineReward();
    if (reward.gold <= 0 || reward.exp <= 0) return;
    std::vector<platform::Vec2> points;
    for (const auto& [pos, s] : enemySoldiers) points.push_back(getDestPos(pos, -1));
    platform::Random& random = lookRandom();
    size_t count = static_cast<size_t>(random.random(3, 6));
    if (reward.gold < 1000 || reward.exp < 100) count = 1;
    count = std::min(count, points.size());
    while (points.size() > count) {
        const auto at = random.random(0, static_cast<int64_t>(points.size()) - 1);
        points.erase(points.begin() + at);
    }
    for (const platform::Vec2& point : points) dropGoldEft(point);
    report(texts::get(127204, reward.gold));
    report(texts::get(127205, reward.exp));
}

void BattleBaseLayer::dropGoldEft(platform::Vec2 point) {
    if (!_hurtEftNode) return;
    platform::Random& random = lookRandom();
    const auto coins = random.random(2, 6);
    for (int64_t i = 0; i < coins; ++i) {
        auto coin = DropsGold::create(point, random);
        _hurtEftNode->addChild(coin, coin->getLocalZOrder());
    }
}
