/*
 * Joins the configuration tables, looked up at each call, with the server's record kept under
 * "mineBaseData". Replies enter through setMineDB and setFourValues, which each replace their own
 * part of that record; the getters only read it and give zero, false or nothing when a row or
 * field is missing. The site helpers work on whichever site map the caller passes, and its sites
 * must be stamped for their remaining time to run down.
 */
#include "managers/MineBaseManager.h"

#include <algorithm>
#include <cstdio>

#include "config/ClientDB.h"
#include "engine/ConfigTable.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<MineBaseManager> g_mineBaseManager;

namespace {

const ConfigTable* tableOf(const char* name) { return g_clientDB ? g_clientDB->findTable(name) : nullptr; }

int64_t wholeOf(const Json& object, const char* key) { return JsonField::wholeRoundedDown(object.is_object() ? object.value(key, Json()) : Json()).value_or(0); }

// Returns a reference into the stored record, not a copy, so it must not be held across a write to
// that record. The null fallback loops zero times, which spares the callers a check.
const Json& petArray() {
    static const Json kNone;
    if (!g_mineBaseManager) return kNone;
    const Json& data = g_mineBaseManager->getMineBaseData();
    if (!data.is_object()) return kNone;
    auto it = data.find("petArray");
    return it != data.end() && it->is_object() ? *it : kNone;
}

int64_t countPetsInState(int64_t state) {
    int64_t n = 0;
    // The default -1 keeps an entry without a state out of both counts, free (0) and digging (1).
    for (const auto& entry : petArray()) if (JsonField::wholeOr(entry, "state", -1) == state) ++n;
    return n;
}

}  // namespace

// Read once, so a manager made before the configuration store keeps all three values at 0.
MineBaseManager::MineBaseManager() {
    if (!g_clientDB) return;
    minebase_protect_time = g_clientDB->getCtrlNumber("minebase_protect_time").value_or(0);
    minebase_reward_cd = g_clientDB->getCtrlNumber("minebase_reward_cd").value_or(0);
    minebase_mp_cost = g_clientDB->getCtrlWhole("minebase_mp_cost").value_or(0);
}

MineBaseManager::~MineBaseManager() = default;

std::optional<int64_t> MineBaseManager::getMineOpenNeedExp(int64_t siteId) const {
    if (!g_clientDB) return std::nullopt;
    auto site = g_clientDB->getBaseVoById("minebasegrube", siteId);
    if (!site) return std::nullopt;
    auto level = g_clientDB->getBaseVoById("minebaselevel", site->value("needMinebaseLevel", Json()));
    if (!level) return std::nullopt;
    return JsonField::wholeAt(*level, "exp");
}

// The row id is the site followed by level + 1 in three digits: site 2 at level 4 gives "2005",
// looked up as the number 2005. Levels from 999 up are refused because a fourth digit would run
// into the site's part: site 1 at level 1000 would give 11001, the id of site 11 at level 0.
std::optional<Json> MineBaseManager::getMineBaseTechVo(int64_t siteId, int64_t level) const {
    if (!g_clientDB || siteId < 0 || level < 0 || level >= 999) return std::nullopt;
    char id[48];
    std::snprintf(id, sizeof id, "%lld%03lld", static_cast<long long>(siteId), static_cast<long long>(level + 1));
    const ConfigTable* tech = tableOf("minebasetech");
    if (!tech) return std::nullopt;
    auto key = JsonField::wholeFromText(id);
    if (!key) return std::nullopt;
    const Json* row = tech->findById(ConfigKey(*key));
    if (!row) return std::nullopt;
    return *row;
}

int64_t MineBaseManager::getMineBaseMaxLevel() const {
    int64_t top = 0;
    if (const ConfigTable* tech = tableOf("minebasetech"))
        tech->forEachRow([&](const Json& row) {
            if (JsonField::wholeOr(row, "grubeId", 0) == 1) top = std::max(top, JsonField::wholeOr(row, "techLevel", 0));
        });
    return top;
}

std::vector<Json> MineBaseManager::getRankRewardList() const {
    std::vector<Json> rows;
    if (const ConfigTable* table = tableOf("minebaserankreward"))
        table->forEachRow([&](const Json& row) { rows.push_back(row); });
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        return JsonField::wholeOr(a, "id", 0) < JsonField::wholeOr(b, "id", 0);
    });
    return rows;
}

// Takes the first match in id order, so the lower id wins where ranges overlap. A row without
// rankMax gets -1 and matches no rank from 0 up.
std::optional<Json> MineBaseManager::getRankReward(int64_t rank) const {
    for (const Json& row : getRankRewardList())
        if (JsonField::wholeOr(row, "rankMin", 0) <= rank && rank <= JsonField::wholeOr(row, "rankMax", -1)) return row;
    return std::nullopt;
}

double MineBaseManager::getMoreRewardRate(int64_t siteId, int64_t level) const {
    auto row = getMineBaseTechVo(siteId, level);
    return row ? JsonField::numberOr(*row, "moreRewardRate", 0) : 0;
}

// The VIP row id is one above the level, so VIP 0 reads row 1. A cool-down of 3600 seconds and a
// reduction of 10 give 3600 / 60 - 10 = 50 minutes; without the row nothing is taken off.
double MineBaseManager::getRewardCD(int64_t vipLevel) const {
    double reduce = 0;
    if (g_clientDB)
        if (auto row = g_clientDB->getBaseVoById("vip", vipLevel + 1)) reduce = JsonField::numberOr(*row, "minebaseCDReduce", 0);
    return minebase_reward_cd / 60.0 - reduce;
}

const Json& MineBaseManager::getMineDB() const {
    static const Json kNone;
    const Json& data = getMineBaseData();
    if (!data.is_object()) return kNone;
    auto it = data.find("MineDB");
    return it != data.end() ? *it : kNone;
}

int64_t MineBaseManager::getAllScore() const { return wholeOf(getMineBaseData(), "allScore"); }
int64_t MineBaseManager::getWeekScore() const { return wholeOf(getMineBaseData(), "weekScore"); }
int64_t MineBaseManager::getFreePet() const { return wholeOf(getMineBaseData(), "freePet"); }

bool MineBaseManager::isPetMining(int64_t petId) const {
    for (const auto& [id, entry] : petArray().items())
        if (JsonField::wholeFromText(id) == petId) return JsonField::wholeOr(entry, "state", 0) == 1;
    return false;
}

std::vector<std::shared_ptr<Pet>> MineBaseManager::getAvaliablePets() const {
    struct Entry {
        std::shared_ptr<Pet> pet;
        bool mining;
    };
    std::vector<Entry> entries;
    if (g_petManager)
        for (const auto& [id, entry] : petArray().items()) {
            auto serverId = JsonField::wholeFromText(id);
            auto pet = serverId ? g_petManager->getPetByID(*serverId) : nullptr;
            if (pet) entries.push_back({pet, JsonField::wholeOr(entry, "state", 0) == 1});
        }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.mining != b.mining) return !a.mining;
        if (a.pet->getGrade() != b.pet->getGrade()) return a.pet->getGrade() > b.pet->getGrade();
        if (a.pet->getQuality() != b.pet->getQuality()) return a.pet->getQuality() > b.pet->getQuality();
        return a.pet->getConfigID() < b.pet->getConfigID();
    });
    std::vector<std::shared_ptr<Pet>> pets;
    for (auto& e : entries) pets.push_back(std::move(e.pet));
    return pets;
}

int64_t MineBaseManager::getMaxAvaliabelPetNum() const {
    const int64_t score = getAllScore();
    int64_t most = 0;
    if (const ConfigTable* levels = tableOf("minebaselevel"))
        levels->forEachRow([&](const Json& row) {
            // Takes the maximum over the levels reached, so the table's row order does not matter:
            // with a score of 500, rows of exp 0, 300 and 800 allowing 2, 3 and 5 pets give 3.
            if (JsonField::wholeOr(row, "exp", 0) <= score) most = std::max(most, JsonField::wholeOr(row, "maxPet", 0));
        });
    return most;
}

int64_t MineBaseManager::getAvaliabelPetNum() const { return countPetsInState(0); }
int64_t MineBaseManager::getMiningPetNum() const { return countPetsInState(1); }

int64_t MineBaseManager::getOpenMineNum() const {
    int64_t n = 0;
    const Json& sites = getMineDB();
    if (sites.is_object())
        for (const auto& site : sites) if (JsonField::wholeOr(site, "state", 0) > 0) ++n;
    return n;
}

std::optional<int64_t> MineBaseManager::addPetRefusal() const {
    // Checked first, so having no free pet is the reason given even when the limit is reached too.
    if (getAvaliabelPetNum() <= 0) return 121022;
    if (getMiningPetNum() >= getMaxAvaliabelPetNum()) return 121023;
    return std::nullopt;
}

void MineBaseManager::stamp(Json& mineDB, int64_t now) {
    if (!mineDB.is_object()) return;
    for (auto& site : mineDB) if (site.is_object()) site["timestamp"] = now;
}

void MineBaseManager::setMineDB(const Json& mineDB) {
    Json data = getMineBaseData();
    if (!data.is_object()) data = Json::object();
    data["MineDB"] = mineDB;
    setValue("mineBaseData", data);
}

void MineBaseManager::setFourValues(const Json& reply) {
    if (!reply.is_object()) return;
    Json data = getMineBaseData();
    if (!data.is_object()) data = Json::object();
    // A field the reply lacks is stored as null, not left at its old value, and then reads as 0 or
    // as no pets; MineDB is kept.
    for (const char* name : {"allScore", "weekScore", "freePet", "petArray"}) data[name] = reply.value(name, Json());
    setValue("mineBaseData", data);
}

int64_t MineBaseManager::ownerOf(const Json& mineDB) {
    if (!mineDB.is_object()) return 0;
    auto first = mineDB.find("1");
    return first != mineDB.end() ? JsonField::wholeOr(*first, "role_id", 0) : 0;
}

bool MineBaseManager::isOwnBase(const Json& mineDB) {
    const int64_t owner = ownerOf(mineDB);
    // Owner 0 means that site "1" is missing or names no role, so such a map never counts as the
    // player's own, even against a role id of 0.
    return owner != 0 && g_selfModel && owner == g_selfModel->getRoleID();
}

std::vector<Json> MineBaseManager::sortedSites(const Json& mineDB) {
    std::vector<Json> sites;
    if (mineDB.is_object())
        for (const auto& site : mineDB) if (site.is_object()) sites.push_back(site);
    std::stable_sort(sites.begin(), sites.end(), [](const Json& a, const Json& b) {
        const int64_t sa = JsonField::wholeOr(a, "isself", 0), sb = JsonField::wholeOr(b, "isself", 0);
        if (sa != sb) return sa > sb;
        return JsonField::wholeOr(a, "mine_id", 0) < JsonField::wholeOr(b, "mine_id", 0);
    });
    return sites;
}

// With achieveTime 600, a stamp of 1000 and now 1100, 600 - 100 = 500 seconds remain. An unstamped
// site takes now as its stamp, so its time stands still at achieveTime. The result goes below zero
// once the time is over.
double MineBaseManager::remainingSeconds(const Json& site, int64_t now) {
    return JsonField::numberOr(site, "achieveTime", 0) - double(now - JsonField::wholeOr(site, "timestamp", now));
}

bool MineBaseManager::isRewardReady(const Json& site, int64_t now) const {
    // dig_time less the remaining time is the time already dug: 3600 - 500 = 3100. The comparison
    // is strict, so a protection time of exactly 3100 still refuses.
    const double elapsed = JsonField::numberOr(site, "dig_time", 0) - remainingSeconds(site, now);
    return elapsed > minebase_protect_time;
}
