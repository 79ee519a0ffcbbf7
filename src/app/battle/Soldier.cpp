/*
 * Carries one fighter through a battle: its cell, energy, life, buffs and state. An action stores
 * its arguments and goes to SkillPool, which returns through closePos and setState; the state
 * starts an animation, whose frame events land the blow with the stored arguments and whose end
 * brings the soldier back to rest. Incoming blows pass through onDamage, which settles the life in
 * the record before the numbers and the bar follow with a delay. A death always enters through
 * setState and runs onDead. The look may be absent and a skipped battle plays nothing, so the
 * outcome must not depend on pictures.
 */
#include "app/battle/Soldier.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "app/battle/AttackArgs.h"
#include "app/battle/BattleConstants.h"
#include "app/battle/BattleContext.h"
#include "app/battle/BattleField.h"
#include "app/battle/BattlePoints.h"
#include "app/battle/BuffPool.h"
#include "app/battle/FightVo.h"
#include "app/battle/SkillPool.h"
#include "app/battle/SkillSound.h"
#include "app/battle/SoldierLook.h"
#include "app/utility/lazy.h"
#include "config/GlobalConstants.h"
#include "data/SkillVo.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/UIHelper.h"
#include "platform/anim/ArmatureDataManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/fs/FileUtils.h"
#include "serviceModel/EventNames.h"

using platform::Json;

namespace {

// A blow of exactly this size goes through invincibility in onDamage; a shield is still asked
// after it.
constexpr double kInstantKill = 9999999;

// The state each event leads to.
const std::string* stateOf(const std::string& event) {
    // An event that is not a key here leaves the soldier with an empty state. The keys are events
    // and the values states, and a few words, such as idle and stop, are both.
    static const std::map<std::string, std::string> table = {
        {"idle", "idle"},       {"rest", "idle"},     {"relive", "idle"},       {"thaw", "idle"},
        {"run", "running"},     {"attack", "attacking"}, {"cast", "casting"},   {"combo", "comboing"},
        {"freeze", "frozen"},   {"suffer", "hit"},    {"hit", "hit"},           {"kill", "dead"},
        {"stop", "stop"},       {"celebrate", "victory"},
    };
    const auto it = table.find(event);
    return it == table.end() ? nullptr : &it->second;
}

// Without a game context the event is dropped.
void dispatch(Json event) {
    if (g_gameContext) g_gameContext->dispatchEvt(std::move(event));
}

}  // namespace

std::shared_ptr<Soldier> Soldier::create(const FightVo& record, BattleContext& battle,
                                         std::unique_ptr<SoldierLook> look) {
    return std::make_shared<Soldier>(record, battle, std::move(look));
}

// The soldier works on a clone of the record. The pools come after it, since SkillPool reads the
// record while it is being built.
Soldier::Soldier(const FightVo& record, BattleContext& battle, std::unique_ptr<SoldierLook> look)
    : _battle(battle), _look(std::move(look)), _petData(record.clone()) {
    preloadSkillRes();
    _iSide = _petData->_side;
    _iPosIdx = _petData->_posindex;
    _iBattlePos = _petData->_battlePos;
    _iCurBattlePos = _petData->_battlePos;
    _iStandbyPos = _petData->_standbyPos;
    _isFormation = _iStandbyPos == 0;
    _iEnterStyle = _petData->_style;
    _iInitZo = _iCurBattlePos % 100;
    _buffPool = std::make_unique<BuffPool>(*this);
    _skillPool = std::make_unique<SkillPool>(*this);
    _bufferLayer = platform::Node::create();
    _eftUpLayer = platform::Node::create();
    _eftDownLayer = platform::Node::create();
    // The avatar sits at 10, so the buffer layer and the upper effects draw over it and the lower
    // effects at 9 draw behind it.
    addChild(_bufferLayer, 13);
    addChild(_eftUpLayer, 11);
    addChild(_eftDownLayer, 9);
}

// Takes back the delayed hits that are still waiting, as they would run on a soldier that no
// longer exists.
Soldier::~Soldier() { setRm(); }

void Soldier::preloadSkillRes() {
    auto& files = platform::FileUtils::getInstance();
    auto preload = [&files](const std::optional<SkillVo::EffectRes>& effect) {
        if (!effect || effect->res.empty()) return;
        const std::string& n = effect->res;
        std::string file = "animation/skill/" + n + "/" + n + std::string(ANIMATION_TYPE);
        // The skill folder is tried first and the general animation folder second; an effect found
        // in neither is left out.
        if (!files.isFileExist(file)) file = "animation/" + n + "/" + n + std::string(ANIMATION_TYPE);
        if (files.isFileExist(file)) platform::ArmatureDataManager::getInstance().addArmatureFileInfo(file);
    };
    for (const SkillVo* skill : {_petData->getBigSkill(), _petData->getNorSkill()}) {
        if (!skill) continue;
        preload(skill->getProcessEftResAndKey());
        preload(skill->getBoomResAndkey());
        preload(skill->getFriendTopHurtResAndKey());
        preload(skill->getFreindBtmHurtResAndKey());
        preload(skill->getTopHurtResAndKey());
        preload(skill->getBtmHurtResAndKey());
    }
}

// ---- the wave and the round ----

void Soldier::initStatus(bool createAvatar) {
    // The home point follows the current cell, which a grid move may have changed, not the cell
    // the soldier was given at first.
    const platform::Vec2 home = getDestPos(_iCurBattlePos, _iSide);
    _iInitX = home.x;
    _iInitY = home.y;
    // Enemy cells lie 100 above the player's, so 108 and 8 both draw at 8, and a higher cell draws
    // in front of a lower one.
    _iInitZo = _iCurBattlePos % 100;
    // A soldier waiting in reserve is shown at half size.
    if (!_isFormation) setScale(0.5f);
    if (createAvatar) {
        const Json& base = _petData->getBase();
        const bool card = UIHelper::getClientTypeByTypeID(_petData->getId()) == T_PET;
        const std::string code = platform::JsonField::textAt(base, card ? "code" : "code1").value_or("");
        if (_avatar) _avatar->removeFromParent();
        _avatar = nullptr;
        if (_look) {
            _avatar = _look->createAvatar(*_petData, code, getCurHp(), getMaxHp(), _iSide, card);
            if (_avatar) addChild(_avatar, 10);
            // Columns run from 1 to 5, hence the step down to the index.
            if (card) _look->setCardNodeScale(G_BATTLE_CARD_SCALE[static_cast<size_t>(getColIndex() - 1)]);
        }
        // Emptied first, since setState turns away an idle event in the idle state and nearly
        // every event in the dead one.
        _state.clear();
        setState("idle");
        if (_look) {
            setHpBar_(getCurHp(), getMaxHp());
            // A soldier that enters under a falling stone stays hidden until showSoldier.
            if (_iEnterStyle == 3) _look->setAvatarVisible(false);
        }
        setPosition(home);
        _avatarSize = {56, 56};
        if (_isFormation) setScale(1);
    }
    _iEnergy = SN(0);
    _iMaxEnergy = platform::JsonField::numberOr(_petData->getBase(), "energyMax", 0);
    const double start = _petData->getInitAng();
    // The start value goes through addEnergy so that the event and the bar report it. A negative
    // one counts as 0, and a battle pet stays at 0.
    addEnergy(start >= 0 ? start : 0);
}

// Puts the soldier back on its home point and clears its effects. What follows the newRound check
// counts rounds, so breakAction passes false to leave it alone.
void Soldier::initSoldierState(bool newRound) {
    _bOverHurtFrame = false;
    setLocalZOrder(_iCurBattlePos % 100);
    setPosition(_iInitX, _iInitY);
    _eftDownLayer->removeAllChildren();
    _eftUpLayer->removeAllChildren();
    _bufferLayer->removeAllChildren();
    if (_look) _look->clearEft();
    if (!newRound) return;
    if (_noDizz > 0) --_noDizz;
    // The buff that saved the last point of life lasts out the round in which it was used and goes
    // when the next one starts.
    if (_isTrigBloodBuff) {
        _isTrigBloodBuff = false;
        _buffPool->clearBuff(TYP_ONEBLOOD);
    }
}

void Soldier::resetStatus() {
    // The energy is set directly, and adding 0 afterwards only publishes it to the event and the
    // bar.
    if (!isBattlePet()) _iEnergy = SN(1 + _petData->getInitAng());
    addEnergy(0);
    const double max = getMaxHp();
    _petData->setCurHp(max);
    setHpBar_(max, max);
    // Revival reports a full bar for either side.
    dispatchHp(max, max);
    // The one event that a dead soldier accepts. The life is filled before it, because isDead
    // looks at the life as well as the state.
    setState("relive");
    if (_look) _look->setAvatarVisible(true);
    if (_avatar) {
        _avatar->setOpacity(255);
        _avatar->setVisible(true);
    }
    _cureRate = SN(1);
}

void Soldier::standbyToBattle(const Soldier& fallen) {
    _iPosIdx = fallen._iPosIdx;
    _iBattlePos = fallen._iBattlePos;
    // Takes the fallen soldier's original cell, not where it was pushed: one that began on 8 and
    // fell on 13 is replaced on 8.
    _iCurBattlePos = fallen._iBattlePos;
    _iStandbyPos = fallen._iStandbyPos;
    // Set before initStatus, which would otherwise shrink the newcomer to reserve size.
    _isFormation = true;
    // The avatar is kept and the life is not touched; only the place and the energy start afresh.
    initStatus(false);
    if (_look) _look->showBattleCard();
}

void Soldier::resetPosAndScale() {
    setPosition(_iInitX, _iInitY);
    setLocalZOrder(_iInitZo);
    setScale(1);
    if (auto card = getAvatarCardNode()) card->setPosition(0, 0);
}

// ---- energy ----

void Soldier::addEnergy(double amount, bool reset) {
    if (isBattlePet()) return;
    // This buff blocks gains, losses and resets alike.
    if (_buffPool->isStopAng()) return;
    // Energy stops at 0 but has no upper limit here: 30 less 50 gives 0, while a gain may pass the
    // maximum. A reset ignores the amount.
    _iEnergy = SN(reset ? 0 : std::max(0.0, GN(_iEnergy) + amount));
    if (_iSide == 1 && _iPosIdx < 20) {
        dispatch(Json{{"name", BATTLE_MSG::CHANGEEN},
                      {"param",
                       {{"id", _iBattlePos}, {"remain", GN(_iEnergy)}, {"max", _iMaxEnergy}, {"isAdd", amount > 0}}}});
    }
    if (!getSkip() && _look) _look->setEnBar(GN(_iEnergy), _iMaxEnergy);
}

// A row without energyMax has a maximum of 0, so its soldier counts as full from the start unless
// it is a battle pet.
bool Soldier::isEnergyFull() const { return !isBattlePet() && GN(_iEnergy) >= _iMaxEnergy; }

// ---- life ----

double Soldier::onDamage(DamageInfo& info, double delay, bool isFollow, int idx) {
    // The steps run in a fixed order: invincibility, life steal, bounce, final changes, shield,
    // buffs, dodge and then life. An early return skips the steps after it, so moving one changes
    // what a blocked blow still does. A negative damage is a heal and passes by the steps up to
    // the shield.
    if (!info.attacker) {
        platform::Log::warning("battle: a hit on {} without its attacker", _iBattlePos);
        return 0;
    }
    Soldier& attacker = *info.attacker;
    const int attackerPos = attacker.getBattlePos();
    // Any fraction counts as a full point, so 0.2 takes 1.
    double d = std::ceil(info.dmg);
    if (d > 0) {
        // Returns before the buffs, so an invincible soldier takes none of those the blow carries.
        // The call with 0 only shows a zero.
        if (_buffPool->isInvincible() && d != kInstantKill) {
            info.dmg = 0;
            addHp(0, 0, attackerPos);
            return 0;
        }
        // Life steal and bounce are taken from the blow as it was dealt, before the final
        // damage changes.
        const BuffPool& own = *_buffPool;
        const BuffPool& theirs = attacker.getBuffPool();
        // Buff values are parts of 10000: 2000 on a blow of 350 gives the attacker 70.
        if (const double v = theirs.getBuffVal(TYP_VAMPIRE).first; theirs.isVampire() && v != 0) {
            attacker.addHp(std::ceil(info.dmg * v / 10000), 0, attackerPos);
        }
        // The returned damage goes through addHp and not onDamage, so it meets no shield or
        // invincibility and cannot bounce back again. It can kill the attacker.
        if (const double v = own.getBuffVal(TYP_BOUNCE).first;
            !info.hasBounce && info.dmg > 0 && own.isBounce() && v != 0 && !attacker.isBattlePet()) {
            attacker.addHp(-std::ceil(info.dmg * v / 10000), 0, _iBattlePos);
        }
        if (const double v = theirs.getBuffVal(TYP_ADDFINAL).first; theirs.isAddFinal() && v != 0) {
            info.dmg += std::ceil(info.dmg * v / 10000);
        }
        // Works on the blow as already raised: 1000 with 2000 added is 1200, and 1000 taken off
        // that leaves 1080.
        if (const double v = own.getBuffVal(TYP_MINUSFINAL).first; own.isMinusFinal() && v != 0) {
            info.dmg -= std::ceil(info.dmg * v / 10000);
        }
        const int shield = _buffPool->getShieldsValue();
        // A standing shield ends the blow here even when it breaks: the buffs are not put on, and
        // 0 is returned although the rest may have cost life.
        if (_buffPool->isShields() && std::ceil(info.dmg) > 0 && shield > 0) {
            const double taken = std::ceil(info.dmg);
            const double rest = shield - taken;
            addShieldsValue(rest, -taken, attackerPos);
            _buffPool->setShieldsValue(static_cast<int>(rest));
            return 0;
        }
        // Taken again, since the final changes altered the damage after the first rounding.
        d = std::ceil(info.dmg);
    }

    // Later hits of the same action put no buffs on, so a blow of several hits does so once.
    if (!isFollow) {
        for (const auto& entry : info.buffType) {
            double value = entry.value;
            if (entry.type == TYP_POISON) {
                // Poison is turned into points now, from the attacker's present attack: 2500 with
                // an attack of 400 and a multiple of 1 gives 100.
                value = std::floor(value / 10000 * attacker.getPetData().getAtk() * getSoliderForceMul(info));
            } else if (entry.type == TYP_ADDHURT) {
                // A hurt bonus rides only on a healing skill cast by one of this soldier's side.
                const Json* row = info.skill ? info.skill->getBase() : nullptr;
                auto heals = [row](const char* key) {
                    return row && platform::JsonField::numberOr(*row, key, 0) == 3;
                };
                if (!(heals("ally1AttType") || heals("ally2AttType")) || attacker.getSide() != _iSide) continue;
                // The bonus is stored as a factor: 2000 becomes 0.8.
                value = 1 - value / 10000;
            }
            _buffPool->trigBuff(entry.type, entry.rounds, value, entry.res, entry.fromAlly, entry.roundReduce,
                                attackerPos);
        }
    }
    // The rate returns to 1 at the first blow that finds no such buff left.
    if (!_buffPool->isSubCureRate()) _cureRate = SN(1);

    // Asked after the buffs, so a dodge saves the life but not from the buffs above.
    if (info.specialTyp == T_DODGE) {
        if (_look && !getSkip()) _look->playDodge();
        return 0;
    }
    if (d == 0) return 0;
    const double oldHp = _petData->getCurHp();
    // A soldier without life is not killed a second time by the remaining hits of an action.
    if (oldHp <= 0) return 0;

    const double maxHp = getMaxHp();
    double newHp = oldHp - d;
    // The life stops at 1, and the flag tells initSoldierState to take the buff off when the next
    // round starts.
    if (_buffPool->isOneBlood() && newHp <= 1) {
        newHp = 1;
        _isTrigBloodBuff = true;
    }
    // Runs onDead at once, which also clears the buffs that this blow has just put on.
    if (newHp <= 0) setState(KILLED_EVT);
    if (newHp > maxHp) newHp = maxHp;

    // The record key is 3 for a normal attack and 4 for types 2 and 3. A blow without a skill
    // counts as normal.
    int64_t atkType = info.skill ? info.skill->getAtkType() : 1;
    if (atkType == 3) atkType = 2;
    // Recorded before the life is held at 0: a blow of 100 on a life of 30 is entered as -100.
    _battle.setCheckInfo(attackerPos, static_cast<int>(2 + atkType), newHp - oldHp);

    // The attacker is credited with the whole blow, but the life itself never goes below 0.
    newHp = std::max(newHp, 0.0);
    _petData->setCurHp(newHp);
    // Needs the new life in the record already, as the bar is drawn from it.
    addHpEft(oldHp, info, delay, isFollow, idx);
    // The player's side reports its life and maximum, the other side the size of the blow.
    if (_iSide == 1) dispatchHp(newHp, maxHp);
    else dispatchEnemyHp(d);
    if (newHp <= 0) {
        dispatch(Json{{"name", BATTLE_MSG::SOLDIERDEAD_EVT}, {"attacker", attackerPos}, {"defender", _iBattlePos}});
    }

    if (!info.hasXixue) {
        const double rate = attacker.getPetData().getBloodRate();
        // A chance of 10 in 100 for an attacker with a blood rate.
        if (rate > 0 && d > 0 && oldHp > 0 && platform::Random::current().random(1, 100) <= 10) {
            // Limited to the life that was there to take: a blow of 100 on a life of 40 at a rate
            // of 0.5 gives 20.
            attacker.addHp(std::floor(std::min(oldHp, d) * rate), 0, attackerPos);
        }
    }
    return std::floor(d);
}

void Soldier::addHpEft(double oldHp, const DamageInfo& info, double delay, bool isFollow, int idx) {
    const double part = std::floor(info.dmg);
    // A skipped battle shows no numbers or effects and plays no end sound, but the bar is kept
    // right.
    if (getSkip()) {
        if (part != 0) setHpBar_(getCurHp(), getMaxHp());
        return;
    }
    std::weak_ptr<Soldier> attacker = info.attacker;
    const SkillVo* skill = info.skill;
    if (part != 0) {
        const int kind = info.specialTyp;
        // The added 0.1 s means that even a blow without delay shows its number in a later frame.
        // The attacker is held weakly meanwhile.
        later(delay + 0.1, [=](Soldier& self) {
            // The skill's end sound goes with the first hit number of the action.
            if (skill && !isFollow && idx == 1 && !attacker.expired()) SkillSound::playEnd(self._battle, *skill);
            if (!self._look) return;
            self._look->dropBlood(part, kind);
            // The bar follows the life the soldier has: a one-blood save keeps it above 0.
            self.setHpBar_(self.getCurHp(), self.getMaxHp());
            // The skill belongs to the attacker's record; a gone attacker shows no effect.
            if (skill && !isFollow && !attacker.expired()) {
                // The life is compared when the number shows: a life not below the one before the
                // blow picks the effect of a heal.
                self._look->showHurtEft(*skill, oldHp <= self.getCurHp(), idx);
            }
        });
    } else if (!isFollow && skill) {
        // Without damage there is no number to wait for, so the sound and the effect start at
        // once.
        if (idx == 1) SkillSound::playEnd(_battle, *skill);
        if (_look) _look->showHurtEft(*skill, true, idx);
    }
}

// A positive amount heals and a negative one takes life. The record changes at once and only the
// display waits for the delay, so rules that ask in between see the new life.
void Soldier::addHp(double amount, double delay, int byPos) {
    if (amount == 0) {
        if (_look && !getSkip()) _look->dropBlood(0, 0);
        return;
    }
    changeHp(amount, byPos);
    later(delay, [amount](Soldier& self) {
        if (self._look) {
            // Blood drops count damage as positive, so a heal is handed over as a negative number.
            if (!self.getSkip()) self._look->dropBlood(-amount, 0);
            self.setHpBar_(self.getCurHp(), self.getMaxHp());
        }
        if (self._iSide == 1) self.dispatchHp(self.getCurHp(), self.getMaxHp());
    });
}

// Changes the life directly, past shields, invincibility and the one-blood buff. The enemy event
// carries the whole amount, before the life is held between 0 and the maximum.
double Soldier::changeHp(double amount, int byPos) {
    if (_iSide != 1) dispatchEnemyHp(-amount);
    const double oldHp = _petData->getCurHp();
    double newHp = std::min(oldHp + amount, getMaxHp());
    if (newHp <= 0) {
        setState(KILLED_EVT);
        newHp = 0;
    }
    // Entered after the life is held at 0, unlike in onDamage: 100 taken from a life of 30 is
    // recorded as -30.
    _battle.setCheckInfo(byPos, 4, newHp - oldHp);
    _petData->setCurHp(newHp);
    return newHp;
}

// A rest below 0 is what the shield could not hold. A shield of 50 against a blow of 80 leaves
// -30: the life pays 30, and the number shown is 80.
void Soldier::addShieldsValue(double rest, double shown, int byPos) {
    if (rest < 0) {
        const double newHp = changeHp(rest, byPos);
        setHpBar_(newHp, getMaxHp());
        if (_iSide == 1) dispatchHp(newHp, getMaxHp());
    }
    // The whole blow shows, even when the shield took it.
    if (_look && !getSkip()) _look->dropBlood(-shown, 0);
}

double Soldier::getSoliderForceMul(const DamageInfo& info) const {
    return info.attacker ? CacuDamage::getSubMultiple(_battle, *info.attacker) : 1;
}

// The record's hp is the maximum; the present life is kept apart from it.
double Soldier::getMaxHp() const { return _petData->getHp(); }

// Whole points for display. isDead reads the unrounded life, so a soldier with 0.4 left shows 0
// and still lives.
double Soldier::getCurHp() const { return std::floor(_petData->getCurHp()); }

// Empties the life without the death itself; that follows with the next KILLED_EVT, which
// setResume or the end of an attack raises for a soldier without life.
void Soldier::setDead() { _petData->setCurHp(0); }

bool Soldier::isDead() const { return _petData->getCurHp() <= 0 || _state == "dead"; }

// In a battle type whose own side lives on, a fallen soldier of the player never counts as lost
// for good.
bool Soldier::isRealDead() const {
    if (_iSide == 1 && battleTraitsOf(_battle.getBattleType()).ownSideLives) {
        return false;
    }
    return isDead();
}

void Soldier::setRm(bool) {
    for (const platform::ScheduleId id : _tDropBloodHandler) lazy::unDelayCall(id);
    _tDropBloodHandler.clear();
}

void Soldier::later(double delay, std::function<void(Soldier&)> fn) {
    // A delay of 0 or less runs the step before this returns, so callers must be ready for its
    // effects at once.
    if (!(delay > 0)) {
        fn(*this);
        return;
    }
    // A soldier's own hits and blood drops land while it lives, on the field or between
    // holders; setRm takes them back.
    auto id = std::make_shared<platform::ScheduleId>(0);
    *id = lazy::delayCall(delay, whileAliveForLife([this, id, fn = std::move(fn)] {
        // The call needs its own id, which is known only after scheduling, hence the shared
        // holder. It is struck off first, so that setRm cannot cancel a call that has already
        // fired.
        _tDropBloodHandler.erase(*id);
        fn(*this);
    }));
    if (*id != 0) _tDropBloodHandler.insert(*id);
}

void Soldier::dispatchHp(double current, double maximum) {
    dispatch(Json{{"name", BATTLE_MSG::CHANGEHP}, {"param", {{"id", _iBattlePos}, {"cur", current}, {"max", maximum}}}});
}

// Positive for damage, negative for a heal.
void Soldier::dispatchEnemyHp(double dg) {
    dispatch(Json{{"name", BATTLE_MSG::CHANGE_ENEMYHP_EVT}, {"param", {{"index", _iBattlePos}, {"dg", dg}}}});
}

// ---- the state ----

void Soldier::setState(const std::string& event, std::optional<platform::Vec2> targetPos) {
    // Compares the state with the event's name, so idle or stop is not entered twice, while an
    // attack during an attack starts over.
    if (_state == event) return;
    // Also turns away a second kill, so onDead runs once for each death.
    if (_state == "dead" && event != "relive") return;
    const std::string* next = stateOf(event);
    _state = next ? *next : std::string();
    if (!next) return;
    // The soldier stays alive through whatever its animation reports at once.
    auto keep = shared_from_this();
    if (_look) _look->playState(event, _state);
    if (event == KILLED_EVT) {
        onDead();
        return;
    }
    onStateEntered(event, targetPos);
}

void Soldier::onStateEntered(const std::string& event, std::optional<platform::Vec2> targetPos) {
    if (event == "idle" || event == "rest" || event == "relive" || event == "thaw") {
        playAnimation("stand", true);
    } else if (event == RUN_EVT) {
        playAnimation("move", true);
    } else if (event == ATK_EVT) {
        playAnimation("attack", false, targetPos);
    } else if (event == CAST_EVT) {
        playAnimation("skill", false, targetPos);
    } else if (event == COMBO_EVT) {
        // The screen effect belongs to the player's combos; the dark frame event of the animation
        // undoes it.
        if (_iSide == 1) {
            if (auto field = getField()) field->fadeScreenIn();
        }
        playAnimation("fit", false, targetPos);
    } else if (event == HIT_EVT || event == "hit") {
        playAnimation("beat");
    } else if (event == "stop") {
        playAnimation("stop");
    } else if (event == VICTORY_EVT) {
        // Ends whatever still moves the soldier, which would otherwise carry it away from its home
        // point during the victory animation.
        stopAllActions();
        if (_isFormation) setScale(1);
        setPosition(_iInitX, _iInitY);
        playAnimation("win", true);
    }
}

void Soldier::setHpBar_(double current, double maximum) {
    if (!_look) return;
    // The upper bound is raised to at least 0, because clamp needs its bounds in order.
    _look->setHpBar(std::clamp(current, 0.0, std::max(maximum, 0.0)), maximum);
}

// ---- actions ----

void Soldier::normalAttack(std::shared_ptr<AttackArgs> args, ActionCallback callback, Soldier* target) {
    // Kept for onFrameEvtCallback, which lands the blow with them when the animation reports a
    // hit.
    _args = args;
    // Forgotten so that the first hit of this action does not count as a follow-up of the last
    // one.
    _lastEvtName.clear();
    // Raised before the pool starts, since a skipped action is over when the pool returns.
    setLocalZOrder(_iInitZo + 1000);
    _skillPool->executeAtk(std::move(args), std::move(callback), target);
}

void Soldier::qteAttack(std::shared_ptr<AttackArgs> args, ActionCallback callback, Soldier* target, bool isCombo) {
    // Stored before the banner, which may put the start of the animation off.
    _args = args;
    _lastEvtName.clear();
    _skillPool->executeSkill(std::move(args), std::move(callback), target, isCombo);
}

// Settles the point of the attack and hands it to the start step, which passes it to the
// animation; the soldier itself is moved only for a combo. The order is the fixed point, then the
// target's place, then the middle of the other field. A skipped battle leaves the positions alone.
void Soldier::closePos(Soldier* target, std::optional<platform::Vec2> fixedPoint, bool isCombo,
                       const StartStep& start) {
    platform::Vec2 point;
    if (fixedPoint) point = *fixedPoint;
    else if (target) point = target->getPosition();
    else point = _iSide == 1 ? getDestPos(15, -1) : getDestPos(5, 1);
    if (getSkip()) {
        start(point);
        return;
    }
    if (isCombo) {
        constexpr float kWidth = 640, kCentreY = 480;
        const auto partners = comboPartners();
        if (partners.empty()) {
            setPosition(kWidth / 2 - 120, kCentreY);
        } else {
            // The caster and its partners share the width evenly. With two partners the share is
            // about 213, so they stand near x 107, 320 and 533.
            const float w = kWidth / static_cast<float>(partners.size() + 1);
            setPosition(w / 2, kCentreY);
            for (size_t i = 0; i < partners.size(); ++i) {
                partners[i]->setPosition(w / 2 + w * static_cast<float>(i + 1), kCentreY);
                partners[i]->setScale(1.3f);
            }
        }
    }
    // Brings the soldier to the front; onMoveEvtCallback puts the order back when a movement ends.
    setLocalZOrder(_iInitZo + 1000);
    start(point);
}

int Soldier::hitsOfRunningAction(const std::string& name) const {
    if (name != "attack" && name != "skill" && name != "fit") return 1;
    if (!_args || !_args->skill) return 1;
    // The number of hits depends on the attack type of the running skill; other movements count as
    // one.
    return _petData->getHitCount(_args->skill->getAtkType());
}

void Soldier::playAnimation(const std::string& name, bool loop, std::optional<platform::Vec2> targetPos) {
    const bool blow = name == "attack" || name == "skill" || name == "fit";
    const int hits = hitsOfRunningAction(name);
    if (getSkip()) {
        // Skipped, the blow lands at once, every hit of it, and the movement ends after.
        if (name == "stop" || name == "win") return;
        if (blow) {
            // Gives attackcb, skillcb or fitcb, the names that onFrameEvtCallback knows.
            const std::string event = name + "cb";
            for (int i = 0; i < hits; ++i) onFrameEvtCallback(event);
        }
        // Must follow the hits: it brings the soldier back to rest and to its home point.
        onMoveEvtCallback(name);
        return;
    }
    if (_avatar && _look) {
        // A soldier in reserve plays nothing and gets no callback either.
        if (!_isFormation) return;
        // The callbacks are bound to the soldier's life, since the animation may report after it
        // has gone.
        auto onMove = whileAliveForLife([this](const std::string& movement) { onMoveEvtCallback(movement); });
        auto onFrame = whileAliveForLife([this](const std::string& event) { onFrameEvtCallback(event); });
        if (_look->playImgAnimation(name, loop, targetPos, hits, onMove, onFrame)) return;
    }
    // No card to play on: the movement ends at once, and an attack or skill then lands.
    onMoveEvtCallback(name);
    if (name == "attack" || name == "skill") {
        for (int i = 0; i < hits; ++i) onFrameEvtCallback("attackcb");
    }
}

void Soldier::onFrameEvtCallback(const std::string& event) {
    std::shared_ptr<AttackArgs> action;
    if (event == "skillcb" || event == "attackcb") {
        action = _args;
        // The turn counts as complete from the first hit of an attack or skill, even if the
        // soldier has fallen by then; a combo hit does not set it.
        setTurnComplete(true);
    } else if (event == "fitcb") {
        action = _args;
    } else if (event == "dark") {
        if (_iSide == 1) {
            if (auto field = getField()) field->fadeScreenOut();
        }
    }
    // A soldier that has fallen during its own animation lands no further hits.
    if (!action || _petData->getCurHp() <= 0) return;
    // The completion may take this soldier off the field, and the lines after it still use it.
    auto keep = shared_from_this();
    // The same event twice in a row marks a further hit of one action: of three attackcb events,
    // the second and third set the flag.
    if (event == _lastEvtName) action->isFollow = true;
    _lastEvtName = event;
    if (action->completed) action->completed(*this, *action);
    const SkillVo* skill = action->skill;
    if (!getSkip() && skill && skill->needShake() && skill->getEftType() == 0) {
        dispatch(Json{{"name", BATTLE_MSG::SHAKESCENE}});
    }
}

void Soldier::onMoveEvtCallback(const std::string& name) {
    // The life may have run out while the movement played, so its end can lead to death instead of
    // rest.
    const bool fallen = _petData->getCurHp() <= 0;
    if (name == "attack") {
        setState(fallen ? KILLED_EVT : REST_EVT);
    } else if (name == "skill" || name == "fit") {
        if (fallen) {
            setState(KILLED_EVT);
        } else {
            setState(REST_EVT);
            resetPosAndScale();
            // Partners go home only for a record with a combo skill whose matching column is set,
            // closeSkill after a skill and closeSkill2 after a combo.
            const char* key = name == "skill" ? "closeSkill" : "closeSkill2";
            if (_petData->getComboSkill() && platform::JsonField::numberOr(_petData->getBase(), key, 0) != 0) {
                for (auto& partner : comboPartners()) partner->resetPosAndScale();
            }
        }
    } else if (name == "beat") {
        if (fallen) {
            setState(KILLED_EVT);
            addEnergy(0, true);
        } else {
            setState(REST_EVT);
        }
    }
    // Undoes the raised drawing order after any movement, not just an attack.
    setLocalZOrder(_iInitZo);
}

// True when the soldier is settled: idle or dead, with no upper effect on it and no banner on
// screen. The lower effects and the buffer layer are not asked, so pictures that stay there do not
// hold this back.
bool Soldier::isAtking() const {
    if (!_eftUpLayer->getChildren().empty()) return false;
    if (_look) {
        if (auto up = _look->getEftUpLayer(); up && !up->getChildren().empty()) return false;
    }
    if (_state != "idle" && _state != "dead") return false;
    const auto field = getField();
    return !(field && field->isShowingFullScreenEft());
}

bool Soldier::isCastIngOrAtking() const {
    return _state == "casting" || _state == "attacking" || _state == "comboing";
}

// Unlike isCastIngOrAtking, leaves out the normal attack.
bool Soldier::isCasting() const { return _state == "casting" || _state == "comboing"; }

bool Soldier::isOwnBy(int side, int64_t id) const {
    return !isDead() && _iSide == side && _petData->getId() == id;
}

// Finds the living allies of the same side named by skill2Ally, one id or a list of them, in the
// order of the row. An ally that is absent or dead is left out, so the result may be shorter than
// the list.
std::vector<std::shared_ptr<Soldier>> Soldier::comboPartners() const {
    std::vector<std::shared_ptr<Soldier>> out;
    const auto field = getField();
    if (!field || !_petData->getComboSkill()) return out;
    const Json* allies = platform::JsonField::find(_petData->getBase(), "skill2Ally");
    if (!allies || allies->is_null()) return out;
    std::vector<int64_t> ids;
    if (allies->is_array()) {
        for (const Json& v : *allies) ids.push_back(platform::JsonField::number(v).value_or(0));
    } else {
        ids.push_back(platform::JsonField::number(*allies).value_or(0));
    }
    const auto soldiers = field->fieldSoldiers();
    for (const int64_t id : ids) {
        for (const auto& s : soldiers) {
            if (s.get() != this && s->isOwnBy(_iSide, id)) {
                out.push_back(s);
                // One soldier per listed id, the first in field order.
                break;
            }
        }
    }
    return out;
}

// Swaps the skills alone; the life, attack and other values still come from the soldier's own
// record.
void Soldier::changeSoldierData(const FightVo& record) {
    _skillRecord = record.clone();
    _skillPool->updateData(*_skillRecord);
}

void Soldier::setChangePetData() {
    const Json* value = platform::JsonField::find(_petData->getBase(), "changePet");
    if (!value) return;
    const auto changePet = platform::JsonField::number(*value);
    if (!changePet || *changePet <= 0) return;
    // The whole record changes here, so skills borrowed through changeSoldierData are dropped and
    // the pool is pointed at the new record, the old one being gone.
    _petData = _petData->changeInto(*changePet);
    _skillRecord.reset();
    _skillPool->updateData(*_petData);
}

// ---- grid moves ----

namespace {

int localCell(int cell) { return cell > 100 ? cell - 100 : cell; }
// The last column divides evenly and would read 0: cell 10 is in column 5, cell 13 in column 3.
int columnOf(int cell) {
    const int c = localCell(cell) % 5;
    return c == 0 ? 5 : c;
}

}  // namespace

// Needs no step down for enemy cells, since 100 divides by 5: 8 and 108 are both in column 3.
int Soldier::getColIndex() const {
    const int c = _iBattlePos % 5;
    return c == 0 ? 5 : c;
}

int Soldier::getRowIndex() const { return (_iBattlePos + 4) / 5; }

// Moves the current cell and the home point, while the original cell stays; events and a
// replacement from the reserve go on using that one.
void Soldier::setHomeCell(int cell) {
    _iCurBattlePos = cell;
    const platform::Vec2 home = getDestPos(cell, _iSide);
    _iInitX = home.x;
    _iInitY = home.y;
    _iInitZo = cell % 100;
    resetPosAndScale();
}

namespace {

// A living soldier other than `mover` on the cell.
std::shared_ptr<Soldier> standingOn(const std::vector<std::shared_ptr<Soldier>>& soldiers, int cell,
                                    const Soldier* mover) {
    // Goes by the current cell, so a soldier that was pushed away no longer blocks its first one.
    // A null mover leaves nobody out.
    for (const auto& s : soldiers) {
        if (s.get() != mover && !s->isDead() && s->getCurBattlePos() == cell) return s;
    }
    return nullptr;
}

}  // namespace

void Soldier::KnockBack() {
    const auto field = getField();
    const int row = (localCell(_iCurBattlePos) + 4) / 5;
    // The field has four rows, so one in the last row has nowhere to go. From cell 8, in row 2,
    // the soldier moves to 13 if no living soldier stands there.
    if (!field || row < 1 || row > 3) return;
    if (standingOn(field->fieldSoldiers(), _iCurBattlePos + 5, this)) return;
    setHomeCell(_iCurBattlePos + 5);
    if (_look) _look->knockBack();
}

void Soldier::Pull() {
    const auto field = getField();
    const int row = (localCell(_iCurBattlePos) + 4) / 5;
    // The mirror of KnockBack: the first row stays, and cell 8 leads to 3.
    if (!field || row < 2 || row > 4) return;
    if (standingOn(field->fieldSoldiers(), _iCurBattlePos - 5, this)) return;
    setHomeCell(_iCurBattlePos - 5);
    if (_look) _look->pull();
}

void Soldier::Collect() {
    const auto field = getField();
    if (!field) return;
    const auto soldiers = field->fieldSoldiers();
    const int c = columnOf(_iCurBattlePos);
    for (const auto& s : soldiers) {
        if (s.get() == this || s->isDead() || s->getSide() != _iSide) continue;
        // Only the rearmost living soldier of a column gathers the others; one with a comrade
        // behind it does nothing.
        if (columnOf(s->getCurBattlePos()) == c && localCell(s->getCurBattlePos()) > localCell(_iCurBattlePos)) return;
    }
    const int offset = _iSide == 1 ? 0 : 100;
    // Walks the column from front to back, 3, 8, 13 and 18 for column 3 or the same plus 100 for
    // the enemy, and fills empty cells from the column beside it.
    for (int r = 1; r <= 4; ++r) {
        const int cell = c + 5 * (r - 1) + offset;
        if (standingOn(field->fieldSoldiers(), cell, nullptr)) continue;
        if (Soldier* near = FindNearSoldier(cell, c)) near->setHomeCell(cell);
    }
    if (_look) _look->collect();
}

Soldier* Soldier::FindNearSoldier(int cell, int column) const {
    const auto field = getField();
    if (!field) return nullptr;
    const auto soldiers = field->fieldSoldiers();
    auto on = [&](int at) { return standingOn(soldiers, at, nullptr); };
    // The edge columns have one neighbour, as the next number belongs to another row: cell 6
    // follows 5 but opens row 2.
    if (column == 5) return on(cell - 1).get();
    if (column == 1) return on(cell + 1).get();
    // With both neighbours taken, the first in field order comes.
    for (const auto& s : soldiers) {
        if (!s->isDead() && (s->getCurBattlePos() == cell - 1 || s->getCurBattlePos() == cell + 1)) return s.get();
    }
    return nullptr;
}

void Soldier::onDead() {
    _bOverHurtFrame = true;
    _battle.setCheckInfo(_iBattlePos, 7, _battle.getSoldierRound());
    if (_look) _look->playDeath(getSkip());
    addEnergy(0, true);
    _buffPool->clear();
    // Effects left on the upper layer would keep isAtking false, and the loop would go on waiting
    // for a dead soldier.
    _eftDownLayer->removeAllChildren();
    _eftUpLayer->removeAllChildren();
    _bufferLayer->removeAllChildren();
    if (_look) _look->clearEft();
    // Only enemies leave a box, and none in an idle battle.
    if (_iSide == -1 && !battleTraitsOf(_battle.getBattleType()).idle) dropBox();
}

void Soldier::setPause() { _isPause = true; }

void Soldier::setResume() {
    _isPause = false;
    // Carries out a death that came due during the pause; for a soldier already dead setState does
    // nothing.
    if (_petData->getCurHp() <= 0) setState(KILLED_EVT);
}

// ---- places and record ----

void Soldier::setSoldierInfo(const FightVo& record) { _petData = record.clone(); }

double Soldier::getAtk() const { return _petData->getAtk(); }
double Soldier::getSpeDef() const { return _petData->getSpeDef(); }
double Soldier::getNorDef() const { return _petData->getNorDef(); }
// A record without a speed counts as 1.
double Soldier::getAtkSpeed() const { return _petData->_attr->has("_speed") ? _petData->getAtkSpeed() : 1; }

// ---- buffs ----

bool Soldier::isDizziness() const { return _buffPool->isDizziness(); }

double Soldier::getBuffVal(int buffType) const { return _buffPool->getBuffVal(buffType).first; }

void Soldier::addStartBuff(int kind, double amount) {
    // Kinds 1 to 3 map to slots 0 to 2; others are ignored.
    if (kind >= 1 && kind <= 3) _tStartBuff[kind - 1] += amount;
}

void Soldier::addBuffPercentByType(int kind, double amount) {
    if (kind < 1 || kind > 3) return;
    // Cuts are summed apart from gains and as positive numbers: -200 adds 200 to the cuts.
    if (amount < 0) _tBuffPercentSub[kind - 1] += -amount;
    else _tBuffPercentAdd[kind - 1] += amount;
}

double Soldier::getBuffPercent(int kind) const {
    if (kind < 1 || kind > 3) return 0;
    // A start value of 100 with gains of 300 and cuts of 200 gives 200.
    return _tStartBuff[kind - 1] + _tBuffPercentAdd[kind - 1] - _tBuffPercentSub[kind - 1];
}

// ---- the avatar ----

std::shared_ptr<platform::Node> Soldier::getAvatarCardNode() {
    return _avatar && _look ? _look->getCardNode() : nullptr;
}

double Soldier::getCardNodeScale() const {
    const double scale = _look ? _look->getCardNodeScale() : 1;
    // A scale of 0 or less reads as 1, so callers get a positive number.
    return scale > 0 ? scale : 1;
}

bool Soldier::getSkip() const { return _battle.isSkip(); }

void Soldier::showSoldier() {
    // Clears the entry style, so a later initStatus does not hide the soldier again.
    _iEnterStyle = 0;
    if (_look) _look->setAvatarVisible(true);
    if (_avatar) {
        _avatar->setOpacity(255);
        _avatar->setVisible(true);
    }
}

// ---- what the buff pool asks ----

void Soldier::addHpByBuff(double delta) { addHp(delta, 0, _iBattlePos); }

// Ends an action midway: the soldier goes home without its effects, rests and marks its turn
// complete, since the hit that would have done so may no longer come.
void Soldier::breakAction() {
    initSoldierState(false);
    setState(REST_EVT);
    setTurnComplete(true);
}

void Soldier::showEftType(int kind, const std::string& image, double number, const std::string& font) {
    if (_look && !getSkip()) _look->showEftType(kind, image, number, font);
}

void Soldier::knockBack() { KnockBack(); }
void Soldier::pull() { Pull(); }
void Soldier::collect() { Collect(); }
