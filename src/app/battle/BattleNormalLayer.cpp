/*
 * Sets up one wave of a battle, brings its soldiers in and then steps the turns. The wave start
 * fills the soldier tables, puts the round and interface on the host, and passes control by
 * callbacks from the run-off to the entrances of both sides; the end of the enemy entrance starts
 * the tick, after a pirate presentation where one is shown. The run-off, the entrances and the pet
 * attack have a shown path, played by their own objects, and an unshown one that ends through a
 * callback while a flag or counter marks it as running. On an expedition, the life, death and
 * round handlers can end the battle early.
 */
#include "app/battle/BattleNormalLayer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/battle/BattleConstants.h"
#include "app/battle/BattleContext.h"
#include "app/battle/BattleHost.h"
#include "app/battle/BuffPool.h"
#include "app/battle/GenerateUnits.h"
#include "app/battle/Interlude.h"
#include "app/battle/NewEntrance.h"
#include "app/battle/Soldier.h"
#include "app/battle/FightVo.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/scene/LayerColor.h"
#include "engine/Context.h"
#include "serviceModel/EventNames.h"

using platform::Json;

std::shared_ptr<BattleNormalLayer> BattleNormalLayer::create(BattleContext& battle, std::shared_ptr<BattleHost> host) {
    return std::make_shared<BattleNormalLayer>(battle, std::move(host));
}

BattleNormalLayer::BattleNormalLayer(BattleContext& battle, std::shared_ptr<BattleHost> host)
    : BattleBaseLayer(battle, std::move(host)) {
    createBattlePetEffNode();
}

bool BattleNormalLayer::isShown() const { return _host->showsPresentation() && !getSkip(); }

// Built on first use and not in the constructor: shared_from_this() needs an owning shared_ptr,
// and none exists while the constructor runs. Later calls return at once, so the same two objects
// serve all waves.
void BattleNormalLayer::companions() {
    if (_interlude) return;
    // The interlude and the entrance are the layer's and reach it back weakly.
    std::weak_ptr<BattleBaseLayer> layer = std::static_pointer_cast<BattleBaseLayer>(shared_from_this());
    _interlude = std::make_shared<Interlude>(layer);
    _entrance = std::make_shared<NewEntrance>(layer);
}

// The counter covers entrances that end without being played, the object those it plays. It is a
// counter and not a flag because the own and the enemy entrance can be pending together.
bool BattleNormalLayer::isEntranceComplete() const {
    return _entrancesRunning == 0 && (!_entrance || _entrance->isEntranceComplete());
}

bool BattleNormalLayer::isInterludeComplete() const {
    return !_interludeRunning && (!_interlude || _interlude->isInterludeComplete());
}

void BattleNormalLayer::soon(std::function<void()> fn) {
    // While skipping, fn runs inside this call, so a caller must set its running mark before
    // calling soon() and not after.
    if (getSkip()) fn();
    else later(0, std::move(fn));
}

void BattleNormalLayer::startFight(int wave) {
    if (g_gameContext) {
        g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::CHANGE_ROUND_EVT}, {"param", {{"round", wave}}}});
    }
    if (wave == 1) showStartAnimation();
    GenerateUnits::Troops troops = _GU->getTroops(*_sceneNode, wave);
    allBattleSolders = std::move(troops.soldiers);
    allStandbySoldier = std::move(troops.standby);
    battlePetSoldiers = _GU->getBattlePetSoliders();
    allSoldiers.clear();
    for (const auto& [pos, s] : allBattleSolders) allSoldiers.push_back(s);
    for (const auto& s : allStandbySoldier) allSoldiers.push_back(s);
    resetSoldierMaxAtkSpeed();

    // Index 0 is the own side and 1 the enemy. Standby soldiers are in allSoldiers, so their life
    // counts in the totals although they are not on the field yet.
    _totalHp[0] = _totalHp[1] = 0;
    for (const auto& s : allSoldiers) {
        s->initStatus(true);
        _totalHp[s->getSide() == 1 ? 0 : 1] += s->getMaxHp();
    }
    selfSoldiers.clear();
    enemySoldiers.clear();
    // Standby soldiers go into neither side table, so the entrances below do not bring them in.
    for (const auto& [pos, s] : allBattleSolders) (s->getSide() == 1 ? selfSoldiers : enemySoldiers)[pos] = s;
    // The idle battle's survivors of the last fight are already on the field: no entrance.
    if (!selfSoldierDeadTab.empty()) {
        for (const auto& [pos, s] : selfSoldiers) {
            // A position missing from the table counts as a survivor, just like one marked false.
            const auto dead = selfSoldierDeadTab.find(pos);
            if (dead == selfSoldierDeadTab.end() || !dead->second) s->setStyle(0);
        }
    }
    const BattleTypeTraits& traits = battleTraitsOf(_battle.getBattleType());
    if (traits.firstWaveLife == BattleTypeTraits::FirstWaveLife::CarriedOver && wave == 1) {
        // The pirate's monsters carry their life over from the last fight: the positive
        // values in list order go to the enemies by ascending position; one left without a
        // value keeps its full life.
        std::vector<double> hp;
        for (const Json& v : _battle.getPirateHp()) {
            const double value = platform::JsonField::number(v).value_or(0);
            // Dropped values leave no gap: a list of 500, 0, 300 gives 500 to the first enemy and
            // 300 to the second. A value that is not a number reads as 0 and is dropped too.
            if (value > 0) hp.push_back(value);
        }
        size_t next = 0;
        for (const auto& [pos, s] : enemySoldiers) {
            if (next >= hp.size()) break;
            s->getPetData().setCurHp(hp[next++]);
            s->setHpBar_(s->getCurHp(), s->getMaxHp());
        }
    }
    if (traits.firstWaveLife == BattleTypeTraits::FirstWaveLife::RealmMaximum && wave == 1) {
        // The realm's monsters show their life against the realm's maximum.
        for (const auto& [pos, s] : enemySoldiers) {
            // This changes the bar alone, not the soldier's life; without a positive maximum the
            // bar stays as it was.
            const double max = _battle.getMonsterHpValue(s->getPetData().getId());
            if (max > 0) s->setHpBar_(s->getCurHp(), max);
        }
    }
    if (wave == 1) _fieldedAtStart = static_cast<int>(selfSoldiers.size());

    // The round and the interface are the wave's before anything of it comes in, whether the
    // entrances end on a later frame or at once.
    runFight(wave);

    auto bringIn = whileAlive([this, wave] {
        // Everyone is hidden for the run-off; on the unshown path, entrance() makes its soldiers
        // visible again.
        for (const auto& [pos, s] : allBattleSolders) s->setVisible(false);
        startMove(wave, whileAlive([this] {
            entrance(selfSoldiers, nullptr);
            // An idle battle's enemies stay hidden here, until a later enemyEntrance() finds
            // idleEnemyFound() true.
            if (!battleTraitsOf(_battle.getBattleType()).idle) enemyEntrance();
        }));
    });
    if (_battle.hasWaveTalk(wave)) _host->stepGuideStart(wave, bringIn);
    else bringIn();
}

// Needs the side tables of the wave already filled: the own positions come from the keys of
// selfSoldiers, in ascending order.
void BattleNormalLayer::runFight(int wave) {
    std::vector<int> own;
    for (const auto& [pos, s] : selfSoldiers) own.push_back(pos);
    _host->setGoBattle(own, false, wave);
    soldierRound = 1;
    _host->setMinRound(1, kMaxRound);
    if (isExpedition()) {
        _host->setPassCondition(_battle.getPassConditionDesc());
        updateCurCondiValue();
    }
    allotByRound(wave);
}

bool BattleNormalLayer::isExpedition() const {
    return battleTraitsOf(_battle.getBattleType()).passCondition;
}

void BattleNormalLayer::updateCurCondiValue() {
    if (!isExpedition()) return;
    const auto [type, value] = _battle.getPassCondition();
    (void)value;
    auto title = [](int64_t id) { return texts::get(id) + "\uff1a"; };
    if (type == 1) _host->setCurCondition(title(120003), std::to_string(getCurrentDeadSoldierNum()));
    else if (type == 2) {
        // The cast cuts the fraction off, so 45.6 percent is shown as 45%, while changeBar()
        // compares the uncut value.
        _host->setCurCondition(title(120004), std::to_string(static_cast<int>(getCurrentTotalHPPercent() * 100)) + "%");
    } else if (type == 3) {
        _host->setCurCondition(title(127004), std::to_string(soldierRound));
    }
}

// The three pass conditions are tested where their value changes: type 2 here, type 1 in
// onDeadMsg() and type 3 in onChangeRoundHandler(). Each refreshes the shown value first, and
// battleFinished keeps a finished battle from being ended a second time.
void BattleNormalLayer::changeBar(const Json& e) {
    BattleBaseLayer::changeBar(e);
    if (!isExpedition()) return;
    updateCurCondiValue();
    const auto [type, value] = _battle.getPassCondition();
    if (type == 2 && !battleFinished && getCurrentTotalHPPercent() < value / 10000) endBattle();
}

void BattleNormalLayer::onDeadMsg(const Json& e) {
    BattleBaseLayer::onDeadMsg(e);
    if (!isExpedition()) return;
    updateCurCondiValue();
    const auto [type, value] = _battle.getPassCondition();
    // The limit itself is still allowed: with a value of 3, the third death passes and the fourth
    // ends the battle.
    if (type == 1 && !battleFinished && getCurrentDeadSoldierNum() > value) endBattle();
}

void BattleNormalLayer::onChangeRoundHandler(const Json& e) {
    if (!isExpedition()) return;
    updateCurCondiValue();
    const auto [type, value] = _battle.getPassCondition();
    const double round = e.contains("param") ? platform::JsonField::numberOr(e["param"], "round", 0) : 0;
    // With a value of 10, round 10 is still fought and the message for round 11 ends the battle. A
    // message without a round reads as 0.
    if (type == 3 && !battleFinished && round > value) endBattle();
}

void BattleNormalLayer::onEnemyHpChange(const Json& e) {
    const BattleTypeTraits& traits = battleTraitsOf(_battle.getBattleType());
    const Json* param = platform::JsonField::find(e, "param");
    if (traits.pirates == BattleTypeTraits::Pirates::Fleet && param) {
        const double dg = std::floor(platform::JsonField::numberOr(*param, "dg", 0));
        _battle.setMonsterHurts(static_cast<int>(platform::JsonField::numberOr(*param, "index", 0)), dg);
        _host->setHurtInfo(dg);
    } else if (traits.guildBossDamage && param) {
        _host->setHurtInfo(std::floor(platform::JsonField::numberOr(*param, "dg", 0)));
    } else if (traits.pirates == BattleTypeTraits::Pirates::Boss) {
        const Json hp = _battle.getSvrBossMonsterHp();
        double sum = 0;
        // The server lists the starting life by cell, so entry k - 1 belongs to the enemy at
        // position 100 + k. The whole sum is rebuilt on each change: an enemy that started at 1000
        // and stands at -50 adds 1000, and one above its starting life adds 0.
        for (int k = 1; k <= 20; ++k) {
            auto it = allBattleSolders.find(100 + k);
            if (it == allBattleSolders.end() || !hp.is_array() || static_cast<size_t>(k) > hp.size()) continue;
            const double start = platform::JsonField::number(hp[k - 1]).value_or(0);
            sum += std::max(0.0, start - std::max(0.0, it->second->getCurHp()));
        }
        _host->setHurtInfo(sum);
    }
}

void BattleNormalLayer::startMove(int wave, std::function<void()> done) {
    companions();
    if (isShown()) {
        _interlude->startMove(allBattleSolders, wave, std::move(done), true);
        return;
    }
    // Set before soon(), which may run the callback at once, and cleared before the interlude is
    // called, so that from then on isInterludeComplete() rests on the interlude's own state.
    _interludeRunning = true;
    soon(whileAlive([this, wave, done = std::move(done)] {
        _interludeRunning = false;
        _interlude->startMove(allBattleSolders, wave, done, false);
    }));
}

void BattleNormalLayer::entrance(const std::map<int, std::shared_ptr<Soldier>>& soldiers, std::function<void()> done) {
    if (soldiers.empty()) return;
    companions();
    if (isShown()) {
        _entrance->entrance(soldiers, std::move(done), true);
        return;
    }
    ++_entrancesRunning;
    // The table is captured by value, since the next wave may refill the member it came from
    // before the callback runs.
    soon(whileAlive([this, soldiers, done = std::move(done)] {
        for (const auto& [pos, s] : soldiers) {
            s->setVisible(true);
            s->setStyle(0);
        }
        // Counted down before done runs, so done already finds this entrance ended.
        --_entrancesRunning;
        if (done) done();
    }));
}

void BattleNormalLayer::enemyEntrance() {
    if (isIdleBattle() && !idleEnemyFound()) return;
    // A wave without enemies to bring in starts at once: an empty entrance calls nothing back.
    if (enemySoldiers.empty()) {
        afterEnemyEntrance();
        return;
    }
    entrance(enemySoldiers, whileAlive([this] { afterEnemyEntrance(); }));
}

void BattleNormalLayer::afterEnemyEntrance() {
    // The pirate presentations run when the battle is shown; either way the tick starts
    // after them.
    const auto pirates = battleTraitsOf(_battle.getBattleType()).pirates;
    if (isShown() && pirates == BattleTypeTraits::Pirates::Fleet) {
        showCorsairEff();
    } else if (isShown() && pirates == BattleTypeTraits::Pirates::Boss) {
        showCorsairBossEff();
    } else {
        startSchedule();
    }
}

void BattleNormalLayer::soldierRoundStep(bool counting) {
    // A step does one thing at most: it starts one pet's attack, closes the pets' phase, or hands
    // over to the soldiers. It does nothing while the last action is still open or a pet is
    // attacking.
    if (!closeLastAction() || isBattlePetOnAtk) return;
    if (!battlePetFightFinished) {
        // Position 51 is the own pet and 151 the enemy's; the side that fights first has its pet
        // attack first.
        const int order[2] = {_battle.isFirstFighter() ? 51 : 151, _battle.isFirstFighter() ? 151 : 51};
        for (const int pos : order) {
            auto it = battlePetSoldiers.find(pos);
            if (it == battlePetSoldiers.end() || it->second->isTurnComplete()) continue;
            // Set before the attack, because while skipping the attack clears it again before it
            // returns.
            isBattlePetOnAtk = true;
            battlePetCheckNormalOrSkill(*it->second);
            return;
        }
        // The step that finds no pet left just closes the phase; the soldiers begin with the next
        // step.
        battlePetFightFinished = true;
        return;
    }
    soldiersStep(counting);
}

void BattleNormalLayer::battlePetCheckNormalOrSkill(Soldier& pet) { battlePetBigSkillAtk(pet); }

void BattleNormalLayer::battlePetBigSkillAtk(Soldier& pet) {
    if (getSkip()) {
        hideBattlePetEffect();
        battlePetFight = false;
        calcBigMoves(pet);
        isBattlePetOnAtk = false;
        return;
    }
    // The overlay presents the attack, then the pet casts. A skip meanwhile takes the
    // overlay down and casts at once; the overlay's late end then casts nothing.
    if (isShown()) {
        // The overlay clears battlePetFight and isBattlePetOnAtk itself when it ends, so the cast
        // is all it is given.
        showBattlePetEffect(pet, true, whileAlive([this](Soldier& p) { calcBigMoves(p); }));
        return;
    }
    battlePetFight = true;
    // The deferred cast runs only if its token is still the latest and battlePetFight is still
    // set. A skip in between casts by itself and clears battlePetFight, so the pet does not cast
    // twice.
    const int token = ++_overlayToken;
    std::weak_ptr<Soldier> weakPet = std::static_pointer_cast<Soldier>(pet.shared_from_this());
    later(0, [this, weakPet, token] {
        auto p = weakPet.lock();
        if (!p || token != _overlayToken || !battlePetFight) return;
        battlePetFight = false;
        calcBigMoves(*p);
        isBattlePetOnAtk = false;
    });
}

void BattleNormalLayer::capsuleEntrance(Soldier& soldier) {
    auto self = std::static_pointer_cast<Soldier>(soldier.shared_from_this());
    // _entrance exists once companions() has run; before that, or without an avatar to grow, the
    // base version takes over.
    if (!_entrance || !soldier.getAvatar()) {
        BattleBaseLayer::capsuleEntrance(soldier);
        return;
    }
    // The search shrank the whole soldier; the capsule grows its avatar.
    soldier.setScale(1);
    soldier.getAvatar()->setScale(0);
    _entrance->capsule_(self, nullptr);
}

void BattleNormalLayer::showMap(bool visible) {
    if (_interlude) _interlude->showMap(visible);
}

// Looks at the fielded soldiers and leaves the standby ones out; an empty field counts as being in
// the initial state.
bool BattleNormalLayer::isInitState() const {
    for (const auto& [pos, s] : allBattleSolders) {
        if (s->getState() != "idle" && s->getState() != "dead") return false;
    }
    return true;
}
