#pragma once
// The battle layer every battle runs in: the wave set-up from the unit generation, the
// interlude and the entrances, the step of the turn tick (the battle pets first, once each,
// then the soldiers in attack-speed order, and the change of wave), and the battle pets'
// attacks. Headless, the interlude, the entrances, the battle-pet overlay and the
// formation-buff display complete on the next frame, at once while skipping; the interlude
// keeps its rule: from wave 2 on, every own soldier still in the battle is revived.
#include "app/battle/BattleBaseLayer.h"

class BattleNormalLayer : public BattleBaseLayer {
public:
    static std::shared_ptr<BattleNormalLayer> create(BattleContext& battle, std::shared_ptr<BattleHost> host = nullptr);
    BattleNormalLayer(BattleContext& battle, std::shared_ptr<BattleHost> host);
    const char* kind() const override { return "BattleNormalLayer"; }

    void runFight(int wave);
    void nextSoldierRound() { soldierRoundStep(true); }
    void battlePetCheckNormalOrSkill(Soldier& pet);
    void battlePetBigSkillAtk(Soldier& pet);
    bool isInitState() const override;
    double getTotalHp(int side) const { return side == 1 ? _totalHp[0] : _totalHp[1]; }

protected:
    void startFight(int wave) override;
    void enemyEntrance() override;
    void soldierRoundStep(bool counting) override;
    void changeBar(const platform::Json& e) override;
    void onDeadMsg(const platform::Json& e) override;
    void onChangeRoundHandler(const platform::Json& e) override;
    void onEnemyHpChange(const platform::Json& e) override;
    void showBattlePetBuffEff(std::function<void()> done) override;
    bool isEntranceComplete() const override { return _entrancesRunning == 0; }
    bool isInterludeComplete() const override { return !_interludeRunning; }

private:
    // The run-off between waves; from wave 2 on it revives the own soldiers still in the battle.
    void startMove(int wave, std::function<void()> done);
    // Brings a table of soldiers in; the completion runs once, never for an empty table.
    void entrance(const std::map<int, std::shared_ptr<Soldier>>& soldiers, std::function<void()> done);
    void afterEnemyEntrance();
    // The expedition's shown value; nothing in any other battle type.
    void updateCurCondiValue();
    bool isExpedition() const;
    // On the next frame, or at once while skipping.
    void soon(std::function<void()> fn);

    double _totalHp[2] = {0, 0};
    int _entrancesRunning = 0;
    bool _interludeRunning = false;
    int _overlayToken = 0;
};
