/*
 * Runs the demo's stages as a chain of callbacks: a stage fields its troops, and the entrance,
 * interlude and talk each hand control on until the closing talk starts the turn schedule. The
 * soldier tables are shared by all these steps and are rebuilt whenever new troops are fielded,
 * before those troops enter. The demo's own entrance and interlude also answer the turn loop's
 * questions about whether they are complete.
 */
#include "DEMO/DemoBattleLayer.h"

#include <nlohmann/json.hpp>

#include "DEMO/DemoBattle.h"
#include "DEMO/EntranceForDemo.h"
#include "DEMO/FightTalk.h"
#include "DEMO/GUForDemo.h"
#include "DEMO/InterludeForDemo.h"
#include "app/battle/BattleHost.h"
#include "app/battle/BuffPool.h"
#include "app/battle/FightVo.h"
#include "app/battle/Soldier.h"
#include "app/battle/SoldierLook.h"
#include "app/scenes/TestScene.h"

namespace demo {

std::shared_ptr<DemoBattleLayer> DemoBattleLayer::create(std::shared_ptr<BattleHost> host) {
    return std::make_shared<DemoBattleLayer>(std::make_shared<DemoBattle>(), std::move(host));
}

// The base reads `*battle` before `_demo` moves it away, since bases are initialised ahead of
// members.
DemoBattleLayer::DemoBattleLayer(std::shared_ptr<DemoBattle> battle, std::shared_ptr<BattleHost> host)
    : BattleBaseLayer(*battle, std::move(host)),
      _demo(std::move(battle)),
      _entrance(EntranceForDemo::create()),
      _interlude(InterludeForDemo::create()) {
    // `host` has been moved into the base by now, hence `getHost()`. The factory holds it weakly
    // and gives no look once it is gone.
    std::weak_ptr<BattleHost> weakHost = getHost();
    _units = std::make_unique<GUForDemo>([weakHost](const FightVo& record) -> std::unique_ptr<SoldierLook> {
        auto h = weakHost.lock();
        return h ? h->createLook(record) : nullptr;
    });
}

// Members of this class are destroyed before those of the base, so soldiers left in the base's
// tables would outlive this layer's hold on the battle and the units.
DemoBattleLayer::~DemoBattleLayer() {
    // The soldiers go before the battle they were built for.
    allBattleSolders.clear();
    allSoldiers.clear();
    selfSoldiers.clear();
    enemySoldiers.clear();
    m_tSortSoldierList.clear();
    lastActor = nullptr;
    _units->clear();
}

bool DemoBattleLayer::isEntranceComplete() const { return _entrance->isEntranceComplete(); }

bool DemoBattleLayer::isInterludeComplete() const { return _interlude->isInterludeComplete(); }

void DemoBattleLayer::takeTroops(const std::map<int, std::shared_ptr<Soldier>>& troops) {
    allBattleSolders = troops;
    allSoldiers.clear();
    selfSoldiers.clear();
    enemySoldiers.clear();
    for (const auto& [pos, s] : allBattleSolders) {
        allSoldiers.push_back(s);
        (s->getSide() == 1 ? selfSoldiers : enemySoldiers)[pos] = s;
    }
    resetSoldierMaxAtkSpeed();
    // Taken only while it is zero: if 5 own soldiers are fielded first and 3 later, it stays 5.
    if (_fieldedAtStart == 0) _fieldedAtStart = static_cast<int>(selfSoldiers.size());
}

void DemoBattleLayer::bringIn(const std::map<int, std::shared_ptr<Soldier>>& troops, std::function<void()> then) {
    if (troops.empty()) {
        then();
        return;
    }
    _entrance->entrance(troops, std::move(then));
}

void DemoBattleLayer::talkThenFight(int step) {
    // Runs when the talk closes, so the own places are gathered from the table as it is then.
    auto fight = whileAlive([this] {
        std::vector<int> own;
        for (const auto& [pos, s] : selfSoldiers) own.push_back(pos);
        _host->setGoBattle(own, false, bigRound);
        soldierRound = 1;
        _host->setMinRound(1, kMaxRound);
        startSchedule();
    });
    auto talk = FightTalk::create(true);
    talk->setStep(step);
    talk->setClickCb(fight);
    addChild(talk, kTalkZ);
    talk->show();
    _talk = talk;
}

void DemoBattleLayer::startFight(int stage) {
    // Noted before any callback runs, so a stage counts as begun while its interlude still plays.
    _stages.push_back(stage);
    if (stage == 1) {
        takeTroops(_units->getTroops(*this, 1, 1, 0));
        // Hidden during the interlude; the entrance makes each soldier visible again.
        for (const auto& [pos, s] : allBattleSolders) s->setVisible(false);
        _interlude->startMove(*this, allBattleSolders, 1, whileAlive([this] {
            bringIn(allBattleSolders, whileAlive([this] { talkThenFight(kStage1Talk); }));
        }));
        return;
    }
    // The second wave of the first stage fills the own places the fight left empty.
    takeTroops(_units->getTroops(*this, stage - 1, 2, 1));
    bringIn(allBattleSolders, whileAlive([this, stage] {
        _interlude->startMove(*this, allBattleSolders, stage, whileAlive([this, stage] {
            takeTroops(_units->getTroops(*this, stage, 1, 0));
            bringIn(allBattleSolders, whileAlive([this, stage] { talkThenFight(stage == 2 ? kStage2Talk : kStage1Talk); }));
        }));
    }));
}

void DemoBattleLayer::soldierRoundStep(bool counting) {
    if (closeLastAction()) soldiersStep(counting);
}

// One soldier in any state but idle or dead makes this false; with no soldiers it is true.
bool DemoBattleLayer::isInitState() const {
    for (const auto& [pos, s] : allBattleSolders) {
        if (s->getState() != "idle" && s->getState() != "dead") return false;
    }
    return true;
}

namespace {

// The developers' test scene lists the demo battle in a debug build, where it can be reached.
#ifndef NDEBUG
const bool registered = [] {
    // Runs during static initialisation; the constant exists only to trigger the call.
    TestScene::registerEntry(DemoBattleLayer::ENTRY,
                             [] { return std::shared_ptr<platform::Node>(DemoBattleLayer::create()); });
    return true;
}();
#endif

}  // namespace

}  // namespace demo
