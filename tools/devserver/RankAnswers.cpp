/*
 * Ranks the role among the world's fixed players and pays out for praises and contest places. Each
 * act passes the level check in answerWith, then reaches its method through the map in acts,
 * whether it came from the table or from answer. The boards are built afresh for each request from
 * the world's records and the role's own, so a changed level or praise count shows at once. What
 * must last between requests is kept in the role's stored block, which blockOf creates on first
 * use.
 */
#include "devserver/RankAnswers.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleEdits.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "devserver/WorldPlayers.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

constexpr int64_t kGold = 43001;

// The praises the world's players received.
int64_t praisesOf(int64_t id) {
    static const std::map<int64_t, int64_t> praises = {{900001, 12}, {900002, 30}, {900003, 2}, {900004, 0}};
    auto found = praises.find(id);
    return found == praises.end() ? 0 : found->second;
}

// The world's players on every board; a board's `heartbeat` is the seconds since each was
// last seen.
Json worldPlayers() {
    Json players = Json::array();
    for (int64_t id : WorldPlayers::ids()) {
        // An id without a record is left off the boards. The heartbeat's sign is turned below, so
        // -60 in the record becomes 60 on the board.
        auto record = WorldPlayers::record(id, 0);
        if (!record) continue;
        (*record)["heartbeat"] = -JsonField::wholeOr(*record, "heartbeat", 0);
        (*record)["ID"] = id;
        (*record)["praise"] = praisesOf(id);
        players.push_back(std::move(*record));
    }
    return players;
}

// Returns a reference into the state, so writes through it are stored at once. A missing block, or
// one that is not an object, is replaced by a fresh one with the full praises of a day.
Json& blockOf(Json& state) {
    Json& block = state[RankAnswers::BLOCK];
    if (!block.is_object())
        block = {{"praiseCnt", RankAnswers::kPraisesADay}, {"praiseArray", Json::array()}, {"praise", 0}};
    return block;
}

// Shapes the role like a world player, so that one sort serves both. Missing fields fall back to
// defaults, and the slogan is added only when one was set.
Json ownRecord(const Json& state, const Json& block) {
    const Json* role = JsonField::find(state, "roleDB");
    Json record = {
        {"ID", JsonField::wholeOr(role, "roleID", 0)},      {"name", JsonField::textOr(role, "roleName", "")},
        {"face", JsonField::wholeOr(role, "face", 1)},      {"vip", JsonField::wholeOr(role, "vip", 0)},
        {"lvl", JsonField::wholeOr(role, "level", 1)},      {"power", JsonField::wholeOr(role, "power", 0)},
        {"praise", JsonField::wholeOr(block, "praise", 0)}, {"heartbeat", 0}};
    if (block.contains("notice")) record["notice"] = block["notice"];
    return record;
}

// Every player of the board, best first; ties by id.
std::vector<Json> board(const char* by, const Json& state, const Json& block) {
    std::vector<Json> players;
    for (const Json& player : worldPlayers()) players.push_back(player);
    players.push_back(ownRecord(state, block));
    // The id breaks ties, which makes the order the same on every request: with equal power, id 7
    // stands before id 900001.
    std::stable_sort(players.begin(), players.end(), [by](const Json& a, const Json& b) {
        const int64_t x = JsonField::wholeOr(a, by, 0), y = JsonField::wholeOr(b, by, 0);
        return x != y ? x > y : JsonField::wholeOr(a, "ID", 0) < JsonField::wholeOr(b, "ID", 0);
    });
    return players;
}

// Callers check that the type is 1 to 3 first, as any other number would fall through to praises.
const char* rankedBy(int64_t type) { return type == 1 ? "power" : type == 2 ? "lvl" : "praise"; }

// The contests by name: what each ranks by (null: nothing the world keeps).
const std::map<std::string, const char*>& contests() {
    // The names also build the act names: "Power" gives "getPowerRank" and "takePowerRankAward",
    // so a new entry here brings both acts with it.
    static const std::map<std::string, const char*> boards = {{"Power", "power"}, {"Topup", nullptr}, {"Level", "lvl"}};
    return boards;
}

}  // namespace

RankAnswers::RankAnswers(const std::string& configFolder) {
    // The tiers keep the table's order, which decides the match in tierOf should two of them
    // overlap.
    for (const Json& row : WorldFolder::readTable(configFolder + "rankingReward.json")) _tiers.push_back(row);
    // A level that is missing or not a number leaves 0, which opens the boards to every role that
    // has no negative level.
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json"))
        if (JsonField::textOr(row, "name", "") == "ranking_level")
            _openLevel = JsonField::wholeFromText(JsonField::textOr(row, "value", "")).value_or(0);
}

const std::map<std::string, RankAnswers::Act>& RankAnswers::acts() {
    static const std::map<std::string, Act> acts = [] {
        std::map<std::string, Act> made = {
            {"rankGetRank", [](const RankAnswers& r, const Json& p, Json& s) { return r.getRank(p, s); }},
            {"rankPraise", [](const RankAnswers& r, const Json& p, Json& s) { return r.praise(p, s); }},
            {"rankSetRankNotice", [](const RankAnswers& r, const Json& p, Json& s) { return r.setNotice(p, s); }}};
        // The lambdas copy the name, because they live on in the static map after the loop
        // variable is gone.
        for (const auto& [name, by] : contests()) {
            made["get" + name + "Rank"] = [name = name](const RankAnswers& r, const Json&, Json& s) {
                return r.contest(name, s);
            };
            made["take" + name + "RankAward"] = [name = name](const RankAnswers& r, const Json&, Json& s) {
                return r.takeContestAward(name, s);
            };
        }
        return made;
    }();
    return acts;
}

void RankAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add("Rank." + name,
                  [this, act = act](ActCall& call) { return answerWith(act, call.params, call.state); });
}

Reply RankAnswers::answer(const std::string& act, const Json& rawParams, Json& state) const {
    auto found = acts().find(act);
    if (found == acts().end()) return Reply::error("common_act_unknown");
    return answerWith(found->second, rawParams, state);
}

Reply RankAnswers::answerWith(const Act& act, const Json& rawParams, Json& state) const {
    // A state without a role record counts as level 0 and is refused whenever the opening level is
    // above 0. This comes before the parameters are looked at.
    if (JsonField::wholeOr(JsonField::find(state, "roleDB"), "level", 0) < _openLevel)
        return Reply::error("common_system_not_open");
    return act(*this, ActParams::of(rawParams), state);
}

Reply RankAnswers::getRank(const Json& params, Json& state) const {
    const auto type = ActParams::within(params, "rankType", 1, 3);
    if (!type) return Reply::error("common_game_praram");
    Json& block = blockOf(state);
    Json ids = Json::array(), hots = Json::object();
    int64_t myRank = 0;
    const int64_t own = JsonField::wholeOr(JsonField::find(state, "roleDB"), "roleID", 0);
    for (const Json& player : board(rankedBy(*type), state, block)) {
        const int64_t id = JsonField::wholeOr(player, "ID", 0);
        ids.push_back(id);
        // The id has just been appended, so the list's length is its place: the third id pushed
        // has rank 3.
        if (id == own) myRank = int64_t(ids.size());
        Json record = player;
        // The id becomes the record's key, so it is dropped from the record itself; the board's
        // order is carried by the id list.
        record.erase("ID");
        hots[std::to_string(id)] = record;
    }
    return Reply::success({{"rankArray", ids},
                           {"hots", hots},
                           {"myRank", myRank},
                           {"praise", block["praise"]},
                           {"praiseCnt", block["praiseCnt"]},
                           {"praiseArray", block["praiseArray"]},
                           {"luckSeat", Json::array({2, 5})}});
}

Reply RankAnswers::praise(const Json& params, Json& state) const {
    // The upper bound is 2 to the 53rd, up to which a double holds every whole number exactly.
    const auto rid = ActParams::within(params, "rid", 1, INT64_C(1) << 53);
    const auto type = ActParams::within(params, "rankType", 1, 3);
    if (!rid || !type) return Reply::error("common_game_praram");
    Json& block = blockOf(state);
    bool onBoard = false;
    // The player must stand on the board that was asked for, which includes the role itself.
    for (const Json& player : board(rankedBy(*type), state, block))
        onBoard = onBoard || JsonField::wholeOr(player, "ID", 0) == *rid;
    if (!onBoard) return Reply::error("common_game_praram");
    if (JsonField::wholeOr(block, "praiseCnt", 0) <= 0) return Reply::error("rank_praise_none");
    // One list serves all three boards, so a player praised on one cannot be praised again on
    // another.
    for (const Json& praised : block["praiseArray"])
        if (JsonField::whole(praised) == *rid) return Reply::error("rank_praise_done");
    // Every refusal lies above this line, so a refused praise uses up none of the count and pays
    // no gold.
    block["praiseCnt"] = JsonField::wholeOr(block, "praiseCnt", 0) - 1;
    block["praiseArray"].push_back(*rid);
    if (*rid == JsonField::wholeOr(JsonField::find(state, "roleDB"), "roleID", 0))
        block["praise"] = JsonField::wholeOr(block, "praise", 0) + 1;
    Json drops = Json::array({{{"dropType", 16}, {"objectID", kGold}, {"objectCount", kPraiseGold}}});
    RoleLedger::creditDrops(state, drops);
    return Reply::success(
        {{"dropData", drops}, {"praiseCnt", block["praiseCnt"]}, {"praiseArray", block["praiseArray"]}});
}

Reply RankAnswers::setNotice(const Json& params, Json& state) const {
    const Json* notice = JsonField::find(params, "notice");
    if (!notice || !notice->is_string()) return Reply::error("common_game_praram");
    // Decoding precedes the weighing, so the limit applies to the text that is stored and not to
    // its longer encoded form. The weight is bytes plus characters, halved: 30 ASCII letters give
    // (30 + 30) / 2 = 30 and pass, as do 15 three-byte characters with (45 + 15) / 2 = 30. An odd
    // sum rounds down.
    const std::optional<std::string> typed = RoleEdits::decodeName(notice->get<std::string>());
    if (!typed) return Reply::error("common_text_invalid");
    // The board's own limit: an ASCII character weighs 1, a three-byte character 2.
    if ((typed->size() + RoleEdits::characters(*typed)) / 2 > kHeaviestNotice)
        return Reply::error("common_game_praram");
    blockOf(state)["notice"] = *typed;
    return Reply::success(Json::object());
}

// Place 0 also stands for a contest that ranks by nothing. The name must be one of contests(),
// since at() throws on another; the acts are built from that same map.
int64_t RankAnswers::contestPlace(const std::string& name, const Json& state) const {
    const char* by = contests().at(name);
    if (!by) return 0;
    // The state is const here, so a missing block is stood in for by an empty object instead of
    // being created.
    Json block = JsonField::find(state, BLOCK) ? state[BLOCK] : Json::object();
    const int64_t own = JsonField::wholeOr(JsonField::find(state, "roleDB"), "roleID", 0);
    int64_t place = 0;
    for (const Json& player : board(by, state, block)) {
        ++place;
        if (JsonField::wholeOr(player, "ID", 0) == own) return place;
    }
    return 0;
}

// Both ends of a tier are included: one from 2 to 3 holds places 2 and 3. A row without `rankMax`
// gets 0 and so matches no real place.
const Json* RankAnswers::tierOf(int64_t place) const {
    for (const Json& tier : _tiers)
        if (place >= JsonField::wholeOr(tier, "rankMin", 1) && place <= JsonField::wholeOr(tier, "rankMax", 0))
            return &tier;
    return nullptr;
}

Reply RankAnswers::contest(const std::string& name, Json& state) const {
    const char* by = contests().at(name);
    Json rows = Json::array();
    if (by) {
        int64_t place = 0;
        // A contest without a ranking field skips this and answers with an empty board, place 0
        // and no award waiting.
        for (const Json& player : board(by, state, blockOf(state)))
            rows.push_back({{"rank", ++place}, {"name", player["name"]}, {"value", player[by]}});
    }
    const int64_t place = contestPlace(name, state);
    const bool taken = JsonField::wholeOr(JsonField::find(blockOf(state), "contests"), name, 0) == 1;
    // Taken is tested first, so the state stays 2 even if the role's place later changes to one
    // with another tier or none.
    const int64_t awardState = taken ? 2 : (place > 0 && tierOf(place)) ? 1 : 0;
    return Reply::success({{"rankInfo", rows}, {"myRank", place}, {"awardState", awardState}});
}

Reply RankAnswers::takeContestAward(const std::string& name, Json& state) const {
    Json& block = blockOf(state);
    // Indexing a missing key inserts null, so it is made an object before names are looked up and
    // written in it.
    if (!block["contests"].is_object()) block["contests"] = Json::object();
    if (JsonField::wholeOr(block["contests"], name, 0) == 1) return Reply::error("prize_taken");
    const Json* tier = tierOf(contestPlace(name, state));
    // The place is worked out at the moment of taking, not remembered from an earlier look at the
    // board.
    if (!tier) return Reply::error("prize_not_reached");
    Json drops = Json::array();
    const Json* ids = JsonField::find(*tier, "dayObjID");
    const Json* counts = JsonField::find(*tier, "dayObjNum");
    // Ids and counts pair up by position, and the shorter list sets the number of drops: three ids
    // with two counts give two drops.
    if (ids && counts && ids->is_array() && counts->is_array())
        for (size_t i = 0; i < ids->size() && i < counts->size(); ++i)
            drops.push_back({{"dropType", 16}, {"objectID", (*ids)[i]}, {"objectCount", (*counts)[i]}});
    // Marked only once a tier is found, so a role refused for its place can still take the award
    // after climbing.
    block["contests"][name] = 1;
    RoleLedger::creditDrops(state, drops);
    return Reply::success({{"dropData", drops}});
}

namespace {

const ActModules::Module registered("RankAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<RankAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
