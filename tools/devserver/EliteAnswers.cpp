/*
 * Settles a sweep by arithmetic instead of battles. The request picks a row, the stored map entry
 * proves the right to sweep it, and the number of fights is cut to what the limit and the stamina
 * allow. Then stamina, gold, experience and the fight count are written to `state`. The refusals
 * all come before the first spending, so a refused sweep costs nothing.
 */
#include "devserver/EliteAnswers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

constexpr const char* kExtras = "roleInfoEx";

void readRows(const std::string& path, const char* key, std::map<int64_t, Json>& rows) {
    for (const Json& row : WorldFolder::readTable(path)) rows[JsonField::wholeOr(row, key, 0)] = row;
}

}  // namespace

EliteAnswers::EliteAnswers(const std::string& configFolder) : _levels(configFolder) {
    readRows(configFolder + "mapData.json", "id", _campaign);
    readRows(configFolder + "mapEliteData.json", "id", _elite);
    readRows(configFolder + "exp.json", "LV", _exp);
}

void EliteAnswers::registerActs(ActTable& table) const {
    table.add("Level.mopupBarrier", [this](ActCall& call) { return mopupBarrier(call.state, call.params); });
}

Reply EliteAnswers::mopupBarrier(Json& state, const Json& params) const {
    const Json& p = ActParams::of(params);
    const auto mapID = JsonField::wholeAt(p, "mapID");
    const auto sceneID = JsonField::wholeAt(p, "sceneID");
    const auto num = JsonField::wholeAt(p, "num");
    // The scene must fit in two digits of the row id: map 3 scene 7 is 307, while a scene 107
    // would give 407 and land on map 4.
    if (!mapID || !sceneID || *mapID <= 0 || *sceneID <= 0 || *sceneID > 99) return Reply::error("common_game_praram");
    if (!num || *num < 1 || *num > kMaxSweeps) return Reply::error("common_game_praram");
    const bool elite = JsonField::wholeOr(p, "mapType", 1) == 2;
    const int64_t id = *mapID * 100 + *sceneID;
    const auto& rows = elite ? _elite : _campaign;
    auto row = rows.find(id);
    if (row == rows.end()) return Reply::error("common_game_praram");

    if (!state[kExtras].is_object()) state[kExtras] = Json::object();
    Json& map = state[kExtras][elite ? "eliteMapDB" : "mapDB"]["map"];
    const std::string key = std::to_string(id);
    if (!map.is_object() || !map.contains(key) || !map[key].is_array()) return Reply::error("level_mopup_not_perfect");
    // Works on a copy, padded with zeros to seven slots so that the reads below stay in range; the
    // stored entry changes only when the copy is written back. Slot 0 holds the stars, slot 1 the
    // fights made.
    Json entry = map[key];
    while (entry.size() < 7) entry.push_back(0);
    if (JsonField::whole(entry[0]).value_or(0) < 3) return Reply::error("level_mopup_not_perfect");

    const int64_t made = JsonField::whole(entry[1]).value_or(0);
    const int64_t limit = JsonField::wholeOr(row->second, "timeLimit", 0);
    int64_t fights = *num;
    // With a limit of 5 and 3 fights made, a request for 10 comes down to 2; a limit of 0 skips
    // the cap.
    if (limit > 0) {
        if (made >= limit) return Reply::error("level_mopup_no_fights");
        fights = std::min(fights, limit - made);
    }
    Json& role = state["roleDB"];
    if (!role.is_object()) role = Json::object();
    const int64_t hpCost = std::max<int64_t>(0, JsonField::wholeOr(row->second, "hpExpend", 0));
    // A free barrier skips this step, which would otherwise divide by zero. With 11 stamina at 6 a
    // fight, one fight remains.
    if (hpCost > 0) {
        fights = std::min(fights, JsonField::wholeOr(role, "hp", 0) / hpCost);
        if (fights <= 0) return Reply::error("role_hp_not_enough");
    }

    int64_t exp = 0;
    int64_t gold = 0;
    if (elite) {
        // The role's level, capped at the highest row of the table.
        const int64_t level = JsonField::wholeOr(role, "level", 1);
        // Stepping back from `upper_bound` gives the highest row not above the level, also across
        // gaps in the table; a level below all rows pays nothing.
        auto lv = _exp.upper_bound(level);
        if (lv != _exp.begin()) {
            --lv;
            // Multiplying first keeps the fraction until the end: 7 * 6 / 5 is 8, whereas 7 / 5 *
            // 6 would be 6.
            exp = JsonField::wholeOr(lv->second, "mapEliteRewardExp", 0) * hpCost / 5;
            gold = JsonField::wholeOr(lv->second, "mapEliteRewardGold", 0) * hpCost / 5;
        }
    } else {
        exp = JsonField::wholeOr(row->second, "winRewardExp", 0);
        gold = JsonField::wholeOr(row->second, "winRewardGold", 0);
    }

    RoleLedger::spendFromRole(state, "hp", hpCost * fights);
    RoleLedger::addToRole(state, "gold", gold * fights);
    const Json levelUps = _levels.gainExp(state, exp * fights);
    entry[1] = made + fights;
    map[key] = entry;

    Json allDrop = Json::array();
    // The amounts are those of a single fight, not the total.
    for (int64_t i = 0; i < fights; ++i)
        allDrop.push_back({{"exp", exp}, {"gold", gold}, {"dropData", Json::array()}});
    Json data{{"mapID", *mapID},
              {"sceneID", *sceneID},
              {"sceneData", entry},
              {"roleDB", state["roleDB"]},
              {"allDrop", allDrop},
              {"pirateEvent", Json::array()}};
    // Adds what `gainExp` returned about level rises to the finished reply.
    RoleLevels::report(data, levelUps);
    return Reply::success(data);
}

namespace {

const ActModules::Module registered("EliteAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<EliteAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
