#pragma once
// The battle layer of the demo battle: the battle engine's turn loop over the demo's own
// pieces in place of the engine's units, entrance and interlude. The prologue plays:
// - stage 1: the troops of its first wave, the interlude with the first map and the title,
//   everyone's entrance, the demo talk's line "100", then the fight;
// - stage 2: the first stage's second wave fills the own places left empty, the interlude
//   drops the survivors onto the second map, the second stage's troops enter, the demo
//   talk's line "101", then the fight;
// then the battle ends as any battle does and hands its outcome to its `DemoBattle`.
//
// In a developer build it is the test scene's entry "Demo battle".
#include <memory>
#include <vector>

#include "app/battle/BattleBaseLayer.h"

namespace demo {

class DemoBattle;
class EntranceForDemo;
class FightTalk;
class GUForDemo;
class InterludeForDemo;

class DemoBattleLayer : public BattleBaseLayer {
public:
    static constexpr const char* ENTRY = "Demo battle";
    static constexpr int kStage1Talk = 100;
    static constexpr int kStage2Talk = 101;
    static constexpr int kTalkZ = 850;  // above the battle interface's node

    static std::shared_ptr<DemoBattleLayer> create(std::shared_ptr<BattleHost> host = nullptr);
    DemoBattleLayer(std::shared_ptr<DemoBattle> battle, std::shared_ptr<BattleHost> host);
    ~DemoBattleLayer() override;
    const char* kind() const override { return "DemoBattleLayer"; }

    DemoBattle& demoBattle() const { return *_demo; }
    const GUForDemo& units() const { return *_units; }
    const std::shared_ptr<EntranceForDemo>& getEntrance() const { return _entrance; }
    const std::shared_ptr<InterludeForDemo>& getInterlude() const { return _interlude; }
    // The talk while it shows.
    std::shared_ptr<FightTalk> talk() const { return _talk.lock(); }
    // The stages begun so far, in order.
    const std::vector<int>& stagesBegun() const { return _stages; }

protected:
    void startFight(int stage) override;
    void enemyEntrance() override {}
    void soldierRoundStep(bool counting) override;
    bool isInitState() const override;
    void showBattlePetBuffEff(std::function<void()> done) override { done(); }
    bool isEntranceComplete() const override;
    bool isInterludeComplete() const override;

private:
    // The layer's tables take the troops the units hold.
    void takeTroops(const std::map<int, std::shared_ptr<Soldier>>& troops);
    // Brings the troops in; `then` runs when all are in (at once for none).
    void bringIn(const std::map<int, std::shared_ptr<Soldier>>& troops, std::function<void()> then);
    // Shows a line of the demo talk; the fight starts when it closes.
    void talkThenFight(int step);

    std::shared_ptr<DemoBattle> _demo;
    std::unique_ptr<GUForDemo> _units;
    std::shared_ptr<EntranceForDemo> _entrance;
    std::shared_ptr<InterludeForDemo> _interlude;
    std::weak_ptr<FightTalk> _talk;
    std::vector<int> _stages;
};

}  // namespace demo
