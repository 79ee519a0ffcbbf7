#pragma once
// The layer a battle is fought on: the field and its effect nodes, the soldiers of the wave,
// the turn loop on a global tick of 0.1 s, the outcome of each action as damage entries
// applied at the action's hits, the end of a wave and of the battle, the stars, and the
// hand-over of the outcome to the battle flow. It also skips: the rest of the battle is
// played in one call, with the same rules and draws as a played battle.
//
// The wave set-up, the entrances and the step of the tick belong to the layer built on it
// (BattleNormalLayer). Ticks, event entries and the hand-over delays are registrations of
// the layer: a battle that leaves the stage stops them all.
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/battle/AttackArgs.h"
#include "app/battle/BattleField.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Layer.h"
#include "platform/ui/ScopedNode.h"

namespace platform {
class Random;
}  // namespace platform

class BattleContext;
class BattleHost;
class GenerateUnits;
class SkillVo;
class Soldier;

class BattleBaseLayer : public platform::ScopedNode<platform::Layer>, public BattleField {
public:
    // Rounds a battle lasts at most; the next end test after it loses.
    static constexpr int kMaxRound = 20;
    // Steps the skip loop takes before it gives up and plays on the clock.
    static constexpr int kSkipStepCap = 100000;

    BattleBaseLayer(BattleContext& battle, std::shared_ptr<BattleHost> host);
    ~BattleBaseLayer() override;
    const char* kind() const override { return "BattleBaseLayer"; }

    void init();
    void onEnter() override;
    void onExit() override;
    void onInitBattle(bool keep);
    void exitBattle(bool keep);

    // ---- the turn loop ----
    void startSchedule();
    void endSchedule();
    bool isTurnTickRunning() const { return _schHandler.isRegistered(); }
    std::shared_ptr<Soldier> getCurrentRoundSoldider();
    void aRoundComplete();
    void resetSoldierMaxAtkSpeed();
    bool checkcalcBigSkill(Soldier& soldier);
    void calcNormalAttack(Soldier& soldier);
    void calcBigMoves(Soldier& soldier);
    struct RoundInfo {
        std::vector<AttackArgs::Entry> skillInfo;
        int target = 0;
    };
    RoundInfo getRoundInfo(Soldier& attacker, const SkillVo& skill);
    // The arguments of an attack of `attacker` with `skill`: its rows' targets worked out
    // now, its beginning handed to onSkillBegin; `target` is set to the soldier aimed at.
    std::shared_ptr<AttackArgs> attackArgs(Soldier& attacker, const SkillVo& skill, std::shared_ptr<Soldier>& target);
    std::optional<AttackArgs::Entry> caculateDamage(Soldier& attacker, int victimPos, const SkillVo& skill,
                                                    int logicKind, int logicIndex);
    void onSkillBegin(Soldier& attacker, AttackArgs& args);
    double calcDamage(Soldier& attacker, const SkillVo& skill, const AttackArgs::Entry& element, double delay,
                      bool isFollow, int index);
    bool isCurrentRoundComplete() const;
    void initSoldiersInARound();
    bool hasQte(bool ownOnly) const;
    bool hasChange(bool ownOnly) const;
    bool hasSaySkill(bool ownOnly) const;
    bool checkFinish();
    void goGameOver(bool win);
    void processGameOver(bool win);
    void endBattle();
    bool isBattleEnded() const { return battleFinished; }
    int getCurrentRoundNum() const { return soldierRound; }
    int getCurrentDeadSoldierNum() const;
    double getCurrentTotalHPPercent() const;
    void clickCastSkill(int pos);
    void shakeScene(const platform::Json& e);
    bool getSkip() const;

    // ---- controls ----
    void pauseExcept(int pos);
    void pauseGame();
    void resumeGame();
    bool isPauseGame() const { return _isPauseGame; }
    // Pauses the soldier's own effects (its full-screen ones on the effect node, and, while
    // it lives, those on its effect layers), or resumes them, every full-screen one with
    // them. Nothing while skipping.
    void setEftsPause(bool pause, Soldier& soldier);
    // The screen tick: frees the field once no own soldier casts; in the idle battle it
    // runs the idle chain instead.
    void checkScreen(float dt);
    void completeFI() {}
    int getScreenIn() const { return screenIn; }
    // Shares the battle's boxes among the waves, and a wave's among its living enemies.
    void allotBox();
    void allotByRound(int wave);
    const std::vector<int>& getBoxRound() const { return _boxRound; }
    // The battle interface's buttons.
    void autoFight();
    void speedFight(double speed);
    void speedup();
    void initSoldierBuff();
    void skip();
    void skipBattleProcess();
    // For tests and benchmarks: skips from the first action on, with no count of actions
    // asked; the turn tick must be running.
    void skipFromStart();

    // ---- BattleField ----
    std::vector<std::shared_ptr<Soldier>> fieldSoldiers() const override;
    int standbyCount(int side) const override;
    bool isShowingFullScreenEft() const override { return _showFullScreenEfting; }
    void setShowingFullScreenEft(bool showing) override { _showFullScreenEfting = showing; }
    void fadeScreenIn() override;
    void fadeScreenOut() override;
    void saySthCallback(Soldier&) override {}
    std::shared_ptr<platform::Node> getBannerNode() const override;
    std::shared_ptr<platform::Node> getHurtEftNode() const override { return _hurtEftNode; }
    platform::Random* getLookRandom() override { return &lookRandom(); }
    void hideSkipMask() override;
    void resumeEfts(Soldier& soldier) override { setEftsPause(false, soldier); }

    std::shared_ptr<platform::Node> getSceneNode() const { return _sceneNode; }
    std::shared_ptr<platform::Node> getEftsNode() const { return _eftsNode; }
    std::shared_ptr<Soldier> soldierAt(int pos) const;
    BattleContext& battle() const { return _battle; }
    int getBigRound() const { return bigRound; }
    int getSoldierRound() const { return soldierRound; }
    // The stars the won battle gave, once handed over; the elite stars of an elite battle.
    std::optional<int> handedStars() const { return _stars; }
    std::optional<int> handedEliteStars() const { return _eliteStars; }
    const std::map<int, std::shared_ptr<Soldier>>& getAllBattleSolders() const { return allBattleSolders; }
    const std::map<int, std::shared_ptr<Soldier>>& getBattlePetSoldiers() const { return battlePetSoldiers; }
    // Every soldier of the wave in the layer's order, and the standby soldiers.
    const std::vector<std::shared_ptr<Soldier>>& getAllSoldiers() const { return allSoldiers; }
    const std::vector<std::shared_ptr<Soldier>>& getAllStandbySoldier() const { return allStandbySoldier; }
    // What the layer shows through: the battle interface around it.
    const std::shared_ptr<BattleHost>& getHost() const { return _host; }
    // The node the battle interface stands in, above the field.
    const std::shared_ptr<platform::Node>& getBattleUINode() const { return _battleUI; }
    // The node the battle's tutorial layer stands in, above the interface.
    const std::shared_ptr<platform::Node>& getGuideLayerNode() const { return _guideLayer; }
    // ---- the idle battle ----
    // The search for the next enemy while it lasts; the end of a fight, its coins and the
    // next fight 3 s later.
    void checkAutoNextRound();
    // Starts the next idle fight at the search; nothing while a campaign battle is being
    // started from the idle view.
    void startAutoNextRound();
    // Pays the cached idle reward with coins over the beaten enemies' places.
    void onSycnCacheOnlineReward();
    void dropGoldEft(platform::Vec2 point);
    bool isFindEnemying() const { return _isFindEnemying; }
    int getAutoBattleRoundIndex() const { return _autoBattleRoundIndex; }
    // Own battle position → whether that soldier was dead when the last idle fight ended.
    const std::map<int, bool>& getSelfSoldierDeadTab() const { return selfSoldierDeadTab; }
    std::shared_ptr<platform::Node> getFindEnemyEftNode() const { return _findEnemyEftNode; }
    std::shared_ptr<platform::Node> getFindEnemyMapEftNode() const { return _findEnemyMapEftNode; }

    // Draws that only change what is shown (offsets of tips and numbers, the coins' flight
    // and counts) come from here, so that a battle played with its pictures and one skipped
    // draw the same rules from the program's generator. Seeded from it at each start.
    platform::Random& lookRandom();

protected:
    // ---- what the battle layer fills in ----
    virtual void startFight(int wave) = 0;
    virtual void enemyEntrance() = 0;
    // One step of the tick; `counting` adds the action to the flow's count.
    virtual void soldierRoundStep(bool counting) = 0;
    // The parts of a step every battle layer shares: closing the last action once its
    // round is complete (false while it runs), and the soldiers' own step (the next
    // wave after the last action, or the next soldier's attack).
    bool closeLastAction();
    void soldiersStep(bool counting);
    virtual void onChangeRoundHandler(const platform::Json&) {}
    virtual void changeBar(const platform::Json& e);
    virtual void onDeadMsg(const platform::Json&) {}
    virtual void onEnemyHpChange(const platform::Json&) {}
    virtual bool isInitState() const = 0;
    virtual void showBattlePetBuffEff(std::function<void()> done) = 0;
    // The skip takes the battle-pet overlay down.
    virtual void hideBattlePetEffect() {}
    virtual bool isEntranceComplete() const { return true; }
    virtual bool isInterludeComplete() const { return true; }

    // The start of an attack's animation: its hit effect when the battle is shown, and its
    // start sound; nothing while skipping.
    std::function<void(Soldier&, Soldier*, const SkillVo*, AttackArgs&)> atkEvt();
    // The flying parts of a shown missile or area skill; false when the skill flies none.
    bool flyMissiles(Soldier& attacker, AttackArgs& args);
    bool flyAreaEffect(Soldier& attacker, AttackArgs& args);

    void onBreakEvt(const platform::Json& e);
    // Runs `fn` after `seconds` unless the layer leaves the stage or ends its battle first
    // (exitBattle); 0 runs on the next frame.
    void later(double seconds, std::function<void()> fn);
    bool isSideBeaten(int side) const;
    bool isIdleBattle() const;
    // The idle battle's enemy entrance: ends the search; true when the wave may come in.
    bool idleEnemyFound();
    // The idle battle comes on the stage; coming back, it starts afresh at a new search,
    // since leaving stopped the fight or the pause it was in.
    void idleEntry(bool again);
    // The idle battle's own soldiers pop up in their capsules once the search shows.
    virtual void capsuleEntrance(Soldier& soldier);
    // The interlude's map layers over the field; the search hides them.
    virtual void showMap(bool visible) { (void)visible; }

    BattleContext& _battle;
    std::shared_ptr<BattleHost> _host;
    bool _isAuto = true;
    std::map<int, std::shared_ptr<Soldier>> allBattleSolders;
    std::vector<std::shared_ptr<Soldier>> allSoldiers;
    std::vector<std::shared_ptr<Soldier>> allStandbySoldier;
    std::map<int, std::shared_ptr<Soldier>> selfSoldiers;
    std::map<int, std::shared_ptr<Soldier>> enemySoldiers;
    std::map<int, std::shared_ptr<Soldier>> battlePetSoldiers;
    int flyEftNum = 0;
    int soldierRound = 0;
    int bigRound = 1;
    bool battleFinished = false;
    bool bigRoFinished = false;
    bool goOver = false;
    bool hasBPetBuffShow = false;
    bool battlePetFightFinished = false;
    bool battlePetFight = false;
    bool isBattlePetOnAtk = false;
    std::shared_ptr<Soldier> lastActor;
    std::vector<std::shared_ptr<Soldier>> m_tSortSoldierList;
    size_t m_nAttackSpeedIndex = 0;
    std::vector<double> _soldierMaxAtkSpeedList;
    bool _isChange = false;
    bool _isPauseGame = false;
    int screenIn = 0;
    bool _showFullScreenEfting = false;
    // The own soldiers fielded at wave 1: the team the stars count.
    int _fieldedAtStart = 0;
    // The skip loop gave up: the tick steps on the clock although the battle is skipped.
    bool _stepWhileSkipping = false;
    bool _inSkipLoop = false;
    std::optional<int> _stars, _eliteStars;
    std::unique_ptr<platform::Random> _lookRandom;
    std::vector<int> _boxRound;
    // ---- the idle battle ----
    bool _isFindEnemying = true;
    bool _idleFightEnded = false;
    bool _findEnemyShown = false;  // the search's intro has run for the current search
    int _autoBattleRoundIndex = 0;
    std::map<int, bool> selfSoldierDeadTab;
    std::shared_ptr<platform::Node> _findEnemyEftNode, _findEnemyMapEftNode;
    std::weak_ptr<platform::Node> _findLabel;

    std::unique_ptr<GenerateUnits> _GU;
    std::shared_ptr<platform::Node> _sceneNode, _eftsNode, _hurtEftNode, _chosTargetNode, _dimming;
    std::shared_ptr<platform::Node> _battleUI, _guideLayer;
    platform::Registration _schHandler, _schScreen, _skipWait;
    std::list<platform::Registration> _delays;
    bool _entered = false;
};
