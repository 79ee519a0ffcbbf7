#include "devserver/PirateAnswers.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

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
    return v.is_string() ? JsonField::wholeFromText(v.get<std::string>()) : JsonField::whole(v);
}

Json orEmpty(const Json& db, const char* key, Json fallback) {
    auto it = db.find(key);
    return it == db.end() || it->is_null() ? fallback : *it;
}
}  // namespace

PirateAnswers::PirateAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "pirateFeatsReward.json"))
        if (auto id = JsonField::wholeAt(row, "id")) _featRewards[*id] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "pirateData.json"))
        if (auto id = JsonField::wholeAt(row, "id")) _fleeTimes[*id] = JsonField::wholeOr(row, "fleeTime", 0);
}

void PirateAnswers::registerActs(ActTable& table) const {
    for (const char* act :
         {"corsairQueryPirate", "corsairQueryRank", "corsairQueryFight", "corsairTakeAward", "corsairSharePirate"})
        table.add(std::string("Corsair.") + act,
                  [this, act](ActCall& call) { return answer(act, call.params, call.state, call.context.now); });
}

Reply PirateAnswers::answer(const std::string& act, const Json& params, Json& state, int64_t now) const {
    Json& db = recordOf(state);
    if (act == "corsairQueryPirate")
        return Reply::success({{"pirateArr", db["pirateArr"]},
                               {"featDB", db["featDB"]},
                               {"hots", orEmpty(db, "hots", Json::object())},
                               {"featRank", orEmpty(db, "featRank", 0)},
                               {"damageRank", orEmpty(db, "damageRank", 0)}});
    if (act == "corsairQueryRank")
        return Reply::success({{"featRank", orEmpty(db, "featRank", 0)},
                               {"damageRank", orEmpty(db, "damageRank", 0)},
                               {"featTopN", orEmpty(db, "featTopN", Json::array())},
                               {"damageTopN", orEmpty(db, "damageTopN", Json::array())},
                               {"hots", orEmpty(db, "rankHots", Json::object())}});
    const auto roleID = idOf(state.value("roleDB", Json::object()).value("roleID", Json()));
    const auto own = [&roleID](const Json& pirate) { return roleID && idOf(pirate.value("finder", Json())) == roleID; };
    if (act == "corsairQueryFight") {
        Json* pirate = pirateOf(db, params);
        if (!pirate) return Reply::error("corsair_pirate_not_exist");
        if (lifeOf(*pirate) <= 0) return Reply::error("corsair_pirate_dead");
        const auto flee = _fleeTimes.find(JsonField::wholeOr(*pirate, "id", 0));
        if (flee != _fleeTimes.end() && JsonField::wholeOr(*pirate, "time", 0) + flee->second <= now)
            return Reply::error("corsair_pirate_fled");
        if (!own(*pirate) && JsonField::wholeOr(*pirate, "share", 0) != 1)
            return Reply::error("corsair_pirate_not_shared");
        return Reply::success(Json::object());
    }
    if (act == "corsairSharePirate") {
        Json* pirate = pirateOf(db, params);
        if (!pirate) return Reply::error("corsair_pirate_not_exist");
        if (!own(*pirate)) return Reply::error("corsair_pirate_not_own");
        if (JsonField::wholeOr(*pirate, "share", 0) == 1) return Reply::error("corsair_pirate_shared");
        (*pirate)["share"] = 1;
        return Reply::success({{"pirateID", params.value("pirateID", Json())}});
    }
    if (act == "corsairTakeAward") {
        auto id = JsonField::whole(params.value("awardID", Json()));
        auto row = id ? _featRewards.find(*id) : _featRewards.end();
        if (row == _featRewards.end()) return Reply::error("common_game_praram");
        Json& award = db["featDB"]["award"];
        for (const Json& taken : award)
            if (JsonField::whole(taken) == id) return Reply::error("corsair_award_taken");
        if (JsonField::wholeOr(db["featDB"], "feat", 0) < JsonField::wholeOr(row->second, "needFeats", 0))
            return Reply::error("corsair_feat_not_enough");
        Json drops = Json::array();
        const Json ids = row->second.value("objID", Json::array());
        const Json counts = row->second.value("objNum", Json::array());
        for (size_t i = 0; ids.is_array() && counts.is_array() && i < ids.size() && i < counts.size(); ++i)
            drops.push_back({{"objectID", ids[i]}, {"objectCount", counts[i]}});
        RoleLedger::creditDrops(state, drops);
        award.push_back(*id);
        return Reply::success({{"awardID", *id}, {"dropData", drops}});
    }
    return Reply::error("common_game_praram");
}

}  // namespace devserver
