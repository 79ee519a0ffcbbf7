#include "managers/BattlePetManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/BattlePet.h"
#include "data/BattlePetFragment.h"
#include "data/ModelRevision.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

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

std::vector<std::string> controlList(const char* key) {
    const platform::Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName(key) : nullptr;
    if (!row) return {};
    const platform::Json* value = platform::JsonField::find(*row, "value");
    if (!value) return {};
    // A list of one entry may come as a plain number.
    std::optional<std::string> text = platform::JsonField::text(*value);
    if (!text && value->is_number()) text = value->dump();
    if (!text) return {};
    return UIHelper::cutText(*text, ';').value_or(std::vector<std::string>{});
}

int64_t playerLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

platform::Json recordOf(const std::shared_ptr<BattlePet>& pet) { return pet ? pet->getData() : platform::Json(); }

// The answers the unlock rules of the team's red point ask for. Each reads the live
// manager, so an answer left behind by a manager that has gone says no.
void registerRedPointAnswers() {
    if (!g_systemModelManager) return;
    using platform::Json;
    g_systemModelManager->setFeatureQuery("battlePetManager.hasPetFree", [](const Json& flag) -> Json {
        return g_battlePetManager && g_battlePetManager->hasPetFree(flag.is_boolean() && flag.get<bool>());
    });
    g_systemModelManager->setFeatureQuery("battlePetManager.getMaxAllyPetNum", [](const Json&) -> Json {
        return g_battlePetManager ? g_battlePetManager->getMaxAllyPetNum() : 0;
    });
    g_systemModelManager->setFeatureQuery("battlePetManager.getAllyPetNum", [](const Json&) -> Json {
        return g_battlePetManager ? g_battlePetManager->getAllyPetNum() : 0;
    });
    g_systemModelManager->setFeatureQuery("battlePetManager.getPetByTeamPos", [](const Json& pos) -> Json {
        auto slot = platform::JsonField::whole(pos);
        return g_battlePetManager && slot ? recordOf(g_battlePetManager->getPetByTeamPos(*slot)) : Json();
    });
    g_systemModelManager->setFeatureQuery("battlePetManager.getFreePetList", [](const Json&) -> Json {
        Json list = Json::array();
        if (g_battlePetManager)
            for (const auto& pet : g_battlePetManager->getFreePetList()) list.push_back(recordOf(pet));
        return list;
    });
}
}  // namespace

BattlePetManager::BattlePetManager()
    : max_level(maxOf("animallevel", "level")), max_refine_level(maxOf("animalrefinelevel", "refineLevel")),
      animal_level(controlLevel("animal_level")), animal_wear_level(controlList("animal_wear_level")) {
    registerRedPointAnswers();
}
BattlePetManager::~BattlePetManager() = default;

std::shared_ptr<BattlePet> BattlePetManager::createBattlePet(int64_t animalID) const {
    return std::make_shared<BattlePet>(animalID);
}

void BattlePetManager::addBattlePet(std::shared_ptr<BattlePet> pet) {
    ModelRevision::bump();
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
    ModelRevision::bump();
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
    ModelRevision::bump();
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
    ModelRevision::bump();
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

int64_t BattlePetManager::kindOf(const BattlePet& pet) {
    return platform::JsonField::wholeAt(pet.getBase(), "ID").value_or(0);
}

namespace {
bool isFree(const BattlePet& pet) { return pet.getFormation() == 0 && pet.getToPetID() == 0; }
}  // namespace

std::vector<std::shared_ptr<BattlePet>> BattlePetManager::getFreePetList() const {
    std::vector<std::shared_ptr<BattlePet>> free;
    for (const auto& pet : _pets)
        if (pet && isFree(*pet)) free.push_back(pet);
    return free;
}

bool BattlePetManager::hasPetFree(bool newKindOnly) const {
    std::vector<int64_t> wornKinds;
    if (newKindOnly)
        for (const auto& pet : getPetByTeamPos())
            if (pet->getFormation() == 0) wornKinds.push_back(kindOf(*pet));
    for (const auto& pet : _pets) {
        if (!pet || !isFree(*pet)) continue;
        if (std::find(wornKinds.begin(), wornKinds.end(), kindOf(*pet)) == wornKinds.end()) return true;
    }
    return false;
}

int64_t BattlePetManager::getAllyPetNum() const {
    return std::count_if(_pets.begin(), _pets.end(), [](const auto& pet) { return pet && pet->getToPetID() > 0; });
}

int64_t BattlePetManager::getMaxAllyPetNum() const { return getMaxAllyPetNum(playerLevel()); }

int64_t BattlePetManager::getMaxAllyPetNum(int64_t level) const {
    int64_t open = 0;
    for (const auto& entry : animal_wear_level) {
        auto opensAt = platform::JsonField::wholeFromText(entry);
        if (opensAt && *opensAt <= level) ++open;
    }
    return open;
}

std::optional<int64_t> BattlePetManager::getNextAllyLevel() const {
    const int64_t level = playerLevel();
    std::optional<int64_t> next;
    for (const auto& entry : animal_wear_level) {
        auto opensAt = platform::JsonField::wholeFromText(entry);
        if (opensAt && *opensAt > level && (!next || *opensAt < *next)) next = opensAt;
    }
    return next;
}
