// The pet manager's answers to the screens that consume pets or test whether one can
// grow: food, advance and awakening material, sale, recycling, the pet bag and the growth
// red points. Each list is computed afresh from the roster; these lists decide what the
// player may give away, so every filter and order is part of the rule.
#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "managers/ItemManager.h"
#include "managers/PetManager.h"
#include "managers/PetRows.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using namespace petrows;

namespace {

constexpr int64_t kBagFullText = 101059;
constexpr int64_t kToSaleText = 101060;
constexpr int64_t kToListText = 101061;
constexpr int kBagFullOrder = 9999;
constexpr int64_t kPetSaleSystem = 220;
constexpr int64_t kPetListSystem = 201;
// Quality runs downwards: a larger number is a poorer pet, and 6 is the poorest. The recycling
// list tests `< kWorstQuality`, so quality 5 is offered and quality 6 is not.
constexpr int64_t kWorstQuality = 6;
constexpr size_t kDecomposeRedPointPets = 5;
// A zero-based index into the state's entries array, so the array must hold at least five entries
// before it is used.
constexpr int kAwakeEntry = 4;  // the awakening's entry (the fifth) of the development state

// Both ends count: 3, 4 and 5 pass, 2 and 6 do not. The recycling red point and the automatic
// selection share this range, so a change here moves both.
bool inDecomposeQualities(int64_t q) { return q >= 3 && q <= 5; }

// Builds a second Pet object for lists that must not hand out the roster's own pointers. A field
// added to Pet that has to survive in those lists must be carried over here as well.
PetManager::PetPtr deepCopy(const Pet& pet) {
    auto copy = std::make_shared<Pet>(pet.getConfigID());
    copy->getData() = pet.getData();
    copy->setID(pet.getID());
    copy->editAllGroup() = pet.getAllGroup();
    copy->setPreActive(pet.getPreActive());
    // Runs last, once the data, groups and pre-active value are in place.
    copy->updateAttInfo();
    return copy;
}

// Key-by-key order of the unplaced pet list (ally first, then quality, grade, level, kind).
bool unFormationBefore(const PetManager::PetPtr& a, const PetManager::PetPtr& b) {
    // Only whether an ally position exists matters, not which one. Pets equal on every key down to
    // the config id compare as equivalent, and std::sort promises no order between them.
    const bool allyA = a->getAllyPos() > 0, allyB = b->getAllyPos() > 0;
    if (allyA != allyB) return allyA;
    if (a->getQuality() != b->getQuality()) return a->getQuality() < b->getQuality();
    if (a->getGrade() != b->getGrade()) return a->getGrade() > b->getGrade();
    if (a->getLevel() != b->getLevel()) return a->getLevel() > b->getLevel();
    return a->getConfigID() < b->getConfigID();
}

int64_t itemQuality(int64_t id) {
    if (!g_clientDB) return 0;
    // An id without a row, or a missing database, yields quality 0, so such an item sorts ahead of
    // items with a positive quality instead of failing.
    auto [row, kind] = g_clientDB->getBaseDataByID(id);
    (void)kind;
    return row ? JsonField::wholeOr(*row, "quality", 0) : 0;
}

int64_t petExpItemId() {
    return g_clientDB ? JsonField::wholeOr(g_clientDB->getPetExpItem(), "id", 0) : 0;
}

// {id -> how many times} of a list of type ids, by id ascending.
std::map<int64_t, int64_t> countIds(const Json& list) {
    // The map supplies both the counting and the ascending order: [7, 3, 7] becomes {3: 1, 7: 2}.
    // Anything but an array gives an empty map, and entries that are not whole numbers are
    // skipped.
    std::map<int64_t, int64_t> counts;
    if (!list.is_array()) return counts;
    for (const auto& entry : list)
        if (auto id = JsonField::whole(entry)) ++counts[*id];
    return counts;
}

// The entries of an item object (type id -> count), keys read as numbers.
std::vector<std::pair<int64_t, Json>> itemEntries(const Json& items) {
    // Counts stay as Json so that they reach the screen exactly as the preview gave them. A key
    // that does not read as a whole number drops its entry.
    std::vector<std::pair<int64_t, Json>> entries;
    if (!items.is_object()) return entries;
    for (auto it = items.begin(); it != items.end(); ++it)
        if (auto id = JsonField::wholeFromText(it.key())) entries.emplace_back(*id, it.value());
    return entries;
}

// The order the returned items are shown in: the pet experience item first, then (with
// `byKind`) by the id's kind, the awakening pill after the others, by quality, by id.
void sortReturnedItems(std::vector<std::pair<int64_t, Json>>& entries, bool byKind) {
    // Looked up once before sorting, as the comparison runs many times.
    const int64_t expItem = petExpItemId();
    std::sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
        if ((a.first == expItem) != (b.first == expItem)) return a.first == expItem;
        if (byKind) {
            const int ka = ClientDB::kindOf(a.first), kb = ClientDB::kindOf(b.first);
            if (ka != kb) return ka < kb;
        }
        const bool pillA = a.first == ITEM_AWAKE_PILL, pillB = b.first == ITEM_AWAKE_PILL;
        // Returning pillB puts the pill behind the other item. With `byKind` this is reached only
        // between ids of one kind, so the pill closes its own kind and not necessarily the whole
        // list.
        if (pillA != pillB) return pillB;
        const int64_t qa = itemQuality(a.first), qb = itemQuality(b.first);
        if (qa != qb) return qa < qb;
        return a.first < b.first;
    });
}

void appendCurrency(Json& out, int64_t id, const Json& preview, const char* field) {
    // A missing field reads as 0 and stops here, which is what keeps `preview.at(field)` from
    // throwing. Zero amounts get no entry.
    const double amount = JsonField::numberOr(preview, field, 0);
    if (amount > 0) out.push_back({{"id", id}, {"count", preview.at(field)}});
}

}  // namespace

// ---- food and material ---------------------------------------------------------------------

PetManager::PetList PetManager::getUpGradeList(int64_t serverID) const {
    // Collects the unplaced pets that can be fed to the pet with this server id, which is left out
    // so that it cannot eat itself. Pets that were already developed stay in, unlike in
    // getGradeList.
    PetList list;
    for (const auto& pet : _petList)
        if (!isPlaced(*pet) && pet->getID() != serverID) list.push_back(pet);
    // Best food first: the highest `expItem`, then the poorest quality, then the lowest level, so
    // that valuable pets come late among equals.
    std::sort(list.begin(), list.end(), [](const PetPtr& a, const PetPtr& b) {
        const double ea = JsonField::numberOr(a->getBase(), "expItem", 0);
        const double eb = JsonField::numberOr(b->getBase(), "expItem", 0);
        if (ea != eb) return ea > eb;
        if (a->getQuality() != b->getQuality()) return a->getQuality() > b->getQuality();
        if (a->getLevel() != b->getLevel()) return a->getLevel() < b->getLevel();
        return a->getConfigID() > b->getConfigID();
    });
    return list;
}

PetManager::PetList PetManager::getGradeList(const Pet& pet) const {
    PetList list;
    for (const auto& other : _petList) {
        // The pet itself is recognised by address, so the argument has to be the roster's own
        // object; a copy such as getSortPetList returns has a different address. Developed and
        // experience pets are kept out of the material.
        if (other.get() == &pet || isPlaced(*other) || !isUntouched(*other) || other->isExpPet()) continue;
        if (other->getConfigID() == pet.getConfigID() && other->getQuality() == pet.getQuality()) list.push_back(other);
    }
    return list;
}

// The type id only supplies a quality: each unplaced, untouched pet of that quality counts,
// whatever its own type, except experience pets. isPetCanAdvancedByPetData uses the result for its
// pet requirements.
int64_t PetManager::getCanGradePetNumByID(int64_t typeID) const {
    auto row = getPetItem(typeID);
    const int64_t q = row ? JsonField::wholeOr(*row, "quality", 0) : 0;
    int64_t count = 0;
    for (const auto& pet : _petList)
        count += !isPlaced(*pet) && isUntouched(*pet) && !pet->isExpPet() && pet->getQuality() == q;
    return count;
}

int64_t PetManager::getCanAwakePetNumByID(int64_t typeID, std::optional<int64_t> exceptServerID) const {
    // Every untouched pet of the kind counts, wherever it stands (team, ally, standby or
    // free) and the pet being awakened too: the request names no copies, the server picks
    // them. A caller may still leave one pet out.
    int64_t count = 0;
    for (const auto& pet : _petList) {
        if (pet->getConfigID() != typeID || !isUntouched(*pet)) continue;
        if (exceptServerID && pet->getID() == *exceptServerID) continue;
        ++count;
    }
    return count;
}

// ---- growth tests ---------------------------------------------------------------------------

bool PetManager::isPetCanGradeByPetData(const Pet& pet) const {
    if (pet.getLevel() == _maxPetLevel) return false;
    const int64_t need = g_clientDB ? g_clientDB->getNeedExp(pet.getLevel(), static_cast<int>(pet.getQuality())) : 0;
    const int64_t roleLevel = g_selfModel ? g_selfModel->getLevel() : 0;
    // The pet must stay strictly below the player's level until it grows: with a player at 30, a
    // pet at 29 may rise and one at 30 may not. Without a self model the player's level counts as
    // 0.
    if (pet.getLevel() >= roleLevel) return false;
    const int64_t gold = g_selfModel ? g_selfModel->getGold() : 0;
    return gold >= need;
}

bool PetManager::isPetCanAdvancedByPetData(const Pet& pet) const {
    // The cost is stored under the grade to be reached, so a pet of grade 2 reads row 3. No such
    // row means there is nothing further to reach.
    const Json* row = g_clientDB ? g_clientDB->getAdvanceNeed(pet.getConfigID(), pet.getGrade() + 1) : nullptr;
    if (!row) return false;
    const Json* allow = JsonField::find(*row, "isAllow");
    // The flag is accepted as a boolean or as a number, where any value but 0 means yes.
    if (!allow || !(allow->is_boolean() ? allow->get<bool>() : JsonField::numberOr(*row, "isAllow", 0) != 0))
        return false;
    if (JsonField::wholeOr(*row, "needLevel", 0) > pet.getLevel()) return false;
    // The two columns are parallel: needNum[i] is the amount of needObj[i]. idList drops entries
    // that are not whole numbers, so a bad entry in one column would shift the pairs after it.
    const std::vector<int64_t> objects = idList(*row, "needObj");
    const std::vector<int64_t> numbers = idList(*row, "needNum");
    for (size_t i = 0; i < objects.size(); ++i) {
        const int64_t need = i < numbers.size() ? numbers[i] : 0;
        // Position decides the meaning: the first object is an item type, the later ones are pet
        // types. For needNum [10, 2] the player needs ten of the item and two pets matching the
        // second object.
        if (i == 0) {
            auto item = g_itemManager ? g_itemManager->getMyItemByTypeID(objects[i]) : nullptr;
            if (!item || item->getCount() < need) return false;
        } else if (getCanGradePetNumByID(objects[i]) < need) {
            return false;
        }
    }
    const int64_t gold = g_selfModel ? JsonField::wholeOr(g_selfModel->getRoleVo(), "gold", 0) : 0;
    return JsonField::wholeOr(*row, "needGold", 0) <= gold;
}

// Passes only if the system state shows the awakening as open and the pet's own needs are met;
// every missing piece on the way means no.
bool PetManager::isPetCanAwakeByPetData(const Pet& pet) const {
    if (!g_systemModelManager) return false;
    auto state = g_systemModelManager->getSystemState("genius", SystemObject{pet.getBase(), pet.getLevel()});
    if (!state) return false;
    const Json* entries = JsonField::find(*state, "entries");
    // The size is checked before indexing, because an out-of-range index on a const Json array is
    // undefined behaviour.
    if (!entries || !entries->is_array() || entries->size() <= kAwakeEntry) return false;
    const Json& awake = (*entries)[kAwakeEntry];
    if (pet.getLevel() < JsonField::wholeOr(awake, "level", 0)) return false;
    const Json* can = JsonField::find(awake, "can");
    // Only a real boolean true counts here; a number 1 is refused, in contrast to `isAllow` in the
    // advance test.
    if (!can || !can->is_boolean() || !can->get<bool>()) return false;
    return pet.isAwakeNeedOK(true);
}

// Stops at the first team or standby pet that can either level up or advance. isPetCanAwake looks
// at the team alone.
bool PetManager::isPetCanUpgrade() const {
    for (const auto* list : {&_teamPetList, &_standbyPetList})
        for (const auto& pet : *list)
            if (isPetCanGradeByPetData(*pet) || isPetCanAdvancedByPetData(*pet)) return true;
    return false;
}

bool PetManager::isPetCanAwake() const {
    for (const auto& pet : _teamPetList)
        if (isPetCanAwakeByPetData(*pet)) return true;
    return false;
}

// ---- lists of the pet screens -----------------------------------------------------------------

PetManager::PetList PetManager::getSellHeroList() const {
    PetList list;
    // The list shares the roster's pointers and is left in roster order; sortSellHeroList does the
    // ordering separately.
    for (const auto& pet : _petList)
        if (pet->getTeamPos() == 0 && pet->getAllyPos() == 0) list.push_back(pet);
    return list;
}

void PetManager::sortSellHeroList(PetList& list) {
    auto sellGold = [](const Pet& pet) { return JsonField::wholeOr(pet.getBase(), "sellGold", 0); };
    auto expItem = [](const Pet& pet) { return JsonField::wholeOr(pet.getBase(), "expItem", 0); };
    // Poorest quality first, then experience pets of higher worth, then the cheapest sale price,
    // so that the least costly loss heads the list.
    std::sort(list.begin(), list.end(), [&](const PetPtr& a, const PetPtr& b) {
        if (a->getQuality() != b->getQuality()) return a->getQuality() > b->getQuality();
        if (expItem(*a) != expItem(*b)) return expItem(*a) > expItem(*b);
        if (sellGold(*a) != sellGold(*b)) return sellGold(*a) < sellGold(*b);
        return a->getConfigID() > b->getConfigID();
    });
}

int64_t PetManager::getSellGold(const Pet& pet) {
    const int64_t base = JsonField::wholeOr(pet.getBase(), "sellGold", 0);
    constexpr int64_t kLowestQuality = 6;
    if (pet.getQuality() == kLowestQuality || !g_clientDB) return base;
    // Invested experience is paid back one for one: a base of 500, 1200 for the levels reached and
    // 30 towards the next give 1730. A pet of the lowest quality returns just its base.
    return base + g_clientDB->getPetAllExp(pet.getLevel(), static_cast<int>(pet.getQuality())) + pet.getExp();
}

PetManager::PetList PetManager::getUnFormationPetList() const {
    PetList list;
    for (const auto& pet : _petList)
        if (pet->getTeamPos() == 0) list.push_back(pet);
    return list;
}

PetManager::PetList PetManager::getSortUnFormationPetList() const {
    PetList list;
    // Copies are sorted and returned, so the screen does not hold the roster's objects.
    for (const auto& pet : getUnFormationPetList()) list.push_back(deepCopy(*pet));
    std::sort(list.begin(), list.end(), unFormationBefore);
    return list;
}

const PetManager::PetList& PetManager::getSortPetList() {
    PetList list;
    for (const auto& pet : _petList) list.push_back(deepCopy(*pet));
    std::sort(list.begin(), list.end(), [](const PetPtr& a, const PetPtr& b) {
        const bool teamA = a->getTeamPos() > 0, teamB = b->getTeamPos() > 0;
        if (teamA != teamB) return teamA;
        return unFormationBefore(a, b);
    });
    // The member is replaced on each call, so a reference kept from an earlier call shows the new
    // content, and iterators into the old list are no longer valid.
    _sortPetList = std::move(list);
    return _sortPetList;
}

PetManager::PetList PetManager::getUnFormationAndUnAllyPetList() const {
    PetList list;
    for (const auto& pet : _petList)
        if (!isPlaced(*pet)) list.push_back(pet);
    return list;
}

// ---- recycling -------------------------------------------------------------------------------

void PetManager::sortDecomposePetList(PetList& list) {
    // Poorest quality first, then lowest grade, so the least developed of equal pets are offered
    // first.
    std::sort(list.begin(), list.end(), [](const PetPtr& a, const PetPtr& b) {
        if (a->getQuality() != b->getQuality()) return a->getQuality() > b->getQuality();
        if (a->getGrade() != b->getGrade()) return a->getGrade() < b->getGrade();
        return a->getConfigID() < b->getConfigID();
    });
}

bool PetManager::isDecomposeRedPointAvaliable() const {
    size_t count = 0;
    // Each true condition adds 1. Four matching pets leave the point dark, the fifth lights it.
    for (const auto& pet : _petList) count += !isPlaced(*pet) && inDecomposeQualities(pet->getQuality());
    return count >= kDecomposeRedPointPets;
}

PetManager::PetList PetManager::getDecomposeAvaliablePetList() const {
    PetList list;
    for (const auto& pet : getUnFormationAndUnAllyPetList()) {
        // Experience pets are left out by their type id; without a database this test is skipped.
        if (g_clientDB && g_clientDB->isExpPet(pet->getConfigID())) continue;
        if (pet->getQuality() < kWorstQuality) list.push_back(pet);
    }
    sortDecomposePetList(list);
    return list;
}

// Returns the pets to preselect and, beside them, how many of quality 1 or 2 could also be
// recycled but are held back from the list. Quality 6 falls into neither.
std::pair<PetManager::PetList, int64_t> PetManager::getAutoDecomposeAvaliablePetList() const {
    PetList list;
    int64_t best = 0;
    for (const auto& pet : _petList) {
        if (!pet->isCanAutoRecycle()) continue;
        if (inDecomposeQualities(pet->getQuality()))
            list.push_back(pet);
        else if (pet->getQuality() == 1 || pet->getQuality() == 2)
            ++best;
    }
    sortDecomposePetList(list);
    return {std::move(list), best};
}

// Turns a recycling preview into display entries in a fixed order: experience pets, items, then
// gold, star coins and spirit.
Json PetManager::getDecomposePetReturnItems(const Json& preview) const {
    Json out = Json::array();
    const Json empty;
    const Json* expPet = JsonField::find(preview, "expPet");
    for (const auto& [id, count] : countIds(expPet ? *expPet : empty)) out.push_back({{"id", id}, {"count", count}});

    const Json* items = JsonField::find(preview, "item");
    auto entries = itemEntries(items ? *items : empty);
    sortReturnedItems(entries, false);
    for (const auto& [id, count] : entries) out.push_back({{"id", id}, {"count", count}});

    appendCurrency(out, ITEM_GOLD, preview, "gold");
    appendCurrency(out, ITEM_STAR, preview, "starCoin");
    appendCurrency(out, ITEM_SPIRIT, preview, "spirit");
    return out;
}

PetManager::PetList PetManager::getRebornAvaliablePetList() const {
    auto keptCulture = [](const Pet& pet) {
        const Json& culture = pet.getCulture();
        for (const char* field : {"hp", "atk", "def", "spe"}) {
            const Json* pair = JsonField::find(culture, field);
            // Only the first number of each culture pair is examined, and one positive value among
            // the four attributes is enough.
            if (pair && pair->is_array() && !pair->empty() && JsonField::number((*pair)[0]).value_or(0) > 0) return true;
        }
        return false;
    };
    PetList list;
    for (const auto& pet : getUnFormationAndUnAllyPetList())
        if (pet->getGrade() > 0 || keptCulture(*pet) || pet->getPotentialLevel() > 1 || pet->getExp() > 0)
            list.push_back(pet);
    std::sort(list.begin(), list.end(), [](const PetPtr& a, const PetPtr& b) {
        if (a->getQuality() != b->getQuality()) return a->getQuality() < b->getQuality();
        if (a->getConfigID() != b->getConfigID()) return a->getConfigID() < b->getConfigID();
        if (a->getGrade() != b->getGrade()) return a->getGrade() > b->getGrade();
        return a->getLevel() > b->getLevel();
    });
    return list;
}

Json PetManager::getRebornPetReturnItems(const Json& preview) const {
    Json out = Json::array();
    const Json empty;
    auto reborn = getPetByID(JsonField::find(preview, "petID") ? preview.at("petID") : empty);
    const int64_t rebornType = reborn ? reborn->getConfigID() : 0;
    const Json* petArr = JsonField::find(preview, "petArr");
    auto counts = countIds(petArr ? *petArr : empty);
    Json first = {{"id", rebornType}};
    // Consumed copies of the pet's own type are merged with the pet itself: type 7 with petArr [7,
    // 7, 3] gives 7 three times and 3 once. Erasing the entry keeps type 7 from being listed again
    // below. Without copies the first entry carries no count.
    if (auto it = counts.find(rebornType); it != counts.end()) {
        first["count"] = 1 + it->second;
        counts.erase(it);
    }
    out.push_back(std::move(first));
    for (const auto& [id, count] : counts) out.push_back({{"id", id}, {"count", count}});

    const Json* items = JsonField::find(preview, "itemArr");
    auto entries = itemEntries(items ? *items : empty);
    sortReturnedItems(entries, true);
    for (const auto& [id, count] : entries) out.push_back({{"id", id}, {"count", count}});
    appendCurrency(out, ITEM_GOLD, preview, "gold");
    return out;
}

// ---- the pet bag and tables --------------------------------------------------------------------

bool PetManager::isPetBagFull(int64_t n) const {
    // Exactly filling the bag is allowed: with room for 100 and 98 held, adding 2 passes and
    // adding 3 does not. When full, the call also opens a dialog and returns true without waiting
    // for the answer.
    if (getPetsMaxNum() >= getPetsNum() + n) return false;
    if (g_tipManager && g_clientDB) {
        g_tipManager->showConfirm(
            [](int button) {
                if (!g_sceneManager) return;
                // Button 1 leads to the sale; any other button value leads to the pet list.
                g_sceneManager->changeViewBySysID(button == 1 ? kPetSaleSystem : kPetListSystem);
            },
            "", Json(g_clientDB->getTextByID(kBagFullText)), g_clientDB->getTextByID(kToSaleText),
            g_clientDB->getTextByID(kToListText), kBagFullOrder);
    }
    return true;
}

const Json* PetManager::getPotentialDataByLevel(int64_t level) const {
    if (!g_clientDB) return nullptr;
    const Json* found = nullptr;
    g_clientDB->getPetPotentialConfig().forEachRow([&](const Json& row) {
        // The first matching row wins. The default of -1 keeps a row without a level from matching
        // level 0.
        if (!found && JsonField::numberOr(row, "level", -1) == static_cast<double>(level)) found = &row;
    });
    return found;
}

std::optional<Json> PetManager::getRoleGrowConfigByLevel(int64_t) const { return std::nullopt; }

const std::vector<int64_t>& PetManager::getPetID() {
    // Rebuilt on each call into a shared member, highest id first. Two pets of one type leave two
    // equal ids, as duplicates are not removed.
    _petIDList.clear();
    for (const auto& pet : _petList)
        if (!pet->isExpPet()) _petIDList.push_back(pet->getConfigID());
    std::sort(_petIDList.begin(), _petIDList.end(), std::greater<>());
    return _petIDList;
}

bool PetManager::isEnoughRecycle() const {
    int64_t count = 0;
    // Allies count too, since only team members are excluded; quality must be 4 or poorer.
    for (const auto& pet : _petList) count += pet->getTeamPos() == 0 && pet->getQuality() > 3;
    return count >= 3;
}

bool PetManager::isUnposPetHighQuality(int64_t q) const {
    for (const auto& pet : _petList)
        if (pet->getTeamPos() == 0 && !pet->isExpPet() && pet->getQuality() < q) return true;
    return false;
}

// Converts experience greedily into items and then into experience pets. With an item value of 100
// and a pet worth 30, 1250 gives 12 items, leaves 50, gives 1 pet and drops the last 20.
Json PetManager::getPetExpReturnItems(int64_t exp) const {
    Json item = g_clientDB ? g_clientDB->getPetExpItem() : Json{{"id", 0}, {"value", 0}};
    const int64_t value = JsonField::wholeOr(item, "value", 0);
    int64_t rest = exp;
    int64_t count = 0;
    // A value of 0 or less in the tables would divide by nothing: such an item takes none.
    if (value > 0) {
        count = rest / value;
        rest -= count * value;
    }
    item["count"] = count;
    Json pets = Json::array();
    if (g_clientDB) {
        // Pets are tried in table order, each taking as many as fit into what the previous ones
        // left, so that order affects the result.
        for (const auto& entry : g_clientDB->getExpPets()) {
            const int64_t support = JsonField::wholeOr(entry, "expSupport", 0);
            if (support <= 0) continue;
            const int64_t n = rest / support;
            rest -= n * support;
            if (n > 0) pets.push_back({{"ID", entry.value("ID", Json(0))}, {"count", n}});
        }
    }
    return {{"item", item}, {"pets", pets}};
}
