/*
 * Plays a run of barriers, three scenes to a group, and keeps its progress in the role's stored
 * block; the config tables are read in the constructor. Registered handlers and direct calls meet
 * in `answerWith`, which checks the team level and completes the block before an act's method
 * reads it. A challenge or a sweep moves the run forward through `pass`, which books stars and
 * pays gold and titan. A lost challenge or the last group's third scene ends the run by setting
 * `completed`; after that the treasure can be bought and a reset starts the next run.
 */
#include "devserver/ExpeditionAnswers.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

int64_t number(const Json& object, const char* name) { return JsonField::wholeOr(object, name, 0); }

// Gives 0 when the role has no `roleDB`, so such a role counts as level 0 at the level checks.
int64_t roleNumber(const Json& state, const char* name) {
    const Json* role = JsonField::find(state, "roleDB");
    return role ? number(*role, name) : 0;
}

// The role's run, started empty when it has none yet.
Json& recordOf(Json& state) {
    // Fills in only what is absent or of the wrong kind, so stored progress survives and a
    // hand-edited block becomes usable. The act methods index these fields without checking them
    // and rely on this having run first.
    Json& db = state[ExpeditionAnswers::BLOCK];
    if (!db.is_object()) db = Json::object();
    for (const char* map : {"barrier", "starFull"})
        if (!db[map].is_object()) db[map] = Json::object();
    for (const char* list : {"buff", "choose"})
        if (!db[list].is_array()) db[list] = Json::array();
    for (const char* count :
         {"completed", "starCurr", "starUse", "starMax", "freeResetNum", "payResetNum", "treasureID", "treasureTake"})
        if (!db[count].is_number_integer()) db[count] = 0;
    return db;
}

// The position in the run is the number of passed barriers, not a stored cursor. It holds because
// barriers are passed strictly in order and each is entered once under its own id; an extra key in
// `barrier` would shift the next expected scene.
int64_t passedCount(const Json& db) { return int64_t(db["barrier"].size()); }

// The list's entry for a difficulty of 1 to 3; 0 without one.
int64_t byStar(const Json& row, const char* field, int64_t star) {
    const Json* list = JsonField::find(row, field);
    // The size check comes before the index: star 2 of [100, 200, 300] reads index 1 and gives
    // 200, while star 3 of a two-entry list gives 0.
    if (!list || !list->is_array() || star < 1 || size_t(star) > list->size()) return 0;
    return JsonField::whole((*list)[size_t(star - 1)]).value_or(0);
}
}  // namespace

ExpeditionAnswers::ExpeditionAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "expeditionData.json"))
        if (auto id = JsonField::wholeAt(row, "id")) _barriers[*id] = row;
    // The row count serves as the number of the last group, so the table needs one row per group,
    // numbered from 1 without gaps.
    _groups = int64_t(WorldFolder::readTable(configFolder + "expeditionGroup.json").size());
    // Table order is kept, since the offers in `pass` rotate through this list by position.
    for (const Json& row : WorldFolder::readTable(configFolder + "expeditionBuff.json"))
        if (auto id = JsonField::wholeAt(row, "id")) _buffs.push_back(*id);
    for (const Json& row : WorldFolder::readTable(configFolder + "expeditionTreasure.json"))
        if (auto id = JsonField::wholeAt(row, "ID")) _treasures[*id] = row;
    // Keyed by which paid reset it is: the row with count 1 prices the first one.
    for (const Json& row : WorldFolder::readTable(configFolder + "costCount.json"))
        if (number(row, "costType") == 106) _resetCosts[number(row, "count")] = number(row, "cost");
    for (const Json& row : WorldFolder::readTable(configFolder + "Vip.json"))
        _vipResets[number(row, "id")] = number(row, "expeditionResetCountLimit");
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json")) {
        const std::string name = row.value("name", std::string());
        const int64_t value = JsonField::whole(row.value("value", Json())).value_or(0);
        if (name == "expedition_level_enable") _openLevel = value;
        if (name == "expedition_free_reset_num") _freeResets = value;
    }
}

const std::map<std::string, ExpeditionAnswers::Act>& ExpeditionAnswers::acts() {
    static const std::map<std::string, Act> acts = {{"expeditionGetData", &ExpeditionAnswers::getData},
                                                    {"expeditionChallenge", &ExpeditionAnswers::challenge},
                                                    {"expeditionChooseBuff", &ExpeditionAnswers::chooseBuff},
                                                    {"expeditionReset", &ExpeditionAnswers::reset},
                                                    {"expeditionMopup", &ExpeditionAnswers::mopup},
                                                    {"expeditionBuyTreasure", &ExpeditionAnswers::buyTreasure},
                                                    {"expeditionGetRank", &ExpeditionAnswers::getRank}};
    return acts;
}

void ExpeditionAnswers::registerActs(ActTable& table) const {
    // `act = act` makes a copy because a structured binding cannot be captured by name in C++17.
    // The handler also holds `this`, so this object has to outlive the table's use of it.
    for (const auto& [name, act] : acts())
        table.add("Expedition." + name, [this, act = act](ActCall& call) {
            return answerWith(act, call.params, call.state);
        });
}

Reply ExpeditionAnswers::answer(const std::string& act, const Json& params, Json& state) const {
    auto found = acts().find(act);
    return answerWith(found == acts().end() ? nullptr : found->second, params, state);
}

Reply ExpeditionAnswers::answerWith(Act act, const Json& params, Json& state) const {
    // The level is checked before the block is touched, so a role refused here gets no run stored.
    // An unknown act is refused only after that, with the block already completed.
    if (roleNumber(state, "level") < _openLevel) return Reply::error("common_system_not_open");
    recordOf(state);
    return act ? (this->*act)(params, state) : Reply::error("common_game_praram");
}

Reply ExpeditionAnswers::getData(const Json&, Json& state) const { return Reply::success({{BLOCK, recordOf(state)}}); }

// The ranking holds at most the role itself, by its best star total, and is empty until a first
// barrier has been passed.
Reply ExpeditionAnswers::getRank(const Json&, Json& state) const {
    Json& db = recordOf(state);
    const Json* role = JsonField::find(state, "roleDB");
    Json rank = Json::array();
    if (number(db, "starMax") > 0 && role)
        rank.push_back({{"memberID", number(*role, "roleID")},
                        {"name", role->value("name", std::string())},
                        {"star", number(db, "starMax")}});
    return Reply::success({{"rank", rank}});
}

// Books one passed barrier and returns the gold and titan paid. Callers first make sure that the
// run is not over and that the scene is the next one. Group 2, scene 3 is stored under id 203.
std::pair<int64_t, int64_t> ExpeditionAnswers::pass(Json& state, int64_t group, int64_t scene, int64_t star) const {
    Json& db = state[BLOCK];
    const int64_t id = group * 100 + scene;
    const std::string key = std::to_string(id);
    db["barrier"][key] = star;
    // `starFull` keeps the best stars per barrier across resets, which is what the sweep checks;
    // `barrier` holds only the current run.
    db["starFull"][key] = std::max(star, JsonField::wholeOr(db["starFull"], key, 0));
    db["starCurr"] = number(db, "starCurr") + star;
    // Has to follow the line above: `starMax` is the highest total earned in a single run, and
    // spending stars does not lower it because `starUse` is counted apart.
    db["starMax"] = std::max(number(db, "starMax"), number(db, "starCurr"));
    if (scene == 3) {
        // Three buffs, rotating through the table with the group; the i-th costs 3 x i stars.
        Json offer = Json::array();
        // With seven buffs, group 1 offers positions 0, 1, 2 and group 3 offers 6, 0, 1. A table
        // of fewer than three gives a shorter offer, and an empty one gives none. An offer not yet
        // chosen from is replaced.
        for (size_t i = 0; i < 3 && i < _buffs.size(); ++i) offer.push_back(_buffs[(size_t(group - 1) * 3 + i) % _buffs.size()]);
        db["choose"] = offer;
        if (group >= _groups) {
            // `completed` is 0 while the run goes on, 1 after a loss and 2 once the last group is
            // passed. The full clear earns the treasure with the highest id.
            db["completed"] = 2;
            if (!_treasures.empty()) db["treasureID"] = _treasures.rbegin()->first;
            db["treasureTake"] = 0;
        }
    }
    auto row = _barriers.find(id);
    if (row == _barriers.end()) return {0, 0};
    const int64_t gold = byStar(row->second, "rewardBaseGold", star);
    const int64_t titan = byStar(row->second, "rewardBaseTitan", star);
    RoleLedger::addToRole(state, "gold", gold);
    RoleLedger::addToRole(state, "titan", titan);
    return {gold, titan};
}

Reply ExpeditionAnswers::challenge(const Json& params, Json& state) const {
    Json& db = state[BLOCK];
    const auto win = JsonField::whole(params.value("win", Json()));
    const auto barrierID = JsonField::whole(params.value("barrierID", Json()));
    const auto star = JsonField::whole(params.value("star", Json()));
    // The star count is required on a loss too, although only a win uses it.
    if (!win || !barrierID || !star || *star < 1 || *star > 3) return Reply::error("common_game_praram");
    if (number(db, "completed") != 0) return Reply::error("expedition_run_over");
    const int64_t n = passedCount(db);
    // After four passed barriers n is 4, so group 2, scene 2 is next and only barrier 202 is
    // accepted.
    const int64_t group = n / 3 + 1, scene = n % 3 + 1;
    if (*barrierID != group * 100 + scene || !_barriers.count(*barrierID)) return Reply::error("expedition_wrong_barrier");
    Json data{{"gold", 0}, {"goldCrit", 0}, {"titan", 0}, {"titanCrit", 0}, {"dropData", Json::array()}};
    if (*win == 1) {
        auto [gold, titan] = pass(state, group, scene, *star);
        data["gold"] = gold;
        data["titan"] = titan;
    } else {
        db["completed"] = 1;
        if (!_treasures.empty()) {
            // Picks the first treasure whose id is at least the group the run ended in, or the
            // last one when there is none. With ids 3, 6 and 9, a loss in group 4 gives 6 and one
            // in group 10 gives 9.
            auto it = _treasures.upper_bound(group - 1);
            db["treasureID"] = (it == _treasures.end() ? _treasures.rbegin()->first : it->first);
        }
        db["treasureTake"] = 0;
    }
    // Tells whether a buff offer is waiting. It can be 1 after a loss as well, when an earlier
    // offer was left open.
    data["expeditionReward"] = db["choose"].empty() ? 0 : 1;
    // The block is copied into the reply, so this has to come after all changes to it.
    data[BLOCK] = db;
    return Reply::success(data);
}

Reply ExpeditionAnswers::chooseBuff(const Json& params, Json& state) const {
    Json& db = state[BLOCK];
    const auto buffID = JsonField::whole(params.value("buffID", Json()));
    if (!buffID) return Reply::error("common_game_praram");
    const Json& offer = db["choose"];
    // An offered entry that is not a whole number gives an empty value and so cannot match the
    // requested id.
    auto at = std::find_if(offer.begin(), offer.end(), [&](const Json& v) { return JsonField::whole(v) == buffID; });
    if (at == offer.end()) return Reply::error("expedition_buff_not_offered");
    const int64_t price = 3 * (int64_t(at - offer.begin()) + 1);
    // Stars to spend are those earned in this run less those used. With 10 earned and 3 used, 7
    // remain: enough for the second buff at 6, not for the third at 9.
    if (number(db, "starCurr") - number(db, "starUse") < price) return Reply::error("expedition_star_not_enough");
    db["buff"].push_back(*buffID);
    db["starUse"] = number(db, "starUse") + price;
    // Emptying the offer limits it to one purchase; the next comes with the next group's third
    // scene.
    db["choose"] = Json::array();
    return Reply::success({{BLOCK, db}});
}

int64_t ExpeditionAnswers::resetLimit(const Json& state) const {
    const Json* vip = JsonField::find(state, "vipDB");
    // The table's ids start one above the vip level, so level 0 reads row 1. A level without a row
    // allows no paid resets.
    auto it = _vipResets.find((vip ? number(*vip, "vipLevel") : 0) + 1);
    return it == _vipResets.end() ? 0 : it->second;
}

Reply ExpeditionAnswers::reset(const Json&, Json& state) const {
    Json& db = state[BLOCK];
    if (number(db, "completed") == 0) return Reply::error("expedition_run_not_over");
    int64_t cost = 0;
    // The free reset is used first, whatever the paid limit is.
    if (number(db, "freeResetNum") < _freeResets) {
        db["freeResetNum"] = number(db, "freeResetNum") + 1;
    } else {
        const int64_t paid = number(db, "payResetNum");
        if (paid >= resetLimit(state)) return Reply::error("expedition_reset_limit");
        // The next purchase sets the price: with two paid resets behind the role, the row for
        // count 3 applies. The count goes up only once the diamonds are spent.
        auto price = _resetCosts.find(paid + 1);
        cost = price == _resetCosts.end() ? 0 : price->second;
        if (cost > 0 && !RoleLedger::spendFromRole(state, "diamond", cost)) return Reply::error("role_diamond_not_enough");
        db["payResetNum"] = paid + 1;
    }
    db["barrier"] = Json::object();
    db["buff"] = Json::array();
    db["choose"] = Json::array();
    // `starFull`, `starMax` and both reset counts are left out on purpose of keeping: they outlast
    // the run, and the limits above depend on the counts.
    for (const char* count : {"completed", "starCurr", "starUse", "treasureID", "treasureTake"}) db[count] = 0;
    return Reply::success({{"diamondExpend", cost}, {BLOCK, db}});
}

// Passes the remaining scenes of the current group at three stars without a fight. With four
// barriers passed, `mapNum` must be 2 and scenes 2 and 3 are swept.
Reply ExpeditionAnswers::mopup(const Json& params, Json& state) const {
    Json& db = state[BLOCK];
    const auto mapNum = JsonField::whole(params.value("mapNum", Json()));
    if (!mapNum) return Reply::error("common_game_praram");
    if (roleNumber(state, "level") < kSweepLevel) return Reply::error("expedition_mopup_level");
    const int64_t n = passedCount(db);
    if (number(db, "completed") != 0 || *mapNum != n / 3 + 1) return Reply::error("expedition_mopup_group");
    // All remaining scenes are checked before the first is passed, so a refusal leaves no group
    // half swept and pays nothing.
    for (int64_t scene = n % 3 + 1; scene <= 3; ++scene)
        if (JsonField::wholeOr(db["starFull"], std::to_string(*mapNum * 100 + scene), 0) < 3 ||
            !_barriers.count(*mapNum * 100 + scene))
            return Reply::error("expedition_mopup_not_perfect");
    Json currencies = Json::array();
    // Starts from the `n` taken before the sweep, as each `pass` adds a barrier and changes the
    // count.
    for (int64_t scene = n % 3 + 1; scene <= 3; ++scene) {
        auto [gold, titan] = pass(state, *mapNum, scene, 3);
        currencies.push_back({{"gold", gold}, {"titan", titan}});
    }
    return Reply::success({{"currencyArr", currencies},
                           {"dropData", Json::array()},
                           {"expeditionReward", db["choose"].empty() ? 0 : 1},
                           {BLOCK, db}});
}

Reply ExpeditionAnswers::buyTreasure(const Json& params, Json& state) const {
    Json& db = state[BLOCK];
    const auto treasureID = JsonField::whole(params.value("treasureID", Json()));
    if (!treasureID) return Reply::error("common_game_praram");
    // `treasureID` is set when a run ends and cleared by a reset, so only the treasure of the run
    // just ended can be bought, and only before the next one starts.
    if (number(db, "completed") == 0 || *treasureID != number(db, "treasureID")) return Reply::error("expedition_no_treasure");
    if (number(db, "treasureTake") != 0) return Reply::error("expedition_treasure_taken");
    auto row = _treasures.find(*treasureID);
    if (row == _treasures.end()) return Reply::error("expedition_no_treasure");
    const int64_t price = number(row->second, "itemDiamond");
    // Payment is the last step that can refuse, so the goods are credited and `treasureTake` is
    // set only after it. A price of 0 skips it.
    if (price > 0 && !RoleLedger::spendFromRole(state, "diamond", price)) return Reply::error("role_diamond_not_enough");
    Json drops = Json::array({{{"objectID", number(row->second, "itemId")}, {"objectCount", number(row->second, "itemCount")}}});
    RoleLedger::creditDrops(state, drops);
    db["treasureTake"] = 1;
    return Reply::success({{"diamond", price}, {"dropData", drops}, {BLOCK, db}});
}

namespace {

const ActModules::Module registered("ExpeditionAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<ExpeditionAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
