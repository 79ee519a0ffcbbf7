/*
 * Keeps the demo's soldiers and the records they were built from in two maps under the same battle
 * position. getTroops first passes both maps to keepSurvivors, then fills only the positions still
 * free from the player model's lists, so calls for successive waves build on each other. clear
 * empties both and also runs on destruction.
 */
#include "DEMO/GUForDemo.h"

#include <nlohmann/json.hpp>

#include "DEMO/NewSoldier.h"
#include "app/battle/BattleBaseLayer.h"
#include "app/battle/FightVo.h"
#include "app/battle/GenerateUnits.h"
#include "app/battle/SoldierLook.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace demo {

GUForDemo::GUForDemo(LookFactory looks) : _looks(std::move(looks)) {}

GUForDemo::~GUForDemo() { clear(); }

// Without a player model this is 0, so isFinish is true from stage 1 on.
int GUForDemo::getTotalRound() const { return g_selfModel ? g_selfModel->getMaxRound() : 0; }

Json GUForDemo::initMyVoList() const { return g_selfModel ? g_selfModel->getMyList(1, 1) : Json::array(); }

GUForDemo::Troops GUForDemo::getMyVoList() const {
    Troops own;
    for (const auto& [pos, soldier] : _allSoList) {
        if (soldier->getSide() == 1) own[pos] = soldier;
    }
    return own;
}

GUForDemo::Troops GUForDemo::getTroops(BattleBaseLayer& layer, int stage, int wave, int side) {
    // The demo fights as a tutorial battle, where a soldier that died is really dead.
    GenerateUnits::keepSurvivors(_allSoList, _allVoList);

    Json fighters = Json::array();
    if (g_selfModel) {
        // Side 0 passes both tests and loads both lists; 1 loads only the own one.
        if (side != -1) {
            for (const Json& args : g_selfModel->getMyList(stage, wave)) fighters.push_back(args);
        }
        if (side != 1) {
            for (const Json& args : g_selfModel->getEnemyList(stage, wave)) fighters.push_back(args);
        }
    }
    auto sceneNode = layer.getSceneNode();
    std::weak_ptr<BattleField> field = std::static_pointer_cast<BattleBaseLayer>(layer.shared_from_this());
    for (const Json& args : fighters) {
        auto record = std::make_unique<FightVo>(args);
        const int pos = record->_battlePos;
        // Also covers two entries with the same position in one call: the first wins.
        if (_allSoList.count(pos)) continue;  // the place is held by a soldier that stayed
        auto soldier = NewSoldier::create(*record, layer.battle(), _looks ? _looks(*record) : nullptr);
        soldier->setField(field);
        soldier->initSoldierState();
        if (sceneNode) sceneNode->addChild(soldier);
        soldier->initStatus(true);
        if (soldier->getSide() == -1) soldier->setVisible(false);
        // Moving the unique_ptr leaves the FightVo at its address, so a reference to it taken
        // above stays valid.
        _allVoList[pos] = std::move(record);
        _allSoList[pos] = std::move(soldier);
    }
    return Troops(_allSoList.begin(), _allSoList.end());
}

void GUForDemo::clear() {
    for (auto& [pos, soldier] : _allSoList) {
        soldier->setRm(true);
        soldier->removeFromParent();
    }
    _allSoList.clear();
    _allVoList.clear();
}

}  // namespace demo
