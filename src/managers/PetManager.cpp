// The roster, the soul stones and the team, ally and standby lists with their fates,
// combos, fight point and skill texts. The development, sale and recycling lists are in
// PetManagerLists.cpp.
#include "managers/PetManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/ModelRevision.h"
#include "data/Pet.h"
#include "data/PetSpirit.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetRows.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using namespace petrows;

// Keeps the player's pets and soul stones in memory and derives from them what the team screens
// ask for. Server records enter the roster through setPetDB or addPetByServiceData. updateInfo
// then sorts the placed pets into team, ally and standby lists by their positions, judges the
// fates over those lists and refreshes the attributes, in that order. The lookups, candidate
// lists, combos and fight point read the derived lists, so after positions change updateInfo must
// run before they are asked. Changes to the roster or lists bump ModelRevision, and red points
// tell the interface to ask again.
std::unique_ptr<PetManager> g_petManager;

namespace {

// Fates are numbered from 1 to this count, while their JSON array counts from 0, so fate i is read
// at entry i - 1.
constexpr int kFateCount = 8;
constexpr int64_t kTeamRedPoint = 500;
constexpr int64_t kPotentialBonusText = 101319;
// Inside this range of positions isPetCanIntoTeam answers no as soon as a team pet holds the
// position; for a position outside it, whether it is held is not tested.
constexpr int64_t kFirstGuardedTeamPos = 1;
constexpr int64_t kLastGuardedTeamPos = 6;

void redPoint(int64_t id) {
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(id);
}
void redPoint(const char* key) {
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(key);
}

// A missing control text and a text that cannot be cut both give an empty list, which the slot
// getters then present as no slots at all.
std::vector<std::string> splitControl(const char* key) {
    const auto value = g_clientDB ? g_clientDB->getCtrlText(key) : std::nullopt;
    if (!value) return {};
    return UIHelper::cutText(*value, ',').value_or(std::vector<std::string>{});
}

// Grade descending, level descending, quality ascending, preActive descending, server id
// ascending: the order of slot candidates and of guild garrison candidates. The keys are
// read once per pet, not once per comparison: each read is a lookup in the pet's record.
void sortCandidates(PetManager::PetList& pets) {
    // The server id as last key makes the order the same on every run for pets with different ids,
    // which std::sort alone does not promise for equal ones. preActive is read as the record holds
    // it now: getUnTeamPetList sets it just before sorting, getCanGuildDefendPetList does not.
    struct Keyed {
        int64_t grade, level, quality, preActive, id;
        PetManager::PetPtr pet;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(pets.size());
    for (auto& pet : pets)
        keyed.push_back({pet->getGrade(), pet->getLevel(), pet->getQuality(), pet->getPreActive(), pet->getID(), pet});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.grade != b.grade) return a.grade > b.grade;
        if (a.level != b.level) return a.level > b.level;
        if (a.quality != b.quality) return a.quality < b.quality;
        if (a.preActive != b.preActive) return a.preActive > b.preActive;
        return a.id < b.id;
    });
    for (size_t i = 0; i < keyed.size(); ++i) pets[i] = std::move(keyed[i].pet);
}

// The register of the answers the city frame asks for its red points. Each answer reads
// the live manager, so an answer left behind by a manager that has gone says no.
void registerRedPointAnswers() {
    // Without the system model manager nothing is registered and no later call here makes up for
    // it, so that manager must exist before a PetManager is constructed.
    if (!g_systemModelManager) return;
    auto answer = [](auto test) {
        return [test](const Json&) -> Json { return g_petManager ? Json(test(*g_petManager)) : Json(false); };
    };
    g_systemModelManager->setFeatureQuery("petManager.isEnoughSpirite",
                                          answer([](PetManager& m) { return m.isEnoughSpirite(); }));
    g_systemModelManager->setFeatureQuery("petManager.isPetCanIntoTeam",
                                          answer([](PetManager& m) { return m.isPetCanIntoTeam(); }));
    g_systemModelManager->setFeatureQuery("petManager.isPetCanUpgrade",
                                          answer([](PetManager& m) { return m.isPetCanUpgrade(); }));
    g_systemModelManager->setFeatureQuery("petManager.isPetCanPotential",
                                          answer([](PetManager& m) { return m.isPetCanPotential(); }));
    g_systemModelManager->setFeatureQuery("petManager.isPetCanAwake",
                                          answer([](PetManager& m) { return m.isPetCanAwake(); }));
    g_systemModelManager->setFeatureQuery("petManager.isDecomposeRedPointAvaliable",
                                          answer([](PetManager& m) { return m.isDecomposeRedPointAvaliable(); }));
}

// The whole part of a force value: the description shows no fractions.
int64_t wholeDown(double value) { return static_cast<int64_t>(std::floor(value + 1e-9)); }

// A rate of 120 with a flat value of 50 reads (120%+50), a rate alone 120%, a flat value alone 50.
// When both are zero the text is 0, so a placeholder is never left blank.
std::string valueText(int64_t rate, int64_t flat) {
    if (rate != 0 && flat != 0) return "(" + std::to_string(rate) + "%+" + std::to_string(flat) + ")";
    if (rate != 0) return std::to_string(rate) + "%";
    return std::to_string(flat);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // searched text is not replaced again and the loop ends. The searched text must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// The levels and slot lists are read from the configuration once, here, and have no later refresh
// in this file. The client database must therefore be loaded before construction, or the highest
// levels stay 0 and the slot lists empty.
PetManager::PetManager()
    : _maxPetLevel(getMaxLevel("petlevel", "level")),
      maxUpgradeLevel(getMaxLevel("petadvance", "advanceTime")),
      ally_enable(splitControl("ally_enable")),
      standby_enable(splitControl("standby_enable")) {
    registerRedPointAnswers();
}
PetManager::~PetManager() = default;

int64_t PetManager::getMaxLevel(const char* tableName, const char* column) {
    int64_t best = 0;
    if (!g_clientDB) return best;
    // A row without a readable value falls back to the best so far and so changes nothing: 1,
    // unreadable, 80 gives 80. Starting at 0 means that negative values never count.
    g_clientDB->table(tableName).forEachRow(
        [&](const Json& row) { best = std::max(best, JsonField::wholeOr(row, column, best)); });
    return best;
}

// ---- roster -------------------------------------------------------------------------------

void PetManager::setPetDB(const Json& petDB) {
    ModelRevision::bump();
    if (!petDB.is_object()) {
        platform::Log::info("PetManager has no any pet");
        return;
    }
    // The entries point into petDB instead of copying the records, which holds only because petDB
    // outlives this call.
    std::vector<std::pair<int64_t, const Json*>> entries;
    for (auto it = petDB.begin(); it != petDB.end(); ++it) {
        if (auto id = JsonField::wholeFromText(it.key()))
            entries.emplace_back(*id, &it.value());
        else
            platform::Log::warning("pet: server id {} is no number", it.key());
    }
    // The keys are texts, and as text "10" stands before "9"; sorting the converted numbers gives
    // 9, 10. Roster order matters later: getPetByTypeID returns the first match, and pets claiming
    // the same position keep this order.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _petList.clear();
    // Each test of the team red point walks the roster; raising it once per pet would make
    // a large roster's load grow with the square of its size.
    _bulkLoading = true;
    for (const auto& [id, record] : entries) addPetByServiceData(id, *record);
    _bulkLoading = false;
    // Until this runs, the team, ally and standby lists still hold the records of the roster just
    // replaced.
    updateInfo();
}

// The record gets its id and data before it joins the roster, because addPet raises a red point
// whose answers walk the roster. A record without a readable type id becomes a pet of type 0.
PetManager::PetPtr PetManager::addPetByServiceData(int64_t serverID, const Json& record) {
    auto pet = createPetByTypeID(JsonField::wholeOr(record, "id", 0));
    pet->setID(serverID);
    pet->setData(record);
    addPet(pet);
    return pet;
}

PetManager::PetPtr PetManager::addPetByServiceData(const Json& serverID, const Json& record) {
    auto id = JsonField::whole(serverID);
    // An unreadable id adds nothing and raises no red point, unlike deletePet, which raises it in
    // any case. Callers must expect null.
    if (!id) {
        platform::Log::warning("pet: server id {} is no number", serverID.dump());
        return nullptr;
    }
    return addPetByServiceData(*id, record);
}

void PetManager::addPet(PetPtr pet) {
    ModelRevision::bump();
    if (!pet) return;
    _petList.push_back(std::move(pet));
    if (!_bulkLoading) redPoint(kTeamRedPoint);
}

void PetManager::removeAt(PetList::iterator it) {
    ModelRevision::bump();
    // The positions are read first because erasing invalidates the iterator and may release the
    // record. updateInfo has to follow the erasure, since it rebuilds the lists from the roster. A
    // pet without a position is in none of them, so the rebuild is spared.
    const bool placed = (*it)->getTeamPos() > 0 || (*it)->getAllyPos() > 0 || (*it)->getStandbyPos() > 0;
    _petList.erase(it);
    if (placed) updateInfo();
}

void PetManager::deletePet(int64_t serverID) {
    // Only the first record with the id goes, the same one getPetByID would return.
    auto it = std::find_if(_petList.begin(), _petList.end(), [&](const auto& pet) { return pet->getID() == serverID; });
    if (it != _petList.end()) removeAt(it);
    redPoint(kTeamRedPoint);
}

void PetManager::deletePet(const Json& serverID) {
    if (auto id = JsonField::whole(serverID))
        deletePet(*id);
    else
        redPoint(kTeamRedPoint);
}

PetManager::PetPtr PetManager::getPetByID(int64_t serverID) const {
    for (const auto& pet : _petList)
        if (pet->getID() == serverID) return pet;
    return nullptr;
}

PetManager::PetPtr PetManager::getPetByID(const Json& serverID) const {
    auto id = JsonField::whole(serverID);
    return id ? getPetByID(*id) : nullptr;
}

// The first match in roster order wins, placed or free. Right after setPetDB that is the copy with
// the lowest server id; pets added later stand at the end.
PetManager::PetPtr PetManager::getPetByTypeID(int64_t typeID) const {
    for (const auto& pet : _petList)
        if (pet->getConfigID() == typeID) return pet;
    return nullptr;
}

bool PetManager::isHaveTypeIDPet(int64_t typeID) const { return getPetByTypeID(typeID) != nullptr; }

int64_t PetManager::getPetsMaxNum() const {
    if (!g_clientDB) return 0;
    return g_clientDB->levelLimit("petCountLimit", g_selfModel ? g_selfModel->getLevel() : 0);
}

std::optional<Json> PetManager::getPetItem(int64_t typeID) const {
    if (!g_clientDB) return std::nullopt;
    return g_clientDB->getBaseVoById("pet", typeID);
}

PetManager::PetPtr PetManager::createPetByTypeID(int64_t typeID) const { return std::make_shared<Pet>(typeID); }

std::shared_ptr<PetSpirit> PetManager::createPetSpiritByTypeID(int64_t id) const {
    return std::make_shared<PetSpirit>(id);
}

int64_t PetManager::getNumOfID(int64_t serverID) const {
    auto pet = getPetByID(serverID);
    if (!pet) return 0;
    int64_t count = 0;
    for (const auto& other : _petList)
        if (other != pet && other->getTeamPos() == 0 && other->getConfigID() == pet->getConfigID()) ++count;
    return count;
}

// ---- soul stones ----------------------------------------------------------------------------

void PetManager::setStoneDB(const Json& stoneDB) {
    if (!stoneDB.is_object()) return;
    // The records are made anew, so a stone record that a caller kept from before no longer
    // follows the held count.
    _petSpiritList.clear();
    for (auto it = stoneDB.begin(); it != stoneDB.end(); ++it) {
        auto id = JsonField::wholeFromText(it.key());
        if (!id) continue;
        auto stone = std::make_shared<PetSpirit>(*id);
        stone->setCount(std::max<int64_t>(0, JsonField::whole(it.value()).value_or(0)));
        _petSpiritList.push_back(std::move(stone));
    }
    redPoint("petList");
}

void PetManager::updateSpirite(int64_t stoneID, int64_t delta) {
    const int64_t petType = UIHelper::convertStoneIDToPetID(stoneID);
    // A stone record can be built from a stone id or from a pet type id, so the match goes through
    // the id of its configuration row and not through the id it was made with.
    auto it = std::find_if(_petSpiritList.begin(), _petSpiritList.end(),
                           [&](const auto& stone) { return rowId(stone->getBase()) == petType; });
    if (it != _petSpiritList.end()) {
        (*it)->AddCount(delta);
        // A used-up kind leaves the list before the event goes out, so a listener that looks at
        // the stones no longer finds it. The event carries the change, not the new count: spending
        // all 10 sends -10.
        if ((*it)->getCount() <= 0) _petSpiritList.erase(it);
        if (g_gameContext)
            g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::STONE}, {"petID", petType}, {"addcount", delta}});
    } else if (delta > 0) {
        // Stones of a kind not held cannot be spent: only a gain creates the record.
        auto stone = std::make_shared<PetSpirit>(petType);
        stone->setCount(delta);
        _petSpiritList.push_back(std::move(stone));
    }
    redPoint("petList");
}

std::shared_ptr<PetSpirit> PetManager::getPetSpirite(int64_t stoneID) const {
    for (const auto& stone : _petSpiritList)
        if (stone->getID() == stoneID) return stone;
    return std::make_shared<PetSpirit>(stoneID);
}

const std::vector<std::shared_ptr<PetSpirit>>& PetManager::getSpiriteList() {
    // A row without soulNum counts as needing 0 and so as ready. Readiness outweighs the count: 30
    // stones of 30 needed stand before 50 of 80.
    auto canSummon = [](const PetSpirit& s) { return s.getCount() >= JsonField::wholeOr(s.getBase(), "soulNum", 0); };
    std::sort(_petSpiritList.begin(), _petSpiritList.end(), [&](const auto& a, const auto& b) {
        if (canSummon(*a) != canSummon(*b)) return canSummon(*a);
        const int64_t qa = quality(a->getBase()), qb = quality(b->getBase());
        if (qa != qb) return qa < qb;
        if (a->getCount() != b->getCount()) return a->getCount() > b->getCount();
        return rowId(a->getBase()) < rowId(b->getBase());
    });
    // This is the live list, not a copy: updateSpirite and setStoneDB change what the caller
    // holds, and adding or removing a kind invalidates iterators into it.
    return _petSpiritList;
}

bool PetManager::isEnoughSpirite() const {
    for (const auto& stone : _petSpiritList)
        if (stone->getCount() >= JsonField::wholeOr(stone->getBase(), "soulNum", 0)) return true;
    return false;
}

// ---- team, ally and standby -----------------------------------------------------------------

void PetManager::updateTeamPets() {
    ModelRevision::bump();
    _teamPetList.clear();
    _allyPetList.clear();
    _standbyPetList.clear();
    for (const auto& pet : _petList) {
        // The chain puts a pet into at most one list. If a record carries several positions, team
        // goes before ally and ally before standby.
        if (pet->getTeamPos() > 0)
            _teamPetList.push_back(pet);
        else if (pet->getAllyPos() > 0)
            _allyPetList.push_back(pet);
        else if (pet->getStandbyPos() > 0)
            _standbyPetList.push_back(pet);
    }
    auto by = [](int64_t (Pet::*pos)() const) {
        return [pos](const auto& a, const auto& b) { return ((*a).*pos)() < ((*b).*pos)(); };
    };
    // The sorts are stable so that pets claiming the same position stay in roster order; lastAt
    // relies on this to let the later one win.
    std::stable_sort(_teamPetList.begin(), _teamPetList.end(), by(&Pet::getTeamPos));
    std::stable_sort(_allyPetList.begin(), _allyPetList.end(), by(&Pet::getAllyPos));
    std::stable_sort(_standbyPetList.begin(), _standbyPetList.end(), by(&Pet::getStandbyPos));
    redPoint("team");
}

void PetManager::updateOnePetOneFriend(Pet& pet, int index) {
    const Json& groups = pet.getAllGroup();
    if (!groups.is_array() || index < 1 || static_cast<size_t>(index) > groups.size()) return;
    // Without the calculation manager a fate counts as inactive, so a fate marked active is then
    // switched off.
    const bool active = g_petCalculateManager && g_petCalculateManager->isPetOneFriend(pet, index);
    // Written only when it changes: a written fate counts as a change of the pet.
    if (groups[index - 1].value("isActive", false) != active) pet.editAllGroup()[index - 1]["isActive"] = active;
}

// Walks the lists as they stand, so updateTeamPets must have run first. Allies are left out: their
// fate entries keep whatever state they had.
void PetManager::updateFriendData() {
    for (const auto* list : {&_teamPetList, &_standbyPetList})
        for (const auto& pet : *list)
            for (int i = 1; i <= kFateCount; ++i) updateOnePetOneFriend(*pet, i);
}

// Replaces the list alone: the pets' positions, fates and attributes stay as they are and no red
// point is raised. The next updateTeamPets builds the list from the positions again and drops what
// was set here.
void PetManager::setTeamPetList(PetList list) {
    _teamPetList = std::move(list);
    ModelRevision::bump();
}

void PetManager::updateInfo() {
    ModelRevision::bump();
    updateTeamPets();
    // The fates must be current before the attributes, because a pet's full set includes what its
    // fates add.
    updateFriendData();
    for (const auto* list : {&_teamPetList, &_standbyPetList})
        for (const auto& pet : *list) pet->updateAttInfo();
    // Raised again because the one inside updateTeamPets went out before the fates and attributes
    // were renewed.
    redPoint("team");
}

namespace {
// The loop does not stop at the first match, so the last one stays. If servers ids 4 and 9 were
// loaded by setPetDB and both claim team position 2, the pet with id 9 is returned.
template <class Pos>
PetManager::PetPtr lastAt(const PetManager::PetList& list, int64_t value, Pos pos) {
    PetManager::PetPtr found;
    for (const auto& pet : list)
        if (((*pet).*pos)() == value) found = pet;
    return found;
}
}  // namespace

PetManager::PetPtr PetManager::getTeamPetByPos(int64_t teamPos) const {
    return lastAt(_teamPetList, teamPos, &Pet::getTeamPos);
}
PetManager::PetPtr PetManager::getTeamPetByBattlePos(int64_t cell) const {
    return lastAt(_teamPetList, cell, &Pet::getBattlePos);
}
PetManager::PetPtr PetManager::getStandbyPetByPos(int64_t standbyPos) const {
    return lastAt(_standbyPetList, standbyPos, &Pet::getStandbyPos);
}

// In a full team the answer 1 fits getJoinBattleCell: position 1 is held, so the newcomer counts
// as its replacement and gets that pet's cell. An empty team also gives 1, so the number alone
// does not tell whether the position is free.
int64_t PetManager::getFirstFreeTeamPos(int64_t positions) const {
    for (int64_t pos = 1; pos <= positions; ++pos)
        if (!getTeamPetByPos(pos)) return pos;
    return 1;
}

std::optional<int64_t> PetManager::getJoinBattleCell(int64_t teamPos, const std::vector<int64_t>& defaultCells) const {
    // The position decides first and the default cells matter only for an empty one. With default
    // cells 2, 5, 8 and a team pet on 2, a newcomer gets 5.
    if (auto replaced = getTeamPetByPos(teamPos)) return replaced->getBattlePos();
    for (int64_t cell : defaultCells)
        if (!getTeamPetByBattlePos(cell)) return cell;
    return std::nullopt;
}

PetManager::PetPtr PetManager::getTeamPetByPetID(int64_t serverID) const {
    for (const auto* list : {&_teamPetList, &_standbyPetList})
        for (const auto& pet : *list)
            if (pet->getID() == serverID) return pet;
    return nullptr;
}

// Only the team is searched, so a kind standing as ally or standby gives null here although
// isHaveTypeIDPetInTeam says yes.
PetManager::PetPtr PetManager::getTeamPetByConfigPetID(int64_t typeID) const {
    for (const auto& pet : _teamPetList)
        if (pet->getConfigID() == typeID) return pet;
    return nullptr;
}

bool PetManager::isHaveTypeIDPetInTeam(int64_t typeID) const {
    for (const auto* list : {&_teamPetList, &_allyPetList, &_standbyPetList})
        for (const auto& pet : *list)
            if (pet->getConfigID() == typeID) return true;
    return false;
}

const PetManager::PetList& PetManager::getUnTeamPetList(const PetPtr& occupant, std::optional<int64_t> slot) {
    std::optional<int64_t> occupantKind;
    if (occupant && !slot) occupantKind = occupant->getConfigID();
    PetList candidates;
    for (const auto& pet : _petList) {
        if (isPlaced(*pet) || pet->isExpPet()) continue;
        const int64_t kind = pet->getConfigID();
        const bool listed = isHaveTypeIDPetInTeam(kind);
        const bool ownKind = occupantKind && *occupantKind == kind;
        // A kind passes when it is unlisted and not the occupant's, or listed and the occupant's.
        // With kinds 11 and 12 in the team and 11 as occupant, free copies of 11, 12 and 13 leave
        // 11 and 13. When a slot is given occupantKind stays unset, so only 13 remains.
        if (listed != ownKind) continue;
        candidates.push_back(pet);
    }
    for (const auto& pet : candidates) {
        // With a slot number only the fates of team and standby pets that the candidate would
        // fulfil are counted, and the occupant is not taken out. Without one, the candidate's own
        // fates count too, both judged as if the occupant had left. Each getActiveGroups call also
        // overwrites the kept group list.
        if (slot)
            pet->setPreActive(static_cast<int64_t>(getActiveGroups(pet.get(), nullptr).size()));
        else
            pet->setPreActive(isActiveOneTeamPetByAnotherPet(*pet, occupant.get()) +
                              static_cast<int64_t>(getActiveGroups(pet.get(), occupant.get()).size()));
    }
    sortCandidates(candidates);
    // The returned reference shows the result of the latest call, and isPetCanIntoTeam makes such
    // a call as well. A caller that needs the list beyond that must copy it.
    _unTeamPetList = std::move(candidates);
    return _unTeamPetList;
}

int64_t PetManager::isActiveOneTeamPetByAnotherPet(const Pet& pet, const Pet* replaced) const {
    if (!g_petCalculateManager) return 0;
    int64_t count = 0;
    // Each fulfilled fate adds 1, so the result lies between 0 and 8.
    for (int i = 1; i <= kFateCount; ++i) count += g_petCalculateManager->isPetOneFriend(pet, i, nullptr, replaced);
    return count;
}

const std::vector<PetManager::ActiveGroup>& PetManager::getActiveGroups(const Pet* candidate, const Pet* replaced) {
    std::vector<ActiveGroup> groups;
    if (g_petCalculateManager) {
        for (const auto* list : {&_teamPetList, &_standbyPetList}) {
            for (const auto& owner : *list) {
                // The replaced pet is recognised by its record's address, so the caller must pass
                // the roster's own record and not a copy.
                if (owner.get() == replaced) continue;
                const Json& fates = owner->getAllGroup();
                for (int i = 1; i <= kFateCount; ++i) {
                    if (!g_petCalculateManager->isPetOneFriend(*owner, i, candidate, replaced)) continue;
                    // An owner with fewer entries than the fate number gets a null info, which
                    // readers must check. Otherwise info points into the owner's JSON; the group's
                    // shared pointer keeps the pet alive, but replacing its fate array would
                    // invalidate the pointer.
                    const Json* info = fates.is_array() && fates.size() >= static_cast<size_t>(i) ? &fates[i - 1] : nullptr;
                    groups.push_back({i, info, owner});
                }
            }
        }
    }
    _activeGroups = std::move(groups);
    return _activeGroups;
}

bool PetManager::isPetCanIntoTeam(std::optional<int64_t> teamPos) {
    // The overload below tests the same again; asking here first avoids building and sorting the
    // candidate list for a position that is already held.
    if (teamPos && *teamPos >= kFirstGuardedTeamPos && *teamPos <= kLastGuardedTeamPos && getTeamPetByPos(*teamPos))
        return false;
    return isPetCanIntoTeam(teamPos, !getUnTeamPetList().empty());
}

bool PetManager::isPetCanIntoTeam(std::optional<int64_t> teamPos, bool anyCandidate) const {
    if (teamPos && *teamPos >= kFirstGuardedTeamPos && *teamPos <= kLastGuardedTeamPos && getTeamPetByPos(*teamPos))
        return false;
    if (!anyCandidate) return false;
    const int64_t open = g_uiHelper ? g_uiHelper->getMaxTeamPosCount() : 0;
    const auto count = static_cast<int64_t>(_teamPetList.size());
    int64_t owned = 0;
    for (const auto& pet : _petList) owned += !pet->isExpPet();
    // The owned count includes placed pets but no exp pets. With 6 open positions and 4 team pets,
    // owning 4 gives no and owning 5 gives yes; position 7 is refused because it is not open.
    // Without the UI helper open is 0 and the answer is no.
    return count < open && count < owned && (!teamPos || *teamPos <= open);
}

bool PetManager::checkComboActive(const Json& petRow, std::optional<int64_t> addTypeID,
                                  std::optional<int64_t> removeTypeID) const {
    std::vector<int64_t> needed = idList(petRow, "skill2Ally");
    // A row that names no partners has no combo; without this test its own presence in the team
    // would be enough to complete one.
    if (needed.empty()) return false;
    needed.push_back(JsonField::wholeOr(petRow, "ID", 0));
    std::vector<int64_t> present;
    for (const auto& pet : _teamPetList)
        if (!removeTypeID || pet->getConfigID() != *removeTypeID) present.push_back(pet->getConfigID());
    // The addition comes after the removal, so a type given as both still counts as present. If
    // row 11 needs 12 and 13 and the team is 11, 12, 14, adding 13 and removing 14 completes the
    // combo; removing 12 instead breaks it.
    if (addTypeID) present.push_back(*addTypeID);
    for (int64_t id : needed)
        if (std::find(present.begin(), present.end(), id) == present.end()) return false;
    return true;
}

bool PetManager::checkHelpComboActive(const Json& petRow, std::optional<int64_t> addTypeID,
                                      std::optional<int64_t> removeTypeID) const {
    // Looks from the helper's side: the listed ids are pets whose combos are tested in full, each
    // of which must itself be in the team. One complete combo is enough, and an id without a row
    // is passed over.
    for (int64_t id : idList(petRow, "skill2HelpOther")) {
        auto row = getPetItem(id);
        if (row && checkComboActive(*row, addTypeID, removeTypeID)) return true;
    }
    return false;
}

int64_t PetManager::getTeamFightPoint(std::optional<bool> refresh) {
    // The test is whether an argument was given, not its value. updateInfo does not clear the
    // cached sum, so after a team change a caller must pass an argument to get the new one. Allies
    // add nothing.
    if (!refresh && fightPoint) return *fightPoint;
    int64_t sum = 0;
    if (g_petCalculateManager)
        for (const auto* list : {&_teamPetList, &_standbyPetList})
            for (const auto& pet : *list) sum += g_petCalculateManager->getFightPoint(*pet);
    fightPoint = sum;
    return sum;
}

PetManager::PetList PetManager::getCanGuildDefendPetList() const {
    PetList list;
    for (const auto& pet : _petList) {
        if (pet->isExpPet()) continue;
        // Standing in the team, as ally or as standby does not rule a pet out here; only the
        // garrison list and being an exp pet do.
        if (g_guildManager && g_guildManager->getDefendPetIDList().count(pet->getID())) continue;
        list.push_back(pet);
    }
    sortCandidates(list);
    return list;
}

std::string PetManager::getPetSkillDesc(const BaseData& pet, const Json& skillRow) const {
    const auto* asPet = dynamic_cast<const Pet*>(&pet);
    return skillDescAtPotential(asPet ? asPet->getPotentialLevel() : 1, skillRow);
}

std::string PetManager::getPetSkillDesc(const std::shared_ptr<BaseData>& pet, const Json& skillRow) const {
    return pet ? getPetSkillDesc(*pet, skillRow) : skillDescAtPotential(1, skillRow);
}

std::string PetManager::skillDescAtPotential(int64_t p, const Json& skillRow) {
    std::string text = JsonField::textOr(skillRow, "descr", "");
    static const std::pair<const char*, const char*> kForces[] = {{"enemy1Force", "Enemy1Force"},
                                                                  {"enemy2Force", "Enemy2Force"},
                                                                  {"ally1Force", "Ally1Force"},
                                                                  {"ally2Force", "Ally2Force"}};
    for (const auto& [field, tag] : kForces) {
        const auto force = forcePair(skillRow, field);
        const auto perLevel = forcePair(skillRow, std::string(field) + "PerLevel");
        // Potential counts from 1, so level 1 adds no growth. With force [1.2, 50], growth [0.1,
        // 10] and potential 3, the rate is (1.2 + 0.2) x 100 = 140 and the flat value 50 + 20 =
        // 70, which reads (140%+70).
        const int64_t rate = wholeDown((force[0] + (p - 1) * perLevel[0]) * 100);
        const int64_t flat = wholeDown(force[1] + (p - 1) * perLevel[1]);
        std::string potential;
        if (p >= 2) {
            // Rounded to a millionth so that 0.1 x 2 x 100 reads 20, not 20.000000000000004.
            const double bonus = std::round((p - 1) * perLevel[0] * 100 * 1e6) / 1e6;
            // Only the growth of the rate is announced, never that of the flat value. When it is
            // not positive, or at potential 1, the text stays empty and the potential placeholder
            // simply disappears from the description.
            if (bonus > 0 && g_clientDB) {
                if (bonus == std::floor(bonus))
                    potential = g_clientDB->getTextByID(kPotentialBonusText, static_cast<int64_t>(bonus));
                else
                    potential = g_clientDB->getTextByID(kPotentialBonusText, bonus);
            }
        }
        // The closing bracket belongs to the searched tag, so this replacement does not touch the
        // longer tag ending in Potential, which the next line fills.
        replaceAll(text, std::string("<desc") + tag + ">", valueText(rate, flat));
        replaceAll(text, std::string("<desc") + tag + "Potential>", potential);
    }
    return text;
}
