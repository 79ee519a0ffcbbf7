/*
 * Answers the arena requests from a ladder that is computed, not stored: a robot's figures follow
 * from its rank alone, while the player's role and place come from the state. A request enters
 * through a handler in the act table or through answer(), and both lead to answerWith, which
 * checks the opening level, gathers the role and its place into a Place and calls the chosen
 * member function. The two listing acts only read; the sweep spends and credits through
 * RoleLedger. ladderDetail stands outside that path and builds a robot's full record from the same
 * formula, so its figures agree with the lists.
 */
#include "devserver/ArenaAnswers.h"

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

// The robot holding place `rank`: its id is the rank, its strength falls with the place.
Json robotDetail(int64_t rank) {
    // Whole division lowers the level by one every 30 places: place 1 has level 80 and power
    // 199910, place 2000 has level 80 - 66 = 14 and power 20000. The floors of 5 and 1000 matter
    // only for ranks past the ladder's end.
    return {{"name", "Robot " + std::to_string(rank)},
            {"lvl", std::max<int64_t>(5, 80 - rank / 30)},
            {"face", 1 + rank % 2},
            {"power", std::max<int64_t>(1000, 200000 - rank * 90)},
            {"ytdRank", rank}};
}

// A robot pet's fighting attributes at `level`: its kind's base values grown by the level,
// as a fight snapshot carries them.
Json robotPetAttr(int64_t kind, int64_t level) {
    // Built on the first call and kept for the life of the process, so a later change to the table
    // file is not seen. If an ID repeats, the last row wins.
    static const std::map<int64_t, Json> rows = [] {
        std::map<int64_t, Json> byKind;
        for (const Json& row : WorldFolder::readTable(DEVSERVER_PET_TABLE_FILE))
            byKind[JsonField::wholeOr(row, "ID", 0)] = row;
        return byKind;
    }();
    auto it = rows.find(kind);
    const Json row = it == rows.end() ? Json::object() : it->second;
    // Level 1 carries the bare base values, and level 80 adds the growth 79 times. A kind without
    // a row gets zeros.
    const int64_t grown = std::max<int64_t>(0, level - 1);
    auto value = [&](const char* base, const char* grow) {
        return JsonField::wholeOr(row, base, 0) + JsonField::wholeOr(row, grow, 0) * grown;
    };
    return {{"atkValue", value("attack", "attGrow")},     {"hpValue", value("hp", "hpGrow")},
            {"phyDefValue", value("defence", "defGrow")}, {"speDefValue", value("speDefence", "speDefGrow")},
            {"speedValue", value("speed", "speedGrow")},  {"energyValue", 0}};
}

// Uses the same keys as robotDetail, so a list can take either one without telling them apart.
Json selfDetail(const Json& role, int64_t rank) {
    // The role record names the player under `roleName`.
    return {{"name", JsonField::textOr(role, "roleName", JsonField::textOr(role, "name", ""))},
            {"lvl", JsonField::wholeOr(role, "level", 0)},
            {"face", JsonField::wholeOr(role, "face", 1)},
            {"power", JsonField::wholeOr(role, "fight", 0)},
            {"ytdRank", rank}};
}
}  // namespace

ArenaAnswers::ArenaAnswers(const std::string& configFolder) {
    // A control value that is absent or unreadable stays 0: the arena is then open from level 0,
    // or a sweep costs no energy.
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json"))
        if (row.value("name", std::string()) == "arena_open_level")
            _openLevel = JsonField::whole(row.value("value", Json())).value_or(0);
        else if (row.value("name", std::string()) == "arena_challenge_mp")
            _fightEnergy = JsonField::whole(row.value("value", Json())).value_or(0);
}

const std::map<std::string, ArenaAnswers::Act>& ArenaAnswers::acts() {
    static const std::map<std::string, Act> acts = {{"getArenaData", &ArenaAnswers::getArenaData},
                                                    {"arenaGetRank", &ArenaAnswers::getRank},
                                                    {"arenaMopup", &ArenaAnswers::mopup}};
    return acts;
}

// Each handler keeps `this`, so the object must outlive the table. The table gets names with the
// "Arena." prefix, while answer() looks up the bare ones.
void ArenaAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add("Arena." + name, [this, act = act](ActCall& call) {
            return answerWith(act, call.params, call.state);
        });
}

Reply ArenaAnswers::answer(const std::string& act, const Json& params, Json& state) const {
    auto found = acts().find(act);
    // An unknown name is not refused here; it gets the arena's main data.
    return answerWith(found == acts().end() ? &ArenaAnswers::getArenaData : found->second, params, state);
}

Reply ArenaAnswers::answerWith(Act act, const Json& params, Json& state) const {
    const Json* found = JsonField::find(state, "roleDB");
    Place place;
    // This is a copy, so the acts see the role as it stood before they spent anything from the
    // state.
    place.role = found && found->is_object() ? *found : Json::object();
    if (JsonField::wholeOr(place.role, "level", 0) < _openLevel) return Reply::error("common_system_not_open");
    place.self = JsonField::wholeOr(place.role, "roleID", 0);
    const Json* stored = JsonField::find(state, BLOCK);
    // Without a stored rank the role stands at 2001, one below the last robot.
    place.rank = std::max<int64_t>(1, JsonField::wholeOr(stored, "rank", kLadder + 1));
    // The best place is never reported as worse than the present one: a stored best of 50 with a
    // rank of 40 gives 40.
    place.topRank = std::min(place.rank, JsonField::wholeOr(stored, "topRank", place.rank));
    return (this->*act)(params, state, place);
}

Reply ArenaAnswers::getRank(const Json&, Json&, const Place& place) const {
    Json topn = Json::array();
    for (int64_t r = 1; r <= 20; ++r) {
        // The player replaces the robot of his rank, so the list stays at twenty entries; from
        // place 21 down he does not appear and all twenty are robots.
        const Json detail = r == place.rank ? selfDetail(place.role, r) : robotDetail(r);
        topn.push_back({{"roleID", r == place.rank ? place.self : r},
                        {"rank", r},
                        {"name", detail["name"]},
                        {"level", detail["lvl"]},
                        {"face", detail["face"]},
                        {"power", detail["power"]}});
    }
    return Reply::success(Json{{"topn", topn}});
}

Reply ArenaAnswers::getArenaData(const Json&, Json&, const Place& place) const {
    const int64_t rank = place.rank;
    Json topN = Json::object(), frontN = Json::object(), backN = Json::object(), hots = Json::object();
    // Drops places off the ladder and the player's own, so the callers' ranges need no clamping. A
    // robot that falls in two lists still has one entry in `hots`, as the key is its rank.
    auto list = [&](Json& into, int64_t r) {
        if (r < 1 || r > kLadder || r == rank) return;
        into[std::to_string(r)] = {{"rank", r}};
        hots[std::to_string(r)] = robotDetail(r);
    };
    for (int64_t r = 1; r <= 10; ++r) list(topN, r);
    // At rank 5 this yields 1 to 4 and the next loop 6 to 8; at rank 2001 it yields 1991 to 2000
    // and the next loop nothing.
    for (int64_t r = rank - 10; r < rank; ++r) list(frontN, r);
    for (int64_t r = rank + 1; r <= rank + 3; ++r) list(backN, r);
    hots[std::to_string(place.self)] = selfDetail(place.role, rank);
    return Reply::success(Json{{"rank", rank},
                               {"topRank", place.topRank},
                               {"topN", topN},
                               {"frontN", frontN},
                               {"backN", backN},
                               {"hots", hots}});
}

Reply ArenaAnswers::mopup(const Json& params, Json& state, const Place& place) const {
    const int64_t rank = place.rank;
    const auto fights = JsonField::whole(params.value("num", Json()));
    const auto opponent = JsonField::whole(params.value("opponentID", Json()));
    // The presence tests come first because the comparisons read the optionals. A role at 2001 can
    // name no valid opponent, since one must rank below him yet still be on the ladder.
    if (!fights || *fights < 1 || *fights > kMaxFights || !opponent || *opponent <= rank || *opponent > kLadder)
        return Reply::error("common_game_praram");
    // The energy for all fights is taken at once, before the first reward, so a sweep is never
    // paid for in part.
    if (!RoleLedger::spendFromRole(state, "mp", *fights * _fightEnergy)) return Reply::error("role_mp_not_enough");
    Json awards = Json::array();
    for (int64_t n = 1; n <= *fights; ++n) {
        RoleLedger::credit(state, kHonor, kFightHonor);
        Json award = {{"honor", kFightHonor}};
        // Five fights thus bring 5 x 20 = 100 honour and 4 x 500 = 2000 gold. The player's rank
        // does not change.
        if (n != 3) {
            RoleLedger::credit(state, kGold, kCardGold);
            award["cardDrop"] = Json::array({Json::array({{{"objectID", kGold}, {"objectCount", kCardGold}}})});
        }
        awards.push_back(award);
    }
    // The role is read from the state after the spending and the credits, not from the older copy
    // in `place`.
    return Reply::success(Json{{"awardArray", awards}, {"roleDB", state["roleDB"]}});
}

std::optional<Json> ArenaAnswers::ladderDetail(int64_t target) {
    if (target < 1 || target > kLadder) return std::nullopt;
    const Json detail = robotDetail(target);
    const int64_t lvl = detail["lvl"];
    // Record ids of the robot's own, unique to its place.
    const int64_t pet = target * 10;
    // For place 12, `pet` is 120: the pets are 121 to 124, the equipment 1200 to 1203, the relics
    // 1205 and 1206, and the battle pet 1208. A new record must keep clear of the numbers already
    // used in its group.
    Json pets = Json::object(), equip = Json::object(), holy = Json::object();
    // A fighting pet stands on a battle cell (the cells a joining pet is given first); the
    // fourth waits on the bench.
    const int64_t cells[] = {3, 7, 9};
    // The index into `cells` is guarded because the fourth pet has no cell there.
    for (int64_t i = 1; i <= 4; ++i)
        pets[std::to_string(pet + i)] = {{"id", 10000 + i},
                                         {"formation", i <= 3 ? i : 0},
                                         {"formation_p", i <= 3 ? cells[i - 1] : 0},
                                         {"wait_for_battle", i <= 3 ? 0 : 1},
                                         {"level", lvl},
                                         {"attr", robotPetAttr(10000 + i, lvl)}};
    const int64_t pieces[] = {30001, 30002, 30003, 30004};
    // All pieces name the first pet, `pet + 1`, as owner. Their enhancement follows the level in
    // steps of ten: level 80 gives 9, level 14 gives 2.
    for (int64_t i = 0; i < 4; ++i)
        equip[std::to_string(pet * 10 + i)] = {{"id", pieces[i]}, {"owner", pet + 1}, {"enhance", 1 + lvl / 10},
                                               {"refine", 0}, {"exp", 0}, {"star", Json::object()}};
    holy[std::to_string(pet * 10 + 5)] = {{"id", 60001}, {"owner", pet + 1}, {"enhance", 1}, {"refine", 0}, {"exp", 0}};
    holy[std::to_string(pet * 10 + 6)] = {{"id", 60002}, {"owner", pet + 1}, {"enhance", 1}, {"refine", 0}, {"exp", 0}};
    // The battle pets by their record id, as a fight snapshot keys them.
    Json battlePet = Json::object();
    battlePet[std::to_string(pet * 10 + 8)] = {{"battle_pet_id", pet * 10 + 8}, {"base_id", 110001}, {"formation", 100},
                                               {"ally", pet + 2},           {"level", lvl},       {"power", 1000 + lvl * 20}};
    return Json{{"baseInfo", {{"roleID", target}, {"lvl", lvl}, {"name", detail["name"]}, {"face", detail["face"]},
                              {"title", 0}, {"power", detail["power"]}}},
                {"pet", pets},
                {"equip", equip},
                {"holy", holy},
                {"battlePet", battlePet}};
}

namespace {

// The constructor of this object runs during static initialisation and hands over the callback
// that adds the handlers. The unnamed namespace lets other source files use the same name
// `registered`.
const ActModules::Module registered("ArenaAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<ArenaAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
