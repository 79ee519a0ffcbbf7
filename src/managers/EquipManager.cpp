#include "managers/EquipManager.h"
#include "data/ModelRevision.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "managers/PickerOrder.h"
#include "data/EquipFragment.h"
#include "engine/Context.h"
#include "managers/MasterLevel.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

std::unique_ptr<EquipManager> g_equipManager;

EquipManager::EquipManager() = default;
EquipManager::~EquipManager() = default;

std::shared_ptr<Equip> EquipManager::createEquipByID(int64_t typeID) const { return std::make_shared<Equip>(typeID); }

void EquipManager::addEquip(std::shared_ptr<Equip> equip) {
    ModelRevision::bump();
    if (!equip) return;
    _equips.push_back(std::move(equip));
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(500);
}

void EquipManager::delEquip(int64_t serverID) {
    ModelRevision::bump();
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

std::map<int64_t, std::shared_ptr<Equip>> EquipManager::getEquipByPetID(int64_t petID) const {
    std::map<int64_t, std::shared_ptr<Equip>> worn;
    if (petID <= 0) return worn;
    for (const auto& equip : _equips) {
        if (equip->getOwner() != petID) continue;
        worn.emplace(platform::JsonField::wholeOr(equip->getBase(), "type", 0), equip);
    }
    return worn;
}

std::shared_ptr<Equip> EquipManager::getEquipByPetID(int64_t petID, int64_t type) const {
    auto worn = getEquipByPetID(petID);
    auto it = worn.find(type);
    return it == worn.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Equip>> EquipManager::getEquipsByPetID(int64_t petID) const {
    std::vector<std::shared_ptr<Equip>> list;
    for (auto& [type, equip] : getEquipByPetID(petID)) list.push_back(equip);
    return list;
}

int64_t EquipManager::getEquipMasterLevelByEquipList(const std::map<int64_t, std::shared_ptr<Equip>>& list,
                                                     int kind) const {
    if (list.size() < 4 || !g_clientDB) return 0;
    std::vector<int64_t> levels;
    for (auto& [type, equip] : list) levels.push_back(kind == 1 ? equip->getEnhance() : equip->getRefine());
    return MasterLevel::reached(kind == 1 ? g_clientDB->getEquipUpgradeMasterConfig()
                                          : g_clientDB->getEquipRefineMasterConfig(),
                                levels);
}

const Json* EquipManager::getEquipUpgradeMasterDataByLevel(int64_t level) const {
    return g_clientDB ? MasterLevel::rowOfLevel(g_clientDB->getEquipUpgradeMasterConfig(), level) : nullptr;
}

const Json* EquipManager::getEquipRefineMasterDataByLevel(int64_t level) const {
    return g_clientDB ? MasterLevel::rowOfLevel(g_clientDB->getEquipRefineMasterConfig(), level) : nullptr;
}

void EquipManager::setEquipDB(const Json& equipDB) {
    ModelRevision::bump();
    if (!equipDB.is_object()) {
        platform::Log::info("EquipManager has no equipment");
        return;
    }
    _equips.clear();
    for (auto it = equipDB.begin(); it != equipDB.end(); ++it) {
        auto id = platform::JsonField::wholeFromText(it.key());
        if (!id) continue;
        auto equip = createEquipByID(platform::JsonField::wholeOr(it.value(), "id", 0));
        equip->setData(*id, it.value());
        _equips.push_back(std::move(equip));
    }
}

void EquipManager::setFragmentDB(const Json& fragmentDB) {
    if (!fragmentDB.is_object()) return;
    _fragments.clear();
    for (auto it = fragmentDB.begin(); it != fragmentDB.end(); ++it) {
        auto id = platform::JsonField::wholeFromText(it.key());
        if (!id) continue;
        auto fragment = std::make_shared<EquipFragment>(*id);
        fragment->setCount(platform::JsonField::whole(it.value()).value_or(0));
        _fragments.push_back(std::move(fragment));
    }
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint("equipList");
}

std::string EquipManager::getEquipTypeName(int64_t type) {
    static constexpr int64_t kTexts[] = {102021, 102024, 102023, 102022};
    if (type < 1 || type > 4 || !g_clientDB) return {};
    return g_clientDB->getTextByID(kTexts[type - 1]);
}

std::vector<std::shared_ptr<Equip>> EquipManager::getEquipSetBySetID(int64_t suitID) const {
    std::vector<std::shared_ptr<Equip>> pieces;
    if (!g_clientDB) return pieces;
    std::vector<int64_t> ids;
    g_clientDB->table("equip").forEachRow([&](const Json& row) {
        if (platform::JsonField::wholeOr(row, "groudID", 0) == suitID)
            if (auto id = platform::JsonField::wholeAt(row, "ID")) ids.push_back(*id);
    });
    for (int64_t id : ids)
        if (auto equip = createEquipByID(id)) pieces.push_back(equip);
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
        return platform::JsonField::wholeOr(a->getBase(), "type", 0) < platform::JsonField::wholeOr(b->getBase(), "type", 0);
    });
    return pieces;
}

std::vector<Json> EquipManager::getEquipSetEffectBySetID(int64_t suitID) const {
    std::vector<Json> rows;
    if (!g_clientDB) return rows;
    g_clientDB->table("equipsuit").forEachRow([&](const Json& row) {
        if (platform::JsonField::wholeOr(row, "suit", 0) == suitID) rows.push_back(row);
    });
    return rows;
}

std::optional<Json> EquipManager::getOneEquipSetEffectByCount(const std::vector<Json>& rows, int64_t count) {
    for (const Json& row : rows)
        if (platform::JsonField::wholeOr(row, "count", 0) == count) return row;
    return std::nullopt;
}

bool EquipManager::isEquipListOwned() const {
    return std::any_of(_equips.begin(), _equips.end(), [](const auto& e) { return e && e->getOwner() > 0; });
}

bool EquipManager::isEquipListEnhanced() const {
    return std::any_of(_equips.begin(), _equips.end(), [](const auto& e) { return e && e->getEnhance() > 1; });
}

bool EquipManager::ownsEquipType(int64_t typeID) const {
    return std::any_of(_equips.begin(), _equips.end(), [&](const auto& e) { return e && e->getConfigID() == typeID; });
}

std::vector<std::shared_ptr<Equip>> EquipManager::getSelectEquipListByType(int64_t type, const std::shared_ptr<Equip>& current,
                                                                           const Pet* pet) const {
    return PickerOrder::candidates(_equips, type, current, pet);
}

namespace {
int64_t typeOf(const Equip& piece) { return platform::JsonField::wholeOr(piece.getBase(), "type", 0); }
int64_t qualityOf(const Equip& piece) { return platform::JsonField::wholeOr(piece.getBase(), "quality", 0); }
}  // namespace

std::shared_ptr<Equip> EquipManager::getEquipByEquipType(int64_t type) const {
    for (const auto& piece : _equips)
        if (piece && piece->getOwner() <= 0 && typeOf(*piece) == type) return piece;
    return nullptr;
}

std::shared_ptr<Equip> EquipManager::getEquipByID(int64_t configID) const {
    for (const auto& piece : _equips)
        if (piece && piece->getConfigID() == configID) return piece;
    return nullptr;
}

int64_t EquipManager::getEquipMaxLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

bool EquipManager::isTypeEquipCanWear(int64_t petID, int64_t type) const {
    int64_t threshold = 10;
    if (auto worn = getEquipByPetID(petID, type)) {
        threshold = qualityOf(*worn);
        const int64_t gold = g_selfModel ? g_selfModel->getGold() : 0;
        if (worn->getEnhance() < getEquipMaxLevel() && g_clientDB &&
            g_clientDB->getGoldForLvEquip(worn->getEnhance(), static_cast<int>(threshold)) <= gold)
            return true;
    }
    for (const auto& piece : _equips)
        if (piece && piece->getOwner() <= 0 && typeOf(*piece) == type && qualityOf(*piece) < threshold) return true;
    return false;
}
