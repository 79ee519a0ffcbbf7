#pragma once
// The battle layer every battle runs in: the wave set-up from the unit generation, the
// interlude and the entrances, the step of the turn tick (the battle pets first, once each,
// then the soldiers in attack-speed order, and the change of wave), and the battle pets'
// attacks with their overlay; the displays of a shown battle: the wave-1 start animation,
// the formation buffs of the battle pets, the banners and the pirate multipliers. When the
// battle is not shown, the interlude, the entrances, the battle-pet overlay and the
// displays complete on the next frame, at once while skipping; the interlude keeps its
// rule: from wave 2 on, every own soldier still in the battle is revived.
#include <optional>

#include "app/battle/BattleBaseLayer.h"

namespace platform {
class LayerColor;
class Sprite;
}  // namespace platform

class Interlude;
class NewEntrance;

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

    // ---- the displays ----
    // The overlay presenting a battle pet's attack; `done` (the cast) runs once at its end.
    void showBattlePetEffect(Soldier& pet, bool isBig, std::function<void(Soldier&)> done);
    // A banner plate with `image` at height `y`: faded in and out at the centre in fade
    // mode, else slid in from the side's edge; `done` at its end (0.8 s).
    void showNumberEff(const std::string& image, float y, std::function<void()> done, int side, bool fade);
    void showCorsairEff();
    void showCorsairBossEff();
    // The figure of (grade + 1), times the multiplier when one is given, over each own
    // fighting soldier; `done` once, with the first figure to end.
    void showSoliderMulEff(std::optional<double> multiplier, std::function<void()> done);
    void showCampEff(std::function<void()> done);
    const std::shared_ptr<platform::LayerColor>& getBattlePetEffNode() const { return battlePetEffNode; }
    const std::shared_ptr<Interlude>& getInterlude() const { return _interlude; }
    const std::shared_ptr<NewEntrance>& getEntrance() const { return _entrance; }
    // The battle shows its presentation now: its host shows it and it is not skipped.
    bool isShown() const;
    // The scripted starts of the tutorial layer drive these two.
    // The run-off between waves; from wave 2 on it revives the own soldiers still in the battle.
    void startMove(int wave, std::function<void()> done);
    // Brings a table of soldiers in; the completion runs once, never for an empty table.
    void entrance(const std::map<int, std::shared_ptr<Soldier>>& soldiers, std::function<void()> done);


protected:
    void startFight(int wave) override;
    void enemyEntrance() override;
    void soldierRoundStep(bool counting) override;
    void changeBar(const platform::Json& e) override;
    void onDeadMsg(const platform::Json& e) override;
    void onChangeRoundHandler(const platform::Json& e) override;
    void onEnemyHpChange(const platform::Json& e) override;
    void showBattlePetBuffEff(std::function<void()> done) override;
    bool isEntranceComplete() const override;
    bool isInterludeComplete() const override;
    void capsuleEntrance(Soldier& soldier) override;
    void showMap(bool visible) override;
    void hideBattlePetEffect() override;

private:
    void afterEnemyEntrance();
    // The expedition's shown value; nothing in any other battle type.
    void updateCurCondiValue();
    bool isExpedition() const;
    // On the next frame, or at once while skipping.
    void soon(std::function<void()> fn);

    void createBattlePetEffNode();
    void companions();
    // The start animation and the versus view of a wave 1.
    void showStartAnimation();
    // One figure of a multiplier over a soldier; `sign` puts the multiplication sign first.
    std::shared_ptr<platform::Node> mulFigure(double value, bool sign) const;
    void showFigures(const std::vector<std::pair<std::shared_ptr<Soldier>, double>>& figures, bool sign,
                     std::function<void()> done);
    // The lines of a battle pet's formation effects over the zones where soldiers of
    // `side` stand; the number of lines.
    int showBuffLines(const platform::Json& effects, int side, const std::function<void()>& ended);

    std::shared_ptr<platform::LayerColor> battlePetEffNode;
    std::shared_ptr<platform::Sprite> skBackImg, iconImg, skNameImg;
    std::shared_ptr<Interlude> _interlude;
    std::shared_ptr<NewEntrance> _entrance;
    double _totalHp[2] = {0, 0};
    int _entrancesRunning = 0;
    bool _interludeRunning = false;
    int _overlayToken = 0;
};
