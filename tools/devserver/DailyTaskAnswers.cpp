/*
 * Pays out daily missions, achievements and score boxes from three config tables that are read
 * once, at construction. A claim finds its config row, checks the progress kept in the role's
 * state, marks the reward as taken there, credits the drops and answers with the updated block.
 * Missions and boxes share the `missionDB` block: a claimed mission adds to its score, and that
 * score opens the boxes. The checks come before the mark and the credit, so a refused claim pays
 * nothing.
 */
#include "devserver/DailyTaskAnswers.h"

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

// Rows are keyed by `ID`, or by `id` when that gives no whole number. A row with neither is
// skipped, and the later of two rows with the same id wins.
void readRows(const std::string& path, std::map<int64_t, Json>& rows) {
    for (const Json& row : WorldFolder::readTable(path)) {
        auto id = JsonField::wholeAt(row, "ID");
        if (!id) id = JsonField::wholeAt(row, "id");
        if (id) rows[*id] = row;
    }
}

// Creates whatever level is missing and replaces one that is not an object, so callers can index
// `data` straight away. The reference points into `state`, so writing through it changes the role.
Json& extraBlock(Json& state, const char* name) {
    if (!state[kExtras].is_object()) state[kExtras] = Json::object();
    Json& block = state[kExtras][name];
    if (!block.is_object()) block = Json::object();
    if (!block["data"].is_object()) block["data"] = Json::object();
    return block;
}

// The drops of a row's rewards: `awardObjID`/`awardObjNum`, or the older `objId`/`objNum`.
Json dropsOf(const Json& row) {
    Json drops = Json::array();
    const bool award = row.contains("awardObjID");
    const Json& ids = row.value(award ? "awardObjID" : "objId", Json::array());
    const Json& counts = row.value(award ? "awardObjNum" : "objNum", Json::array());
    // An id without a matching count gets 0: ids [11, 12] with counts [5] give 5 of 11 and 0 of
    // 12.
    for (size_t i = 0; ids.is_array() && i < ids.size(); ++i)
        drops.push_back({{"dropType", 0},
                         {"objectID", ids[i]},
                         {"objectCount", counts.is_array() && i < counts.size() ? counts[i] : Json(0)}});
    return drops;
}

// Both ends count: band 10 fits a row of 1 to 10. A row without `levelMax` ends at 0, so the
// default band of 1 falls outside it.
bool inBand(const Json& row, const Json& state) {
    const int64_t band = JsonField::wholeOr(JsonField::find(state, "roleDB"), "daily_level", 1);
    return JsonField::wholeOr(row, "levelMin", 0) <= band && band <= JsonField::wholeOr(row, "levelMax", 0);
}

// Null when the parameter is unusable or no row has that id. The pointer leads into the map, which
// is filled in the constructor and not changed by the claims.
const Json* rowOf(const std::map<int64_t, Json>& rows, const Json& params, const char* name) {
    const auto id = ActParams::within(params, name, 1, INT32_MAX);
    const auto found = id ? rows.find(*id) : rows.end();
    return found == rows.end() ? nullptr : &found->second;
}

// Takes the claimable entry `id` of the block's `data`, or names why not.
std::optional<Reply> takeEntry(Json& block, const std::string& id, const char* notDone) {
    Json& entry = block["data"][id];
    // Here 1 means ready to claim and 2 already taken; any other value is refused with the
    // caller's `notDone` code.
    const int64_t s = JsonField::wholeOr(entry, "s", 0);
    if (s == 2) return Reply::error("activity_task_taken");
    if (s != 1) return Reply::error(notDone);
    entry["s"] = 2;
    return std::nullopt;
}

}  // namespace

// The file names are appended as they stand, so `configFolder` has to end with its separator.
DailyTaskAnswers::DailyTaskAnswers(const std::string& configFolder) {
    readRows(configFolder + "activityMission.json", _missions);
    readRows(configFolder + "activityMissionScore.json", _boxes);
    readRows(configFolder + "activityAchieve.json", _achievements);
}

Reply DailyTaskAnswers::takeMission(Json& state, const Json& rawParams) const {
    const Json& params = ActParams::of(rawParams);
    const Json* row = rowOf(_missions, params, "actID");
    if (!row || !inBand(*row, state)) return Reply::error("common_game_praram");
    Json& mission = extraBlock(state, "missionDB");
    const Json id = (*row)["ID"];
    if (auto refusal = takeEntry(mission, std::to_string(JsonField::whole(id).value_or(0)), "activity_mission_not_completed"))
        return *refusal;
    // This adds up over missions: a score of 30 and a mission worth 10 make 40, the total takeBox
    // compares.
    mission["score"] = JsonField::wholeOr(mission, "score", 0) + JsonField::wholeOr(*row, "score", 0);
    Json drops = dropsOf(*row);
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"actID", id}, {"dropData", drops}, {"missionDB", mission}});
}

Reply DailyTaskAnswers::takeAchieve(Json& state, const Json& rawParams) const {
    const Json& params = ActParams::of(rawParams);
    const Json* row = rowOf(_achievements, params, "achieveID");
    if (!row) return Reply::error("common_game_praram");
    Json& achieve = extraBlock(state, "achieveDB");
    // rowOf has already found a row with the same name and bounds, so the value is there to
    // dereference.
    const int64_t id = *ActParams::within(params, "achieveID", 1, INT32_MAX);
    if (auto refusal = takeEntry(achieve, std::to_string(id), "activity_achieve_not_completed")) return *refusal;
    Json drops = dropsOf(*row);
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"achieveID", id}, {"dropData", drops}, {"achieveDB", achieve}});
}

Reply DailyTaskAnswers::takeBox(Json& state, const Json& rawParams) const {
    const Json& params = ActParams::of(rawParams);
    const Json* row = rowOf(_boxes, params, "boxID");
    if (!row) return Reply::error("common_game_praram");
    if (!inBand(*row, state)) return Reply::error("activity_mission_box_level");
    Json& mission = extraBlock(state, "missionDB");
    if (!mission["box"].is_array()) mission["box"] = Json::array();
    const Json id = (*row)["ID"];
    const Json& taken = mission["box"];
    // A box has no progress entry of its own; its id in the `box` list is what marks it as opened.
    if (std::any_of(taken.begin(), taken.end(), [&](const Json& box) { return JsonField::whole(box) == JsonField::whole(id); }))
        return Reply::error("activity_mission_box_dup");
    // Reaching the score exactly is enough, and opening a box does not spend it: at 40, boxes that
    // need 20 and 40 can both be opened.
    if (JsonField::wholeOr(mission, "score", 0) < JsonField::wholeOr(*row, "score", 0))
        return Reply::error("activity_mission_box_score");
    mission["box"].push_back(id);
    Json drops = dropsOf(*row);
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"boxID", id}, {"dropData", drops}, {"missionDB", mission}});
}

// The handlers capture this object, so it must live as long as the table may call them.
void DailyTaskAnswers::registerActs(ActTable& table) const {
    table.add("Daily.dailyTakeMissionAward", [this](ActCall& call) { return takeMission(call.state, call.params); });
    table.add("Daily.dailyTakeAchieveAward", [this](ActCall& call) { return takeAchieve(call.state, call.params); });
    table.add("Daily.dailyTakeBox", [this](ActCall& call) { return takeBox(call.state, call.params); });
}

namespace {

const ActModules::Module registered("DailyTaskAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<DailyTaskAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
