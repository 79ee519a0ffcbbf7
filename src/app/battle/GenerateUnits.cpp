/*
 * Merges the fight lists of both sides into one table keyed by battle position, then builds a
 * soldier and adds it to the scene for each position still empty. getTroops clears out the dead
 * through keepSurvivors first, since a position still held keeps its old soldier and the new
 * record for it is dropped. The soldiers stay in the object's tables from call to call until
 * clear, which the destructor also runs.
 */
#include "app/battle/GenerateUnits.h"

#include <nlohmann/json.hpp>

#include "app/battle/BattleContext.h"
#include "app/battle/FightVo.h"
#include "app/battle/Soldier.h"
#include "app/battle/SoldierLook.h"
#include "platform/scene/Node.h"

using platform::Json;

GenerateUnits::GenerateUnits(BattleContext& battle, std::weak_ptr<BattleField> field, LookFactory looks)
    : _battle(battle), _field(std::move(field)), _looks(std::move(looks)) {}

GenerateUnits::~GenerateUnits() { clear(); }

int GenerateUnits::getTotalRound() const { return _battle.totalRound(); }

Json GenerateUnits::initMyVoList() const { return _battle.getFightList(1, 1); }

std::shared_ptr<Soldier> GenerateUnits::build(const FightVo& record, platform::Node& sceneNode) {
    auto soldier = Soldier::create(record, _battle, _looks ? _looks(record) : nullptr);
    soldier->setField(_field);
    soldier->initSoldierState();
    sceneNode.addChild(soldier);
    return soldier;
}

GenerateUnits::Troops GenerateUnits::getTroops(platform::Node& sceneNode, int wave) {
    std::map<int, std::unique_ptr<FightVo>> merged;
    for (const int side : {1, -1}) {
        const Json list = _battle.getFightList(side, wave);
        if (!list.is_array()) continue;
        for (const Json& args : list) {
            auto record = std::make_unique<FightVo>(args);
            const int pos = record->_battlePos;
            // Side -1 is read second, so its record replaces one of side 1 at the same position.
            merged[pos] = std::move(record);
        }
    }
    // The standby lists are read and dropped: no standby soldier takes the field.
    (void)_battle.getStandbyList(1);
    (void)_battle.getStandbyList(-1);
    for (const int side : {1, -1}) {
        const Json pet = _battle.getBattlePet(side);
        if (pet.is_object()) _battlePetVoList.push_back(std::make_unique<FightVo>(pet));
    }

    // Runs before the building below, so only soldiers of an earlier call are marked remaining
    // here.
    keepSurvivors(_allSoList, _allVoList);
    for (auto& [pos, pet] : _battlePetSoList) {
        pet->initSoldierState();
        pet->setRemain(true);
    }

    for (auto& [pos, record] : merged) {
        if (_allSoList.count(pos)) continue;  // a soldier that stayed is not rebuilt
        // The record moves into the table before build, so the reference passed on points at an
        // object that _allVoList owns.
        _allVoList[pos] = std::move(record);
        _allSoList[pos] = build(*_allVoList[pos], sceneNode);
    }
    for (const auto& record : _battlePetVoList) {
        const int pos = record->_battlePos;
        if (_battlePetSoList.count(pos)) continue;
        _battlePetSoList[pos] = build(*record, sceneNode);
    }
    for (auto& [pos, soldier] : _allSoList) {
        // NewEntrance::entrance makes each soldier it is given visible again.
        if (soldier->getSide() == -1) soldier->setVisible(false);
    }
    for (auto& [pos, pet] : _battlePetSoList) pet->setVisible(false);
    return Troops{_allSoList, {}};
}

void GenerateUnits::clear() {
    for (auto& [pos, soldier] : _allSoList) {
        soldier->setRm(true);
        soldier->removeFromParent();
    }
    for (auto& [pos, pet] : _battlePetSoList) {
        pet->setRm(true);
        pet->removeFromParent();
    }
    _allSoList.clear();
    _allVoList.clear();
    _battlePetSoList.clear();
    // The first record for a position wins in getTroops, so a pet record left here would be built
    // in place of a newer one.
    _battlePetVoList.clear();
}
