#include "managers/EquipManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/Equip.h"
#include "data/EquipFragment.h"
#include "engine/Context.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "serviceModel/EventNames.h"

using platform::Json;

std::unique_ptr<EquipManager> g_equipManager;

EquipManager::EquipManager() = default;
EquipManager::~EquipManager() = default;

std::shared_ptr<Equip> EquipManager::createEquipByID(int64_t typeID) const { return std::make_shared<Equip>(typeID); }

void EquipManager::addEquip(std::shared_ptr<Equip> equip) {
    if (!equip) return;
    _equips.push_back(std::move(equip));
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(500);
}

void EquipManager::delEquip(int64_t serverID) {
    auto it = std::find_if(_equips.begin(), _equips.end(), [&](const auto& e) { return e->getID() == serverID; });
    if (it != _equips.end()) _equips.erase(it);
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(500);
}

std::shared_ptr<Equip> EquipManager::getEquipBySvrID(int64_t serverID) const {
    for (const auto& equip : _equips)
        if (equip->getID() == serverID) return equip;
    return nullptr;
}

std::shared_ptr<EquipFragment> EquipManager::getEquipFragmentByID(int64_t fragmentID) const {
    for (const auto& fragment : _fragments)
        if (fragment->getID() == fragmentID) return fragment;
    return std::make_shared<EquipFragment>(fragmentID);
}

std::shared_ptr<EquipFragment> EquipManager::updateFragment(int64_t fragmentID, int64_t delta) {
    int64_t equipId = UIHelper::convertFragmentIDToEquipID(fragmentID);
    std::shared_ptr<EquipFragment> result;
    for (auto it = _fragments.begin(); it != _fragments.end(); ++it) {
        const Json* base = (*it)->getBase();
        if (!base || !base->contains("ID") || (*base)["ID"] != equipId) continue;
        result = *it;
        result->AddCount(delta);
        if (result->getCount() <= 0) _fragments.erase(it);
        if (g_gameContext)
            g_gameContext->dispatchEvt(
                Json{{"name", MODIFY_MSG::FRAGMENT}, {"fragmentID", equipId}, {"addcount", delta}});
        break;
    }
    if (!result && delta > 0) {
        result = std::make_shared<EquipFragment>(fragmentID);
        result->setCount(delta);
        _fragments.push_back(result);
    }
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint("equipList");
    return result;
}
