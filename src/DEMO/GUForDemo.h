#pragma once
// The units of the demo battle: its soldiers come from the player model's demo troops, by
// demo stage and then by wave, instead of the battle flow's fighter lists. A soldier that
// survives stays on the field for the next call (marked remaining, so it makes no entrance);
// only a place left empty gets a new soldier. Enemies start hidden.
#include <functional>
#include <map>
#include <memory>

#include "platform/core/Json.h"

class BattleBaseLayer;
class FightVo;
class Soldier;
class SoldierLook;

namespace demo {

class NewSoldier;

class GUForDemo {
public:
    using LookFactory = std::function<std::unique_ptr<SoldierLook>(const FightVo& record)>;
    using Troops = std::map<int, std::shared_ptr<Soldier>>;

    explicit GUForDemo(LookFactory looks);
    ~GUForDemo();
    GUForDemo(const GUForDemo&) = delete;
    GUForDemo& operator=(const GUForDemo&) = delete;

    // Builds the troop of a stage and wave into the layer's scene node: side 1 the own
    // troop, -1 the enemy's, anything else both. Returns every soldier held, by battle
    // position (own 1 to 5, enemy 101 to 105).
    Troops getTroops(BattleBaseLayer& layer, int stage, int wave, int side);
    // The own fighters of stage 1, wave 1.
    platform::Json initMyVoList() const;
    // The own soldiers held, by battle position.
    Troops getMyVoList() const;
    int getTotalRound() const;
    bool isFinish(int stage) const { return stage > getTotalRound(); }
    // Removes every soldier from the field.
    void clear();

private:
    LookFactory _looks;
    std::map<int, std::unique_ptr<FightVo>> _allVoList;
    std::map<int, std::shared_ptr<NewSoldier>> _allSoList;
};

}  // namespace demo
