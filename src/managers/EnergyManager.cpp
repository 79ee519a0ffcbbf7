/*
 * Works out the contest's present state from the stored record and the seconds since its stamp.
 * The setters copy the record, change the copy and store it again under the same key, while the
 * queries add the regained periods on the fly. Both regain counts pass through cappedElapsed and
 * regains, so they stop growing when the open phase ends. setRecord has to come first: without a
 * record the other record setters do nothing and the time and energy queries answer 0.
 */
#include "managers/EnergyManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "config/ClientDB.h"
#include "engine/ConfigTable.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<EnergyManager> g_energyManager;

namespace {

// A value that is not an object, a missing key and an unreadable field all give 0, so callers can
// chain lookups without checks.
int64_t whole(const Json& object, const char* key) {
    return JsonField::wholeRoundedDown(object.is_object() ? object.value(key, Json()) : Json()).value_or(0);
}

// Without the database or the table the list is empty, and the loops over it find nothing.
std::vector<Json> rowsOf(const char* table) {
    std::vector<Json> rows;
    if (const ConfigTable* t = g_clientDB ? g_clientDB->findTable(table) : nullptr)
        t->forEachRow([&](const Json& row) { rows.push_back(row); });
    return rows;
}

}  // namespace

EnergyManager::EnergyManager() : _opponentInfo(std::make_unique<Json>(Json::object())) {
    // The client database has to be there before construction. Otherwise the control values stay
    // 0, which makes the rob share 0 and turns both regains off.
    if (!g_clientDB) return;
    auto read = [](const char* name) { return g_clientDB->getCtrlNumber(name).value_or(0); };
    food_flowing_food_rob_rate = read("food_flowing_food_rob_rate");
    food_challenge_recover = read("food_challenge_recover");
    food_fixed_food_recover_count = read("food_fixed_food_recover_count");
    food_fixed_food_recover_time = read("food_fixed_food_recover_time");
    food_refresh_enemy_time = read("food_refresh_enemy_time");
}

EnergyManager::~EnergyManager() = default;

bool EnergyManager::hasRecord() const { return getRecord().is_object(); }

const Json& EnergyManager::getRoleInfo() const {
    static const Json kNone;
    const Json& record = getRecord();
    if (!record.is_object()) return kNone;
    auto it = record.find("energyRoleInfo");
    return it != record.end() && it->is_object() ? *it : kNone;
}

int64_t EnergyManager::elapsed() const {
    if (!hasRecord()) return 0;
    const int64_t now = g_svrManager ? g_svrManager->getNowServerTime() : 0;
    return now - whole(getRecord(), "timestamp");
}

// `endTime` counts seconds from the stamp and is not a clock time: 600 with 200 elapsed leaves
// 400.
int64_t EnergyManager::openTimeLeft() const { return hasRecord() ? whole(getRecord(), "endTime") - elapsed() : 0; }

int64_t EnergyManager::rewardTimeLeft() const {
    if (!hasRecord()) return 0;
    const Json& record = getRecord();
    // Asks how the record stood on arrival. isOpen() would turn false when the open time runs out,
    // and the time left would then drop by `endTime` in the middle of the count.
    const bool receivedOpen = record.value("isOpen", Json(false)) == Json(true);
    const int64_t reward = whole(record, "rankRewardEndTime");
    // Received open, with endTime 600, reward 300 and 700 elapsed: 900 - 700 = 200 left. Received
    // closed, with 100 elapsed: 300 - 100 = 200.
    return (receivedOpen ? whole(record, "endTime") + reward : reward) - elapsed();
}

bool EnergyManager::isOpen() const {
    return hasRecord() && getRecord().value("isOpen", Json(false)) == Json(true) && openTimeLeft() >= 0;
}

bool EnergyManager::isActive() const { return hasRecord() && (isOpen() || rewardTimeLeft() >= 0); }

int64_t EnergyManager::getRobLostEnergy(int64_t flowing) const {
    // The fraction is dropped: 999 flowing at a rate of 1500 is 149.85, so 149.
    return static_cast<int64_t>(std::floor(static_cast<double>(flowing) * food_flowing_food_rob_rate / 10000.0));
}

int64_t EnergyManager::regains(int64_t t, int64_t first, double period) {
    // The negated test also rejects a NaN period, which `period <= 0` would let through.
    if (!(period > 0) || t < first) return 0;
    // The 1 added is the regain at `first` itself. With first 100 and period 60, t 99 gives 0, t
    // 100 and 159 give 1, and t 160 gives 2.
    return static_cast<int64_t>(std::floor(static_cast<double>(t - first) / period)) + 1;
}

int64_t EnergyManager::cappedElapsed() const {
    // Time after the open phase earns nothing: with endTime 600, 900 elapsed counts as 600.
    return std::min(elapsed(), whole(getRecord(), "endTime"));
}

int64_t EnergyManager::fixedRegained() const {
    if (!hasRecord()) return 0;
    const int64_t periods =
        regains(cappedElapsed(), whole(getRecord(), "regularEnergyResetTime"), food_fixed_food_recover_time);
    // Rounded once, after multiplying, so fractions add up over the periods: 3 periods of 2.5 give
    // 7, not 6.
    return static_cast<int64_t>(std::floor(static_cast<double>(periods) * food_fixed_food_recover_count));
}

// The same regained amount goes into the total and the fixed energy, so both rise together; the
// extra energy is returned as stored.
int64_t EnergyManager::getNowTotalEnergy() const {
    return hasRecord() ? whole(getRecord(), "myScore") + fixedRegained() : 0;
}

int64_t EnergyManager::getNowFixedEnergy() const {
    return hasRecord() ? whole(getRoleInfo(), "regular_energy") + fixedRegained() : 0;
}

int64_t EnergyManager::getNowExtraEnergy() const { return hasRecord() ? whole(getRoleInfo(), "extra_energy") : 0; }

int64_t EnergyManager::getNowChallengeNum() const {
    if (!hasRecord()) return 0;
    // Each period is worth one challenge and no upper limit applies here. With challenge_num 2,
    // first regain at 50, period 100 and 260 elapsed: 2 + 3 = 5.
    return whole(getRoleInfo(), "challenge_num") +
           regains(cappedElapsed(), whole(getRecord(), "challengeResetTime"), food_challenge_recover);
}

int64_t EnergyManager::getRegularEnergyResetTime() const {
    if (!hasRecord()) return 0;
    const int64_t first = whole(getRecord(), "regularEnergyResetTime");
    const int64_t t = elapsed();
    // At the regain moment itself the regain has happened: a full period is left.
    if (t < first) return first - t;
    const int64_t period = static_cast<int64_t>(std::floor(food_fixed_food_recover_time));
    // A period under one second floors to 0, and the remainder below would then divide by zero.
    if (period <= 0) return 0;
    // With first 100, period 60 and t 175, 75 % 60 = 15, so 45 seconds remain until the regain at
    // 220.
    return period - (t - first) % period;
}

Json EnergyManager::getAchieve(int64_t rewardID) const {
    const Json& info = getRoleInfo();
    if (const Json* achieve = JsonField::find(info, "achieve"); achieve && achieve->is_object())
        if (auto it = achieve->find(std::to_string(rewardID)); it != achieve->end() && it->is_object()) return *it;
    // A missing or malformed entry reads as status 0, so callers can read `s` directly.
    return Json{{"s", 0}};
}

bool EnergyManager::isEnergyAwardPrized() const {
    for (const Json& row : rowsOf("foodreachreward"))
        if (whole(getAchieve(whole(row, "id")), "s") == 1) return true;
    return false;
}

std::optional<Json> EnergyManager::getNextAchieveReward(int64_t energy) const {
    std::optional<Json> best;
    for (const Json& row : rowsOf("foodreachreward")) {
        const int64_t need = whole(row, "needfood");
        // The row order does not matter. A row whose need equals the energy counts as reached:
        // needs 100, 300 and 200 at energy 100 give the 200 row.
        if (need > energy && (!best || need < whole(*best, "needfood"))) best = row;
    }
    return best;
}

std::optional<Json> EnergyManager::getRankReward(int64_t rank) const {
    // Both ends of a bracket belong to it; if brackets overlap, the first row wins.
    for (const Json& row : rowsOf("foodrankreward"))
        if (whole(row, "rankMin") <= rank && rank <= whole(row, "rankMax")) return row;
    return std::nullopt;
}

std::optional<Json> EnergyManager::getNextRankReward(int64_t rank) const {
    std::optional<Json> best;
    for (const Json& row : rowsOf("foodrankreward")) {
        const int64_t max = whole(row, "rankMax");
        // Lower ranks are better, so the largest `rankMax` below the rank is the neighbour. For
        // brackets 1-1, 2-5 and 6-10, rank 7 gives 2-5.
        if (max < rank && (!best || max > whole(*best, "rankMax"))) best = row;
    }
    return best;
}

int64_t EnergyManager::getBuyChallengeCost(int64_t n) const {
    return g_clientDB ? g_clientDB->getCostCountByTypeAndTime(kChallengeCostType, n) : 0;
}

int64_t EnergyManager::getBuyRevengeCost(int64_t n) const {
    return g_clientDB ? g_clientDB->getCostCountByTypeAndTime(kRevengeCostType, n) : 0;
}

// The purchase limit is the number of price rows of the type, so adding a row to the table raises
// it.
int64_t EnergyManager::getMaxBuyChallengeNum() const {
    int64_t n = 0;
    for (const Json& row : rowsOf("costCount"))
        if (whole(row, "costType") == kChallengeCostType) ++n;
    return n;
}

int64_t EnergyManager::getMaxBuyRevengeNum() const {
    int64_t n = 0;
    for (const Json& row : rowsOf("costCount"))
        if (whole(row, "costType") == kRevengeCostType) ++n;
    return n;
}

void EnergyManager::setRecord(const Json& record, int64_t now) {
    Json copy = record.is_object() ? record : Json::object();
    // `now` must come from the same clock as getNowServerTime, because elapsed subtracts this
    // stamp from it.
    copy["timestamp"] = now;
    setValue(RECORD, copy);
}

void EnergyManager::setOpponents(const Json& opponents) {
    if (!hasRecord()) return;
    // Copying the whole record keeps its timestamp, so the regain count runs on from the old
    // stamp.
    Json record = getRecord();
    record["opponentInfo"] = opponents.is_array() ? opponents : Json::array();
    setValue(RECORD, record);
}

void EnergyManager::setRoleInfo(const Json& roleInfo) {
    // A value that is not an object is ignored and the old state stays, whereas setOpponents turns
    // a bad list into an empty one.
    if (!hasRecord() || !roleInfo.is_object()) return;
    Json record = getRecord();
    record["energyRoleInfo"] = roleInfo;
    setValue(RECORD, record);
}

void EnergyManager::markAwardTaken(int64_t awardID) {
    if (!hasRecord()) return;
    Json record = getRecord();
    Json& info = record["energyRoleInfo"];
    // Each level is made an object before it is indexed by key, since indexing a number or string
    // that way throws.
    if (!info.is_object()) info = Json::object();
    if (!info["achieve"].is_object()) info["achieve"] = Json::object();
    // The key is the id as decimal text, as getAchieve looks it up. Status 2 also stops
    // isEnergyAwardPrized from counting the reward, as it looks for 1.
    info["achieve"][std::to_string(awardID)] = {{"s", 2}};
    setValue(RECORD, record);
}

// Assigns into the existing object, so a reference from getOpponentInfo stays valid and shows the
// new opponent.
void EnergyManager::saveOpponentInfo(int64_t atkType, int64_t opponentID, const std::string& opponentName) {
    *_opponentInfo = {{"atkType", atkType}, {"opponentID", opponentID}, {"opponentName", opponentName}};
}
