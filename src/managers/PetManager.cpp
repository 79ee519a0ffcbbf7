#include "managers/PetManager.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/Pet.h"
#include "data/PetSpirit.h"
#include "engine/Context.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"

using platform::Json;

std::unique_ptr<PetManager> g_petManager;

namespace {
int64_t maxOf(const char* table, const char* column) {
    int64_t best = 0;
    if (!g_clientDB) return best;
    g_clientDB->table(table).forEachRow(
        [&](const Json& row) { best = std::max(best, platform::JsonField::wholeOr(row, column, best)); });
    return best;
}

void redPoint(int64_t id) {
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(id);
}
void redPoint(const char* key) {
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(key);
}

int64_t rowId(const Json* base) {
    return platform::JsonField::wholeOr(base, "ID", 0);
}
}  // namespace

PetManager::PetManager() : _maxPetLevel(maxOf("petlevel", "level")), maxUpgradeLevel(maxOf("petadvance", "advanceTime")) {}
PetManager::~PetManager() = default;

std::shared_ptr<Pet> PetManager::createPetByTypeID(int64_t typeID) const { return std::make_shared<Pet>(typeID); }

void PetManager::addPet(std::shared_ptr<Pet> pet) {
    if (!pet) return;
    _pets.push_back(std::move(pet));
    redPoint(500);
}

void PetManager::deletePet(int64_t serverID) {
    auto it = std::find_if(_pets.begin(), _pets.end(), [&](const auto& pet) { return pet->getID() == serverID; });
    if (it != _pets.end()) _pets.erase(it);
    redPoint(500);
}

std::shared_ptr<Pet> PetManager::getPetByID(int64_t serverID) const {
    for (const auto& pet : _pets)
        if (pet->getID() == serverID) return pet;
    return nullptr;
}

std::optional<Json> PetManager::getPetItem(int64_t typeID) const {
    if (!g_clientDB) return std::nullopt;
    return g_clientDB->getBaseVoById("pet", typeID);
}

void PetManager::updateTeamPets() {
    _team.clear();
    _allies.clear();
    _standby.clear();
    for (const auto& pet : _pets) {
        if (pet->getTeamPos() > 0) {
            _team.push_back(pet);
        } else if (pet->getAllyPos() > 0) {
            _allies.push_back(pet);
        } else if (pet->getStandbyPos() > 0) {
            _standby.push_back(pet);
        }
    }
    auto by = [](int64_t (Pet::*pos)() const) {
        return [pos](const auto& a, const auto& b) { return ((*a).*pos)() < ((*b).*pos)(); };
    };
    std::stable_sort(_team.begin(), _team.end(), by(&Pet::getTeamPos));
    std::stable_sort(_allies.begin(), _allies.end(), by(&Pet::getAllyPos));
    std::stable_sort(_standby.begin(), _standby.end(), by(&Pet::getStandbyPos));
    redPoint("team");
}

std::shared_ptr<PetSpirit> PetManager::getPetSpirite(int64_t stoneID) const {
    for (const auto& stone : _stones)
        if (stone->getID() == stoneID) return stone;
    return std::make_shared<PetSpirit>(stoneID);
}

void PetManager::updateSpirite(int64_t stoneID, int64_t delta) {
    int64_t petType = UIHelper::convertStoneIDToPetID(stoneID);
    bool found = false;
    for (auto it = _stones.begin(); it != _stones.end(); ++it) {
        if (rowId((*it)->getBase()) != petType) continue;
        (*it)->AddCount(delta);
        if ((*it)->getCount() <= 0) _stones.erase(it);
        if (g_gameContext)
            g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::STONE}, {"petID", petType}, {"addcount", delta}});
        found = true;
        break;
    }
    if (!found) {
        auto stone = std::make_shared<PetSpirit>(petType);
        stone->setCount(delta);
        _stones.push_back(std::move(stone));
    }
    redPoint("petList");
}

const Json* PetManager::getPotentialDataByLevel(int64_t level) const {
    if (!g_clientDB) return nullptr;
    const Json* found = nullptr;
    g_clientDB->table("petpotential").forEachRow([&](const Json& row) {
        if (!found && platform::JsonField::numberOr(row, "level", -1) == static_cast<double>(level)) found = &row;
    });
    return found;
}

int64_t PetManager::getCanAwakePetNumByID(int64_t configId) const {
    int64_t count = 0;
    for (const auto& pet : _pets) {
        if (rowId(pet->getBase()) != configId) continue;
        if (pet->getExp() == 0 && !pet->isCultured() && pet->getGrade() == 0 && pet->getPotentialLevel() == 1) ++count;
    }
    return count;
}

void PetManager::setPetDB(const Json& petDB) {
    if (!petDB.is_object()) {
        platform::Log::info("PetManager has no any pet");
        return;
    }
    _pets.clear();
    for (auto it = petDB.begin(); it != petDB.end(); ++it) {
        if (auto id = platform::JsonField::wholeFromText(it.key())) addPetByServiceData(*id, it.value());
    }
    updateInfo();
}

void PetManager::addPetByServiceData(int64_t serverID, const Json& record) {
    auto pet = createPetByTypeID(platform::JsonField::wholeOr(record, "id", 0));
    pet->setID(serverID);
    pet->setData(record);
    addPet(std::move(pet));
}

void PetManager::setStoneDB(const Json& stoneDB) {
    if (!stoneDB.is_object()) return;
    _stones.clear();
    for (auto it = stoneDB.begin(); it != stoneDB.end(); ++it) {
        auto id = platform::JsonField::wholeFromText(it.key());
        if (!id) continue;
        auto stone = std::make_shared<PetSpirit>(*id);
        stone->setCount(platform::JsonField::whole(it.value()).value_or(0));
        _stones.push_back(std::move(stone));
    }
    redPoint("petList");
}

namespace {

// The pair of a force field at potential level `level`: a percent and a flat part.
std::pair<int64_t, int64_t> forceAt(const Json& row, const std::string& field, int64_t level) {
    auto part = [&](const std::string& key, size_t i) {
        const Json* pair = platform::JsonField::find(row, key);
        if (!pair || !pair->is_array() || pair->size() <= i) return 0.0;
        return platform::JsonField::number((*pair)[i]).value_or(0);
    };
    const double percent = (part(field, 0) + static_cast<double>(level - 1) * part(field + "PerLevel", 0)) * 100;
    const double flat = part(field, 1) + static_cast<double>(level - 1) * part(field + "PerLevel", 1);
    return {static_cast<int64_t>(std::trunc(percent)), static_cast<int64_t>(std::trunc(flat))};
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string PetManager::getPetSkillDesc(const std::shared_ptr<BaseData>& pet, const Json& skillRow) const {
    std::string text = platform::JsonField::textOr(skillRow, "descr", "");
    const auto* owned = dynamic_cast<const Pet*>(pet.get());
    const int64_t level = owned ? std::max<int64_t>(1, owned->getPotentialLevel()) : 1;
    for (const char* name : {"Enemy1Force", "Enemy2Force", "Ally1Force", "Ally2Force"}) {
        std::string field = name;
        field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
        const auto [a, b] = forceAt(skillRow, field, level);
        std::string shown = a != 0 && b != 0 ? "(" + std::to_string(a) + "%+" + std::to_string(b) + ")"
                            : a != 0         ? std::to_string(a) + "%"
                                             : std::to_string(b);
        const Json* perLevel = platform::JsonField::find(skillRow, field + "PerLevel");
        const double step = perLevel && perLevel->is_array() && !perLevel->empty()
                                ? platform::JsonField::number((*perLevel)[0]).value_or(0)
                                : 0;
        const double bonus = static_cast<double>(level - 1) * step * 100;
        std::string potential;
        if (level >= 2 && bonus > 0 && g_clientDB) potential = g_clientDB->getTextByID(101319, bonus);
        replaceAll(text, "<desc" + std::string(name) + "Potential>", potential);
        replaceAll(text, "<desc" + std::string(name) + ">", shown);
    }
    return text;
}

bool PetManager::checkComboActive(const Json& petRow) const {
    const Json* allies = platform::JsonField::find(petRow, "skill2Ally");
    if (!allies || !allies->is_array() || allies->empty()) return false;
    auto inTeam = [this](int64_t typeID) {
        for (const auto& pet : _team)
            if (pet && pet->getConfigID() == typeID) return true;
        return false;
    };
    if (!inTeam(platform::JsonField::wholeOr(petRow, "ID", 0))) return false;
    for (const Json& id : *allies)
        if (!inTeam(platform::JsonField::whole(id).value_or(0))) return false;
    return true;
}

bool PetManager::checkHelpComboActive(const Json& petRow) const {
    const Json* helped = platform::JsonField::find(petRow, "skill2HelpOther");
    if (!helped || !helped->is_array()) return false;
    for (const Json& id : *helped)
        if (auto row = getPetItem(platform::JsonField::whole(id).value_or(0)); row && checkComboActive(*row)) return true;
    return false;
}
