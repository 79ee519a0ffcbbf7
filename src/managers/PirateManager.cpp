/*
 * Holds the known pirates as a JSON object keyed by pirate id, the record of the current fight and
 * the player's feat values. A pirate entry carries its level, its time and the life left at each
 * station; full life and flee time come from the config row its `id` names. A fight begins with
 * `setFightPirateID`, which copies the pirate into `fightData` and clears the hurts; damage is
 * then added per battle position, and `getAttackValues` turns it into one number per station.
 * Changes to stored JSON are made on a copy that is written back with `setValue`. Feat rewards,
 * rank targets and the day-end latch are separate calculations on tables and server time.
 */
#include "managers/PirateManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "config/ClientDB.h"
#include "launcher/ServerClock.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<PirateManager> g_pirateManager;

PirateManager::PirateManager() {
    // pirateArr, hots, featDB and the two top lists stay absent until the first reply.
    setValue("featValue", 0);
    setValue("damageValue", 0);
    setValue("featRank", 0);
    setValue("damageRank", 0);
    // This copy of the table is taken once, and stays empty when the config is not loaded by now;
    // `getFeatRewardRows` reads the table itself each time.
    Json rewards = Json::array();
    if (g_clientDB) {
        if (const ConfigTable* table = g_clientDB->findTable("piratefeatsreward"))
            table->forEachRow([&rewards](const Json& row) { rewards.push_back(row); });
    }
    setValue("piratefeatsreward", rewards);
    setValue("fightData", Json{{"monHurt", Json::object()}});
    setValue("isFb", false);
    setValue("isDouble", false);
}

Json PirateManager::fightData() const {
    // Returns a repaired copy in which `monHurt` is surely an object, so the setters can index it
    // without checks. A change to the copy is lost unless it is stored again.
    Json record = getValue("fightData");
    if (!record.is_object()) record = Json::object();
    if (!record.contains("monHurt") || !record["monHurt"].is_object()) record["monHurt"] = Json::object();
    return record;
}

namespace {
// The `pirateArr` key of a pirate id sent as a number or as text.
std::optional<std::string> pirateKey(const Json& pirateID) {
    // Text is used as the key unchanged, while a number is written in decimal, so 7 and "7" find
    // the same entry.
    if (pirateID.is_string()) return pirateID.get<std::string>();
    if (auto id = JsonField::whole(pirateID)) return std::to_string(*id);
    return std::nullopt;
}

// Two ids, each a number or its text, naming the same thing.
bool sameId(const Json& a, const Json& b) {
    const auto x = a.is_string() ? JsonField::wholeFromText(a.get<std::string>()) : JsonField::whole(a);
    const auto y = b.is_string() ? JsonField::wholeFromText(b.get<std::string>()) : JsonField::whole(b);
    // Both sides must read as whole numbers. Two missing ids are therefore not the same, and text
    // that is no number does not even equal itself.
    return x && y && *x == *y;
}

std::optional<Json> pirateRow(const Json& pirate) {
    // This `id` names the config row, not the single pirate: the pirate's own id is its key in
    // `pirateArr`. Row id 0 counts as no row.
    const int64_t id = JsonField::wholeOr(pirate, "id", 0);
    if (!g_clientDB || id == 0) return std::nullopt;
    return g_clientDB->getBaseVoById("pirateData", id);
}
}  // namespace

// A cubic in the level with the four `hpMultiple` numbers as coefficients, lowest power first. [1,
// 0.5, 0.01, 0] at level 10 gives 1 + 5 + 1 + 0 = 7.
double PirateManager::levelFactor(const Json& row, double level) {
    const Json* h = JsonField::find(row, "hpMultiple");
    auto coef = [h](size_t i) {
        return h && h->is_array() && h->size() > i ? JsonField::number((*h)[i]).value_or(0) : 0.0;
    };
    if (!h || !h->is_array() || h->size() < 4)
        platform::Log::warning("pirate: row {} has {} hpMultiple numbers; the missing count as 0",
                               JsonField::wholeOr(row, "id", 0), h && h->is_array() ? h->size() : 0);
    return coef(0) + coef(1) * level + coef(2) * level * level + coef(3) * level * level * level;
}

// The order and length of this list matter beyond it: the pirate's `hp` list is read by position
// in it, and `getAttackValues` answers in the same order.
std::vector<PirateManager::Station> PirateManager::stationsOf(const Json& pirate) {
    std::vector<Station> stations;
    const auto row = pirateRow(pirate);
    if (!row) return stations;
    const double m = levelFactor(*row, JsonField::numberOr(pirate, "level", 0));
    // Empty stations are skipped, so list position and station number differ: with only stations 2
    // and 5 filled, they are entries 0 and 1.
    for (int i = 1; i <= 20; ++i) {
        const int64_t mid = JsonField::wholeOr(*row, "monsterStation" + std::to_string(i), 0);
        if (mid == 0) continue;
        // No check of `g_clientDB` is needed here, since `pirateRow` gives no row without it.
        const auto monster = g_clientDB->getBaseVoById("monster", mid);
        if (!monster) platform::Log::warning("pirate: station {} names monster {}, which has no row; its life is 0", i, mid);
        // A station whose monster has no row is still added with life 0; leaving it out would
        // shift the later stations against the `hp` list. Life is rounded up per station, so 150
        // at a factor of 1.25 becomes 188.
        stations.push_back({i, mid, std::ceil((monster ? JsonField::numberOr(*monster, "attr2", 0) : 0) * m)});
    }
    return stations;
}

double PirateManager::getFullHp(const Json& pirate) {
    double sum = 0;
    for (const Station& s : stationsOf(pirate)) sum += s.fullHp;
    return sum;
}

// Sums the pirate's own `hp` list and needs no config; entries that are no number add 0.
double PirateManager::getCurrentHp(const Json& pirate) {
    double sum = 0;
    if (const Json* hp = JsonField::find(pirate, "hp"); hp && hp->is_array())
        for (const Json& v : *hp) sum += JsonField::number(v).value_or(0);
    return sum;
}

// A pirate without an `hp` list sums to 0 and so counts as killed.
bool PirateManager::isKilled(const Json& pirate) { return getCurrentHp(pirate) <= 0; }

int64_t PirateManager::getTimeLeft(const Json& pirate, int64_t now) {
    const auto row = pirateRow(pirate);
    const int64_t flee = row ? JsonField::wholeOr(*row, "fleeTime", 0) : 0;
    // `now` must be on the same clock as the pirate's `time`. With time 1000, a flee time of 3600
    // and now 4000, 600 remain; the result goes negative afterwards. Without a config row the flee
    // time is 0.
    return JsonField::wholeOr(pirate, "time", 0) + flee - now;
}

// The moment the time left reaches exactly 0 already counts as fled.
bool PirateManager::isFled(const Json& pirate, int64_t now) { return getTimeLeft(pirate, now) <= 0; }

// Gives 15 slots, where slot i holds the monster of station i + 1, or 0 when that station is empty
// or its life is gone. With stations 2 and 5 and `hp` [0, 40], only slot 4 is filled.
std::vector<int64_t> PirateManager::enemyIds(const Json& pirate) {
    std::vector<int64_t> ids(15, 0);
    const Json* hp = JsonField::find(pirate, "hp");
    size_t k = 0;
    for (const Station& s : stationsOf(pirate)) {
        const double life = hp && hp->is_array() && k < hp->size() ? JsonField::number((*hp)[k]).value_or(0) : 0;
        // The index moves on for each filled station, dead ones and those past 15 included, to
        // stay in step with the `hp` list.
        ++k;
        if (s.station <= 15 && life > 0) ids[static_cast<size_t>(s.station - 1)] = s.monsterID;
    }
    return ids;
}

int PirateManager::fullAttackCost(int64_t serverTime) {
    const int seconds = ServerClock::secondsOfDay(serverTime);
    // Both ends are included: 14:00:00 still costs 1 and 14:00:01 costs 2.
    return seconds >= 12 * 3600 && seconds <= 14 * 3600 ? 1 : 2;
}

// Starts the record for a new fight. Only the fields named here are replaced, so a `type` set by
// `setFightType` beforehand survives. A null or unknown id leaves a record without a pirate, for
// which the getters give their empty answers.
void PirateManager::setFightPirateID(const Json& pirateID) {
    Json record = fightData();
    record["hurt"] = 0;
    record["monHurt"] = Json::object();
    const auto pirate = pirateID.is_null() ? std::nullopt : getPirateByID(pirateID);
    if (!pirate) {
        record["pirateID"] = nullptr;
        record["pirate"] = nullptr;
        record["founder"] = nullptr;
        setValue("fightData", record);
        return;
    }
    record["pirateID"] = pirateID;
    // The pirate is copied in, so later changes to `pirateArr` do not reach the running fight.
    record["pirate"] = *pirate;
    record["founder"] = nullptr;
    const Json& hots = getValue("hots");
    // The keys of `hots` are compared with the finder by `sameId`, as numbers, hence a walk over
    // the entries instead of a lookup. Without a match the founder stays null and
    // `getFightFounder` gives an empty text.
    if (auto finder = pirateKey(pirate->value("finder", Json())); finder && hots.is_object()) {
        for (auto it = hots.begin(); it != hots.end(); ++it)
            if (sameId(Json(it.key()), Json(*finder)) && it->is_object() && it->contains("name"))
                record["founder"] = (*it)["name"];
    }
    setValue("fightData", record);
}

Json PirateManager::getFightPirateID() const {
    const Json* id = JsonField::find(getValue("fightData"), "pirateID");
    return id ? *id : Json();
}

// This is the config row id inside the pirate entry; `getFightPirateID` gives the key the fight
// was started with.
int64_t PirateManager::getFightPirateRowID() const { return JsonField::wholeOr(getFightPirate(), "id", 0); }

const Json& PirateManager::getFightPirate() const {
    // A static empty object lets the method return a reference even without a pirate. Otherwise
    // the reference points into the stored record, so don't hold it across a setter that stores a
    // new one.
    static const Json kNone = Json::object();
    const Json* pirate = JsonField::find(getValue("fightData"), "pirate");
    return pirate && pirate->is_object() ? *pirate : kNone;
}

std::string PirateManager::getFightFounder() const {
    const Json* founder = JsonField::find(getValue("fightData"), "founder");
    return founder && founder->is_string() ? founder->get<std::string>() : std::string();
}

void PirateManager::setFightType(int type) {
    Json record = fightData();
    record["type"] = type;
    setValue("fightData", record);
}

int PirateManager::getFightType() const {
    return static_cast<int>(JsonField::wholeOr(getValue("fightData"), "type", 0));
}

Json PirateManager::getAttackValues() const {
    Json values = Json::array();
    const auto hurts = getMonsterHurts();
    for (const Station& s : stationsOf(getFightPirate())) {
        // Hurts are kept by battle position, which is the station number plus
        // `kEnemyPositionBase`. A station that was not hit still gets its 0, so the list keeps one
        // entry per station, and fractions are rounded up: 12.1 counts as 13.
        auto it = hurts.find(s.station + kEnemyPositionBase);
        values.push_back(static_cast<int64_t>(std::ceil(it == hurts.end() ? 0 : it->second)));
    }
    return values;
}

std::map<int, double> PirateManager::getMonsterHurts() const {
    std::map<int, double> hurts;
    const Json* record = JsonField::find(getValue("fightData"), "monHurt");
    if (!record || !record->is_object()) return hurts;
    for (const auto& [key, value] : record->items()) {
        // JSON object keys are text, so each is turned back into a number; a key that is no number
        // is skipped.
        const auto pos = JsonField::numberFromText(key);
        if (pos) hurts[static_cast<int>(*pos)] = JsonField::number(value).value_or(0);
    }
    return hurts;
}

void PirateManager::addMonsterHurt(int battlePos, double damage) {
    Json record = fightData();
    Json& hurts = record["monHurt"];
    const std::string key = std::to_string(battlePos);
    // Adds to what the position already took: 30 and then 12.5 give 42.5. The total in `hurt` is
    // not touched; `setFightHurt` sets it separately.
    hurts[key] = JsonField::number(hurts.value(key, Json(0))).value_or(0) + damage;
    setValue("fightData", record);
}

void PirateManager::resetMonsterHurts() {
    Json record = fightData();
    // Clears the hurts per position only; the `hurt` total and the pirate stay.
    record["monHurt"] = Json::object();
    setValue("fightData", record);
}

void PirateManager::setFightHurt(double n) {
    Json record = fightData();
    record["hurt"] = n;
    setValue("fightData", record);
}

double PirateManager::getFightHurt() const {
    const Json* hurt = JsonField::find(getValue("fightData"), "hurt");
    return hurt ? JsonField::number(*hurt).value_or(0) : 0;
}

// Only a stored boolean true counts; a number 1 reads as false.
bool PirateManager::isDoubleReward() const { return getValue("isDouble") == Json(true); }
void PirateManager::setDoubleReward(bool flag) { setValue("isDouble", flag); }
void PirateManager::addFeatValue(int64_t n) { setValue("featValue", getFeatValue() + n); }
int64_t PirateManager::getFeatValue() const { return JsonField::whole(getValue("featValue")).value_or(0); }
void PirateManager::setFightBack(bool flag) { setValue("isFb", flag); }
bool PirateManager::isFightBack() const { return getValue("isFb") == Json(true); }


void PirateManager::dealWithPirateData() {
    Json pirates = getValue("pirateArr");
    if (!pirates.is_object()) return;
    // Writes each pirate's key into the entry itself, so that an entry handed out alone, as by
    // `getFriendMonster`, still tells which pirate it is. It has to run after `pirateArr` is
    // stored anew; running it twice changes nothing.
    for (auto it = pirates.begin(); it != pirates.end(); ++it)
        if (it.value().is_object()) it.value()["pID"] = it.key();
    setValue("pirateArr", pirates);
}

std::optional<Json> PirateManager::getPirateByID(const Json& pirateID) const {
    const Json& pirates = getValue("pirateArr");
    auto key = pirateKey(pirateID);
    if (!key || !pirates.is_object()) return std::nullopt;
    auto it = pirates.find(*key);
    if (it == pirates.end()) return std::nullopt;
    return *it;
}

void PirateManager::sharePirate(const Json& pirateID) {
    auto key = pirateKey(pirateID);
    Json pirates = getValue("pirateArr");
    if (!key || !pirates.is_object()) return;
    auto it = pirates.find(*key);
    if (it == pirates.end() || !it->is_object()) return;
    (*it)["share"] = 1;
    // Only the entry in `pirateArr` gets the share flag; a copy already taken into the fight
    // record does not.
    setValue("pirateArr", pirates);
}

void PirateManager::updateFeatsReward(const Json& awardID) {
    Json feats = getValue("featDB");
    // An award taken before any feat data has arrived creates the record. It then has no `feat`,
    // so `getFeatToday` still reads 0.
    if (!feats.is_object()) feats = Json::object();
    if (!feats.contains("award") || !feats["award"].is_array()) feats["award"] = Json::array();
    feats["award"].push_back(awardID);
    setValue("featDB", feats);
}

int64_t PirateManager::getDamageValue() const { return JsonField::whole(getValue("damageValue")).value_or(0); }

std::optional<Json> PirateManager::getSelfMonster() const {
    const Json& pirates = getValue("pirateArr");
    if (!pirates.is_object() || !g_selfModel) return std::nullopt;
    const Json self(g_selfModel->getRoleID());
    // Gives a copy of the first pirate whose finder is the player; any further one is not
    // reported.
    for (const Json& p : pirates)
        if (p.is_object() && sameId(p.value("finder", Json()), self)) return p;
    return std::nullopt;
}

std::vector<Json> PirateManager::getFriendMonster() const {
    std::vector<Json> list;
    const Json& pirates = getValue("pirateArr");
    if (!pirates.is_object()) return list;
    const Json self(g_selfModel ? g_selfModel->getRoleID() : 0);
    for (const Json& p : pirates)
        if (p.is_object() && !sameId(p.value("finder", Json()), self)) list.push_back(p);
    return list;
}

int64_t PirateManager::getFeatToday() const {
    return JsonField::wholeOr(getValue("featDB"), "feat", 0);
}

std::optional<Json> PirateManager::getFeatAwardIDs() const {
    const Json* award = JsonField::find(getValue("featDB"), "award");
    // Nothing means that no award list is stored, which differs from a stored empty list.
    if (!award || !award->is_array()) return std::nullopt;
    return *award;
}

bool PirateManager::isAwardHasGet(const Json& awardID) const {
    const auto award = getFeatAwardIDs();
    if (!award) return false;
    for (const Json& id : *award)
        if (sameId(id, awardID)) return true;
    return false;
}

std::vector<Json> PirateManager::getFeatRewardRows(int64_t dailyLevel) const {
    // Levels under 35 are treated as 35, so a player of level 12 gets the rows whose range
    // contains 35.
    const int64_t level = std::max<int64_t>(dailyLevel, 35);
    std::vector<Json> rows;
    if (g_clientDB)
        if (const ConfigTable* table = g_clientDB->findTable("piratefeatsreward"))
            table->forEachRow([&](const Json& row) {
                if (JsonField::wholeOr(row, "levelMin", 0) <= level && level <= JsonField::wholeOr(row, "levelMax", 0))
                    rows.push_back(row);
            });
    // Awards not taken come first, then the lower need; rows equal in both keep their table order.
    std::stable_sort(rows.begin(), rows.end(), [this](const Json& a, const Json& b) {
        const bool ta = isAwardHasGet(a.value("id", Json()));
        const bool tb = isAwardHasGet(b.value("id", Json()));
        if (ta != tb) return !ta;
        return JsonField::wholeOr(a, "needFeats", 0) < JsonField::wholeOr(b, "needFeats", 0);
    });
    return rows;
}

int PirateManager::countWaitingFeatRewards(int64_t dailyLevel) const {
    int count = 0;
    const int64_t feats = getFeatToday();
    // With 100 feats and rows needing 50 (taken), 100 and 200, the count is 1.
    for (const Json& row : getFeatRewardRows(dailyLevel))
        if (JsonField::wholeOr(row, "needFeats", 0) <= feats && !isAwardHasGet(row.value("id", Json()))) ++count;
    return count;
}

// Finds the reward band a place lies in and the next better place to aim for. With bands 1-1, 2-10
// and 11-50, place 30 aims at 10, and place 80, outside all bands, aims at 50. A place of 0 or
// less finds no target, and the fields keep their defaults.
PirateManager::RankTarget PirateManager::rankTarget(int type, int64_t place) {
    std::vector<Json> bands;
    if (g_clientDB)
        if (const ConfigTable* table = g_clientDB->findTable("piraterankreward"))
            table->forEachRow([&](const Json& row) {
                if (JsonField::wholeOr(row, "type", 0) == type) bands.push_back(row);
            });
    RankTarget t;
    // The band with the largest `rankMax` below a place.
    auto bestBelow = [&bands](int64_t below) {
        const Json* best = nullptr;
        for (const Json& b : bands) {
            const int64_t max = JsonField::wholeOr(b, "rankMax", 0);
            if (max < below && (!best || max > JsonField::wholeOr(*best, "rankMax", 0))) best = &b;
        }
        return best;
    };
    const Json* own = nullptr;
    // There is no early exit, so if bands overlap the last one in the table wins.
    for (const Json& b : bands)
        if (JsonField::wholeOr(b, "rankMin", 0) <= place && place <= JsonField::wholeOr(b, "rankMax", 0)) own = &b;
    if (own) {
        t.currentID = JsonField::wholeOr(*own, "id", 0);
        const int64_t min = JsonField::wholeOr(*own, "rankMin", 0);
        // The top band has nothing above it and is its own target.
        if (min <= 1) {
            t.targetPlace = 1;
            t.targetID = t.currentID;
            return t;
        }
        // Looks for the band that ends directly before the own one.
        for (const Json& b : bands)
            if (JsonField::wholeOr(b, "rankMax", 0) == min - 1) {
                t.targetPlace = min - 1;
                t.targetID = JsonField::wholeOr(b, "id", 0);
                return t;
            }
    }
    // Reached with no own band, or with a gap above it: an own band 21-50 under a band 2-10 aims
    // at 10.
    if (const Json* best = bestBelow(own ? JsonField::wholeOr(*own, "rankMin", 0) : place)) {
        t.targetPlace = JsonField::wholeOr(*best, "rankMax", 0);
        t.targetID = JsonField::wholeOr(*best, "id", 0);
    }
    return t;
}

std::optional<int64_t> PirateManager::shownPlace(const Json& place) {
    const auto n = place.is_string() ? JsonField::wholeFromText(place.get<std::string>()) : JsonField::whole(place);
    // Zero, negative places, places past `kPlacesShown` and values that are no number all give
    // nothing.
    if (n && *n >= 1 && *n <= kPlacesShown) return n;
    return std::nullopt;
}

namespace {
// The last 23:59:59 of the server's day at or before a server time.
int64_t lastDayEnd(int64_t serverTime) {
    const int seconds = ServerClock::secondsOfDay(serverTime);
    // Going back by the seconds of the day reaches midnight, and one more reaches the day end
    // before it: at 00:00:10 that is 11 seconds back.
    return seconds == 86399 ? serverTime : serverTime - seconds - 1;
}
}  // namespace

PirateManager::DayEndLatch::DayEndLatch(int64_t serverTime) : _lastEnd(lastDayEnd(serverTime)) {
    // A latch started on the day end itself still owes that second its refresh.
    if (ServerClock::secondsOfDay(serverTime) == 86399) _lastEnd -= 86400;
}

bool PirateManager::DayEndLatch::passed(int64_t serverTime) {
    const int64_t end = lastDayEnd(serverTime);
    // True once per day end. Several day ends missed between two calls give a single true, and a
    // clock that moves backwards gives false and leaves the latch unchanged.
    if (end <= _lastEnd) return false;
    _lastEnd = end;
    return true;
}

Json PirateManager::getFeatRank() const { return getValue("featRank"); }
Json PirateManager::getDamageRank() const { return getValue("damageRank"); }
Json PirateManager::getFeatTopN() const { return getValue("featTopN"); }
Json PirateManager::getDamageTopN() const { return getValue("damageTopN"); }
Json PirateManager::getRankHots() const { return getValue("rankHots"); }
Json PirateManager::getPirateArr() const { return getValue("pirateArr"); }
Json PirateManager::getHots() const { return getValue("hots"); }
Json PirateManager::getFeatDB() const { return getValue("featDB"); }
// Unlike the plain reads above, this gives the repaired copy, so `monHurt` is present even if the
// stored record lacks it.
Json PirateManager::getFightData() const { return fightData(); }
