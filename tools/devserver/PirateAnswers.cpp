/*
 * Answers a role's requests about its pirates, their ranks and the feat rewards, and adds a new
 * pirate after a won elite fight. The constructor loads reward, pirate and monster tables into
 * maps; everything that changes is kept in one block of the role's `state`. `recordOf` puts that
 * block into shape first, and each act then gets both `state` and a `db` reference into it.
 * `findOnBarrier` stands outside the act table: it writes the pirates whose life, time, finder and
 * share mark `queryFight` and `sharePirate` later test.
 */
#include "devserver/PirateAnswers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "devserver/ActModules.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

// Creates or replaces just the parts with the wrong type and leaves the rest alone, so it can run
// on every call. The acts index `pirateArr`, `award` and `feat` without further checks and depend
// on this having run.
Json& recordOf(Json& state) {
    Json& db = state[PirateAnswers::BLOCK];
    if (!db.is_object()) db = Json::object();
    if (!db["pirateArr"].is_object()) db["pirateArr"] = Json::object();
    if (!db["featDB"].is_object()) db["featDB"] = Json::object();
    if (!db["featDB"]["award"].is_array()) db["featDB"]["award"] = Json::array();
    if (!db["featDB"]["feat"].is_number_integer()) db["featDB"]["feat"] = 0;
    return db;
}

// The pirate of the request's `pirateID`; null when the role does not see it.
Json* pirateOf(Json& db, const Json& params) {
    auto id = JsonField::whole(params.value("pirateID", Json()));
    if (!id) return nullptr;
    // Pirates are keyed by their id as text, so a request's 7001 is looked up as "7001". An entry
    // that is not an object counts as not there.
    auto it = db["pirateArr"].find(std::to_string(*id));
    return it == db["pirateArr"].end() || !it->is_object() ? nullptr : &*it;
}

// The pirate's life left: the sum of its `hp` list (a lone number counts as the list).
double lifeOf(const Json& pirate) {
    const Json hp = pirate.value("hp", Json());
    if (!hp.is_array()) return JsonField::number(hp).value_or(0);
    double sum = 0;
    for (const Json& v : hp) sum += JsonField::number(v).value_or(0);
    return sum;
}

// Role ids are stored as numbers or their text.
std::optional<int64_t> idOf(const Json& v) {
    // An unreadable id gives an empty optional, and two empty optionals compare equal. Code that
    // compares ids must therefore first check that the role's own id was read.
    return v.is_string() ? JsonField::wholeFromText(v.get<std::string>()) : JsonField::whole(v);
}

// A stored null counts as missing. The lookup is const, so asking for a key does not add it to the
// block.
Json orEmpty(const Json& db, const char* key, Json fallback) {
    auto it = db.find(key);
    return it == db.end() || it->is_null() ? fallback : *it;
}

// The role's place in a rank: where it stands in the top list, else the stored place, else
// 0 (no place: the role has no feats or damage ranked yet).
Json placeOf(const Json& db, const char* key, const Json& topN, const std::optional<int64_t>& roleID) {
    // Places count from 1: with a top list of 12, "7", 30, role 7 gets place 2. Without a readable
    // role id the list is skipped and the stored place is used.
    if (roleID && topN.is_array())
        for (size_t i = 0; i < topN.size(); ++i)
            if (idOf(topN[i]) == roleID) return static_cast<int64_t>(i) + 1;
    return orEmpty(db, key, 0);
}
}  // namespace

PirateAnswers::PirateAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "pirateFeatsReward.json"))
        if (auto id = JsonField::wholeAt(row, "id")) _featRewards[*id] = row;
    // Rows without an id are skipped. A row without `fleeTime` gets 0, so its pirate counts as
    // fled from the moment it is found.
    for (const Json& row : WorldFolder::readTable(configFolder + "pirateData.json"))
        if (auto id = JsonField::wholeAt(row, "id")) {
            _fleeTimes[*id] = JsonField::wholeOr(row, "fleeTime", 0);
            _rows[*id] = row;
        }
    for (const Json& row : WorldFolder::readTable(configFolder + "monster.json"))
        if (auto id = JsonField::wholeAt(row, "ID")) _monsterLife[*id] = JsonField::numberOr(row, "attr2", 0);
}

// Works in stages: test the fight and the role, look through the list for the role's own pirates,
// drop those that are over, choose a table row, work out the life of each station, then store the
// pirate. An empty array means nothing was found.
Json PirateAnswers::findOnBarrier(Json& state, const Json& params, int64_t now) const {
    const Json role = state.value("roleDB", Json::object());
    const auto roleID = idOf(role.value("roleID", Json()));
    const int64_t level = JsonField::wholeOr(role, "level", 0);
    const bool elite = JsonField::wholeOr(params, "mapType", 1) == 2;
    const bool won = JsonField::wholeOr(params, "win", 1) != 0;
    // An absent `mapType` reads as not elite, while an absent `win` reads as won. This test stands
    // before recordOf, so a fight that cannot turn up a pirate leaves `state` untouched. It also
    // guarantees at least one row for the choice below.
    if (!elite || !won || !roleID || level < kOpenLevel || _rows.empty()) return Json::array();
    Json& db = recordOf(state);
    int64_t next = kFirstPirateID;
    std::vector<std::string> over;  // the role's own pirates beaten or fled
    for (auto it = db["pirateArr"].begin(); it != db["pirateArr"].end(); ++it) {
        // Counts every numeric key, including other finders' pirates and those about to be erased,
        // so the new key clashes with none of them. Keys 7001 and 7004 give 7005.
        if (auto key = JsonField::wholeFromText(it.key())) next = std::max(next, *key + 1);
        const Json& pirate = it.value();
        if (!pirate.is_object() || idOf(pirate.value("finder", Json())) != roleID) continue;
        // A pirate whose row id is not in the table never flees. Otherwise it is gone once the
        // clock reaches found time plus flee time: found at 1000 with 3600 to run, it has fled at
        // 4600 exactly. queryFight uses the same rule, and the two must agree.
        const auto flee = _fleeTimes.find(JsonField::wholeOr(pirate, "id", 0));
        const bool fled = flee != _fleeTimes.end() && JsonField::wholeOr(pirate, "time", 0) + flee->second <= now;
        if (lifeOf(pirate) > 0 && !fled) return Json::array();
        // Keys are gathered and erased after the loop, since erasing here would invalidate the
        // iterator. It also means that meeting a live pirate of the role's own returns with
        // nothing removed.
        over.push_back(it.key());
    }
    // A role keeps one pirate of its own in its list: the new one takes the place of those over.
    for (const std::string& key : over) db["pirateArr"].erase(key);
    // The row of the highest level the role has reached, else the lowest row.
    const Json* row = nullptr;
    // With rows of levels 10, 20 and 30, a role of level 25 gets the row of 20 and a role of level
    // 6 gets that of 10. Both comparisons are strict and the map runs by id, so of rows with equal
    // levels the smallest id wins.
    const Json* lowest = nullptr;
    for (const auto& [id, r] : _rows) {
        const int64_t l = JsonField::wholeOr(r, "level", 0);
        if (!lowest || l < JsonField::wholeOr(*lowest, "level", 0)) lowest = &r;
        if (l <= level && (!row || l > JsonField::wholeOr(*row, "level", 0))) row = &r;
    }
    if (!row) row = lowest;
    const int64_t pirateLevel = JsonField::wholeOr(*row, "level", 1);
    // The level factor h1 + h2 L + h3 L^2 + h4 L^3 of the row's `hpMultiple`.
    const Json h = row->value("hpMultiple", Json::array());
    // `power` holds the current power of the level and grows by one factor per round; coefficients
    // missing from the list count as 0. At level 10 with coefficients 1 and 0.5 the factor is 1 +
    // 0.5 * 10 = 6.
    double factor = 0, power = 1;
    for (size_t i = 0; i < 4; ++i, power *= static_cast<double>(pirateLevel))
        factor += (h.is_array() && i < h.size() ? JsonField::number(h[i]).value_or(0) : 0) * power;
    Json hp = Json::array();
    for (int station = 1; station <= 20; ++station) {
        const int64_t monster = JsonField::wholeOr(*row, "monsterStation" + std::to_string(station), 0);
        // Empty stations are skipped, so the list is packed: monsters on stations 1 and 3 give two
        // entries, and an index does not tell the station.
        if (monster == 0) continue;
        const auto life = _monsterLife.find(monster);
        // Rounds up, so a life of 101 with factor 1.5 becomes 152. A monster missing from the
        // table adds an entry of 0.
        hp.push_back(static_cast<int64_t>(std::ceil((life == _monsterLife.end() ? 0 : life->second) * factor)));
    }
    const int64_t rowID = JsonField::wholeOr(*row, "id", 0);
    const std::string key = std::to_string(next);
    db["pirateArr"][key] = {{"id", rowID}, {"level", pirateLevel}, {"hp", hp},
                            {"time", now},  {"finder", *roleID}, {"share", 0}};
    // recordOf does not create `hots`, so it is made here when the first name is stored.
    if (!db["hots"].is_object()) db["hots"] = Json::object();
    db["hots"][std::to_string(*roleID)] = {{"name", role.value("roleName", Json(""))}};
    return Json::array({{{"id", rowID}, {"level", pirateLevel}, {"pID", key}}});
}

const std::map<std::string, PirateAnswers::Act>& PirateAnswers::acts() {
    static const std::map<std::string, Act> acts = {{"corsairQueryPirate", &PirateAnswers::queryPirate},
                                                    {"corsairQueryRank", &PirateAnswers::queryRank},
                                                    {"corsairQueryFight", &PirateAnswers::queryFight},
                                                    {"corsairTakeAward", &PirateAnswers::takeAward},
                                                    {"corsairSharePirate", &PirateAnswers::sharePirate}};
    return acts;
}

void PirateAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add("Corsair." + name, [this, act = act](ActCall& call) {
            // `recordOf` runs on each call, because the block belongs to the caller's state and
            // not to this object. As in `answer`, the act receives `state` and a reference into
            // the same `state`, so a write through either shows in both.
            return (this->*act)(call.params, call.state, recordOf(call.state), call.context.now);
        });
}

Reply PirateAnswers::answer(const std::string& act, const Json& params, Json& state, int64_t now) const {
    Json& db = recordOf(state);
    auto found = acts().find(act);
    if (found == acts().end()) return Reply::error("common_game_praram");
    return (this->*found->second)(params, state, db, now);
}

// Sends the list as stored, beaten and fled pirates included, and the stored places as they are;
// queryRank is the one that looks a role up in the top lists.
Reply PirateAnswers::queryPirate(const Json&, Json&, Json& db, int64_t) const {
    return Reply::success({{"pirateArr", db["pirateArr"]},
                           {"featDB", db["featDB"]},
                           {"hots", orEmpty(db, "hots", Json::object())},
                           {"featRank", orEmpty(db, "featRank", 0)},
                           {"damageRank", orEmpty(db, "damageRank", 0)}});
}

Reply PirateAnswers::queryRank(const Json&, Json& state, Json& db, int64_t) const {
    if (JsonField::wholeOr(state.value("roleDB", Json::object()), "level", 0) < kOpenLevel)
        return Reply::error("corsair_not_open");
    const auto roleID = selfOf(state);
    const Json featTopN = orEmpty(db, "featTopN", Json::array());
    const Json damageTopN = orEmpty(db, "damageTopN", Json::array());
    // The names sent as `hots` here come from `rankHots`, not from the finders' `hots` that
    // queryPirate sends.
    return Reply::success({{"featRank", placeOf(db, "featRank", featTopN, roleID)},
                           {"damageRank", placeOf(db, "damageRank", damageTopN, roleID)},
                           {"featTopN", featTopN},
                           {"damageTopN", damageTopN},
                           {"hots", orEmpty(db, "rankHots", Json::object())}});
}

// A check that stores no result. The order of the tests decides the answer when several apply: an
// unshared pirate that is already dead is reported as dead.
Reply PirateAnswers::queryFight(const Json& params, Json& state, Json& db, int64_t now) const {
    Json* pirate = pirateOf(db, params);
    if (!pirate) return Reply::error("corsair_pirate_not_exist");
    if (lifeOf(*pirate) <= 0) return Reply::error("corsair_pirate_dead");
    const auto flee = _fleeTimes.find(JsonField::wholeOr(*pirate, "id", 0));
    if (flee != _fleeTimes.end() && JsonField::wholeOr(*pirate, "time", 0) + flee->second <= now)
        return Reply::error("corsair_pirate_fled");
    // The finder may fight its own pirate whether or not it is shared; anyone else needs the share
    // mark set to 1.
    if (!owns(state, *pirate) && JsonField::wholeOr(*pirate, "share", 0) != 1)
        return Reply::error("corsair_pirate_not_shared");
    return Reply::success(Json::object());
}

Reply PirateAnswers::sharePirate(const Json& params, Json& state, Json& db, int64_t) const {
    Json* pirate = pirateOf(db, params);
    if (!pirate) return Reply::error("corsair_pirate_not_exist");
    if (!owns(state, *pirate)) return Reply::error("corsair_pirate_not_own");
    if (JsonField::wholeOr(*pirate, "share", 0) == 1) return Reply::error("corsair_pirate_shared");
    (*pirate)["share"] = 1;
    return Reply::success({{"pirateID", params.value("pirateID", Json())}});
}

Reply PirateAnswers::takeAward(const Json& params, Json& state, Json& db, int64_t) const {
    auto id = JsonField::whole(params.value("awardID", Json()));
    // An unreadable id and an unknown one both end at the map's end, so one test refuses both.
    auto row = id ? _featRewards.find(*id) : _featRewards.end();
    if (row == _featRewards.end()) return Reply::error("common_game_praram");
    Json& award = db["featDB"]["award"];
    for (const Json& taken : award)
        if (JsonField::whole(taken) == id) return Reply::error("corsair_award_taken");
    // `needFeats` is a threshold and not a price: the feats are compared but not reduced, so the
    // same feats can open several rewards.
    if (JsonField::wholeOr(db["featDB"], "feat", 0) < JsonField::wholeOr(row->second, "needFeats", 0))
        return Reply::error("corsair_feat_not_enough");
    Json drops = Json::array();
    const Json ids = row->second.value("objID", Json::array());
    const Json counts = row->second.value("objNum", Json::array());
    // Ids and counts are paired up to the end of the shorter list: three ids with two counts give
    // two drops. If either is not an array, the drop list is empty.
    for (size_t i = 0; ids.is_array() && counts.is_array() && i < ids.size() && i < counts.size(); ++i)
        drops.push_back({{"objectID", ids[i]}, {"objectCount", counts[i]}});
    RoleLedger::creditDrops(state, drops);
    // Recorded after every refusal has been passed; this entry is what makes the next request for
    // the same reward fail.
    award.push_back(*id);
    return Reply::success({{"awardID", *id}, {"dropData", drops}});
}

std::optional<int64_t> PirateAnswers::selfOf(const Json& state) {
    return idOf(state.value("roleDB", Json::object()).value("roleID", Json()));
}

bool PirateAnswers::owns(const Json& state, const Json& pirate) {
    const auto roleID = selfOf(state);
    // The first test matters: without it, a role with no readable id would own every pirate with
    // no readable finder.
    return roleID && idOf(pirate.value("finder", Json())) == roleID;
}

namespace {

// Passes ActModules the callback that registers these acts; constructed during static
// initialisation.
const ActModules::Module registered("PirateAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<PirateAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
