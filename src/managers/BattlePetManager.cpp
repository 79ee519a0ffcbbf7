#include "managers/BattlePetManager.h"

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
}  // namespace

BattlePetManager::BattlePetManager()
    : max_level(maxOf("animallevel", "level")), max_refine_level(maxOf("animalrefinelevel", "refineLevel")) {}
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
