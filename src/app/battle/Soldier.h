#pragma once
// One battle unit on the field: a pet of either team, a monster or a battle pet. It fights
// with its own copy of the fighter record (so the battle flow's record never sees a life
// change), holds the unit's energy, places and state, owns its buff pool, and takes every
// change of life: damage in its fixed order of buff rules, healing, death and revival. It
// books each change on the battle's check list and sends the life, energy and death events
// on the game's event bus. What it shows goes to its look.
//
// Every delay a soldier starts is its own: `setRm` (and the soldier's end) cancels them,
// and each holds the soldier weakly, so a removed soldier is never touched.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/battle/BattleUnit.h"
#include "app/battle/BuffOwner.h"
#include "app/battle/CacuDamage.h"
#include "engine/ProtectedNumber.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/ScopedNode.h"

struct AttackArgs;
class BattleContext;
class BattleField;
class BuffPool;
class SkillPool;
class FightVo;
class SkillVo;
class SoldierLook;

class Soldier : public platform::ScopedNode<platform::Node>, public BattleUnit, public BuffOwner {
public:
    // What the battle loop hands to `onDamage`: damage above 0, healing below.
    struct DamageInfo {
        double dmg = 0;
        std::shared_ptr<Soldier> attacker;
        const SkillVo* skill = nullptr;
        int specialTyp = 0;  // T_CRIT, T_DODGE or 0
        std::vector<CacuDamage::BuffEntry> buffType;
        int idx = 1;
        bool hasXixue = false;  // no life-steal roll
        bool hasBounce = false;  // no bounce
    };

    // The state names and the events that lead to them.
    static constexpr const char* ATK_EVT = "attack";
    static constexpr const char* HIT_EVT = "suffer";
    static constexpr const char* REST_EVT = "rest";
    static constexpr const char* CAST_EVT = "cast";
    static constexpr const char* COMBO_EVT = "combo";
    static constexpr const char* KILLED_EVT = "kill";
    static constexpr const char* RUN_EVT = "run";
    static constexpr const char* VICTORY_EVT = "celebrate";

    // The battle outlives its soldiers; the look may be null (nothing is shown).
    static std::shared_ptr<Soldier> create(const FightVo& record, BattleContext& battle,
                                           std::unique_ptr<SoldierLook> look);
    Soldier(const FightVo& record, BattleContext& battle, std::unique_ptr<SoldierLook> look);
    ~Soldier() override;

    const char* kind() const override { return "Soldier"; }

    // The battle layer the soldier fights on; held weakly.
    void setField(std::weak_ptr<BattleField> field) { _field = std::move(field); }
    std::shared_ptr<BattleField> getField() const { return _field.lock(); }

    // ---- actions ----
    // Called by the skill pool as the action starts: (soldier, target, skill, args).
    using ActionCallback = std::function<void(Soldier& soldier, Soldier* target, const SkillVo* skill, AttackArgs& args)>;
    using StartStep = std::function<void(std::optional<platform::Vec2> targetPos)>;
    void normalAttack(std::shared_ptr<AttackArgs> args, ActionCallback callback, Soldier* target);
    void qteAttack(std::shared_ptr<AttackArgs> args, ActionCallback callback, Soldier* target, bool isCombo);
    // Works out the attack point and places the combo partners; in skip mode nobody moves.
    void closePos(Soldier* target, std::optional<platform::Vec2> fixedPoint, bool isCombo, const StartStep& start);
    void playAnimation(const std::string& name, bool loop = false, std::optional<platform::Vec2> targetPos = {});
    // The avatar's reports: a hit frame ("attackcb", "skillcb", "fitcb", "dark") and the end
    // of a movement.
    void onFrameEvtCallback(const std::string& event);
    void onMoveEvtCallback(const std::string& name);
    // Ready for the loop's next step: idle or dead, nothing on the upper effect layer, no
    // full-screen banner showing.
    bool isAtking() const;
    bool isCastIngOrAtking() const;
    bool isCasting() const;
    SkillPool& getSkillPool() { return *_skillPool; }
    const std::shared_ptr<AttackArgs>& getArgs() const { return _args; }
    // The living comrades of each `skill2Ally` id, first found per id, when it has a combo.
    std::vector<std::shared_ptr<Soldier>> comboPartners() const;
    // The record's data changes: the skill pool takes its skills from it.
    void changeSoldierData(const FightVo& record);
    // Transformation into the base row's `changePet`; nothing without one.
    void setChangePetData();

    // ---- grid moves (the current cell changes; the battle position stays) ----
    void KnockBack();
    void Pull();
    void Collect();
    Soldier* FindNearSoldier(int cell, int column) const;
    int getColIndex() const;
    int getRowIndex() const;
    void setHomeCell(int cell);

    // ---- the wave and the round ----
    void initStatus(bool createAvatar = false);
    void initSoldierState(bool newRound = false);
    void resetStatus();
    void standbyToBattle(const Soldier& fallen);
    void resetPosAndScale();
    void setStartToBattle(bool value) { _isStartToBattle = value; }
    bool isStartToBattle() const { return _isStartToBattle; }

    // ---- energy ----
    void addEnergy(double amount) override { addEnergy(amount, false); }
    void addEnergy(double amount, bool reset);
    double getEnergy() const { return GN(_iEnergy); }
    double getMaxEnergy() const { return _iMaxEnergy; }
    bool isEnergyFull() const;

    // ---- life ----
    // Takes a hit or a heal; returns the damage taken, rounded down (0 when nothing landed).
    double onDamage(DamageInfo& info, double delay = 0, bool isFollow = false, int idx = 1);
    // A direct change of life credited to `byPos`: booked at once, shown after `delay`.
    void addHp(double amount, double delay, int byPos);
    void addShieldsValue(double rest, double shown, int byPos);
    double getSoliderForceMul(const DamageInfo& info) const;
    double getMaxHp() const;
    double getCurHp() const override;
    void setDead();
    bool isDead() const override;
    // As isDead, but an own soldier of the dungeon and epic battles stays for the next wave.
    bool isRealDead() const;
    // Cancels every delay of this soldier; the battle layer calls it before removing it.
    void setRm(bool = true);

    // ---- the state ----
    // Sends an event: repeated state names and anything but "relive" on the dead do nothing.
    void setState(const std::string& event, std::optional<platform::Vec2> targetPos = {});
    // The life bar, held between 0 and the maximum.
    void setHpBar_(double current, double maximum);
    const std::string& getState() const { return _state; }

    void setTurnComplete(bool value) { _bOverHurtFrame = value; }
    bool isTurnComplete() const { return _bOverHurtFrame; }
    void setPause();
    void setResume();
    bool getIsPaused() const { return _isPause; }

    // ---- places and record ----
    int getSide() const override { return _iSide; }
    int getPosIndex() const { return _iPosIdx; }
    int getBattlePos() const override { return _iBattlePos; }
    int getCurBattlePos() const override { return _iCurBattlePos; }
    void setCurBattlePos(int cell) { _iCurBattlePos = cell; }
    int getStandbyPos() const { return _iStandbyPos; }
    bool isFormation() const { return _isFormation; }
    const FightVo& getPetData() const override { return *_petData; }
    FightVo& getPetData() override { return *_petData; }
    void setSoldierInfo(const FightVo& record);
    double getAtk() const;
    double getSpeDef() const;
    double getNorDef() const;
    double getAtkSpeed() const;
    platform::Vec2 getInitXY() const { return {_iInitX, _iInitY}; }
    int getInitZo() const { return _iInitZo; }
    int getStyle() const { return _iEnterStyle; }
    void setStyle(int style) { _iEnterStyle = style; }

    // ---- buffs ----
    BuffPool& getBuffPool() { return *_buffPool; }
    const BuffPool& getBuffPool() const { return *_buffPool; }
    bool isDizziness() const override;
    double getBuffVal(int buffType) const override;
    double getCureRate() const override { return GN(_cureRate); }
    void setCureRate(double rate) override { _cureRate = SN(rate); }
    void setNoDizz(int rounds) { _noDizz = rounds; }
    int getNoDizz() const override { return _noDizz; }
    bool isTrigBloodBuff() const { return _isTrigBloodBuff; }
    void addStartBuff(int kind, double amount);
    void addStartBuffPercentByType(int kind, double amount) { addStartBuff(kind, amount); }
    void addBuffPercentByType(int kind, double amount);
    double getBuffPercent(int kind) const;

    // ---- flags of the loop ----
    void setRemain(bool value) { _isRemain = value; }
    bool isRemain() const { return _isRemain; }
    void setSaying(bool value) { _bSaySkill = value; }
    bool isSaySkill() const { return _bSaySkill; }
    void setChangeState(int value) { _iChangeState = value; }
    int getChangeState() const { return _iChangeState; }
    bool getIndomitable() const { return _bYetIndomitable; }

    // ---- the avatar ----
    std::shared_ptr<platform::Node> getAvatar() const { return _avatar; }
    // The layer above the avatar where the skills' hit effects play; the loop waits while
    // it holds anything.
    const std::shared_ptr<platform::Node>& getEftUpLayer() const { return _eftUpLayer; }
    // The avatar comes into view at full opacity and the entrance is over (style 0).
    void showSoldier();
    // The effects under its avatar.
    const std::shared_ptr<platform::Node>& getEftDownLayer() const { return _eftDownLayer; }
    std::shared_ptr<platform::Node> getAvatarCardNode() override;
    double getCardNodeScale() const override;
    platform::Size getAvatarSize() const override { return _avatarSize; }
    void setAvatarSize(platform::Size size) { _avatarSize = size; }
    bool getSkip() const;
    bool isSkip() const override { return getSkip(); }
    // Delays waiting to show something; none after `setRm`.
    size_t pendingDelays() const { return _tDropBloodHandler.size(); }
    // The battle the soldier fights in (its looks ask the sound scale).
    BattleContext& getBattle() const { return _battle; }

    // ---- reward boxes ----
    // The boxes the soldier drops when it dies; the box allotment sets them at each wave.
    void setBoxNum(int count = 0) { _boxNum = count; }
    int getBoxNum() const { return _boxNum; }
    // Drops the boxes: they spread below the soldier, then fly to the box counter of the
    // battle interface, which counts each once, whether it was tapped or flew by itself.
    void dropBox();
    // Whether the boxes of the last drop may be tapped: from the first landing on.
    bool canTouchBoxes() const { return _canTouch && *_canTouch; }

    // ---- what the buff pool asks ----
    void addHpByBuff(double delta) override;
    void breakAction() override;
    void showEftType(int kind, const std::string& image, double number, const std::string& font) override;
    void knockBack() override;
    void pull() override;
    void collect() override;

private:
    bool isBattlePet() const { return _iBattlePos == 51 || _iBattlePos == 151; }
    void onDead();
    void onStateEntered(const std::string& event, std::optional<platform::Vec2> targetPos);
    int hitsOfRunningAction(const std::string& name) const;
    bool isOwnBy(int side, int64_t id) const;
    void dispatchHp(double current, double maximum);
    void dispatchEnemyHp(double dg);
    // Moves the life by `amount` (never above the maximum; at 0 or below the soldier is
    // killed and stays at 0), books the change for `byPos` and returns the new life.
    double changeHp(double amount, int byPos);
    // Runs `fn` on this soldier after `delay` seconds unless it was removed first.
    void later(double delay, std::function<void(Soldier&)> fn);
    void addHpEft(double oldHp, const DamageInfo& info, double delay, bool isFollow, int idx);
    void preloadSkillRes();

    BattleContext& _battle;
    std::unique_ptr<SoldierLook> _look;
    std::unique_ptr<FightVo> _petData;
    std::unique_ptr<BuffPool> _buffPool;
    std::unique_ptr<SkillPool> _skillPool;
    std::weak_ptr<BattleField> _field;
    std::unique_ptr<FightVo> _skillRecord;  // the record a data change gave the skill pool
    std::shared_ptr<AttackArgs> _args;
    std::string _lastEvtName;
    std::shared_ptr<platform::Node> _avatar;
    std::shared_ptr<platform::Node> _eftDownLayer, _eftUpLayer, _bufferLayer;
    std::set<platform::ScheduleId> _tDropBloodHandler;

    std::string _state;
    int _iSide = 1;
    int _iPosIdx = 0;
    int _iBattlePos = 0;
    int _iCurBattlePos = 0;
    int _iStandbyPos = 0;
    bool _isFormation = true;
    int _iEnterStyle = 0;
    float _iInitX = 0, _iInitY = 0;
    int _iInitZo = 0;
    ProtectedNumber _iEnergy = SN(0);
    double _iMaxEnergy = 0;
    ProtectedNumber _cureRate = SN(1);
    int _noDizz = 0;
    bool _bOverHurtFrame = false;
    bool _bSaySkill = false;
    int _iChangeState = 0;
    bool _bYetIndomitable = false;
    bool _isTrigBloodBuff = false;
    double _tStartBuff[3] = {0, 0, 0};
    double _tBuffPercentAdd[3] = {0, 0, 0};
    double _tBuffPercentSub[3] = {0, 0, 0};
    platform::Size _avatarSize{0, 0};
    bool _isPause = false;
    bool _isRemain = false;
    bool _isStartToBattle = false;
    int _boxNum = 0;
    std::shared_ptr<bool> _canTouch;
};
