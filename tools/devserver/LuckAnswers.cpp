/*
 * Answers the wheel acts by reading and rewriting one JSON block inside the role's state; the
 * object itself holds just the price table. Acts arrive through the table or through answer, and
 * both look up the same map and normalise the params first. A draw checks its params, prices
 * itself, takes the diamonds, and then updates counters, scores, pools and places before the drops
 * are credited. The places it leaves in rankReward are what the rank award later pays from, so a
 * role that never drew has nothing to take.
 */
#include "devserver/LuckAnswers.h"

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

constexpr int64_t kDiamond = 43501, kGold = 43001, kDust = 40531;
// Indexed by wheel: the ordinary pool first, then the luxury one.
constexpr int64_t kStartingPools[] = {500, 2000};
// The world's other drawers' scores on each board, best first.
constexpr int64_t kWorldScores[] = {400, 250, 120, 60};
// Paired by index with kWorldScores, whose size drives the loops, so a score added there needs a
// name here.
constexpr const char* kWorldNames[] = {"Aldo", "Bea", "Cyr", "Dana"};

// The result is also a storage key and the prefix of the Count, FreeCount and Reward fields, so
// changing a name orphans stored data. Every type but 1 reads as luxury; callers check the range
// first.
const char* wheelName(int64_t type) { return type == 1 ? "ordinary" : "luxury"; }

// Gives a reference into the state, creating the block on first use. An existing object is
// returned as it stands, with no new fields filled in, which is why later reads pass defaults.
// "draws" is missing from the starting block and counts as 0 until the first draw.
Json& blockOf(Json& state) {
    Json& block = state[LuckAnswers::BLOCK];
    if (!block.is_object()) {
        Json wheel = {{"one", 0}, {"ten", Json::array()}};
        block = {{"luckCircleTurnDB",
                  {{"ordinaryCount", 0},
                   {"luxuryCount", 0},
                   {"ordinaryFreeCount", 1},
                   {"luxuryFreeCount", 0},
                   {"score", 0},
                   {"ordinaryReward", wheel},
                   {"luxuryReward", wheel}}},
                 {"rankReward", Json::object()},
                 {"scores", {{"ordinary", 0}, {"luxury", 0}}},
                 {"pools", {{"ordinary", kStartingPools[0]}, {"luxury", kStartingPools[1]}}}};
    }
    return block;
}

// The role's place on a board among the world's drawers.
int64_t placeOf(int64_t score) { return LuckAnswers::placeAmong(score, kWorldScores); }

// Place ranges within one type must not overlap, or one place would be paid twice. A role with 120
// points on the ordinary board stands fourth and falls in the second row, 50 diamonds.
Json rankRewardConfig() {
    return Json::array(
        {{{"id", 1}, {"type", 1}, {"rankMin", 1}, {"rankMax", 3}, {"objID", {kDiamond}}, {"objNum", {100}}},
         {{"id", 2}, {"type", 1}, {"rankMin", 4}, {"rankMax", 10}, {"objID", {kDiamond}}, {"objNum", {50}}},
         {{"id", 3}, {"type", 2}, {"rankMin", 1}, {"rankMax", 10}, {"objID", {kDust}}, {"objNum", {5}}}});
}

// Keeps the role's places in the rank reward, a board it scored on at a time.
void placeRole(Json& block) {
    Json& reward = block["rankReward"];
    for (int64_t type : {1, 2}) {
        const int64_t place = placeOf(JsonField::wholeOr(block["scores"], wheelName(type), 0));
        if (place == 0) continue;
        // The entry is rebuilt whole below, so its state is read first and carried over. Without
        // this, a draw after the award would reset it to 0 and the reward could be taken again.
        const int64_t state = JsonField::wholeOr(JsonField::find(reward, wheelName(type)), "state", 0);
        reward[wheelName(type)] = {{"rank", place}, {"state", state}};
    }
}

Json pools(const Json& block) {
    return {{"rewardCenterOrdinaryDiamond", block["pools"]["ordinary"]},
            {"rewardCenterLuxuryDiamond", block["pools"]["luxury"]}};
}

}  // namespace

// Rows become type, then count, then cost. A missing field reads as 0, and a later row with the
// same type and count replaces the earlier one.
LuckAnswers::Prices LuckAnswers::readPrices(const std::string& configFolder) {
    Prices prices;
    for (const Json& row : WorldFolder::readTable(configFolder + "costCount.json"))
        prices[JsonField::wholeOr(row, "costType", 0)][JsonField::wholeOr(row, "count", 0)] =
            JsonField::wholeOr(row, "cost", 0);
    return prices;
}

// Sums one tier per draw, starting just after the draws already made. With tiers 1, 2 and 3
// costing 10, 20 and 30, three draws after one made use tiers 2, 3 and 3: 20 + 30 + 30 = 80. A
// cost type without rows gives 0, as does zero times.
int64_t LuckAnswers::priceOf(const Prices& prices, int64_t costType, int64_t count, int64_t times) {
    auto rows = prices.find(costType);
    if (rows == prices.end() || rows->second.empty()) return 0;
    const int64_t last = rows->second.rbegin()->first;
    int64_t total = 0;
    for (int64_t i = 1; i <= times; ++i) {
        // The cap repeats the highest tier; a gap in the counts below it adds nothing to the
        // total.
        auto row = rows->second.find(std::min(count + i, last));
        total += row == rows->second.end() ? 0 : row->second;
    }
    return total;
}

// Counts the scores at or above the role's, so the order of the others does not matter and ties go
// to them. A score of 120 against 400, 250, 120 and 60 gives place 4.
int64_t LuckAnswers::placeAmong(int64_t score, std::span<const int64_t> others) {
    if (score <= 0) return 0;
    int64_t place = 1;
    for (int64_t other : others) place += other >= score;
    return place;
}

LuckAnswers::LuckAnswers(const std::string& configFolder) : _prices(readPrices(configFolder)) {}

// The order is relied on by draw, which finds a case by index: ordinary ids 1 to 8 come first,
// luxury ids 9 to 16 after them, each at index id - 1.
Json LuckAnswers::cases() {
    Json rows = Json::array();
    for (int64_t type : {1, 2})
        for (int64_t position = 1; position <= kCases; ++position)
            rows.push_back({{"id", (type - 1) * kCases + position},
                            {"type", type},
                            {"position", position},
                            {"objId", type == 1 ? kGold : kDust},
                            {"objNum", type == 1 ? 500 * position : position},
                            {"poolRate", 0}});
    return rows;
}

const std::map<std::string, LuckAnswers::Act>& LuckAnswers::acts() {
    static const std::map<std::string, Act> acts = {{"queryLuck", &LuckAnswers::query},
                                                    {"luckDraw", &LuckAnswers::draw},
                                                    {"luckGetRank", &LuckAnswers::getRank},
                                                    {"luckGetRankAward", &LuckAnswers::takeRankAward}};
    return acts;
}

// The stored lambdas hold this object's address, so it must outlive the table's use of them.
void LuckAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add("Luck." + name,
                  [this, act = act](ActCall& call) { return (this->*act)(ActParams::of(call.params), call.state); });
}

Reply LuckAnswers::answer(const std::string& act, const Json& rawParams, Json& state) const {
    auto found = acts().find(act);
    if (found == acts().end()) return Reply::error("common_act_unknown");
    return (this->*found->second)(ActParams::of(rawParams), state);
}

// Even this query may write, since it creates the block for a new role. The place it reports is
// the one on the ordinary board.
Reply LuckAnswers::query(const Json&, Json& state) const {
    Json& block = blockOf(state);
    Json data = pools(block);
    Json ranking = Json::array();
    for (size_t i = 0; i < std::size(kWorldScores); ++i)
        ranking.push_back({{"rank", i + 1}, {"name", kWorldNames[i]}, {"score", kWorldScores[i]}});
    data["luckCircleTurnDB"] = block["luckCircleTurnDB"];
    data["rankReward"] = block["rankReward"];
    data["rankArray"] = ranking;
    data["rankRewardConfig"] = rankRewardConfig();
    data["myrank"] = placeOf(JsonField::wholeOr(block["scores"], "ordinary", 0));
    return Reply::success(data);
}

Reply LuckAnswers::draw(const Json& params, Json& state) const {
    const auto ten = ActParams::within(params, "ten", 0, 1);
    const auto type = ActParams::within(params, "type", 1, 2);
    if (!ten || !type) return Reply::error("common_game_praram");
    Json& block = blockOf(state);
    Json& db = block["luckCircleTurnDB"];
    const std::string wheel = wheelName(*type);
    const int64_t times = *ten ? 10 : 1;
    // Free draws are used up first: a ten-draw with one free draw left pays for nine.
    const int64_t free = std::min(times, JsonField::wholeOr(db, wheel + "FreeCount", 0));
    const int64_t count = JsonField::wholeOr(db, wheel + "Count", 0);
    const int64_t price = priceOf(_prices, *type == 1 ? kOrdinaryCost : kLuxuryCost, count, times - free);
    // Payment comes before the counters change, so a refusal leaves them as they were.
    if (!RoleLedger::spendFromRole(state, "diamond", price)) return Reply::error("role_diamond_not_enough");
    const Json all = cases();
    Json drops = Json::array(), landed = Json::array();
    // One running count serves both wheels, so drawing on one also moves the other's next case.
    const int64_t made = JsonField::wholeOr(block, "draws", 0);
    for (int64_t i = 0; i < times; ++i) {
        // The first factor skips to the wheel's own eight rows, the remainder walks them in a
        // circle. With 7 draws made, a luxury draw takes index 8 + 7, id 16, and the next wraps to
        // index 8, id 9.
        const Json& row = all[size_t((*type - 1) * kCases + (made + i) % kCases)];
        landed.push_back(row["id"]);
        drops.push_back({{"dropType", 16}, {"objectID", row["objId"]}, {"objectCount", row["objNum"]}});
    }
    block["draws"] = made + times;
    db[wheel + "FreeCount"] = JsonField::wholeOr(db, wheel + "FreeCount", 0) - free;
    // Free draws are left out of the count, so they do not push later draws to a dearer tier.
    db[wheel + "Count"] = count + times - free;
    db[wheel + "Reward"] = {{"one", *ten ? Json(0) : landed[0]}, {"ten", *ten ? landed : Json::array()}};
    const int64_t gained = times * (*type == 1 ? 10 : 20);
    db["score"] = JsonField::wholeOr(db, "score", 0) + gained;
    block["scores"][wheel] = JsonField::wholeOr(block["scores"], wheel, 0) + gained;
    // A tenth of the diamonds paid joins the wheel's pool, rounded down: 95 adds 9, a free draw
    // nothing.
    block["pools"][wheel] = JsonField::wholeOr(block["pools"], wheel, 0) + price / 10;
    // Must follow the score update, because it works the places out from the stored scores.
    placeRole(block);
    RoleLedger::creditDrops(state, drops);
    Json data = pools(block);
    data["luckCircleTurnDB"] = db;
    data["dropdata"] = drops;
    data["myrank"] = placeOf(JsonField::wholeOr(block["scores"], "ordinary", 0));
    if (price > 0) data["diamondExpend"] = price;
    return Reply::success(data);
}

Reply LuckAnswers::getRank(const Json& params, Json& state) const {
    const auto type = ActParams::within(params, "rankType", 1, 2);
    if (!type) return Reply::error("common_game_praram");
    Json& block = blockOf(state);
    const int64_t score = JsonField::wholeOr(block["scores"], wheelName(*type), 0);
    const int64_t place = placeOf(score);
    // The world's drawers, then the role: at an equal score the world's stand first.
    Json rows = Json::array();
    for (size_t i = 0; i < std::size(kWorldScores); ++i)
        rows.push_back({{"name", kWorldNames[i]}, {"face", 1 + int64_t(i)}, {"score", kWorldScores[i]}, {"vip", 1}});
    // A role without a score has place 0 and gets no row.
    if (place > 0)
        rows.push_back({{"name", JsonField::textOr(JsonField::find(state, "roleDB"), "roleName", "")},
                        {"face", 1},
                        {"score", score},
                        {"vip", 0}});
    // Stability keeps the role behind a world drawer with the same score, so its row number agrees
    // with the place worked out by placeOf.
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        return a["score"].get<int64_t>() > b["score"].get<int64_t>();
    });
    for (size_t i = 0; i < rows.size(); ++i) rows[i]["rank"] = i + 1;
    // The last row can be read without a check because the world's drawers fill the list even when
    // the role is absent.
    return Reply::success(
        {{"rankInfo", rows}, {"myrank", place}, {"endRank", {{"rank", rows.size()}, {"score", rows.back()["score"]}}}});
}

Reply LuckAnswers::takeRankAward(const Json&, Json& state) const {
    Json& block = blockOf(state);
    Json& reward = block["rankReward"];
    if (!reward.contains("ordinary") && !reward.contains("luxury")) return Reply::error("prize_not_reached");
    Json drops = Json::array();
    for (int64_t type : {1, 2}) {
        // The contains test comes first because indexing a missing key would insert an empty entry
        // for a board the role has no place on.
        Json* entry = reward.contains(wheelName(type)) ? &reward[wheelName(type)] : nullptr;
        if (!entry) continue;
        if (JsonField::wholeOr(*entry, "state", 0) == 1) return Reply::error("prize_taken");
        const int64_t place = JsonField::wholeOr(*entry, "rank", 0);
        for (const Json& row : rankRewardConfig())
            if (JsonField::wholeOr(row, "type", 0) == type && place >= row["rankMin"].get<int64_t>() &&
                place <= row["rankMax"].get<int64_t>())
                drops.push_back({{"dropType", 16}, {"objectID", row["objID"][0]}, {"objectCount", row["objNum"][0]}});
        (*entry)["state"] = 1;
    }
    RoleLedger::creditDrops(state, drops);
    return Reply::success(
        {{"luckCircleTurnDB", block["luckCircleTurnDB"]}, {"rankReward", reward}, {"dropdata", drops}});
}

namespace {

// Built during static initialisation, so the module joins without being named elsewhere.
const ActModules::Module registered("LuckAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<LuckAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
