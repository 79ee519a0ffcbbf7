#include "managers/BattlePetManager.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/BattlePet.h"
#include "data/BattlePetFragment.h"
#include "platform/core/JsonField.h"

std::unique_ptr<BattlePetManager> g_battlePetManager;

namespace {
int64_t maxOf(const char* table, const char* column) {
    int64_t best = 0;
    if (!g_clientDB) return best;
    g_clientDB->table(table).forEachRow(
        [&](const platform::Json& row) { best = std::max(best, platform::JsonField::wholeOr(row, column, best)); });
    return best;
}

int64_t controlLevel(const char* key) {
    const platform::Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName(key) : nullptr;
    return row ? platform::JsonField::wholeOr(*row, "value", 0) : 0;
}
}  // namespace

BattlePetManager::BattlePetManager()
    : max_level(maxOf("animallevel", "level")), max_refine_level(maxOf("animalrefinelevel", "refineLevel")),
      animal_level(controlLevel("animal_level")) {}
BattlePetManager::~BattlePetManager() = default;

std::shared_ptr<BattlePet> BattlePetManager::createBattlePet(int64_t animalID) const {
    return std::make_shared<BattlePet>(animalID);
}

void BattlePetManager::addBattlePet(std::shared_ptr<BattlePet> pet) {
    if (!pet) return;
    if (auto id = platform::JsonField::wholeAt(pet->getBase(), "ID")) {
        if (std::find(_album.begin(), _album.end(), *id) == _album.end()) _album.push_back(*id);
    }
    _pets.push_back(std::move(pet));
}

std::vector<std::shared_ptr<BattlePet>> BattlePetManager::getPetByTeamPos() const {
    std::vector<std::shared_ptr<BattlePet>> deployed;
    for (const auto& pet : _pets)
        if (pet && (pet->getToPetID() > 0 || platform::JsonField::wholeOr(pet->getData(), "formation", 0) > 0))
            deployed.push_back(pet);
    return deployed;
}

void BattlePetManager::deleteBattlePet(int64_t serverID) {
    auto it = std::find_if(_pets.begin(), _pets.end(), [&](const auto& p) { return p->getID() == serverID; });
    if (it != _pets.end()) _pets.erase(it);
}

std::shared_ptr<BattlePet> BattlePetManager::getPet(int64_t serverID) const {
    for (const auto& pet : _pets)
        if (pet->getID() == serverID) return pet;
    return nullptr;
}

std::shared_ptr<BattlePet> BattlePetManager::getPetByPetID(int64_t petID) const {
    // Every battle pet that no pet wears holds ally 0: that names nobody.
    if (petID <= 0) return nullptr;
    for (const auto& pet : _pets)
        if (pet->getToPetID() == petID) return pet;
    return nullptr;
}

std::shared_ptr<BattlePetFragment> BattlePetManager::getBattlePetFragment(int64_t fragmentID) const {
    for (const auto& fragment : _fragments)
        if (fragment->getID() == 120000 + fragmentID % 10000) return fragment;
    return std::make_shared<BattlePetFragment>(fragmentID);
}

void BattlePetManager::updateFragment(int64_t fragmentID, int64_t count) {
    for (const auto& fragment : _fragments) {
        if (fragment->getID() != 120000 + fragmentID % 10000) continue;
        fragment->AddCount(count);
        return;
    }
    auto fragment = std::make_shared<BattlePetFragment>(fragmentID);
    fragment->setCount(count);
    _fragments.push_back(std::move(fragment));
}

void BattlePetManager::setBattlePetDB(const platform::Json& battlePetDB) {
    if (!battlePetDB.is_object()) return;
    _pets.clear();
    for (auto it = battlePetDB.begin(); it != battlePetDB.end(); ++it) {
        auto id = platform::JsonField::wholeFromText(it.key());
        if (!id) continue;
        auto pet = createBattlePet(platform::JsonField::wholeOr(it.value(), "animalID", 0));
        // The record replaces the pet's data whole; the id is the record's key, set after it.
        pet->setData(it.value());
        pet->setID(*id);
        addBattlePet(std::move(pet));
    }
}

void BattlePetManager::setBattlePetfragmentDB(const platform::Json& fragmentDB) {
    if (!fragmentDB.is_object()) return;
    _fragments.clear();
    for (auto it = fragmentDB.begin(); it != fragmentDB.end(); ++it) {
        auto id = platform::JsonField::wholeFromText(it.key());
        if (!id) continue;
        auto fragment = std::make_shared<BattlePetFragment>(*id);
        fragment->setCount(platform::JsonField::whole(it.value()).value_or(0));
        _fragments.push_back(std::move(fragment));
    }
}

void BattlePetManager::setBattlePetAlbumDB(const platform::Json& albumDB) {
    auto note = [this](std::optional<int64_t> id) {
        if (id && std::find(_album.begin(), _album.end(), *id) == _album.end()) _album.push_back(*id);
    };
    if (albumDB.is_array()) {
        for (const auto& id : albumDB) note(platform::JsonField::whole(id));
    } else if (albumDB.is_object()) {
        for (auto it = albumDB.begin(); it != albumDB.end(); ++it) {
            auto id = platform::JsonField::wholeFromText(it.key());
            note(id ? id : platform::JsonField::whole(it.value()));
        }
    }
}

std::shared_ptr<BattlePet> BattlePetManager::getPetByTeamPos(int64_t pos) const {
    for (const auto& pet : _pets)
        if (pet && pet->getFormation() == pos) return pet;
    return nullptr;
}
