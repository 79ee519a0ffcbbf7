/*
 * Hands out one-time rewards for map and dungeon progress and keeps the marks that stop a second
 * taking. The constructor loads the configured rows by id, and registerActs binds the requests to
 * this object. A reward request must name a configured row or a listed pet, show enough stored
 * progress and carry no earlier mark; only then is the mark written and RoleLedger::creditDrops
 * called. Progress and marks both live in the role's stored extras, which the helpers create when
 * missing. randDropReward and queryBioData credit nothing.
 */
#include "devserver/LevelBoxAnswers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/DrawGenerator.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

constexpr const char* kExtras = "roleInfoEx";
constexpr size_t kBoxFlag = 4;  // the barrier array's box flag

// Only the value 2 selects the elite tables and record; a missing or any other `mapType` means the
// campaign and is not refused.
bool isElite(const Json& p) { return JsonField::wholeOr(p, "mapType", 1) == 2; }

// The stored record (made empty when missing) and a read-only view of it.
Json& recordOf(Json& state, bool elite) {
    // Indexing a null value creates the key, so even a request refused later can leave an empty
    // record behind. A stored value of another type is replaced by an empty object. The result
    // refers into `state`, so writes through it are stored.
    if (!state[kExtras].is_object()) state[kExtras] = Json::object();
    Json& record = state[kExtras][elite ? "eliteMapDB" : "mapDB"];
    if (!record.is_object()) record = Json::object();
    return record;
}

// Looks a barrier up under its id as decimal text and creates nothing. Null covers a missing map,
// a missing entry and an entry that is not an array, so callers need a single test.
const Json* barrierEntry(const Json& record, int64_t barrierID) {
    const Json* map = JsonField::find(record, "map");
    const Json* entry = map ? JsonField::find(*map, std::to_string(barrierID).c_str()) : nullptr;
    return entry && entry->is_array() ? entry : nullptr;
}

// The first element of a barrier's array is its star count. Null, an empty array and an unreadable
// element all give 0, which the callers treat as not beaten.
int64_t starOf(const Json* entry) {
    return entry && !entry->empty() ? JsonField::whole((*entry)[0]).value_or(0) : 0;
}

// An element that is not a whole number is compared as -1, so it cannot match a positive id. A
// missing list contains nothing.
bool listHas(const Json& record, const char* list, int64_t value) {
    const Json* values = JsonField::find(record, list);
    if (!values || !values->is_array()) return false;
    return std::any_of(values->begin(), values->end(),
                       [&](const Json& v) { return JsonField::whole(v).value_or(-1) == value; });
}

// Does not look for duplicates; callers ask listHas first.
void pushTo(Json& record, const char* list, int64_t value) {
    Json& values = record[list];
    if (!values.is_array()) values = Json::array();
    values.push_back(value);
}

// The drops a row's icon and count lists name, as drop records.
Json dropsOf(const Json& row, const std::string& icons, const std::string& counts) {
    // The two lists are paired by position, and a pair without a positive id and count is left
    // out. Icons [11, 12] with counts [5] give one drop, 5 of 11, because the second count is
    // missing and reads as 0.
    Json drops = Json::array();
    const Json* ids = JsonField::find(row, icons.c_str());
    const Json* nums = JsonField::find(row, counts.c_str());
    if (!ids || !ids->is_array()) return drops;
    for (size_t i = 0; i < ids->size(); ++i) {
        const int64_t id = JsonField::whole((*ids)[i]).value_or(0);
        const int64_t count = nums && nums->is_array() && i < nums->size() ? JsonField::whole((*nums)[i]).value_or(0) : 0;
        if (id > 0 && count > 0) drops.push_back({{"objectID", id}, {"objectCount", count}, {"dropType", 0}});
    }
    return drops;
}

// Returns a copy, so a reply built from it holds the role as it was at the time of the call.
Json roleOf(const Json& state) {
    const Json* role = JsonField::find(state, "roleDB");
    return role && role->is_object() ? *role : Json::object();
}

// Of two rows with the same id the later one wins, and a row without a readable id lands under 0.
void readRows(const std::string& path, std::map<int64_t, Json>& rows) {
    for (const Json& row : WorldFolder::readTable(path)) rows[JsonField::wholeOr(row, "id", 0)] = row;
}

}  // namespace

LevelBoxAnswers::LevelBoxAnswers(const std::string& configFolder) {
    readRows(configFolder + "map.json", _campaign.chapters);
    readRows(configFolder + "mapData.json", _campaign.barriers);
    readRows(configFolder + "mapElite.json", _elite.chapters);
    readRows(configFolder + "mapEliteData.json", _elite.barriers);
    readRows(configFolder + "biographyData.json", _bioLevels);
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json")) {
        const std::string name = JsonField::textOr(row, "name", "");
        const std::string value = JsonField::textOr(row, "value", "");
        if (name == "biography_level") {
            _bioLevel = JsonField::wholeFromText(value).value_or(0);
        } else if (name == "newbie_map_pet_reward_map") {
            _awardChapters = JsonField::wholeFromText(value).value_or(0);
        } else if (name == "newbie_map_pet_reward_content") {
            // Splits the value at semicolons and skips empty parts. For "5;;7" the parts end at 1,
            // 2 and 4, giving "5" and "7"; with no further semicolon `end` is clamped to the size,
            // so `from` passes it and the loop stops.
            size_t from = 0;
            while (from <= value.size()) {
                const size_t end = std::min(value.find(';', from), value.size());
                if (end > from) _awardPets.push_back(value.substr(from, end - from));
                from = end + 1;
            }
        }
    }
}

// The handlers keep `this`, so the object must live as long as the table may call them.
void LevelBoxAnswers::registerActs(ActTable& table) const {
    table.add("Level.takeSceneBox", [this](ActCall& call) { return takeSceneBox(call.state, call.params); });
    table.add("Level.takeMapBox", [this](ActCall& call) { return takeMapBox(call.state, call.params); });
    table.add("Level.takeStarBox", [this](ActCall& call) { return takeStarBox(call.state, call.params); });
    table.add("Level.takeMapReward", [this](ActCall& call) { return takeMapReward(call.state, call.params); });
    table.add("Item.randDropReward", [this](ActCall& call) { return randDropReward(call.state, call.params); });
    table.add("Bio.queryBioData", [this](ActCall& call) { return queryBioData(call.state, call.params); });
    table.add("Bio.bioGetReward", [this](ActCall& call) { return bioGetReward(call.state, call.params); });
}

Reply LevelBoxAnswers::takeSceneBox(Json& state, const Json& params) const {
    const Json& p = ActParams::of(params);
    const auto mapID = JsonField::wholeAt(p, "mapID");
    const auto sceneID = JsonField::wholeAt(p, "sceneID");
    // The limit of 99 keeps barrier ids unambiguous, since they are chapter x 100 + scene: chapter
    // 3, scene 7 is 307, while a scene of 107 would run into chapter 4.
    if (!mapID || !sceneID || *sceneID <= 0 || *sceneID > 99) return Reply::error("common_game_praram");
    const bool elite = isElite(p);
    const int64_t barrierID = *mapID * 100 + *sceneID;
    const auto& rows = tablesOf(elite).barriers;
    auto row = rows.find(barrierID);
    if (row == rows.end()) return Reply::error("common_game_praram");
    Json drops = dropsOf(row->second, "boxRewardShowIcon", "boxRewardShowCount");
    // A barrier without a box is refused before the stored record is touched.
    if (drops.empty()) return Reply::error("level_box_none");
    Json& record = recordOf(state, elite);
    const Json* entry = barrierEntry(record, barrierID);
    // A null entry has 0 stars and leaves here, which is what allows the dereference of `entry`
    // below.
    if (starOf(entry) <= 0) return Reply::error("level_box_not_reached");
    if (entry->size() > kBoxFlag && JsonField::whole((*entry)[kBoxFlag]).value_or(0) == 1)
        return Reply::error("level_box_taken");
    // The star check has proved that this array exists, so the indexing creates nothing. Short
    // arrays are padded with zeros up to the flag: [3] becomes [3, 0, 0, 0, 1].
    Json& stored = record["map"][std::to_string(barrierID)];
    while (stored.size() <= kBoxFlag) stored.push_back(0);
    stored[kBoxFlag] = 1;
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"mapID", *mapID}, {"sceneID", *sceneID}, {"dropData", drops}});
}

Reply LevelBoxAnswers::takeMapBox(Json& state, const Json& params) const {
    const Json& p = ActParams::of(params);
    const auto mapID = JsonField::wholeAt(p, "mapID");
    const auto quality = JsonField::wholeAt(p, "quality");
    if (!mapID || !quality || *quality < 1 || *quality > 3) return Reply::error("common_game_praram");
    const bool elite = isElite(p);
    const Tables& tables = tablesOf(elite);
    auto chapter = tables.chapters.find(*mapID);
    if (chapter == tables.chapters.end()) return Reply::error("common_game_praram");
    const std::string box = std::to_string(*quality);
    Json& record = recordOf(state, elite);
    // One list holds the boxes of all chapters, so the mark joins chapter and quality: chapter 12,
    // quality 3 is 123. The range of 1 to 3 checked above keeps these marks distinct.
    const int64_t boxID = *mapID * 10 + *quality;
    if (listHas(record, "box", boxID)) return Reply::error("level_box_taken");
    // Adds up the stars of the chapter's configured barriers, not of the stored entries, so a
    // barrier never fought adds 0. Barriers with 3 stars, 2 stars and no entry give 5.
    int64_t stars = 0;
    for (const auto& [id, row] : tables.barriers)
        if (JsonField::wholeOr(row, "mapNum", 0) == *mapID) stars += starOf(barrierEntry(record, id));
    // The quality is part of the column name: quality 2 reads `startReward2Need`. A row without
    // that column needs 0 stars.
    if (stars < JsonField::wholeOr(chapter->second, ("startReward" + box + "Need").c_str(), 0))
        return Reply::error("level_box_not_reached");
    // Empty drops are no refusal here, unlike in takeSceneBox: the box is marked and the answer
    // carries an empty list.
    Json drops = dropsOf(chapter->second, "startReward" + box + "ShowIcon", "startReward" + box + "ShowCount");
    pushTo(record, "box", boxID);
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"mapID", *mapID}, {"quality", *quality}, {"dropData", drops}});
}

// Counts the campaign chapters in which each configured barrier has at least one star. It only
// reads, so a role without a record simply has 0.
int64_t LevelBoxAnswers::completedChapters(const Json& state) const {
    const Json* extras = JsonField::find(state, kExtras);
    const Json* record = extras ? JsonField::find(*extras, "mapDB") : nullptr;
    if (!record) return 0;
    int64_t completed = 0;
    for (const auto& [chapter, row] : _campaign.chapters) {
        bool any = false, all = true;
        for (const auto& [id, barrier] : _campaign.barriers)
            if (JsonField::wholeOr(barrier, "mapNum", 0) == chapter) {
                any = true;
                all = all && starOf(barrierEntry(*record, id)) > 0;
            }
        // `all` starts out true, so without `any` a chapter that has no barriers would count as
        // completed.
        if (any && all) ++completed;
    }
    return completed;
}

Reply LevelBoxAnswers::takeStarBox(Json& state, const Json& params) const {
    const Json& p = ActParams::of(params);
    const Json* pet = JsonField::find(p, "petID");
    // The pet may come as text or as a whole number; both become text because the configured list
    // is kept as text. The match is exact, so "07" does not find "7".
    std::string chosen;
    if (pet && pet->is_string()) chosen = pet->get<std::string>();
    else if (auto whole = pet ? JsonField::whole(*pet) : std::nullopt) chosen = std::to_string(*whole);
    if (chosen.empty() || std::find(_awardPets.begin(), _awardPets.end(), chosen) == _awardPets.end())
        return Reply::error("common_game_praram");
    Json& extras = state[kExtras];
    if (!extras.is_object()) extras = Json::object();
    // `starAward` is both the mark and the choice: 0 or missing means not taken, otherwise it
    // holds the id of the chosen pet. One choice therefore closes the reward for all listed pets.
    if (JsonField::wholeOr(extras, "starAward", 0) != 0) return Reply::error("level_box_taken");
    if (completedChapters(state) < _awardChapters) return Reply::error("level_box_not_reached");
    const int64_t kind = JsonField::wholeFromText(chosen).value_or(0);
    extras["starAward"] = kind;
    Json drops = Json::array({{{"objectID", kind}, {"objectCount", 1}, {"dropType", DrawGenerator::PET_DROP_TYPE}}});
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"starAward", kind}, {"dropDataArr", drops}});
}

Reply LevelBoxAnswers::takeMapReward(Json& state, const Json& params) const {
    const Json& p = ActParams::of(params);
    const auto mapID = JsonField::wholeAt(p, "mapID");
    if (!mapID) return Reply::error("common_game_praram");
    auto chapter = _campaign.chapters.find(*mapID);
    if (chapter == _campaign.chapters.end()) return Reply::error("common_game_praram");
    // This reward exists for the campaign alone, so `mapType` is not read.
    Json& record = recordOf(state, false);
    bool any = false;
    for (const auto& [id, barrier] : _campaign.barriers)
        if (JsonField::wholeOr(barrier, "mapNum", 0) == *mapID) {
            any = true;
            // One barrier without a star is enough to refuse, whatever the star total of the
            // others.
            if (starOf(barrierEntry(record, id)) <= 0) return Reply::error("level_box_not_reached");
        }
    // A chapter without barriers would otherwise pass the loop unchallenged and pay out.
    if (!any) return Reply::error("common_game_praram");
    if (listHas(record, "reward", *mapID)) return Reply::error("level_box_taken");
    Json drops = dropsOf(chapter->second, "objID1", "objNum1");
    pushTo(record, "reward", *mapID);
    RoleLedger::creditDrops(state, drops);
    // The role is read after the credit, so the reply shows it as the credit left it.
    return Reply::success(Json{{"mapID", *mapID}, {"roleDB", roleOf(state)}, {"dropData", drops}});
}

// Depends on the configured row alone: the role's state is ignored, so asking again gives the same
// answer and marks nothing.
Reply LevelBoxAnswers::randDropReward(const Json&, const Json& params) const {
    const Json& p = ActParams::of(params);
    const auto mapID = JsonField::wholeAt(p, "mapID");
    const auto sceneID = JsonField::wholeAt(p, "sceneID");
    if (!mapID || !sceneID || *sceneID <= 0 || *sceneID > 99) return Reply::error("common_game_praram");
    auto row = _campaign.barriers.find(*mapID * 100 + *sceneID);
    if (row == _campaign.barriers.end()) return Reply::error("common_game_praram");
    // The world drops one box from a barrier whose row names a box reward, none otherwise.
    return Reply::success(Json{{"boxNum", dropsOf(row->second, "boxRewardShowIcon", "boxRewardShowCount").empty() ? 0 : 1}});
}

}  // namespace devserver

namespace devserver {

namespace {

// The stored dungeon record, its four lists made when missing.
Json& bioRecordOf(Json& state) {
    // A list stored with another type is replaced by an empty array, so the callers and the reply
    // can rely on all four being arrays.
    if (!state[kExtras].is_object()) state[kExtras] = Json::object();
    Json& record = state[kExtras]["bioDB"];
    if (!record.is_object()) record = Json::object();
    for (const char* list : {"bio", "tdbio", "epic", "box"})
        if (!record[list].is_array()) record[list] = Json::array();
    return record;
}

}  // namespace

Reply LevelBoxAnswers::queryBioData(Json& state, const Json&) const {
    // A role without a stored level counts as level 0. The check comes before bioRecordOf, so a
    // refused role gets no record created.
    if (JsonField::wholeOr(roleOf(state), "level", 0) < _bioLevel) return Reply::error("level_dungeon_locked");
    return Reply::success(Json{{"bioDB", bioRecordOf(state)}});
}

Reply LevelBoxAnswers::bioGetReward(Json& state, const Json& params) const {
    const auto bioID = JsonField::wholeAt(ActParams::of(params), "bioID");
    if (!bioID) return Reply::error("common_game_praram");
    auto row = _bioLevels.find(*bioID);
    if (row == _bioLevels.end()) return Reply::error("common_game_praram");
    Json drops = dropsOf(row->second, "boxRewardShowIcon", "boxRewardShowCount");
    if (drops.empty()) return Reply::error("level_box_none");
    Json& record = bioRecordOf(state);
    // The `bio` list is the proof of progress and the `box` list the mark of taking; both hold
    // plain dungeon ids, so an id must be in the first and not yet in the second.
    if (!listHas(record, "bio", *bioID)) return Reply::error("level_box_not_reached");
    if (listHas(record, "box", *bioID)) return Reply::error("level_box_taken");
    pushTo(record, "box", *bioID);
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"bioID", *bioID}, {"dropData", drops}});
}

namespace {

// The handlers bind to the instance that `modules` hands out, not to a temporary, because they go
// on using it after this function returns.
const ActModules::Module registered("LevelBoxAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<LevelBoxAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
