/*
 * Runs a climb through scenes of four floors with three nodes each, kept in the role's stored
 * record. A request first meets the level gate in answerWith, which then starts the record from
 * the world's own when the role has none and calls the handler. Nodes go from 0 (locked) to 1
 * (open) to 2 (beaten); winning a challenge opens neighbouring nodes, and a beaten node on the top
 * floor opens the treasure box. Drawing from the box at least once allows the next scene, and a
 * reset returns to the first. The award centre's reply is also assembled here, with counters from
 * the realm, the guild and the friends added to it.
 */
#include "devserver/MiJingAnswers.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/ArenaAnswers.h"
#include "devserver/AwardAnswers.h"
#include "devserver/FriendAnswers.h"
#include "devserver/GuildAnswers.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "devserver/WorldPlayers.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

// Refers into the reply it is given, or to the static empty object when the reply has no data
// object.
const Json& dataOf(const Json& reply) {
    static const Json none = Json::object();
    const Json* data = JsonField::find(reply, "data");
    return data && data->is_object() ? *data : none;
}

// A node of the record by floor and slot (1-based); null outside the four floors of three.
Json* nodeAt(Json& db, int64_t floor, int64_t slot) {
    if (floor < 1 || floor > 4 || slot < 1 || slot > 3) return nullptr;
    // Tests contains before each operator[], because indexing a missing key would insert it and a
    // mere lookup would change the record.
    Json* data = db.is_object() && db.contains("data") ? &db["data"] : nullptr;
    Json* floors = data && data->is_object() && data->contains("floorData") ? &(*data)["floorData"] : nullptr;
    if (!floors || !floors->is_array() || floors->size() < size_t(floor)) return nullptr;
    Json& row = (*floors)[size_t(floor - 1)];
    if (!row.is_array() || row.size() < size_t(slot) || !row[size_t(slot - 1)].is_object()) return nullptr;
    return &row[size_t(slot - 1)];
}

// A field that is missing reads as 0, which the callers treat as locked, none left or not drawn.
int64_t number(const Json& object, const char* name) { return JsonField::wholeOr(object, name, 0); }

// One beaten node on floor 4 is enough; the other two may still stand. A true result also proves
// that db["data"] is an object, which the callers rely on when they read drawNum.
bool boxOpen(Json& db) {
    for (int64_t slot = 1; slot <= 3; ++slot)
        if (Json* node = nodeAt(db, 4, slot); node && number(*node, "state") == 2) return true;
    return false;
}

// The role's record, started from the world's when it has none yet.
Json& recordOf(Json& state, const Json& start) {
    // The start is copied in, so later changes touch the role's record and not the world's.
    Json& db = state[MiJingAnswers::BLOCK];
    if (!db.is_object()) db = start.is_object() ? start : Json::object();
    return db;
}

// The scene's starting nodes and counts, in place of what the record held.
void restart(Json& db, const Json& start, int64_t scene) {
    // Leaves challenge_num and resetNum alone; a caller that wants them changed does so itself.
    // drawNum is zeroed last so that a count carried in the starting data does not survive.
    db["sceneID"] = scene;
    db["data"] = start.is_object() && start.contains("data") ? start["data"] : Json::object();
    db["data"]["drawNum"] = 0;
}

// One "<pet type>:<life>" entry; nothing for anything else.
std::optional<std::pair<int64_t, int64_t>> lifeEntry(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    // "12:340" gives type 12 and life 340, while "12" has no colon and gives nothing.
    const auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    auto type = JsonField::wholeFromText(text.substr(0, colon));
    auto life = JsonField::wholeFromText(text.substr(colon + 1));
    if (!type || !life) return std::nullopt;
    return std::make_pair(*type, *life);
}
}  // namespace

MiJingAnswers::MiJingAnswers(const std::string& configFolder) {
    // Keeps whole rows, because takeAward picks its columns by draw number at run time.
    for (const Json& row : WorldFolder::readTable(configFolder + "mysteryData.json"))
        if (auto id = JsonField::wholeAt(row, "ID")) _scenes[*id] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json"))
        if (row.value("name", std::string()) == "mystery_level")
            _openLevel = JsonField::whole(row.value("value", Json())).value_or(0);
}

const std::map<std::string, MiJingAnswers::Act>& MiJingAnswers::acts() {
    using M = MiJingAnswers;
    // The third member is the handler used below the opening level. Only the player detail has
    // one, so the other requests are refused until the realm opens.
    static const std::map<std::string, Act> acts = {
        {"queryTheFameInfo", {"TheFame", &M::queryInfo}},
        {"theFameChallenge", {"TheFame", &M::challengeFloor}},
        {"theFameReset", {"TheFame", &M::reset}},
        {"theFameEnterNextScene", {"TheFame", &M::enterNextScene}},
        {"theFameTakeAward", {"TheFame", &M::takeAwardBox}},
        {"theFameRank", {"TheFame", &M::rank}},
        {"queryRoleDetailInfo", {"Player", &M::roleDetail, &M::robotDetail}}};
    return acts;
}

void MiJingAnswers::registerActs(ActTable& table) const {
    // The lambda holds its own copy of the entry, so the address passed to answerWith stays valid
    // for as long as the lambda exists.
    for (const auto& [name, act] : acts())
        table.add(std::string(act.mod) + "." + name, [this, act = act](ActCall& call) {
            // value returns a copy, so start does not depend on the canned reply it was read from.
            const Json start = dataOf(call.cannedOf("TheFame", "queryTheFameInfo")).value(BLOCK, Json::object());
            return answerWith(&act, call.params, call.state, start, call.canned);
        });
    // The award centre's own answer, with the realm's counters beside its awards.
    table.add("AwardCenter.awardCenter", [](ActCall& call) {
        Reply result = *AwardAnswers::answer("awardCenter", call.params, call.state, call.canned);
        if (result.code != "success") return result;
        // Parsing runs with exceptions off: bad text yields a discarded value, which is not an
        // object and is replaced by an empty one on the next line.
        Json data = Json::parse(result.dataText, nullptr, false);
        if (!data.is_object()) data = Json::object();
        const Json realm = counters(call.state);
        // Counters overwrite award fields of the same name, and of the three groups the one merged
        // later wins.
        for (auto it = realm.begin(); it != realm.end(); ++it) data[it.key()] = it.value();
        // The guild's membership and marks ride on the same heartbeat.
        const Json guild = GuildAnswers::counters(call.state);
        for (auto it = guild.begin(); it != guild.end(); ++it) data[it.key()] = it.value();
        // So do the friends' gifts and requests waiting.
        const Json friends = FriendAnswers::counters(call.state, call.context.now);
        for (auto it = friends.begin(); it != friends.end(); ++it) data[it.key()] = it.value();
        return Reply::success(data);
    });
}

Json MiJingAnswers::counters(const Json& state) {
    // Copied because boxOpen takes a mutable record while the state here is const. A role without
    // a record gets an empty object, so no realm counters appear in the reply.
    Json db = state.is_object() && state.contains(BLOCK) ? state[BLOCK] : Json();
    if (!db.is_object()) return Json::object();
    const bool drawLeft = boxOpen(db) && JsonField::wholeOr(JsonField::find(db, "data"), "drawNum", 0) < kDraws;
    // These are flags of 0 or 1, not amounts. With challenge_num 0 and resetNum 2, mijingLeftTime
    // is 0 and mijingReset is 1; with challenges left it is the other way round.
    return {{"mijingLeftTime", number(db, "challenge_num") > 0 ? 1 : 0},
            {"mijingReset", number(db, "resetNum") > 0 && number(db, "challenge_num") <= 0 ? 1 : 0},
            {"mijingBaoZang", drawLeft ? 1 : 0}};
}

Reply MiJingAnswers::answer(const std::string& act, const Json& params, Json& state, const Json& start,
                            const Json& canned) const {
    auto found = acts().find(act);
    // An unknown act goes on as null so that the level gate still speaks first: below the level
    // the answer is "common_system_not_open", above it "common_game_praram".
    return answerWith(found == acts().end() ? nullptr : &found->second, params, state, start, canned);
}

Reply MiJingAnswers::answerWith(const Act* act, const Json& params, Json& state, const Json& start,
                                const Json& canned) const {
    const Json* role = JsonField::find(state, "roleDB");
    // A role without a roleDB block counts as level 0.
    if ((role ? number(*role, "level") : 0) < _openLevel) {
        if (!act || !act->belowLevel) return Reply::error("common_system_not_open");
        return (this->*act->belowLevel)(params);
    }
    // Building the realm creates the record as a side effect, so challenge and takeAward can read
    // state[BLOCK] directly and reach the same object as realm.db.
    Realm realm{recordOf(state, start), start, canned};
    if (!act) return Reply::error("common_game_praram");
    return (this->*act->answer)(params, state, realm);
}

Reply MiJingAnswers::queryInfo(const Json&, Json&, Realm& realm) const {
    // Needs no work of its own, since answerWith has already started the record if it was missing.
    return Reply::success({{BLOCK, realm.db}});
}

Reply MiJingAnswers::challengeFloor(const Json& params, Json& state, Realm&) const {
    return challenge(params, state);
}

Reply MiJingAnswers::takeAwardBox(const Json&, Json& state, Realm&) const {
    return takeAward(state);
}

Reply MiJingAnswers::reset(const Json&, Json&, Realm& realm) const {
    Json& db = realm.db;
    const Json& start = realm.start;
    if (number(db, "resetNum") <= 0) return Reply::error("TheFame_no_reset");
    db["resetNum"] = number(db, "resetNum") - 1;
    // Refills the challenges from the world's starting count, which restart does not touch. A role
    // with resetNum 2 is left with 1 and stands in scene 1 again.
    db["challenge_num"] = number(start, "challenge_num");
    restart(db, start, 1);
    return Reply::success({{BLOCK, db}});
}

Reply MiJingAnswers::enterNextScene(const Json&, Json&, Realm& realm) const {
    Json& db = realm.db;
    const Json& start = realm.start;
    if (!boxOpen(db)) return Reply::error("TheFame_box_closed");
    // At least one draw is required before leaving. Draws not taken are lost, because restart sets
    // drawNum back to 0.
    if (number(db["data"], "drawNum") <= 0) return Reply::error("TheFame_no_draw");
    if (number(db, "sceneID") >= kScenes) return Reply::error("TheFame_last_scene");
    // Every scene begins from the same starting nodes; only sceneID differs. Challenges already
    // spent stay spent.
    restart(db, start, number(db, "sceneID") + 1);
    return Reply::success({{BLOCK, db}});
}

Reply MiJingAnswers::rank(const Json&, Json&, Realm& realm) const {
    const Json& canned = realm.canned;
    Json data = dataOf(canned);
    // Fills only what the canned reply lacks, so the reply has its four fields even when the world
    // has no ranking.
    if (!data.contains("rankinfo")) data["rankinfo"] = Json::array();
    for (const char* field : {"myrank", "myscore", "thisscore"})
        if (!data.contains(field)) data[field] = 0;
    return Reply::success(data);
}

Reply MiJingAnswers::roleDetail(const Json& params, Json&, Realm& realm) const {
    Json& db = realm.db;
    auto target = JsonField::whole(params.value("targetID", Json()));
    if (!target || *target <= 0) return Reply::error("common_game_praram");
    // The realm's own nodes are searched before the arena and the other players, so a defender
    // placed in a node is answered with the detail stored there.
    for (int64_t floor = 1; floor <= 4; ++floor)
        for (int64_t slot = 1; slot <= 3; ++slot)
            if (Json* node = nodeAt(db, floor, slot)) {
                const Json* detail = JsonField::find(*node, "detail");
                const Json* base = detail ? JsonField::find(*detail, "baseInfo") : nullptr;
                if (base && JsonField::wholeAt(*base, "roleID") == *target) return Reply::success(*detail);
            }
    return robotDetail(params);
}

// Another player's detail is no part of the realm: below its level a role still asks it of
// the arena's robots (and the realm holds no defender of its own yet), and the arena's
// robots are other players too.
Reply MiJingAnswers::robotDetail(const Json& params) const {
    auto target = JsonField::whole(params.value("targetID", Json()));
    if (!target || *target <= 0) return Reply::error("common_game_praram");
    // The ladder is asked first and wins for an id that both sources know.
    if (auto ladder = ArenaAnswers::ladderDetail(*target)) return Reply::success(*ladder);
    if (auto player = WorldPlayers::detail(*target)) return Reply::success(*player);
    return Reply::error("role_not_exist");
}

Reply MiJingAnswers::challenge(const Json& params, Json& state) const {
    Json& db = state[BLOCK];
    const auto floor = JsonField::whole(params.value("floor", Json()));
    const auto slot = JsonField::whole(params.value("slot", Json()));
    const Json values = params.value("atkValue", Json());
    Json* node = floor && slot ? nodeAt(db, *floor, *slot) : nullptr;
    if (!node || !values.is_array()) return Reply::error("common_game_praram");
    // All entries are parsed before anything is changed, so one malformed entry refuses the
    // request with the record untouched.
    std::vector<std::pair<int64_t, int64_t>> lives;
    for (const Json& value : values) {
        auto entry = lifeEntry(value);
        if (!entry) return Reply::error("common_game_praram");
        lives.push_back(*entry);
    }
    // Only an open node can be fought: a locked one (0) and a beaten one (2) get the same refusal.
    if (number(*node, "state") != 1) return Reply::error("TheFame_node_locked");
    if (number(db, "challenge_num") <= 0) return Reply::error("TheFame_no_challenge");

    Json& pets = (*node)["detail"]["pet"];
    bool standing = false;
    if (pets.is_object())
        for (auto& [key, pet] : pets.items()) {
            Json& attr = pet["attr"];
            if (!attr.is_object()) attr = Json::object();
            const int64_t full = number(attr, "sumHp");
            // The reported life is held between 0 and sumHp: with sumHp 500, a report of 620
            // becomes 500 and -5 becomes 0. The inner max keeps the upper bound from falling below
            // the lower one, which std::clamp does not allow.
            for (const auto& [type, life] : lives)
                if (type == number(pet, "id")) attr["hpValue"] = std::clamp<int64_t>(life, 0, std::max<int64_t>(full, 0));
            // A pet missing from the report keeps its stored life, so damage carries over between
            // challenges and one living pet holds the node.
            if (number(attr, "hpValue") > 0) standing = true;
        }
    // The challenge is spent whether or not the node falls.
    db["challenge_num"] = number(db, "challenge_num") - 1;
    Json drops = Json::array();
    if (!standing) {
        (*node)["state"] = 2;
        // Opens only locked nodes, so a beaten neighbour is not put back to 1. Positions off the
        // board, such as slot 0 or floor 5, come back null and are ignored.
        auto open = [&](int64_t f, int64_t s) {
            if (Json* next = nodeAt(db, f, s); next && number(*next, "state") == 0) (*next)["state"] = 1;
        };
        open(*floor + 1, *slot);
        // Beating floor 2, slot 1 opens floor 3, slot 1 and floor 2, slot 2. On floor 1 only the
        // node above opens.
        if (*floor >= 2) {
            open(*floor, *slot - 1);
            open(*floor, *slot + 1);
        }
        if (const int64_t award = number(*node, "award"); award > 0)
            drops.push_back({{"objectID", kGold}, {"objectCount", award}});
        RoleLedger::creditDrops(state, drops);
    }
    return Reply::success({{BLOCK, db}, {"dropData", drops}});
}

Reply MiJingAnswers::takeAward(Json& state) const {
    Json& db = state[BLOCK];
    if (!boxOpen(db)) return Reply::error("TheFame_box_closed");
    const int64_t drawn = number(db["data"], "drawNum");
    if (drawn >= kDraws) return Reply::error("TheFame_draw_done");
    auto scene = _scenes.find(number(db, "sceneID"));
    if (scene == _scenes.end()) return Reply::error("common_game_praram");
    // Draws are numbered from 1 in the column names: with drawNum 1 the second draw reads
    // treasureCost2, treasureRewardShowIcon2 and treasureRewardShowCountMin2.
    const std::string n = std::to_string(drawn + 1);
    const int64_t cost = number(scene->second, ("treasureCost" + n).c_str());
    // A cost of 0 makes the draw free and skips the ledger. This is the last refusal, so drawNum
    // moves only once the price is paid.
    if (cost > 0 && !RoleLedger::spendFromRole(state, "diamond", cost)) return Reply::error("role_diamond_not_enough");
    db["data"]["drawNum"] = drawn + 1;
    Json drops = Json::array();
    const Json icons = scene->second.value("treasureRewardShowIcon" + n, Json::array());
    const Json least = scene->second.value("treasureRewardShowCountMin" + n, Json::array());
    // Gives the first icon listed, in the first minimum count, so the same draw in the same scene
    // has a fixed result.
    if (icons.is_array() && !icons.empty() && least.is_array() && !least.empty())
        drops.push_back({{"objectID", icons[0]}, {"objectCount", least[0]}});
    RoleLedger::creditDrops(state, drops);
    return Reply::success({{BLOCK, db}, {"dropData", drops}, {"diamond", cost}});
}

namespace {

const ActModules::Module registered("MiJingAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<MiJingAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
