/*
 * Holds the player's battle pets, their fragments and the album of kinds, and works out what can
 * be done with them: wear, feed, refine, star up, compose or decompose. Server blocks replace each
 * list whole through the set...DB methods; later changes come one at a time through addBattlePet,
 * deleteBattlePet and updateFragment. Caps and control values are read once in the constructor, so
 * the client database has to be loaded before it runs. The feeding and refining queries add up the
 * exp of held items and walk up level by level until exp, gold or a level gate stops them. They
 * only compute and leave the stock as it is.
 */
#include "managers/BattlePetManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/BattlePet.h"
#include "data/BattlePetFragment.h"
#include "data/Item.h"
#include "data/ModelRevision.h"
#include "engine/ProtectedNumber.h"
#include "managers/IdKeyedBlock.h"
#include "managers/ItemManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/SelfModel.h"

#include <cmath>
#include <map>

std::unique_ptr<BattlePetManager> g_battlePetManager;

namespace {
// Scans the whole table for the largest value in the column. A row without a readable value falls
// back to the best so far and changes nothing. Without a database the result is 0, which as a cap
// allows no levels at all.
int64_t maxOf(const char* table, const char* column) {
    int64_t best = 0;
    if (!g_clientDB) return best;
    g_clientDB->table(table).forEachRow(
        [&](const platform::Json& row) { best = std::max(best, platform::JsonField::wholeOr(row, column, best)); });
    return best;
}

int64_t controlLevel(const char* key) { return g_clientDB ? g_clientDB->getCtrlWhole(key).value_or(0) : 0; }

// A missing control value and a text that cannot be cut both end as an empty list, so callers can
// loop over the result without a check.
std::vector<std::string> controlList(const char* key) {
    const auto text = g_clientDB ? g_clientDB->getCtrlText(key) : std::nullopt;
    return text ? UIHelper::cutText(*text, ';').value_or(std::vector<std::string>{}) : std::vector<std::string>{};
}

int64_t playerLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

// An absent pet becomes a JSON null, which lets a rule tell an empty slot from a filled one.
platform::Json recordOf(const std::shared_ptr<BattlePet>& pet) { return pet ? pet->getData() : platform::Json(); }

// The answers the unlock rules of the team's red point ask for. Each reads the live
// manager, so an answer left behind by a manager that has gone says no.
void registerRedPointAnswers() {
    // Registration runs only from the constructor, so g_systemModelManager has to exist before
    // this manager is made; otherwise these queries are not set here.
    if (!g_systemModelManager) return;
    using platform::Json;
    g_systemModelManager->setFeatureQuery("battlePetManager.hasPetFree", [](const Json& flag) -> Json {
        // An argument that is not a boolean counts as false, which asks for a free pet of any
        // kind.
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
    g_systemModelManager->setFeatureQuery("battlePetManager.isComposeAvaliable", [](const Json&) -> Json {
        return g_battlePetManager && g_battlePetManager->isComposeAvaliable();
    });
    g_systemModelManager->setFeatureQuery("battlePetManager.getFreePetList", [](const Json&) -> Json {
        Json list = Json::array();
        if (g_battlePetManager)
            for (const auto& pet : g_battlePetManager->getFreePetList()) list.push_back(recordOf(pet));
        return list;
    });
}
}  // namespace

// The three caps come from the highest level found in each table, so longer tables raise them
// without a change here. A control value that is missing becomes 0 or an empty list.
BattlePetManager::BattlePetManager()
    : max_level(maxOf("animallevel", "level")), max_star_level(maxOf("animalstar", "level")),
      max_refine_level(maxOf("animalrefinelevel", "refineLevel")),
      animal_upgrade_coin(g_clientDB ? g_clientDB->getCtrlNumber("animal_upgrade_coin").value_or(0) : 0),
      animal_level_obj_id(controlList("animal_level_obj_id")),
      reborn_animal_diamond_expend(controlLevel("reborn_animal_diamond_expend")),
      animal_level(controlLevel("animal_level")), animal_wear_level(controlList("animal_wear_level")) {
    registerRedPointAnswers();
}
BattlePetManager::~BattlePetManager() = default;

std::shared_ptr<BattlePet> BattlePetManager::createBattlePet(int64_t animalID) const {
    return std::make_shared<BattlePet>(animalID);
}

// A record that is not an object is ignored, and the caller gets a plain pet of that kind.
std::shared_ptr<BattlePet> BattlePetManager::createBattlePet(int64_t animalID, const platform::Json& record) const {
    auto pet = createBattlePet(animalID);
    if (record.is_object()) pet->setData(record);
    return pet;
}

// Enters the pet's kind in the album once and then holds the pet. The kind stays in the album when
// the pet is deleted later, because deleteBattlePet touches only the pet list. A pet without a
// table row is held but adds nothing to the album.
void BattlePetManager::addBattlePet(std::shared_ptr<BattlePet> pet) {
    ModelRevision::bump();
    if (!pet) return;
    if (auto id = platform::JsonField::wholeAt(pet->getBase(), "ID")) {
        if (std::find(_album.begin(), _album.end(), *id) == _album.end()) _album.push_back(*id);
    }
    _pets.push_back(std::move(pet));
}

// Without a position this lists all deployed pets: those worn by another pet (ally id above 0) and
// those standing in the formation. hasPetFree narrows the result to the worn ones by asking for
// formation 0.
std::vector<std::shared_ptr<BattlePet>> BattlePetManager::getPetByTeamPos() const {
    std::vector<std::shared_ptr<BattlePet>> deployed;
    for (const auto& pet : _pets)
        if (pet && (pet->getToPetID() > 0 || platform::JsonField::wholeOr(pet->getData(), "formation", 0) > 0))
            deployed.push_back(pet);
    return deployed;
}

// An unknown id removes nothing. Whoever still holds the shared pointer keeps a usable object, but
// it no longer belongs to the list.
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

// Ids are matched by their last four digits behind 120000, so 30017 and 120017 both find the
// fragment 120017. For a kind not held the caller gets a new object outside the list, never null;
// a count set on that object does not reach the stock, which changes through updateFragment.
std::shared_ptr<BattlePetFragment> BattlePetManager::getBattlePetFragment(int64_t fragmentID) const {
    for (const auto& fragment : _fragments)
        if (fragment->getID() == 120000 + fragmentID % 10000) return fragment;
    return std::make_shared<BattlePetFragment>(fragmentID);
}

// Applies a gain or a loss to the stock. With 5 held, a delta of 3 leaves 8 and a delta of -8
// leaves 0. An emptied fragment stays in the list with count 0, so code that walks the list must
// not take presence for stock.
void BattlePetManager::updateFragment(int64_t fragmentID, int64_t delta) {
    for (const auto& fragment : _fragments) {
        if (fragment->getID() != 120000 + fragmentID % 10000) continue;
        // A loss larger than the stock empties it: a count below 0 would hide later gains.
        fragment->setCount(std::max<int64_t>(0, platform::WholeNumber::add(fragment->getCount(), delta)));
        return;
    }
    // Losing fragments of a kind not held leaves nothing behind.
    if (delta <= 0) return;
    auto fragment = std::make_shared<BattlePetFragment>(fragmentID);
    fragment->setCount(delta);
    _fragments.push_back(std::move(fragment));
}

// Replaces the pets whole, while the album is only added to, through addBattlePet. A block that is
// not an object leaves the earlier pets in place.
void BattlePetManager::setBattlePetDB(const platform::Json& battlePetDB) {
    ModelRevision::bump();
    if (!battlePetDB.is_object()) return;
    _pets.clear();
    IdKeyedBlock::forEach(battlePetDB, [this](int64_t id, const platform::Json& record) {
        // The kind is taken from base_id first, then from animalID, and is 0 when neither can be
        // read.
        const int64_t kind = platform::JsonField::wholeOr(record, "base_id", platform::JsonField::wholeOr(record, "animalID", 0));
        // The record replaces the pet's data whole; the id is the record's key, set after it.
        auto pet = createBattlePet(kind, record);
        // The return ends this one record only. Skipping it keeps pets without a table row out of
        // the list, since quality, kind and prices are all looked up from that row.
        if (!pet->getBase()) {
            platform::Log::warning("battlePet: battle pet {} names kind {}, which the table lacks", id, kind);
            return;
        }
        pet->setID(id);
        addBattlePet(std::move(pet));
    });
}

// Replaces the fragment stock whole; counts are set as delivered, not added to the earlier ones.
// Anything but an object leaves the stock as it was.
void BattlePetManager::setBattlePetfragmentDB(const platform::Json& fragmentDB) {
    if (!fragmentDB.is_object()) return;
    _fragments.clear();
    IdKeyedBlock::forEachCount(fragmentDB, [this](int64_t id, int64_t count) {
        auto fragment = std::make_shared<BattlePetFragment>(id);
        fragment->setCount(count);
        _fragments.push_back(std::move(fragment));
    });
}

void BattlePetManager::setBattlePetAlbumDB(const platform::Json& albumDB) {
    ModelRevision::bump();
    if (!albumDB.is_array() && !albumDB.is_object()) return;
    _album.clear();
    // Drops unreadable ids and duplicates, so the album holds each kind once whichever form the
    // block has.
    auto note = [this](std::optional<int64_t> id) {
        if (id && std::find(_album.begin(), _album.end(), *id) == _album.end()) _album.push_back(*id);
    };
    if (albumDB.is_array()) {
        for (const auto& id : albumDB) note(platform::JsonField::whole(id));
    } else if (albumDB.is_object()) {
        // In an object the kind may be the key or the value: a key 1001 notes 1001 whatever its
        // value, while a key that is no number with the value 1002 notes 1002. The key wins when
        // both are numbers.
        for (auto it = albumDB.begin(); it != albumDB.end(); ++it) {
            auto id = platform::JsonField::wholeFromText(it.key());
            note(id ? id : platform::JsonField::whole(it.value()));
        }
    }
}

// Position 0 means outside the formation, so asking for it would return some undeployed pet;
// callers should pass a real slot number.
std::shared_ptr<BattlePet> BattlePetManager::getPetByTeamPos(int64_t pos) const {
    for (const auto& pet : _pets)
        if (pet && pet->getFormation() == pos) return pet;
    return nullptr;
}

// Gives 0 for a pet whose base row is missing, so such pets all compare as the same kind.
int64_t BattlePetManager::kindOf(const BattlePet& pet) {
    return platform::JsonField::wholeAt(pet.getBase(), "ID").value_or(0);
}

namespace {
// Free means neither in the formation nor worn by a pet; both have to be 0.
bool isFree(const BattlePet& pet) { return pet.getFormation() == 0 && pet.getToPetID() == 0; }
}  // namespace

std::vector<std::shared_ptr<BattlePet>> BattlePetManager::getFreePetList() const {
    std::vector<std::shared_ptr<BattlePet>> free;
    for (const auto& pet : _pets)
        if (pet && isFree(*pet)) free.push_back(pet);
    return free;
}

// With newKindOnly a free pet counts only when its kind is not worn already. If kind 7 is worn and
// the free pets are all of kind 7, the answer is false; one free pet of kind 9 makes it true.
// Without the flag the list of worn kinds stays empty, so the first free pet is enough.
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

// Counts the slot levels already reached: with 20, 40 and 60 in the list, level 45 opens 2 slots.
// The order of the entries does not matter, and an entry that is not a whole number opens nothing.
int64_t BattlePetManager::getMaxAllyPetNum(int64_t level) const {
    int64_t open = 0;
    for (const auto& entry : animal_wear_level) {
        auto opensAt = platform::JsonField::wholeFromText(entry);
        if (opensAt && *opensAt <= level) ++open;
    }
    return open;
}

// Finds the lowest slot level above the player's: with 20, 40 and 60, level 45 gives 60, and level
// 60 gives none because every slot is open.
std::optional<int64_t> BattlePetManager::getNextAllyLevel() const {
    const int64_t level = playerLevel();
    std::optional<int64_t> next;
    for (const auto& entry : animal_wear_level) {
        auto opensAt = platform::JsonField::wholeFromText(entry);
        if (opensAt && *opensAt > level && (!next || *opensAt < *next)) next = opensAt;
    }
    return next;
}

namespace {
using platform::Json;
using platform::JsonField;
int64_t qualityOf(const BattlePet& pet) { return JsonField::wholeOr(pet.getBase(), "quality", 0); }
// Refine exp is checked separately because a pet may have gathered some while its refine level is
// still 0.
bool hasGrown(const BattlePet& pet) {
    const Json* refine = JsonField::find(pet.getData(), "refine");
    return pet.getLevel() > 1 || pet.getStar() > 0 || pet.getRefineLevel() > 0 ||
           (refine && JsonField::wholeOr(*refine, "exp", 0) > 0);
}
// Higher quality comes first, then lower level, then the smaller kind; full ties keep their held
// order. Quality 5 at level 1 precedes quality 5 at level 30, and both precede quality 4. The
// comparison dereferences its entries, so the list must hold no null; getFreePetList already
// leaves those out.
void sortForDecompose(std::vector<std::shared_ptr<BattlePet>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (qualityOf(*a) != qualityOf(*b)) return qualityOf(*a) > qualityOf(*b);
        if (a->getLevel() != b->getLevel()) return a->getLevel() < b->getLevel();
        return BattlePetManager::kindOf(*a) < BattlePetManager::kindOf(*b);
    });
}
}  // namespace

std::vector<std::shared_ptr<BattlePet>> BattlePetManager::getDecomposePetList() const {
    auto list = getFreePetList();
    sortForDecompose(list);
    return list;
}

// Starts from the free pets, so one in the formation or worn by another is not offered however far
// it has grown.
std::vector<std::shared_ptr<BattlePet>> BattlePetManager::getRebornPetList() const {
    std::vector<std::shared_ptr<BattlePet>> list;
    for (const auto& pet : getFreePetList())
        if (hasGrown(*pet)) list.push_back(pet);
    sortForDecompose(list);
    return list;
}

std::shared_ptr<BattlePetFragment> BattlePetManager::createBattlePetFragment(int64_t fragmentID) const {
    return std::make_shared<BattlePetFragment>(fragmentID);
}

// Translates the fragment to its pet kind and looks for a pet of that kind in the formation. A pet
// that is only worn does not count.
bool BattlePetManager::isFragmentFormation(int64_t fragmentID) const {
    const int64_t kind = getBattlePetCfgID(fragmentID);
    return std::any_of(_pets.begin(), _pets.end(),
                       [&](const auto& pet) { return pet && kindOf(*pet) == kind && pet->getFormation() > 0; });
}

bool BattlePetManager::isComposeAvaliable() const {
    return std::any_of(_fragments.begin(), _fragments.end(),
                       [](const auto& fragment) { return fragment && isComposable(*fragment); });
}

// Tells how many whole pets the stock pays for: 25 fragments at 10 each give 2, and the remaining
// 5 do not count.
int64_t BattlePetManager::getComposeMax(const BattlePetFragment& fragment) {
    const int64_t need = fragment.getBase() ? JsonField::wholeOr(fragment.getBase(), "fragmentNum", 0) : 0;
    // A kind without a price is never composed (and nothing is divided by 0).
    if (need <= 0 || fragment.getCount() <= 0) return 0;
    return fragment.getCount() / need;
}

// Returns copies of the table rows, sorted by their order column; a row without one sorts as 0,
// and equal rows keep the table's order.
std::vector<Json> BattlePetManager::getAlbumList() const {
    std::vector<Json> rows;
    if (g_clientDB) g_clientDB->table("animallist").forEachRow([&](const Json& row) { rows.push_back(row); });
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        return JsonField::numberOr(a, "order", 0) < JsonField::numberOr(b, "order", 0);
    });
    // Added after the sort so that it stays last. It has no column but ID, so callers must
    // recognise -1 before reading anything else.
    rows.push_back(Json{{"ID", -1}});
    return rows;
}

// Adds up the bonuses of the album sets that are complete. The map keeps one total per effect type
// and gives the result in ascending type order.
Json BattlePetManager::getAlbumAddAttr() const {
    std::map<int64_t, double> totals;
    if (g_clientDB)
        g_clientDB->table("animallist").forEachRow([&](const Json& row) {
            const Json* need = JsonField::find(row, "need");
            if (!need || !need->is_array()) return;
            // A single missing kind drops the row: needing 3 and 5 while the album holds only 3
            // yields nothing. The return leaves this row's callback, not the method.
            for (const Json& id : *need) {
                auto kind = JsonField::whole(id);
                if (!kind || std::find(_album.begin(), _album.end(), *kind) == _album.end()) return;
            }
            // Equal types add up across columns and rows: type 2 with 10 in one row and 15 in
            // another ends as one entry of 25. Values of 0 or below are left out.
            for (int i = 1; i <= 4; ++i) {
                const int64_t type = JsonField::wholeOr(row, "effectType" + std::to_string(i), 0);
                const double value = JsonField::numberOr(row, "effectValue" + std::to_string(i), 0);
                if (type > 0 && value > 0) totals[type] += value;
            }
        });
    Json list = Json::array();
    for (auto& [type, value] : totals) list.push_back({{"effectType", type}, {"effectValue", value}});
    return list;
}

// Lists material by unit, not by stack: 3 pieces of one item give three pointers to the same Item.
// Callers can therefore spend one entry per feed slot, but must not treat the entries as separate
// objects.
std::vector<std::shared_ptr<Item>> BattlePetManager::getLevelUpMaterial() const {
    std::vector<std::shared_ptr<Item>> units;
    if (!g_itemManager) return units;
    for (const std::string& entry : animal_level_obj_id) {
        auto id = JsonField::wholeFromText(entry);
        if (!id) continue;
        auto item = g_itemManager->getItem(*id);
        if (!item) continue;
        for (int64_t n = 0; n < item->getCount(); ++n) units.push_back(item);
    }
    // Lowest quality comes first, so automatic feeding uses up the cheap material before the
    // better. The stable sort keeps units of one item together.
    std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) {
        return JsonField::wholeOr(a->getBase(), "quality", 0) < JsonField::wholeOr(b->getBase(), "quality", 0);
    });
    return units;
}

// The control value is the gold price of 10000 exp: at a price of 50, 20000 exp cost 100. The
// result is not rounded.
double BattlePetManager::getAddExpCostGold(double exp) const { return exp * animal_upgrade_coin / 10000; }

int64_t BattlePetManager::getMaxLevel(const std::string& tableName, const std::string& columnName) {
    return maxOf(tableName.c_str(), columnName.c_str());
}

// Fills the force tags of a skill description from the columns of the same row. Tags that do not
// occur are passed over, and a tag that occurs repeatedly is replaced each time.
std::string BattlePetManager::getSkillDesc(const Json& skillRow) {
    std::string text = JsonField::textOr(skillRow, "descr", "");
    auto replaceAll = [&text](const std::string& tag, const std::string& by) {
        // The search resumes behind the inserted text, so a replacement is never scanned again and
        // the loop ends.
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + by.size()))
            text.replace(at, tag.size(), by);
    };
    // The fraction is shown in whole per cent; the small allowance keeps 0.29 at 29 where
    // the binary fraction falls just short of it.
    // The store keeps the fraction of a skill row masked; either form reads as its number.
    auto plain = [](const Json& value) {
        return ProtectedNumber::isProtected(value) ? GN(value) : JsonField::number(value).value_or(0);
    };
    // The column holds a fraction and a flat amount. A pair of 0.5 and 30 reads (50%+30), 0.5 and
    // 0 reads 50%, 0 and 30 reads 30, and a missing column reads 0.
    auto force = [&](const char* column) {
        const Json* pair = JsonField::find(skillRow, column);
        double fraction = 0, flat = 0;
        if (pair && pair->is_array()) {
            if (pair->size() > 0) fraction = plain((*pair)[0]);
            if (pair->size() > 1) flat = plain((*pair)[1]);
        }
        const auto percent = static_cast<int64_t>(std::floor(fraction * 100 + 1e-9));
        const auto amount = static_cast<int64_t>(std::floor(flat + 1e-9));
        if (percent != 0 && amount != 0) return "(" + std::to_string(percent) + "%+" + std::to_string(amount) + ")";
        if (percent != 0) return std::to_string(percent) + "%";
        return std::to_string(amount);
    };
    for (const char* side : {"Enemy1", "Enemy2", "Ally1", "Ally2"}) {
        std::string column = side;
        // Column names start in lower case while the tags keep the capital: the tag
        // descEnemy1Force takes its number from enemy1Force.
        column[0] = static_cast<char>(column[0] - 'A' + 'a');
        column += "Force";
        replaceAll(std::string("<desc") + side + "ForcePotential>", "");
        replaceAll(std::string("<desc") + side + "Force>", force(column.c_str()));
    }
    return text;
}

namespace {
int64_t heldCount(int64_t itemID) {
    auto item = g_itemManager ? g_itemManager->getItem(itemID) : nullptr;
    return item ? item->getCount() : 0;
}
const Json* tableRow(const char* table, int64_t key) {
    return g_clientDB ? g_clientDB->table(table).findById(key) : nullptr;
}
}  // namespace

// A pet may not outgrow the player: at player level 35 with a table up to 100 the cap is 35.
// Without a player model it is 0, and the level queries then offer nothing.
int64_t BattlePetManager::getLevelCap() const {
    const int64_t role = g_selfModel ? g_selfModel->getLevel() : 0;
    return std::min(role, max_level);
}

// Each target level is compared with the full exp, which is not reduced on the way, so
// getLevelUpNeedExp must give the total up to that level. With totals of 100, 250 and 450 and 300
// exp, the pet gains 2 levels.
int64_t BattlePetManager::getReachLevels(const BattlePet& pet, double exp) const {
    int64_t levels = 0;
    for (int64_t level = pet.getLevel() + 1; level <= getLevelCap(); ++level, ++levels)
        if (static_cast<double>(pet.getLevelUpNeedExp(level)) > exp) break;
    return levels;
}

int64_t BattlePetManager::getItemExp(int64_t itemID) {
    return JsonField::wholeOr(tableRow("item", itemID), "effect", 0);
}

// Fills the slots from the front with the lowest-quality units until the exp up to the cap is
// covered, the slots are full or the material ends. Unused slots stay 0, which canAddChip and
// getChipsExp read as empty.
std::array<int64_t, BattlePetManager::kFeedSlots> BattlePetManager::getAutoChips(const BattlePet& pet) const {
    std::array<int64_t, kFeedSlots> slots{};
    const int64_t cap = getLevelCap();
    if (cap <= pet.getLevel()) return slots;
    const int64_t missing = pet.getLevelUpNeedExp(cap);
    int64_t added = 0;
    size_t k = 0;
    for (const auto& item : getLevelUpMaterial()) {
        if (k >= kFeedSlots) break;
        const int64_t id = JsonField::wholeOr(item->getBase(), "ID", 0);
        slots[k++] = id;
        added += getItemExp(id);
        // Checked after the unit is added, so the last one may overshoot: 250 missing exp with
        // units of 100 takes three.
        if (added >= missing) break;
    }
    return slots;
}

int64_t BattlePetManager::getChipsExp(const std::array<int64_t, kFeedSlots>& slots) {
    int64_t sum = 0;
    for (int64_t id : slots)
        if (id != 0) sum += getItemExp(id);
    return sum;
}

// Refuses another unit when no slot is empty, when the pet is at its cap, or when the chosen units
// already cover the way there. With 250 exp needed, slots worth 200 accept one more and slots
// worth 300 do not.
bool BattlePetManager::canAddChip(const BattlePet& pet, const std::array<int64_t, kFeedSlots>& slots) const {
    if (std::find(slots.begin(), slots.end(), 0) == slots.end()) return false;
    const int64_t cap = getLevelCap();
    if (cap <= pet.getLevel()) return false;
    return getChipsExp(slots) < pet.getLevelUpNeedExp(cap);
}

// Gives the fill of the exp bar towards the next level as 0 to 1, with the exp about to be added
// included: 30 held plus 40 added out of 200 gives 0.35. Exp beyond the level shows as a full bar.
double BattlePetManager::getLevelBarShare(const BattlePet& pet, int64_t added) const {
    if (pet.getLevel() >= max_level) return 1;
    const std::string column = "needExp" + std::to_string(qualityOf(pet));
    const double need = static_cast<double>(JsonField::wholeOr(tableRow("animallevel", pet.getLevel() + 1), column, 0));
    // A next level without a price shows as full, which also avoids dividing by 0.
    if (need <= 0) return 1;
    const double have = static_cast<double>(JsonField::wholeOr(pet.getData(), "exp", 0) + added);
    return std::clamp(have / need, 0.0, 1.0);
}

// Counts the levels that all held material and the given gold can pay for. With 500 exp in stock
// and totals of 100, 300 and 600, the third level fails and the answer is 2, provided the gold
// covers 300 exp. Gold is reckoned on the exp needed, not on the exp of the units fed.
int64_t BattlePetManager::getOneKeyLevels(const BattlePet& pet, double gold) const {
    double pool = 0;
    for (const auto& item : getLevelUpMaterial())
        pool += static_cast<double>(getItemExp(JsonField::wholeOr(item->getBase(), "ID", 0)));
    int64_t levels = 0;
    for (int64_t level = pet.getLevel() + 1; level <= getLevelCap(); ++level, ++levels) {
        const double need = static_cast<double>(pet.getLevelUpNeedExp(level));
        if (need > pool || getAddExpCostGold(need) > gold) break;
    }
    return levels;
}

// Works like getOneKeyLevels, but with refine stones and without gold.
int64_t BattlePetManager::getOneKeyRefineLevels(const BattlePet& pet) const {
    double pool = 0;
    for (int64_t stone : kRefineStones)
        pool += static_cast<double>(getItemExp(stone)) * static_cast<double>(heldCount(stone));
    int64_t levels = 0;
    for (int64_t target = pet.getRefineLevel() + 1; target <= max_refine_level; ++target, ++levels) {
        if (static_cast<double>(pet.getRefineUpNeedExp(target)) > pool) break;
        // Each refine level has its own minimum pet level. The walk stops at the first one not
        // met, even if the stones would pay for more.
        if (JsonField::wholeOr(tableRow("animalrefinelevel", target), "needLevel", 0) > pet.getLevel()) break;
    }
    return levels;
}

// Picks the stones for a number of refine levels, in the order of kRefineStones. For 250 exp, with
// 2 stones of 100 and 5 of 40 held, it takes 2 of each and reaches 280. If the stock falls short
// it returns everything usable without a sign of it, so levels should come from
// getOneKeyRefineLevels.
std::array<int64_t, 3> BattlePetManager::getRefineStones(const BattlePet& pet, int64_t levels) const {
    std::array<int64_t, 3> counts{};
    const int64_t need = pet.getRefineUpNeedExp(pet.getRefineLevel() + levels);
    int64_t sum = 0;
    for (size_t i = 0; i < kRefineStones.size() && sum < need; ++i) {
        const int64_t exp = getItemExp(kRefineStones[i]);
        // A stone without exp pays nothing: it is never spent.
        if (exp <= 0) continue;
        const int64_t held = heldCount(kRefineStones[i]);
        while (counts[i] < held && sum < need) {
            ++counts[i];
            sum += exp;
        }
    }
    return counts;
}

// Reports the first obstacle only, in the order cap, level, energy, fragments, gold; a pet short
// of both energy and gold gives Energy. Ready means that all the checks passed, and nothing is
// spent.
BattlePetManager::StarCheck BattlePetManager::checkStarUp(const BattlePet& pet) const {
    if (pet.getStar() >= max_star_level) return StarCheck::AtCap;
    // Prices stand in the row of the star to be reached: a pet with 2 stars reads row 3.
    const Json* row = tableRow("animalstar", pet.getStar() + 1);
    // Each quality has its own price columns, so quality 4 reads needObj4, needFragment4 and
    // needCoin4; the needed level is shared by all.
    const std::string q = std::to_string(qualityOf(pet));
    if (pet.getLevel() < JsonField::wholeOr(row, "needLevel", 0)) return StarCheck::Level;
    if (heldCount(kStarEnergy) < JsonField::wholeOr(row, "needObj" + q, 0)) return StarCheck::Energy;
    const auto fragment = getBattlePetFragment(getBattlePetFragmentID(kindOf(pet)));
    const int64_t fragments = fragment ? fragment->getCount() : 0;
    if (fragments < JsonField::wholeOr(row, "needFragment" + q, 0)) return StarCheck::Fragments;
    const int64_t gold = g_selfModel ? g_selfModel->getGold() : 0;
    if (gold < JsonField::wholeOr(row, "needCoin" + q, 0)) return StarCheck::Gold;
    return StarCheck::Ready;
}
