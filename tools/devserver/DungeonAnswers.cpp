/*
 * Answers dungeon fights from table rows read at construction and from the role's `state`, which
 * the handlers change in place. The client reports the outcome in `win`; a handler looks up the
 * row, checks the parameters and the role's progress, and on a win spends stamina where the act
 * has a cost, records the level and pays the reward. The refusals come before any spending or
 * paying. Both daily acts ask `dailyRefusal`, so beginning a fight and reporting it obey the same
 * conditions.
 */
#include "devserver/DungeonAnswers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/BattleResults.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

constexpr const char* kExtras = "roleInfoEx";
constexpr int64_t kFirstLevel = 101;
constexpr int64_t kDaySeconds = 86400;

// Returns a reference into `state`, so pushing to its lists stores the progress directly. A
// missing or wrongly typed record or list is replaced by an empty one first, which lets callers
// use `size` and `push_back` without checks; an act refused afterwards still leaves those empty
// lists behind.
Json& extraRecord(Json& state, const char* name, std::initializer_list<const char*> lists) {
    if (!state[kExtras].is_object()) state[kExtras] = Json::object();
    Json& record = state[kExtras][name];
    if (!record.is_object()) record = Json::object();
    for (const char* list : lists)
        if (!record[list].is_array()) record[list] = Json::array();
    return record;
}

// A missing list holds nothing, and an element that is no whole number counts as -1, so it can
// match no positive id.
bool listHas(const Json& record, const char* list, int64_t value) {
    const Json* values = JsonField::find(record, list);
    if (!values || !values->is_array()) return false;
    return std::any_of(values->begin(), values->end(),
                       [&](const Json& v) { return JsonField::whole(v).value_or(-1) == value; });
}

Json& roleOf(Json& state) {
    if (!state["roleDB"].is_object()) state["roleDB"] = Json::object();
    return state["roleDB"];
}

// The check list must pass the form test shared with the battle results, and `checkFP` must be a
// whole number.
bool checked(const Json& p) {
    const Json* checkList = JsonField::find(p, "checkList");
    return checkList && BattleResults::isCheckList(*checkList) && JsonField::wholeAt(p, "checkFP");
}

// A request without `win` counts as won; 0 is the loss.
bool won(const Json& p) { return JsonField::wholeOr(p, "win", 1) != 0; }

// Pairs ids and counts by position and leaves out pairs without a positive id and count: ids [5,
// 0, 7] with counts [2, 3] give just two of object 5, as 7 has no count.
Json dropsOf(const Json& row, const char* icons, const char* counts) {
    Json drops = Json::array();
    const Json* ids = JsonField::find(row, icons);
    const Json* nums = JsonField::find(row, counts);
    if (!ids || !ids->is_array()) return drops;
    for (size_t i = 0; i < ids->size(); ++i) {
        const int64_t id = JsonField::whole((*ids)[i]).value_or(0);
        const int64_t count = nums && nums->is_array() && i < nums->size() ? JsonField::whole((*nums)[i]).value_or(0) : 0;
        if (id > 0 && count > 0) drops.push_back({{"objectID", id}, {"objectCount", count}, {"dropType", 0}});
    }
    return drops;
}

// Of two rows with the same id the later one stays.
void readRows(const std::string& path, std::map<int64_t, Json>& rows) {
    for (const Json& row : WorldFolder::readTable(path)) rows[JsonField::wholeOr(row, "id", 0)] = row;
}

// Weekday 1 (Monday) to 7 of a moment in seconds since 1970, which was a Thursday.
int64_t weekdayOf(int64_t now) {
    // Rounds down for moments before 1970 too: -1 gives day -1, where plain division would give 0.
    const int64_t days = now >= 0 ? now / kDaySeconds : (now - kDaySeconds + 1) / kDaySeconds;
    // Day 0 gives (0 + 3) % 7 + 1 = 4, Thursday; day -1 gives 3. The inner + 7 keeps the remainder
    // from going negative.
    return ((days + 3) % 7 + 7) % 7 + 1;
}

}  // namespace

// File names are appended directly, so `configFolder` must end with a separator. Without a
// readable `biography_level` the level gate stays at 0.
DungeonAnswers::DungeonAnswers(const std::string& configFolder) {
    readRows(configFolder + "biographyData.json", _levels);
    readRows(configFolder + "biographyTentData.json", _epics);
    readRows(configFolder + "dailyMap.json", _dailyMaps);
    readRows(configFolder + "dailyMapData.json", _dailyLevels);
    for (const Json& row : WorldFolder::readTable(configFolder + "Vip.json")) _vip[JsonField::wholeOr(row, "lv", 0)] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json"))
        if (JsonField::textOr(row, "name", "") == "biography_level")
            _bioLevel = JsonField::wholeFromText(JsonField::textOr(row, "value", "")).value_or(0);
}

// The handlers capture `this`, so this object must outlive the table's use of them.
void DungeonAnswers::registerActs(ActTable& table) const {
    table.add("Bio.bioChallenge", [this](ActCall& call) { return bioChallenge(call.state, call.params); });
    table.add("Elite.epicChallenge", [this](ActCall& call) { return epicChallenge(call.state, call.params); });
    table.add("DailyCopy.dailyCopyFBeginChallenge",
              [this](ActCall& call) { return dailyCopyBegin(call.state, call.params, call.context.now); });
    table.add("DailyCopy.dailyCopyChallenge",
              [this](ActCall& call) { return dailyCopyChallenge(call.state, call.params, call.context.now); });
}

Reply DungeonAnswers::bioChallenge(Json& state, const Json& params) const {
    const Json& p = ActParams::of(params);
    const auto bioID = JsonField::wholeAt(p, "bioID");
    // The end iterator stands for a missing id as well as an unknown one, so one test refuses
    // both.
    auto level = bioID ? _levels.find(*bioID) : _levels.end();
    if (level == _levels.end() || !checked(p)) return Reply::error("common_game_praram");
    Json& role = roleOf(state);
    if (JsonField::wholeOr(role, "level", 0) < _bioLevel) return Reply::error("level_dungeon_locked");
    Json& record = extraRecord(state, "bioDB", {"bio", "tdbio", "epic", "box"});
    const int64_t previous = JsonField::wholeOr(level->second, "lastID", 0);
    // A level already won stays open by its own entry, even if the level before it is not listed.
    if (*bioID != kFirstLevel && !listHas(record, "bio", previous) && !listHas(record, "bio", *bioID))
        return Reply::error("dungeon_level_locked");
    if (listHas(record, "tdbio", *bioID)) return Reply::error("dungeon_fought_today");
    auto vip = _vip.find(JsonField::wholeOr(JsonField::find(state, "vipDB"), "vipLevel", 0));
    const int64_t allowance = vip == _vip.end() ? 0 : JsonField::wholeOr(vip->second, "biographyMapFreeCount", 0);
    // Only wins are added to `tdbio`, so a lost fight uses up no attempt. With an allowance of 2
    // and two entries the next fight is refused; a vip level without a row allows none.
    if (static_cast<int64_t>(record["tdbio"].size()) >= allowance) return Reply::error("dungeon_no_attempt");
    const int64_t cost = JsonField::wholeOr(level->second, "hpExpend", 0);
    if (JsonField::wholeOr(role, "hp", 0) < cost) return Reply::error("dungeon_hp_short");
    Json data = {{"battleResult", won(p) ? 1 : 0}, {"bioID", *bioID}, {"gold", 0}, {"exp", 0},
                 {"hpExpend", 0},                  {"dropData", Json::array()}};
    if (won(p)) {
        // The stamina check above guarantees that the role can pay this.
        RoleLedger::spendFromRole(state, "hp", cost);
        data["hpExpend"] = cost;
        record["tdbio"].push_back(*bioID);
        // `bio` takes a level once, which is what limits the diamonds to the first win.
        if (!listHas(record, "bio", *bioID)) {
            record["bio"].push_back(*bioID);
            if (const int64_t diamond = JsonField::wholeOr(level->second, "firstRewardDiamond", 0); diamond > 0) {
                RoleLedger::addToRole(state, "diamond", diamond);
                data["diamond"] = diamond;
            }
        }
    }
    // Copied after the spending and paying, so the client gets the new balances.
    data["roleDB"] = roleOf(state);
    return Reply::success(data);
}

Reply DungeonAnswers::epicChallenge(Json& state, const Json& params) const {
    const Json& p = ActParams::of(params);
    const auto epicID = JsonField::wholeAt(p, "epicID");
    auto epic = epicID ? _epics.find(*epicID) : _epics.end();
    if (epic == _epics.end() || !checked(p)) return Reply::error("common_game_praram");
    Json& record = extraRecord(state, "bioDB", {"bio", "tdbio", "epic", "box"});
    if (listHas(record, "epic", *epicID)) return Reply::error("dungeon_epic_passed");
    // The condition is a biography level, looked up in `bio`, not an earlier epic.
    if (!listHas(record, "bio", JsonField::wholeOr(epic->second, "lastDataID", 0)))
        return Reply::error("dungeon_epic_locked");
    Json drops = Json::array();
    if (won(p)) {
        record["epic"].push_back(*epicID);
        drops = dropsOf(epic->second, "circleRewardShowIcon", "circleRewardShowCount");
        RoleLedger::creditDrops(state, drops);
    }
    return Reply::success(Json{{"battleResult", won(p) ? 1 : 0}, {"epicID", *epicID}, {"dropData", drops}});
}

// `mapID` names a difficulty, whose `groupId` leads to the daily map with the weekdays and the
// stamina cost. An empty result also proves that both rows exist.
std::string DungeonAnswers::dailyRefusal(Json& state, int64_t mapID, int64_t now) const {
    auto level = _dailyLevels.find(mapID);
    if (level == _dailyLevels.end()) return "common_game_praram";
    const int64_t group = JsonField::wholeOr(level->second, "groupId", 0);
    auto map = _dailyMaps.find(group);
    if (map == _dailyMaps.end()) return "common_game_praram";
    Json& record = extraRecord(state, "dailyCopyDB", {"dc_record"});
    // The clock only fills in an absent weekday; with `dc_time` 3 stored, the maps listing 3 are
    // open whatever `now` says.
    if (!JsonField::wholeAt(record, "dc_time")) record["dc_time"] = weekdayOf(now);
    const int64_t today = JsonField::wholeAt(record, "dc_time").value_or(0);
    if (!listHas(map->second, "weekday", today)) return "daily_copy_closed";
    if (listHas(record, "dc_record", group)) return "daily_copy_passed";
    Json& role = roleOf(state);
    if (JsonField::wholeOr(role, "level", 0) < JsonField::wholeOr(level->second, "needLevel", 0))
        return "daily_copy_level";
    if (JsonField::wholeOr(role, "hp", 0) < JsonField::wholeOr(map->second, "hpExpend", 0)) return "dungeon_hp_short";
    return {};
}

Reply DungeonAnswers::dailyCopyBegin(Json& state, const Json& params, int64_t now) const {
    const auto mapID = JsonField::wholeAt(ActParams::of(params), "mapID");
    if (!mapID) return Reply::error("common_game_praram");
    if (std::string refusal = dailyRefusal(state, *mapID, now); !refusal.empty()) return Reply::error(refusal);
    return Reply::success(Json::object());
}

Reply DungeonAnswers::dailyCopyChallenge(Json& state, const Json& params, int64_t now) const {
    const Json& p = ActParams::of(params);
    const auto mapID = JsonField::wholeAt(p, "mapID");
    if (!mapID || !checked(p)) return Reply::error("common_game_praram");
    if (std::string refusal = dailyRefusal(state, *mapID, now); !refusal.empty()) return Reply::error(refusal);
    // `at` cannot throw here or for the map below, since `dailyRefusal` found both rows.
    const Json& level = _dailyLevels.at(*mapID);
    const int64_t group = JsonField::wholeOr(level, "groupId", 0);
    Json& record = extraRecord(state, "dailyCopyDB", {"dc_record"});
    Json data = {{"battleResult", won(p) ? 1 : 0}, {"hpExpend", 0}, {"dropData", Json::array()}};
    if (won(p)) {
        const int64_t cost = JsonField::wholeOr(_dailyMaps.at(group), "hpExpend", 0);
        RoleLedger::spendFromRole(state, "hp", cost);
        // The map is recorded, not the difficulty, so one win closes all its difficulties.
        record["dc_record"].push_back(group);
        Json drops = dropsOf(level, "rewardId", "rewardCount");
        RoleLedger::creditDrops(state, drops);
        data["hpExpend"] = cost;
        data["dropData"] = drops;
    }
    data["mapDB"] = record;
    data["roleDB"] = roleOf(state);
    return Reply::success(data);
}

namespace {

// Constructing this object registers the module; the acts enter the table when the lambda is run.
const ActModules::Module registered("DungeonAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<DungeonAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
