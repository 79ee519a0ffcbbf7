#pragma once
// Turns the fighter lists the battle flow prepares into soldiers on the field, wave by wave.
// Soldiers of a side that survive a wave fight on in the next; only new units are built.
// The battle pets are built once, at their first wave, and stay hidden: they act through
// their overlay only.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Json.h"

namespace platform {
class Node;
}  // namespace platform

class BattleContext;
class BattleField;
class FightVo;
class Soldier;
class SoldierLook;

class GenerateUnits {
public:
    using LookFactory = std::function<std::unique_ptr<SoldierLook>(const FightVo& record)>;
    struct Troops {
        std::map<int, std::shared_ptr<Soldier>> soldiers;  // by battle position
        std::vector<std::shared_ptr<Soldier>> standby;     // always empty: no standby soldier is built
    };

    GenerateUnits(BattleContext& battle, std::weak_ptr<BattleField> field, LookFactory looks);
    ~GenerateUnits();
    GenerateUnits(const GenerateUnits&) = delete;
    GenerateUnits& operator=(const GenerateUnits&) = delete;

    Troops getTroops(platform::Node& sceneNode, int wave);
    const std::map<int, std::shared_ptr<Soldier>>& getBattlePetSoliders() const { return _battlePetSoList; }
    int getTotalRound() const;
    static bool isFinish(int wave) { return wave > 3; }
    platform::Json initMyVoList() const;
    void clear();

    // Between waves: soldiers that died leave the field with their records; the living
    // are reset and marked remaining, to fight on in the next wave.
    template <class S>
    static void keepSurvivors(std::map<int, std::shared_ptr<S>>& soldiers,
                              std::map<int, std::unique_ptr<FightVo>>& records) {
        for (auto it = soldiers.begin(); it != soldiers.end();) {
            const auto& soldier = it->second;
            if (soldier->isRealDead()) {
                soldier->setRm(true);
                soldier->removeFromParent();
                records.erase(it->first);
                it = soldiers.erase(it);
                continue;
            }
            soldier->initSoldierState();
            soldier->setRemain(true);
            ++it;
        }
    }

private:
    std::shared_ptr<Soldier> build(const FightVo& record, platform::Node& sceneNode);

    BattleContext& _battle;
    std::weak_ptr<BattleField> _field;
    LookFactory _looks;
    std::map<int, std::unique_ptr<FightVo>> _allVoList;
    std::map<int, std::shared_ptr<Soldier>> _allSoList;
    std::vector<std::unique_ptr<FightVo>> _battlePetVoList;
    std::map<int, std::shared_ptr<Soldier>> _battlePetSoList;
};
