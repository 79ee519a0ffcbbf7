/*
 * Runs a battle as a row of single turns, driven by a tick of 0.1 s. startSchedule orders the
 * fighters by speed; the tick asks checkFinish whether the wave or the battle is over, and
 * soldiersStep then picks the next fighter and starts its big skill or its normal attack. Targets
 * and damage are worked out before the animation begins, travel in the AttackArgs, and are dealt
 * when the hit calls onSkillBegin. flyEftNum counts blows still on their way and keeps an action
 * open. Skipping goes through the turns in a plain loop instead of the tick.
 */
#include "app/battle/BattleBaseLayer.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>

#include "app/battle/BattleConstants.h"
#include "app/battle/BattleContext.h"
#include "app/battle/BattleHost.h"
#include "app/battle/BuffPool.h"
#include "app/battle/FightVo.h"
#include "app/battle/FindTarget.h"
#include "app/battle/GenerateUnits.h"
#include "app/battle/SkillEffects.h"
#include "app/battle/SkillSound.h"
#include "app/battle/SoldierLook.h"
#include "app/battle/Soldier.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/SkillVo.h"
#include "engine/Context.h"
#include "managers/BattleReportManager.h"
#include "managers/EliteManager.h"
#include "managers/LevelManager.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "serviceModel/EventNames.h"

using platform::Json;

namespace {

constexpr double kKillValue = 9999999;

platform::Scheduler& scheduler() { return platform::Director::getInstance().getScheduler(); }

// The three groups tell how a blow arrives: a strike lands at once, missiles fly one per victim,
// and an area effect flies once and hits all its victims on landing. onSkillBegin deals nothing
// for a type outside all three.
bool isStrike(int64_t t) { return t == 0 || t == 1 || t == 5 || t == 6 || t == 7 || t == 10; }
bool isMissile(int64_t t) { return t == 2 || t == 3 || t == 8; }
bool isArea(int64_t t) { return t == 4 || t == 9; }


// A missing row reads as 0 like a missing field, so group counts become 0 and the loops over them
// do not run.
double rowNumber(const Json* row, const std::string& key) {
    return row ? platform::JsonField::numberOr(*row, key, 0) : 0;
}

}  // namespace

// A null host is replaced by a plain BattleHost, so the rest of the class calls _host without a
// check.
BattleBaseLayer::BattleBaseLayer(BattleContext& battle, std::shared_ptr<BattleHost> host)
    : _battle(battle),
      _host(host ? std::move(host) : std::make_shared<BattleHost>()),
      _lookRandom(std::make_unique<platform::Random>()) {
    _battleUI = platform::Node::create();
    _guideLayer = platform::Node::create();
    addChild(_battleUI, 800);
    addChild(_guideLayer, 801);
    init();
}

BattleBaseLayer::~BattleBaseLayer() = default;

void BattleBaseLayer::init() {
    allBattleSolders.clear();
    allSoldiers.clear();
    allStandbySoldier.clear();
    selfSoldiers.clear();
    enemySoldiers.clear();
    battlePetSoldiers.clear();
    flyEftNum = 0;
    soldierRound = 0;
    bigRound = 1;
    battleFinished = bigRoFinished = goOver = false;
    hasBPetBuffShow = battlePetFightFinished = battlePetFight = isBattlePetOnAtk = false;
    lastActor = nullptr;
    m_tSortSoldierList.clear();
    m_nAttackSpeedIndex = 0;
    _isChange = _isPauseGame = false;
    screenIn = 0;
    _stepWhileSkipping = false;
    _isFindEnemying = true;
    _idleFightEnded = false;
    _stars.reset();
    _eliteStars.reset();
    *_lookRandom = platform::Random::current().derive();
}

// The layer's own generator, derived anew in init; draws from it do not advance
// platform::Random::current().
platform::Random& BattleBaseLayer::lookRandom() { return *_lookRandom; }

void BattleBaseLayer::onEnter() {
    platform::Layer::onEnter();
    onInitBattle(false);
}

void BattleBaseLayer::onExit() {
    exitBattle(false);
    ScopedNode::onExit();
}

// With keep the unit maker is emptied but stays, because onInitBattle(true) builds no new one.
// Dropping the registrations stops the turn tick, the screen check, a waiting skip and the pending
// calls of later, so none of them runs into a battle already left.
void BattleBaseLayer::exitBattle(bool keep) {
    if (_GU) _GU->clear();
    if (!keep) _GU.reset();
    endSchedule();
    _schScreen.reset();
    _skipWait.reset();
    _delays.clear();
}

// Without keep this is a full entry: listeners, scene nodes and unit maker are built anew. With
// keep those from the earlier entry are used again, and just the screen check and the first wave
// are started.
void BattleBaseLayer::onInitBattle(bool keep) {
    if (!keep) {
        // Told whether the layer was entered before, so _entered is set after the call; the first
        // entry passes false.
        if (isIdleBattle()) idleEntry(_entered);
        _entered = true;
        // The bus entries go when the layer leaves the stage; an entry registers them again.
        auto on = [this](const char* name, auto fn) {
            if (g_gameContext) this->keep(g_gameContext->addEvt(name, whileAlive(fn)));
        };
        auto onMember = [&](const char* name, void (BattleBaseLayer::*fn)(const Json&)) {
            on(name, [this, fn](Json& e) { (this->*fn)(e); });
        };
        onMember(BATTLE_MSG::CHANGEHP, &BattleBaseLayer::changeBar);
        onMember(BATTLE_MSG::SHAKESCENE, &BattleBaseLayer::shakeScene);
        onMember(BATTLE_MSG::CHANGE_ROUND_EVT, &BattleBaseLayer::onChangeRoundHandler);
        onMember(BATTLE_MSG::BT_TYPE_BREAK, &BattleBaseLayer::onBreakEvt);
        onMember(BATTLE_MSG::SOLDIERDEAD_EVT, &BattleBaseLayer::onDeadMsg);
        onMember(BATTLE_MSG::CHANGE_ENEMYHP_EVT, &BattleBaseLayer::onEnemyHpChange);
        on(BATTLE_MSG::CHANGEEN, [this](Json& e) { _host->setEnBar(e.contains("param") ? e["param"] : Json()); });
        // A layer that comes back to the stage still holds the nodes of its last entry; they are
        // taken off before the new ones go on, or both sets would show.
        for (auto* node : {&_sceneNode, &_eftsNode, &_hurtEftNode, &_chosTargetNode}) {
            if (*node) (*node)->removeFromParent();
        }
        _sceneNode = platform::Node::create();
        _eftsNode = platform::Node::create();
        _hurtEftNode = platform::Node::create();
        _chosTargetNode = platform::Node::create();
        // Scaled up to cover the view and transparent until fadeScreenIn. Its order of 199 is one
        // below the 200 that pauseExcept gives the casting soldier.
        _dimming = platform::Node::create();
        _dimming->setScale(1000);
        _dimming->setOpacity(0);
        _sceneNode->addChild(_dimming, 199);
        addChild(_sceneNode, 1);
        addChild(_eftsNode, 200);
        addChild(_hurtEftNode, 2000);
        addChild(_chosTargetNode, 2000);
        // The function below is kept by the unit maker, so it holds the host weakly and does not
        // lengthen its life. Once the host is gone a soldier is made without a look.
        std::weak_ptr<BattleHost> host = _host;
        // The unit maker is the layer's part and reaches the layer back as its field, weakly.
        std::weak_ptr<BattleField> field = std::static_pointer_cast<BattleBaseLayer>(shared_from_this());
        _GU = std::make_unique<GenerateUnits>(_battle, field,
                                              [host](const FightVo& record) -> std::unique_ptr<SoldierLook> {
                                                  auto h = host.lock();
                                                  return h ? h->createLook(record) : nullptr;
                                              });
        std::vector<int> own;
        for (const Json& args : _battle.getFightList(1, 1)) {
            own.push_back(static_cast<int>(platform::JsonField::numberOr(args, "battlePos", 0)));
        }
        _host->setGoBattle(own, true, 0);
        allotBox();
        if (isIdleBattle()) {
            on(BATTLE_MSG::UPDATE_AUTO_NEXT_ROUND_EVT, [this](Json&) { startAutoNextRound(); });
            on(BATTLE_MSG::ENEMY_ENTRANCE_EVT, [this](Json&) { enemyEntrance(); });
        }
    }
    _schScreen = scheduler().schedule(whileAlive([this](float dt) { checkScreen(dt); }), 0.1f);
    bigRound = 1;
    startFight(1);
    _battle.setSkipBattle(false);
    if (isIdleBattle() && g_battleReportManager) g_battleReportManager->reportNormalMsg(texts::get(127182));
}

// The registration is kept in _delays so that exitBattle can cancel the call. Those that have
// already run are cleared out first, which keeps the list from growing through a long battle.
void BattleBaseLayer::later(double seconds, std::function<void()> fn) {
    _delays.remove_if([](const platform::Registration& r) { return !r.isRegistered(); });
    _delays.push_back(scheduler().performWithDelayGlobal(whileAlive(std::move(fn)), static_cast<float>(seconds)));
}

// ---- the turn loop ----

void BattleBaseLayer::startSchedule() {
    // Equal speeds keep the ascending battle positions, so the order is fixed. Each
    // fighter's speed is read once, not at every comparison.
    using Speed = std::decay_t<decltype(std::declval<Soldier&>().getAtkSpeed())>;
    using Keyed = std::pair<Speed, std::shared_ptr<Soldier>>;
    // With speeds 30, 50 and 30 at positions 1, 2 and 3 the order becomes 2, 1, 3: the map yields
    // ascending positions and the stable sort leaves equals as they came.
    std::vector<Keyed> bySpeed;
    bySpeed.reserve(allBattleSolders.size());
    for (const auto& [pos, s] : allBattleSolders) bySpeed.emplace_back(s->getAtkSpeed(), s);
    std::stable_sort(bySpeed.begin(), bySpeed.end(), [](const Keyed& a, const Keyed& b) { return a.first > b.first; });
    m_tSortSoldierList.clear();
    for (auto& [speed, s] : bySpeed) m_tSortSoldierList.push_back(std::move(s));
    m_nAttackSpeedIndex = 0;
    // When the tick already runs, the call has done its work by renewing the order and going back
    // to its start; a second tick would play two turns at a time.
    if (isTurnTickRunning()) return;
    // The pets' buff show comes before the first turn, and its end calls this method again. The
    // flag is set before the show starts, so the second call passes by and reaches the tick.
    if (soldierRound == 1 && !hasBPetBuffShow && !battlePetSoldiers.empty()) {
        hasBPetBuffShow = true;
        showBattlePetBuffEff(whileAlive([this] { startSchedule(); }));
        return;
    }
    // A wave that starts inside the skip loop goes on in that loop.
    if (_inSkipLoop) return;
    _schHandler = scheduler().schedule(whileAlive([this](float) {
                                           // While skipping, the loop in skipBattleProcess takes
                                           // the turns and the tick stands still. It steps under
                                           // the skip flag only after that loop has given up and
                                           // set _stepWhileSkipping.
                                           if (getSkip() && !_stepWhileSkipping) return;
                                           if (checkFinish()) return;
                                           soldierRoundStep(true);
                                       }),
                                       0.1f);
}

void BattleBaseLayer::endSchedule() { _schHandler.reset(); }

// Gives the fighter whose turn it is, or null when this step has no action: the list ran out, or
// the fighter died or is stunned at the start of its turn. The caller then simply waits for its
// next step.
std::shared_ptr<Soldier> BattleBaseLayer::getCurrentRoundSoldider() {
    std::shared_ptr<Soldier> actor;
    while (m_nAttackSpeedIndex < m_tSortSoldierList.size()) {
        auto s = m_tSortSoldierList[m_nAttackSpeedIndex++];
        if (!s->isDead() && !s->isTurnComplete()) {
            actor = std::move(s);
            break;
        }
    }
    if (!actor) {
        // The end of the list is not yet the end of the round, which aRoundComplete decides. The
        // index goes back to the start so that the next call looks through the fighters again.
        m_nAttackSpeedIndex = 0;
        aRoundComplete();
        resetSoldierMaxAtkSpeed();
        return nullptr;
    }
    // Set before the buffs are counted, since closeLastAction uses it to count the buffs that run
    // at the end of the same turn.
    lastActor = actor;
    actor->getBuffPool().updBuffByRound(1, true);
    // Killed by its own start-of-turn poison: it does not act, and nothing of it is counted.
    if (actor->isDead()) {
        actor->setTurnComplete(true);
        lastActor = nullptr;
        return nullptr;
    }
    // A stunned fighter loses its turn but stays lastActor, so its end-of-turn buffs are still
    // counted down by closeLastAction.
    if (actor->isDizziness()) {
        actor->setTurnComplete(true);
        return nullptr;
    }
    return actor;
}

// A round ends when every living fighter and, unless their fight is marked finished, every battle
// pet has had its turn. battlePetFight is worked out afresh here and is true while a pet still has
// to act. Otherwise nothing is changed and the round goes on.
void BattleBaseLayer::aRoundComplete() {
    bool complete = true;
    for (const auto& [pos, s] : allBattleSolders) {
        if (!s->isDead() && !s->isTurnComplete()) complete = false;
    }
    battlePetFight = false;
    if (!battlePetFightFinished) {
        for (const auto& [pos, pet] : battlePetSoldiers) {
            if (!pet->isTurnComplete()) {
                complete = false;
                battlePetFight = true;
            }
        }
    }
    if (!complete) return;
    ++soldierRound;
    _host->setMinRound(soldierRound, kMaxRound);
    // The turn marks are reset before the event goes out, so listeners to the new round find the
    // living fighters ready for it. The dead are left as they are.
    for (const auto& [pos, s] : allBattleSolders) {
        if (!s->isDead()) s->initSoldierState(true);
    }
    for (const auto& [pos, pet] : battlePetSoldiers) pet->initSoldierState(true);
    if (g_gameContext) {
        g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::CHANGE_ROUND_EVT}, {"param", {{"round", soldierRound}}}});
    }
}

// Collects the different speeds in ascending order, the dead included: 50, 30 and 30 give 30 and
// 50. The sort must come first, because unique drops only equal neighbours.
void BattleBaseLayer::resetSoldierMaxAtkSpeed() {
    _soldierMaxAtkSpeedList.clear();
    for (const auto& [pos, s] : allBattleSolders) _soldierMaxAtkSpeedList.push_back(s->getAtkSpeed());
    std::sort(_soldierMaxAtkSpeedList.begin(), _soldierMaxAtkSpeedList.end());
    _soldierMaxAtkSpeedList.erase(std::unique(_soldierMaxAtkSpeedList.begin(), _soldierMaxAtkSpeedList.end()),
                                  _soldierMaxAtkSpeedList.end());
}

// True means the big skill was started and the turn is used; on false soldiersStep falls back to
// the normal attack. Full energy alone is not enough: entrance, interlude and any change on the
// own side must be over, and stun or silence forbids it.
bool BattleBaseLayer::checkcalcBigSkill(Soldier& soldier) {
    if (battleFinished || bigRoFinished) return false;
    if (!isEntranceComplete() || !isInterludeComplete() || hasChange(true)) return false;
    const BuffPool& pool = soldier.getBuffPool();
    if (soldier.isDead() || !soldier.isEnergyFull() || pool.isDizziness() || pool.isSilence()) return false;
    // An own soldier with full energy waits for the player's click unless the battle plays
    // automatically or is being skipped. An enemy casts as soon as its turn comes.
    if (soldier.getSide() == 1 && !(_isAuto || getSkip())) return false;
    if (soldier.getSide() == 1) pauseExcept(soldier.getBattlePos());
    calcBigMoves(soldier);
    return true;
}

// Gives the function that shows the start of an attack; it deals no damage. While skipping it
// neither draws nor sounds.
Soldier::ActionCallback BattleBaseLayer::atkEvt() {
    return whileAlive([this](Soldier& attacker, Soldier* target, const SkillVo* skill, AttackArgs& args) {
        if (!skill || getSkip()) return;
        if (_host->showsPresentation()) {
            const int64_t type = skill->getEftType();
            // These two types draw the effect on each victim, the others once at the main target.
            // Victims on the attacker's own side, such as those a skill heals, get none.
            if (type == 6 || type == 7) {
                for (const auto& element : args.skillInfo) {
                    auto victim = soldierAt(element.victimId);
                    if (victim && victim->getSide() != attacker.getSide()) {
                        SkillEffects::onceEft(attacker, victim.get(), *skill, *_eftsNode);
                    }
                }
            } else {
                SkillEffects::onceEft(attacker, target, *skill, *_eftsNode);
            }
        }
        SkillSound::playStart(_battle, *skill);
    });
}

void BattleBaseLayer::calcNormalAttack(Soldier& soldier) {
    const SkillVo* skill = soldier.getPetData().getNorSkill();
    if (!skill) {
        platform::Log::warning("battle: {} has no normal skill", soldier.getBattlePos());
        // The turn is marked as done although nothing happened; otherwise aRoundComplete would
        // keep waiting for this fighter and the round could not end.
        soldier.setTurnComplete(true);
        return;
    }
    std::shared_ptr<Soldier> target;
    auto args = attackArgs(soldier, *skill, target);
    args->isNormal = true;
    const int pos = soldier.getBattlePos();
    soldier.normalAttack(args, atkEvt(), target.get());
    _battle.setCheckInfo(pos, 1);
}

// Reached from a turn and from a click alike. The energy is tested again and spent before the
// skill is chosen, so a second click finds the bar no longer full. A fighter whose maximum is 0
// has no energy to check or spend.
void BattleBaseLayer::calcBigMoves(Soldier& soldier) {
    const double max = soldier.getMaxEnergy();
    if (max > 0) {
        if (!soldier.isEnergyFull()) return;
        soldier.addEnergy(-max);
    }
    setEftsPause(false, soldier);
    _isChange = false;
    const FightVo& record = soldier.getPetData();
    bool isCombo = false;
    const Json* allies = platform::JsonField::find(record.getBase(), "skill2Ally");
    const bool enemyInPve = soldier.getSide() == -1 && isPVEBattleType(_battle.getBattleType());
    if (allies && !allies->is_null() && !enemyInPve) {
        // The partners may be given as one id or as a list; both become a list, so the search
        // below has one form.
        std::vector<int64_t> ids;
        if (allies->is_array()) {
            for (const Json& v : *allies) ids.push_back(platform::JsonField::number(v).value_or(0));
        } else {
            ids.push_back(platform::JsonField::number(*allies).value_or(0));
        }
        size_t found = 0;
        // Each partner must be another living fighter of the same side that is not casting. The
        // break counts an id once even if two fighters carry it, so with two ids and one partner
        // present found is 1 and there is no combo.
        for (const int64_t id : ids) {
            for (const auto& [pos, s] : allBattleSolders) {
                if (s.get() != &soldier && s->getSide() == soldier.getSide() && !s->isDead() && !s->isCasting() &&
                    s->getPetData().getId() == id) {
                    ++found;
                    break;
                }
            }
        }
        isCombo = found > 0 && found == ids.size() && record.getComboSkill();
    }
    const SkillVo* skill = isCombo ? record.getComboSkill() : record.getBigSkill();
    if (!skill) {
        platform::Log::warning("battle: {} has no big skill", soldier.getBattlePos());
        soldier.setTurnComplete(true);
        return;
    }
    std::shared_ptr<Soldier> target;
    auto args = attackArgs(soldier, *skill, target);
    const int pos = soldier.getBattlePos();
    soldier.qteAttack(args, atkEvt(), target.get(), isCombo);
    _battle.setCheckInfo(pos, 2);
}

// Works out the whole outcome before the animation starts and hands back the main target through
// `target`, which is null when none was found. The hits later deal these stored numbers, so
// changes made to attacker or victim in between do not alter them.
std::shared_ptr<AttackArgs> BattleBaseLayer::attackArgs(Soldier& attacker, const SkillVo& skill,
                                                        std::shared_ptr<Soldier>& target) {
    auto args = std::make_shared<AttackArgs>();
    args->completed = whileAlive([this](Soldier& soldier, AttackArgs& a) { onSkillBegin(soldier, a); });
    // Kept as a plain pointer, and the delayed blows and flights copy it: the skill must live
    // until the last of them has landed.
    args->skill = &skill;
    RoundInfo info = getRoundInfo(attacker, skill);
    args->skillInfo = std::move(info.skillInfo);
    target = soldierAt(info.target);
    return args;
}

// Goes through the skill's numbered groups, first against the enemies, then for the allies,
// reading fields such as "enemy1TargetOrder". An order of 0 marks a group as empty. A victim found
// by two groups gets two entries.
BattleBaseLayer::RoundInfo BattleBaseLayer::getRoundInfo(Soldier& attacker, const SkillVo& skill) {
    RoundInfo out;
    const Json* row = skill.getBase();
    // From round 4 on, the enemy side of such a battle aims by order 3 whatever its skill says,
    // and its entries carry the kill value. The damage is still calculated first, so a victim for
    // which that gives nothing has no entry.
    const bool pirate = battleTraitsOf(_battle.getBattleType()).pirates != BattleTypeTraits::Pirates::None &&
                        soldierRound >= 4 && attacker.getSide() == -1;
    std::vector<const BattleUnit*> units;
    for (const auto& [pos, s] : allBattleSolders) units.push_back(s.get());
    const int enemyGroups = static_cast<int>(rowNumber(row, "enemyLogicCount"));
    for (int i = 1; i <= enemyGroups; ++i) {
        const std::string n = std::to_string(i);
        int order = static_cast<int>(rowNumber(row, "enemy" + n + "TargetOrder"));
        const int count = static_cast<int>(rowNumber(row, "enemy" + n + "TargetCount"));
        if (pirate) order = 3;
        if (order == 0) continue;
        const auto found = FindTarget::find(_battle, order, count, attacker, units, attacker.getEnemySide());
        // Each enemy group with an order writes this anew, so the last one decides whom the attack
        // is aimed at; 0 stands for no main target.
        out.target = found.main.value_or(0);
        if (!found.victims) continue;
        for (const int victim : *found.victims) {
            auto entry = caculateDamage(attacker, victim, skill, 1, i);
            if (!entry) continue;
            if (pirate) entry->damage = kKillValue;
            out.skillInfo.push_back(std::move(*entry));
        }
    }
    const int allyGroups = static_cast<int>(rowNumber(row, "allyLogicCount"));
    for (int i = 1; i <= allyGroups; ++i) {
        const std::string n = std::to_string(i);
        const int order = static_cast<int>(rowNumber(row, "ally" + n + "TargetOrder"));
        const int count = static_cast<int>(rowNumber(row, "ally" + n + "TargetCount"));
        if (order == 0) continue;
        const auto found = FindTarget::find(_battle, order, count, attacker, units, attacker.getSide());
        if (!found.victims) continue;
        for (const int victim : *found.victims) {
            auto entry = caculateDamage(attacker, victim, skill, 2, i);
            // Entries for allies are kept only when they heal or carry no damage, so a group meant
            // for the own side does not hurt it.
            if (entry && entry->damage <= 0) out.skillInfo.push_back(std::move(*entry));
        }
    }
    return out;
}

// Turns the calculated amount into the damage of one hit. An amount of 900 over three hits gives
// 300. An amount of 2 over four hits gives 0.5, raised to 1 and then to five per cent of the
// attack, so 50 for an attack of 1000. Healing is at least 1 but has no such floor, and 0 stays 0.
std::optional<AttackArgs::Entry> BattleBaseLayer::caculateDamage(Soldier& attacker, int victimPos,
                                                                const SkillVo& skill, int logicKind, int logicIndex) {
    auto victim = soldierAt(victimPos);
    if (!victim) return std::nullopt;
    const auto result = CacuDamage::cacuDamage(_battle, attacker, *victim, skill, logicKind, logicIndex);
    if (!result) return std::nullopt;
    // One animation deals the skill's hits, each this share of the blow.
    double damage = result->amount / attacker.getPetData().getHitCount(skill.getAtkType());
    if (damage > 0 && damage < 1) damage = 1;
    if (damage < 0 && damage > -1) damage = -1;
    if (damage > 0) damage = std::max(damage, attacker.getPetData().getAtk() * 0.05);
    return AttackArgs::Entry{victimPos, damage, result->kind, result->buffs.value_or(std::vector<CacuDamage::BuffEntry>{})};
}

// Called at each hit of the animation, and chooses how the stored outcome reaches the victims. The
// flying ways are tried first; when they make no effect they return false and the blows are dealt
// without one.
void BattleBaseLayer::onSkillBegin(Soldier& attacker, AttackArgs& args) {
    if (args.skillInfo.empty() || !args.skill) return;
    // Repeated hits of one attack are marked as follows, so a normal attack with several hits
    // brings its energy once.
    if (args.isNormal && !args.isFollow) attacker.addEnergy(1 + attacker.getPetData().getSpeedAng());
    const SkillVo& skill = *args.skill;
    const int64_t type = skill.getEftType();
    const bool isFollow = args.isFollow;
    const bool shown = _host->showsPresentation() && !getSkip();
    if (isArea(type) && shown && flyAreaEffect(attacker, args)) return;
    if (isMissile(type) && shown && flyMissiles(attacker, args)) return;
    if (isStrike(type) || isArea(type) || (isMissile(type) && getSkip())) {
        // Strikes land at once; an area blast without its flying effect, and missiles while
        // skipping, too.
        int index = 1;
        for (const auto& element : args.skillInfo) calcDamage(attacker, skill, element, 0, isFollow, index++);
        return;
    }
    if (!isMissile(type)) return;
    // No missile to fly: the attacker sends one blow per victim, 0.1 s apart. The loop waits
    // for the late ones, so no other action draws before they land.
    std::weak_ptr<Soldier> weakAttacker = std::static_pointer_cast<Soldier>(attacker.shared_from_this());
    for (size_t i = 0; i < args.skillInfo.size(); ++i) {
        // Copied, since the call runs later and must not depend on the args still being there or
        // unchanged. With three victims the blows fall at 0, 0.1 and 0.2 s, and two of them are
        // counted in flyEftNum meanwhile.
        const AttackArgs::Entry element = args.skillInfo[i];
        const int index = static_cast<int>(i) + 1;
        if (i == 0) {
            calcDamage(attacker, skill, element, 0, isFollow, index);
            continue;
        }
        ++flyEftNum;
        const SkillVo* skillPtr = &skill;
        later(0.1 * static_cast<double>(i), [this, weakAttacker, element, isFollow, index, skillPtr] {
            // Counted down before the attacker is looked up: a blow whose attacker is gone deals
            // nothing but must still free the loop.
            --flyEftNum;
            if (auto a = weakAttacker.lock()) calcDamage(*a, *skillPtr, element, 0, isFollow, index);
        });
    }
}

// First makes all missiles, then starts them, so that it can return false with nothing changed
// when none could be made. The flights keep the order of skillInfo, empty ones included, because
// both are read by the same index below.
bool BattleBaseLayer::flyMissiles(Soldier& attacker, AttackArgs& args) {
    const SkillVo& skill = *args.skill;
    std::vector<std::optional<SkillEffects::Flight>> flights;
    bool any = false;
    for (const auto& element : args.skillInfo) {
        auto victim = soldierAt(element.victimId);
        flights.push_back(SkillEffects::flyEft(*_eftsNode, attacker, victim.get(), skill, element.victimId));
        any = any || flights.back().has_value();
    }
    if (!any) return false;
    // Each missile leaves 0.1 s after the one before and deals its element on landing; the
    // loop waits while one is in the air. An element without a missile lands as it would
    // without any.
    std::weak_ptr<Soldier> weakAttacker = std::static_pointer_cast<Soldier>(attacker.shared_from_this());
    const bool isFollow = args.isFollow;
    const SkillVo* skillPtr = &skill;
    for (size_t i = 0; i < args.skillInfo.size(); ++i) {
        const AttackArgs::Entry element = args.skillInfo[i];
        const int index = static_cast<int>(i) + 1;
        // Shared by missiles and by the delayed blows without one, so both count down and deal in
        // the same way. The first alone shakes the scene, once per volley however many victims
        // there are.
        auto land = whileAlive([this, weakAttacker, element, isFollow, index, skillPtr, first = i == 0] {
            auto a = weakAttacker.lock();
            if (first && skillPtr->needShake()) shakeScene(Json::object());
            --flyEftNum;
            if (a) calcDamage(*a, *skillPtr, element, 0, isFollow, index);
        });
        ++flyEftNum;
        if (!flights[i]) {
            later(0.1 * static_cast<double>(i), land);
            continue;
        }
        const auto& flight = *flights[i];
        // Hidden until its turn comes, or all missiles would be seen waiting at the attacker. The
        // third leaves after 0.2 s, and the removal stands last so that the landing runs while the
        // node is still there.
        flight.node->setVisible(false);
        flight.node->runAction(platform::Sequence::create(
            {platform::DelayTime::create(0.1f * static_cast<float>(i)), platform::Show::create(),
             platform::MoveTo::create(static_cast<float>(skill.getFlyTime()), flight.dest),
             platform::CallFunc::create(land), platform::RemoveSelf::create()}));
    }
    return true;
}

bool BattleBaseLayer::flyAreaEffect(Soldier& attacker, AttackArgs& args) {
    const SkillVo& skill = *args.skill;
    // Type 9 flies to a fixed place that depends on the attacker's side, 15 or 5, and names no
    // victim. The others aim at the first victim; front() relies on onSkillBegin having turned
    // away an empty list.
    const int aim = skill.getEftType() == 9 ? (attacker.getSide() == 1 ? 15 : 5) : args.skillInfo.front().victimId;
    auto victim = skill.getEftType() == 9 ? nullptr : soldierAt(aim);
    auto flight = SkillEffects::flyArea(*_eftsNode, attacker, victim.get(), skill, aim);
    if (!flight) return false;
    std::weak_ptr<Soldier> weakAttacker = std::static_pointer_cast<Soldier>(attacker.shared_from_this());
    const std::vector<AttackArgs::Entry> elements = args.skillInfo;
    const bool isFollow = args.isFollow;
    const SkillVo* skillPtr = &skill;
    const platform::Vec2 dest = flight->dest;
    // One flight counts once, however many victims it hits, and is counted down once after all of
    // them have been dealt with.
    ++flyEftNum;
    flight->node->setVisible(false);
    flight->node->runAction(platform::Sequence::create(
        {platform::Show::create(), platform::MoveTo::create(static_cast<float>(skill.getFlyTime()), dest),
         platform::CallFunc::create(whileAlive([this, weakAttacker, elements, isFollow, skillPtr, dest] {
             if (auto a = weakAttacker.lock()) {
                 int index = 1;
                 for (const auto& element : elements) calcDamage(*a, *skillPtr, element, 0, isFollow, index++);
             }
             --flyEftNum;
             if (skillPtr->needShake()) shakeScene(Json::object());
             SkillEffects::eftBoom(*_eftsNode, *skillPtr, dest);
         })),
         platform::RemoveSelf::create()}));
    return true;
}

// Deals one stored entry and returns what onDamage reports, or 0 when nobody stands at the
// position any more, as may happen to a blow that was under way.
double BattleBaseLayer::calcDamage(Soldier& attacker, const SkillVo& skill, const AttackArgs::Entry& element,
                                   double delay, bool isFollow, int index) {
    auto victim = soldierAt(element.victimId);
    if (!victim) return 0;
    Soldier::DamageInfo info;
    info.dmg = element.damage;
    info.attacker = std::static_pointer_cast<Soldier>(attacker.shared_from_this());
    info.skill = &skill;
    info.specialTyp = element.specialTyp;
    info.buffType = element.buffType;
    info.idx = index;
    // The hit pose is for a first, hurting blow. A victim that is itself attacking or casting
    // keeps its state, since the pose would break off its action.
    if (element.damage > 0 && !isFollow && !victim->isCastIngOrAtking()) victim->setState(Soldier::HIT_EVT);
    return victim->onDamage(info, delay, isFollow, index);
}

// A blow under way answers first: as long as flyEftNum is above 0 the action is open, whatever the
// fighters themselves report.
bool BattleBaseLayer::isCurrentRoundComplete() const {
    if (flyEftNum > 0) return false;
    for (const auto& [pos, s] : allBattleSolders) {
        if (!s->isAtking()) return false;
    }
    return true;
}

// Ends an action once: the last actor's end-of-turn buffs are counted and the actor is forgotten,
// so a repeated call does not count them again.
bool BattleBaseLayer::closeLastAction() {
    if (!isCurrentRoundComplete()) return false;
    if (lastActor) {
        lastActor->getBuffPool().updBuffByRound(2);
        lastActor = nullptr;
    }
    return true;
}

// One step of the battle. After a beaten wave it waits until the fighters are back in their
// initial state, then stops the tick and starts the next wave; the mark is cleared first so the
// new wave does not look finished. `counting` adds the action to the number that skip asks for.
void BattleBaseLayer::soldiersStep(bool counting) {
    if (bigRoFinished) {
        if (!isInitState()) return;
        endSchedule();
        bigRoFinished = false;
        startFight(bigRound);
        return;
    }
    auto actor = getCurrentRoundSoldider();
    if (!actor) return;
    if (!checkcalcBigSkill(*actor)) calcNormalAttack(*actor);
    if (counting) _battle.addAtkCount();
}

void BattleBaseLayer::initSoldiersInARound() {
    for (const auto& [pos, s] : allBattleSolders) {
        if (!s->isDead()) s->initSoldierState();
    }
    for (const auto& [pos, pet] : battlePetSoldiers) pet->initSoldierState();
}

// Battle pets are asked too, unlike in hasChange and hasSaySkill, which look at the fighters
// alone.
bool BattleBaseLayer::hasQte(bool ownOnly) const {
    auto any = [ownOnly](const std::map<int, std::shared_ptr<Soldier>>& table) {
        return std::any_of(table.begin(), table.end(), [ownOnly](const auto& entry) {
            return (!ownOnly || entry.second->getSide() == 1) && entry.second->isCasting();
        });
    };
    return any(allBattleSolders) || any(battlePetSoldiers);
}

bool BattleBaseLayer::hasChange(bool ownOnly) const {
    return std::any_of(allBattleSolders.begin(), allBattleSolders.end(), [ownOnly](const auto& entry) {
        return (!ownOnly || entry.second->getSide() == 1) && entry.second->getChangeState() == 1;
    });
}

bool BattleBaseLayer::hasSaySkill(bool ownOnly) const {
    return std::any_of(allBattleSolders.begin(), allBattleSolders.end(), [ownOnly](const auto& entry) {
        return (!ownOnly || entry.second->getSide() == 1) && entry.second->isSaySkill();
    });
}

// The side is 1 or 2 here, as sideOfPos gives it, not the 1 or -1 of getSide. A side without any
// soldiers counts as beaten.
bool BattleBaseLayer::isSideBeaten(int side) const {
    for (const auto& s : allSoldiers) {
        if (sideOfPos(s->getBattlePos()) == side && !s->isDead()) return false;
    }
    return true;
}

// True means the whole battle is over. A beaten wave with another to come gives false and leaves
// bigRoFinished set, which soldiersStep then acts on. The end is handled once; later calls return
// at the first line.
bool BattleBaseLayer::checkFinish() {
    if (battleFinished) return true;
    if (bigRoFinished) return false;
    // The own side is tested first, so when both sides fall in the same action the battle is lost.
    // Passing the round limit is a defeat too.
    if (isSideBeaten(1) || soldierRound > kMaxRound) {
        bigRoFinished = true;
        battleFinished = true;
        goGameOver(false);
    } else if (isSideBeaten(2)) {
        if (bigRound == 3) {
            battleFinished = true;
            goGameOver(true);
        } else {
            // The number is raised before it is compared: with two waves, beating the second makes
            // it 3, which is above 2, and the battle is won. The third wave never gets here, as
            // its end is a victory above.
            ++bigRound;
            bigRoFinished = true;
            initSoldiersInARound();
            if (bigRound > _GU->getTotalRound()) {
                battleFinished = true;
                goGameOver(true);
            }
        }
    }
    if (GenerateUnits::isFinish(bigRound)) battleFinished = true;
    if (battleFinished) {
        // Fighters paused by a big skill are set going again first, so that the poses given below
        // can play.
        resumeGame();
        for (const auto& [pos, s] : allBattleSolders) {
            if (!s->isDead()) {
                s->initSoldierState();
                s->setState(Soldier::VICTORY_EVT);
                s->getBuffPool().clear();
            } else {
                s->setState(Soldier::KILLED_EVT);
            }
        }
        _eftsNode->removeAllChildren();
        platform::Director::getInstance().setTimeScale(1);
        endSchedule();
        // The skip mask goes with the battle, whichever way it ended.
        _host->hideMask();
    }
    return battleFinished;
}

// An idle battle has no result and leaves here. Otherwise the closing talk, if there is one, comes
// before the result, which is then worked out when the talk reports its end.
void BattleBaseLayer::goGameOver(bool win) {
    if (battleTraitsOf(_battle.getBattleType()).idle) return;
    _battle.setSkipBattle(false);
    _host->gameOver();
    if (_battle.hasClosingTalk(win)) {
        _host->guideGoGameOver(win, whileAlive([this, win] { processGameOver(win); }));
    } else {
        processGameOver(win);
    }
}

// goOver lets the result through once, even if both the talk and another path should report the
// end. The result itself comes late, 1.5 s after a victory and 1 s after a defeat, and is dropped
// if the layer leaves the stage before that.
void BattleBaseLayer::processGameOver(bool win) {
    if (goOver) return;
    goOver = true;
    const BattleTypeTraits& traits = battleTraitsOf(_battle.getBattleType());
    if (win) {
        later(1.5, [this, &traits] {
            // The stars count the living own soldiers against the team the player
            // brought, its standby pets among it (standby soldiers never take the field, so
            // a team with standby pets loses a star for each).
            int living = 0;
            for (const auto& s : allSoldiers) {
                if (s->getSide() == 1 && !s->isDead()) ++living;
            }
            int team = _fieldedAtStart;  // without the pet model: the soldiers fielded at wave 1
            if (g_petManager)
                team = static_cast<int>(g_petManager->getTeamPetList().size() + g_petManager->getStandbyPetList().size());
            const int index = _battle.getIndex();
            // For these indexes the team size is fixed and replaces the one counted from the pet
            // model.
            if (index == 1) team = 5;
            if (index == 2 || index == 3) team = 3;
            // With a team of 5, five living give 3 stars, four give 2 and three or fewer give 1.
            // More living than the team counts give 0.
            const int lost = team - living;
            const int stars = lost < 0 ? 0 : lost == 0 ? 3 : lost == 1 ? 2 : 1;
            _stars = stars;
            if (g_levelManager) g_levelManager->setStar(stars);
            if (traits.roundStars) {
                // These stars go by the rounds used: up to 4 give 3, 5 and 6 give 2, 7 to 20 give
                // 1, and more give none.
                const int elite = soldierRound <= 4 ? 3 : soldierRound <= 6 ? 2 : soldierRound <= 20 ? 1 : 0;
                _eliteStars = elite;
                if (g_eliteManager) g_eliteManager->setStar(elite);
            }
            _battle.onWin();
        });
        if (traits.guildBossDamage) _host->setHurtInfo(0, true);
    } else {
        later(1, [this] {
            _stars = 0;
            if (g_levelManager) g_levelManager->setStar(0);
            _battle.onFailed();
        });
    }
    if (traits.pirates == BattleTypeTraits::Pirates::Boss) onEnemyHpChange(Json::object());
}

// Breaks the battle off as lost, at once: no closing talk, no stars and no delay, since it does
// not go through processGameOver.
void BattleBaseLayer::endBattle() {
    battleFinished = true;
    endSchedule();
    _host->hideMask();
    _battle.onFailed();
}

int BattleBaseLayer::getCurrentDeadSoldierNum() const {
    return static_cast<int>(std::count_if(allSoldiers.begin(), allSoldiers.end(),
                                          [](const auto& s) { return s->getSide() == 1 && s->isDead(); }));
}

// A share from 0 to 1 over the own side, the fallen counting with their maximum: 300 of 500 and 0
// of 500 give 0.3. Without any maximum it is 0, which avoids a division by zero.
double BattleBaseLayer::getCurrentTotalHPPercent() const {
    double cur = 0, max = 0;
    for (const auto& s : allSoldiers) {
        if (s->getSide() != 1) continue;
        cur += s->getCurHp();
        max += s->getMaxHp();
    }
    return max > 0 ? cur / max : 0;
}

// Casts outside the turn order and does not touch the speed list. The tests match those of
// checkcalcBigSkill for the most part, and add that the soldier is not casting already. The others
// are paused before the cast begins, so the caster plays alone.
void BattleBaseLayer::clickCastSkill(int pos) {
    if (hasSaySkill(false) || !isEntranceComplete() || !isInterludeComplete()) return;
    if (battleFinished || bigRoFinished) return;
    auto it = selfSoldiers.find(pos);
    if (it == selfSoldiers.end() || it->second->isDead()) return;
    Soldier& s = *it->second;
    if (s.getBuffPool().isDizziness() || s.getBuffPool().isSilence() || s.getChangeState() == 1) return;
    if (!s.isEnergyFull() || s.isCasting()) return;
    pauseExcept(pos);
    calcBigMoves(s);
}

void BattleBaseLayer::shakeScene(const Json& e) {
    const int count = static_cast<int>(platform::JsonField::numberOr(e, "count", 2));
    std::vector<platform::FiniteTimeActionPtr> steps;
    // The moves add up to 0 and the last scale is 1, so the scene ends as it began. One pass takes
    // 4 times 0.1 s, and an event without a count makes two passes, 0.8 s.
    const std::pair<float, float> table[] = {{1.05f, 5}, {1, -5}, {1.03f, 5}, {1, -5}};
    for (int i = 0; i < count; ++i) {
        for (const auto& [scale, dy] : table) {
            steps.push_back(platform::Spawn::create(
                {platform::MoveBy::create(0.05f, {0, dy}), platform::ScaleTo::create(0.1f, scale)}));
        }
    }
    if (!steps.empty() && _sceneNode) _sceneNode->runAction(platform::Sequence::create(std::move(steps)));
}

bool BattleBaseLayer::getSkip() const { return _battle.isSkip(); }

void BattleBaseLayer::changeBar(const Json& e) { _host->setBar(e.contains("param") ? e["param"] : Json()); }

void BattleBaseLayer::onBreakEvt(const Json& e) {
    auto s = soldierAt(static_cast<int>(platform::JsonField::numberOr(e, "pos", 0)));
    if (!s || s->isDead() || s->getState() == "idle") return;
    // A fighter interrupted while away from its place is set back there before it rests; one that
    // is idle or dead is left alone.
    s->setPosition(s->getInitXY());
    s->setState(Soldier::REST_EVT);
}

// ---- controls ----

void BattleBaseLayer::pauseExcept(int pos) {
    // All orders are reset first, in a loop of their own, so that an earlier caster drops back
    // from 200 before the new one is raised.
    for (const auto& [p, s] : allBattleSolders) s->setLocalZOrder(s->getInitZo());
    for (const auto& [p, s] : allBattleSolders) {
        if (p == pos && s->getSide() == 1) {
            s->setLocalZOrder(200);
            s->setResume();
            // Enemies stop even in the middle of a cast, while an own soldier already casting goes
            // on, so two own big skills may overlap.
            setEftsPause(false, *s);
        } else if (!s->isDead() && (s->getSide() == -1 || !s->isCasting())) {
            s->setPause();
            setEftsPause(true, *s);
        }
    }
}

void BattleBaseLayer::resumeGame() {
    _isPauseGame = false;
    for (const auto& [pos, s] : allBattleSolders) {
        s->setResume();
        setEftsPause(false, *s);
    }
}

// Refused until three actions have been counted. It sets the skip flag, which stops the tick from
// starting a new turn, and then waits until the running action is complete; the loop starts after
// that, so no blow is left half dealt.
void BattleBaseLayer::skip() {
    if (_battle.getAtkCount() < 3) {
        _host->flyMsg(127184);
        return;
    }
    if (!isTurnTickRunning() || battleFinished || checkFinish()) return;
    if (battlePetFight) {
        battlePetFight = false;
        isBattlePetOnAtk = false;
        hideBattlePetEffect();
    }
    _battle.setSkipBattle(true);
    _host->showMask();
    _battle.setTimeScale(1);
    _battle.setSoundScale(0.1);
    platform::Director::getInstance().setTimeScale(1);
    _skipWait = scheduler().schedule(whileAlive([this](float) {
                                         if (!isCurrentRoundComplete()) return;
                                         // The wait ends itself before the loop runs, so the
                                         // battle is not skipped a second time on a later tick.
                                         _skipWait.reset();
                                         skipBattleProcess();
                                     }),
                                     0.1f);
}

// Starts the loop directly, without the count, the mask or the wait that skip has.
void BattleBaseLayer::skipFromStart() {
    if (!isTurnTickRunning() || battleFinished) return;
    _battle.setSkipBattle(true);
    skipBattleProcess();
}

// Plays the rest of the battle within one call. _inSkipLoop tells startSchedule, when the next
// wave calls it, to leave the turns to this loop instead of starting a tick.
void BattleBaseLayer::skipBattleProcess() {
    endSchedule();
    _inSkipLoop = true;
    int steps = 0;
    while (!checkFinish()) {
        if (++steps > kSkipStepCap) {
            platform::Log::warning("battle: the skip did not end in {} steps; the battle plays on", kSkipStepCap);
            // Cleared before startSchedule, which would otherwise return without a tick. The skip
            // flag is still on, so _stepWhileSkipping is needed for that tick to take turns; the
            // battle then goes on instead of hanging in the loop.
            _inSkipLoop = false;
            _stepWhileSkipping = true;
            startSchedule();
            return;
        }
        soldierRoundStep(false);
    }
    _inSkipLoop = false;
}

// ---- the field ----

std::vector<std::shared_ptr<Soldier>> BattleBaseLayer::fieldSoldiers() const {
    std::vector<std::shared_ptr<Soldier>> out;
    for (const auto& [pos, s] : allBattleSolders) out.push_back(s);
    return out;
}

int BattleBaseLayer::standbyCount(int side) const {
    return static_cast<int>(std::count_if(allStandbySoldier.begin(), allStandbySoldier.end(),
                                          [side](const auto& s) { return s->getSide() == side; }));
}

// Looks among the fighters first and then among the battle pets; null for an empty place, so
// callers test the result.
std::shared_ptr<Soldier> BattleBaseLayer::soldierAt(int pos) const {
    if (auto it = allBattleSolders.find(pos); it != allBattleSolders.end()) return it->second;
    if (auto it = battlePetSoldiers.find(pos); it != battlePetSoldiers.end()) return it->second;
    return nullptr;
}

std::shared_ptr<platform::Node> BattleBaseLayer::getBannerNode() const {
    return _host->showsPresentation() ? _hurtEftNode : nullptr;
}

void BattleBaseLayer::hideSkipMask() { _host->hideMask(); }

// Calls are counted in screenIn: after two of them, one fadeScreenOut leaves the screen dark and
// the second fades it. A fade still running is stopped first, or it would take the new darkness
// away again.
void BattleBaseLayer::fadeScreenIn() {
    if (!_dimming) return;
    _dimming->stopAllActions();
    ++screenIn;
    _dimming->setOpacity(127);
}

void BattleBaseLayer::fadeScreenOut() {
    if (--screenIn <= 0) {
        // Held at 0, so an extra call does not go below it and swallow the next fade in.
        screenIn = 0;
        if (_dimming) _dimming->runAction(platform::FadeTo::create(0.6f, 0));
    }
}
