/*
 * Answers the clock's acts from one JSON block in the role's state, where roleInfo is sent back to
 * the client and the deal counter stays beside it. A board has to be dealt by startDraw before
 * draw or refresh will work. Drawing opens cards, pays their prizes and raises the score, which in
 * turn unlocks the award that takeAward pays once. Some cards give the item the shop takes as its
 * currency, so draws feed the shop. Prices and places are worked out by the helpers of
 * LuckAnswers.
 */
#include "devserver/MagicClockAnswers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleLedger.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

// The diamond id is used for the award's drop; diamond costs are taken by the role's "diamond"
// field instead.
constexpr int64_t kDiamond = 43501, kSpirit = 45071;
// The world's best clock players, best first.
constexpr int64_t kWorldScores[] = {300, 180};
// Paired by index with kWorldScores; the loops run over the scores, so both need the same length.
constexpr const char* kWorldNames[] = {"Aldo", "Bea"};

// Gives a reference into the state and creates the block when none is stored. A "rand" of 0 with
// no cards marks a board not dealt yet.
Json& blockOf(Json& state) {
    Json& block = state[MagicClockAnswers::BLOCK];
    if (!block.is_object())
        block = {{"roleInfo",
                  {{"score", 0},
                   {"shop_limit", Json::object()},
                   {"rank_award", 0},
                   {"free", 1},
                   {"spend_times", 0},
                   {"truntable", {{"rand", 0}, {"data", Json::array()}}}}},
                 {"deals", 0}};
    return block;
}

// A score of 180 ties with the second player and gives place 3; a score of 0 gives 0.
int64_t placeOf(int64_t score) { return LuckAnswers::placeAmong(score, kWorldScores); }

// Deals the eight cards face down, turned one case further each deal.
void deal(Json& block) {
    // Counting from 1 keeps "rand" non-zero after a deal, which is how dealt tells a board from
    // the starting block.
    const int64_t deals = JsonField::wholeOr(block, "deals", 0) + 1;
    block["deals"] = deals;
    Json slots = Json::array();
    const Json all = MagicClockAnswers::cases();
    // Each slot is an object with a single pair, case id to status, 0 for face down. The first
    // deal starts at index 1, so slot 1 holds id 102 and slot 8 wraps round to id 101; every case
    // appears once a board.
    for (int64_t i = 0; i < MagicClockAnswers::kCards; ++i)
        slots.push_back(
            {{std::to_string(all[size_t((i + deals) % MagicClockAnswers::kCards)]["id"].get<int64_t>()), 0}});
    block["roleInfo"]["truntable"] = {{"rand", deals}, {"data", slots}};
}

bool dealt(const Json& role) { return JsonField::wholeOr(JsonField::find(role, "truntable"), "rand", 0) != 0; }

// The one pair of a card slot: its case id and status.
std::pair<int64_t, int64_t> cardOf(const Json& slot) {
    // Returns on the first pair; an empty slot falls through to id 0, which matches no case.
    for (auto it = slot.begin(); it != slot.end(); ++it)
        return {JsonField::wholeFromText(it.key()).value_or(0), JsonField::whole(it.value()).value_or(0)};
    return {0, 0};
}

// The rows are kept in a static so that the returned pointer stays valid after the call. An
// unknown id gives null, which the caller must check.
const Json* caseOf(int64_t id) {
    static const Json all = MagicClockAnswers::cases();
    for (const Json& row : all)
        if (JsonField::wholeOr(row, "id", 0) == id) return &row;
    return nullptr;
}

}  // namespace

MagicClockAnswers::MagicClockAnswers(const std::string& configFolder)
    : _prices(LuckAnswers::readPrices(configFolder)) {}

// Quality runs 2, 3, 4 and round again, so the eight cards add up to 23, and a whole board is
// worth 230 points. Changing the ids would make cards in stored boards unknown to caseOf.
Json MagicClockAnswers::cases() {
    Json rows = Json::array();
    for (int64_t i = 0; i < kCards; ++i)
        rows.push_back({{"id", 101 + i},
                        {"objId", i % 2 ? kSpirit : 40531},
                        {"objNum", 1 + i},
                        {"quality", 2 + i % 3},
                        {"extObjId", 0}});
    return rows;
}

// The currency lists are read in pairs by index, and a limit of 0 means no limit. Buyers name a
// good by its ID, not by its position or "sort".
Json MagicClockAnswers::shopGoods() {
    return Json::array({{{"ID", 1},
                         {"objID", 40531},
                         {"objNum", 1},
                         {"currencyType", {kSpirit}},
                         {"currencyValue", {2}},
                         {"limit", 5},
                         {"sort", 2}},
                        {{"ID", 2},
                         {"objID", 45061},
                         {"objNum", 2},
                         {"currencyType", {kSpirit}},
                         {"currencyValue", {3}},
                         {"limit", 0},
                         {"sort", 1}}});
}

// The acts belong to several mods, so the keys carry the full name, unlike the bare names in
// LuckAnswers.
const std::map<std::string, MagicClockAnswers::Act>& MagicClockAnswers::acts() {
    using M = MagicClockAnswers;
    static const std::map<std::string, Act> acts = {{"MagicClock.queryMagicClock", &M::query},
                                                    {"DrawManager.startDraw", &M::startDraw},
                                                    {"DrawManager.draw", &M::draw},
                                                    {"Turntable.refreshTurnTableData", &M::refresh},
                                                    {"MagicClock.magicClockShop", &M::shop},
                                                    {"MagicClock.magicClockTakeAward", &M::takeAward},
                                                    {"MagicClock.magicClockRankinfo", &M::rankInfo}};
    return acts;
}

// Each lambda keeps this object's address, so the object must live as long as the table may call
// it.
void MagicClockAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add(name,
                  [this, act = act](ActCall& call) { return (this->*act)(ActParams::of(call.params), call.state); });
}

Reply MagicClockAnswers::answer(const std::string& act, const Json& rawParams, Json& state) const {
    // Compares what follows the dot, so "draw" finds "DrawManager.draw". This needs the part after
    // the dot to differ between all acts.
    for (const auto& [name, answer] : acts())
        if (name.substr(name.find('.') + 1) == act) return (this->*answer)(ActParams::of(rawParams), state);
    return Reply::error("common_act_unknown");
}

// The end time is a fixed span given anew on each query, so it does not run down.
Reply MagicClockAnswers::query(const Json&, Json& state) const {
    Json& block = blockOf(state);
    const int64_t score = JsonField::wholeOr(block["roleInfo"], "score", 0);
    Json list = Json::array();
    for (size_t i = 0; i < std::size(kWorldScores); ++i)
        list.push_back({{"rank", i + 1}, {"name", kWorldNames[i]}, {"score", kWorldScores[i]}});
    return Reply::success({{"roleInfo", block["roleInfo"]},
                           {"myRank", placeOf(score)},
                           {"endTime", kDrawingSeconds},
                           {"endAwardTime", 0},
                           {"list", list}});
}

Reply MagicClockAnswers::startDraw(const Json& params, Json& state) const {
    if (!ActParams::within(params, "type", 0, 1)) return Reply::error("common_game_praram");
    Json& block = blockOf(state);
    Json& role = block["roleInfo"];
    // Stays true for a board without cards, but such a board is not dealt and gets its cards
    // either way. One face-down card is enough to keep the present board.
    bool allOpen = true;
    for (const Json& slot : role["truntable"]["data"]) allOpen = allOpen && cardOf(slot).second == 1;
    if (!dealt(role) || allOpen) deal(block);
    return Reply::success({{"roleInfo", role}});
}

Reply MagicClockAnswers::draw(const Json& params, Json& state) const {
    const auto type = ActParams::within(params, "type", 1, 2);
    const auto slot = ActParams::within(params, "slot", 0, kCards);
    // Type 1 must name a card and type 2 must not: the two comparisons have to agree, so type 1
    // with slot 0 and type 2 with slot 3 are both refused.
    if (!type || !slot || (*type == 1) != (*slot > 0)) return Reply::error("common_game_praram");
    Json& block = blockOf(state);
    Json& role = block["roleInfo"];
    if (!dealt(role)) return Reply::error("magic_clock_not_dealt");
    Json& slots = role["truntable"]["data"];
    // The indexes are gathered before anything is opened, because the price depends on how many
    // cards are still face down.
    std::vector<size_t> cards;
    for (size_t i = 0; i < slots.size(); ++i)
        if ((*slot == 0 || size_t(*slot) == i + 1) && cardOf(slots[i]).second == 0) cards.push_back(i);
    // Covers both a single card opened before and an open-all on a board with none left.
    if (cards.empty()) return Reply::error("magic_clock_card_open");
    const int64_t free = std::min<int64_t>(int64_t(cards.size()), JsonField::wholeOr(role, "free", 0));
    const int64_t paid = int64_t(cards.size()) - free;
    const int64_t spent = JsonField::wholeOr(role, "spend_times", 0);
    // Tiers go by paid cards alone. Opening a fresh board whole with one free draw pays tiers 1 to
    // 7, and the next paid card is tier 8.
    const int64_t price = LuckAnswers::priceOf(_prices, kCostType, spent, paid);
    // Nothing is opened until the diamonds are taken, so a refusal leaves the board as it was.
    if (!RoleLedger::spendFromRole(state, "diamond", price)) return Reply::error("role_diamond_not_enough");
    Json lists = Json::array();
    int64_t score = JsonField::wholeOr(role, "score", 0);
    for (size_t i : cards) {
        const auto [id, status] = cardOf(slots[i]);
        const Json* row = caseOf(id);
        Json drops = Json::array();
        // A stored id that matches no case still opens its card, but gives an empty drop list and
        // no points, so the lists stay in step with the cards.
        if (row) {
            drops.push_back({{"dropType", 16}, {"objectID", (*row)["objId"]}, {"objectCount", (*row)["objNum"]}});
            score += 10 * JsonField::wholeOr(*row, "quality", 0);
        }
        slots[i] = {{std::to_string(id), 1}};
        RoleLedger::creditDrops(state, drops);
        lists.push_back(drops);
    }
    role["free"] = JsonField::wholeOr(role, "free", 0) - free;
    role["spend_times"] = spent + paid;
    role["score"] = score;
    // Moves from 0 to 1 and nowhere else, so an award already taken, held as 2, is not offered
    // again by later draws.
    if (score >= kAwardScore && JsonField::wholeOr(role, "rank_award", 0) == 0) role["rank_award"] = 1;
    Json data = {{"myRank", placeOf(score)}, {"roleInfo", role}, {"dropDataList", lists}};
    if (price > 0) data["diamond"] = price;
    return Reply::success(data);
}

// Replaces the whole board, open cards and closed ones alike. The score, the free draws and the
// price tier carry on, since deal touches just the board and its counter.
Reply MagicClockAnswers::refresh(const Json&, Json& state) const {
    Json& block = blockOf(state);
    if (!dealt(block["roleInfo"])) return Reply::error("magic_clock_not_dealt");
    if (!RoleLedger::spendFromRole(state, "diamond", kRefreshCost)) return Reply::error("role_diamond_not_enough");
    deal(block);
    return Reply::success({{"roleInfo", block["roleInfo"]}, {"diamond", kRefreshCost}});
}

Reply MagicClockAnswers::shop(const Json& params, Json& state) const {
    const auto id = ActParams::within(params, "slot", 1, INT32_MAX);
    const auto num = ActParams::within(params, "num", 1, 99);
    // Stays null when the slot is missing, out of range or matches no good; one check below covers
    // all three.
    Json good;
    for (const Json& row : shopGoods())
        if (id && JsonField::wholeOr(row, "ID", 0) == *id) good = row;
    if (!num || good.is_null()) return Reply::error("common_game_praram");
    Json& role = blockOf(state)["roleInfo"];
    const std::string key = std::to_string(*id);
    const int64_t bought = JsonField::wholeOr(role["shop_limit"], key, 0);
    const int64_t limit = JsonField::wholeOr(good, "limit", 0);
    // The limit covers all purchases together: with 3 of 5 bought, 2 more pass and 3 are refused.
    if (limit > 0 && bought + *num > limit) return Reply::error("shop_limit_not_enough");
    Json expend = Json::object();
    // Each good has one currency, so a refusal comes before any other price was taken. With two,
    // the first would already be gone when the second fell short.
    for (size_t i = 0; i < good["currencyType"].size(); ++i) {
        const int64_t item = good["currencyType"][i].get<int64_t>();
        const int64_t count = good["currencyValue"][i].get<int64_t>() * *num;
        if (!RoleLedger::take(state, item, count)) return Reply::error("item_not_enough");
        expend[std::to_string(item)] = count;
    }
    // Counted for goods without a limit too, after the payment went through.
    role["shop_limit"][key] = bought + *num;
    Json drops = Json::array(
        {{{"dropType", 16}, {"objectID", good["objID"]}, {"objectCount", good["objNum"].get<int64_t>() * *num}}});
    RoleLedger::creditDrops(state, drops);
    return Reply::success({{"expend", expend}, {"dropData", drops}, {"roleInfo", role}});
}

// The award field has three states: 0 not reached, 1 waiting, 2 taken.
Reply MagicClockAnswers::takeAward(const Json&, Json& state) const {
    Json& role = blockOf(state)["roleInfo"];
    const int64_t award = JsonField::wholeOr(role, "rank_award", 0);
    if (award == 2) return Reply::error("prize_taken");
    if (award != 1) return Reply::error("prize_not_reached");
    role["rank_award"] = 2;
    Json drops = Json::array({{{"dropType", 16}, {"objectID", kDiamond}, {"objectCount", 100}}});
    RoleLedger::creditDrops(state, drops);
    return Reply::success({{"dropData", drops}, {"roleInfo", role}});
}

// The type is checked but both values give the same rows, which list the world's players without
// the role.
Reply MagicClockAnswers::rankInfo(const Json& params, Json&) const {
    if (!ActParams::within(params, "type", 1, 2)) return Reply::error("common_game_praram");
    Json rows = Json::array();
    for (size_t i = 0; i < std::size(kWorldScores); ++i)
        rows.push_back({{"rank", i + 1},
                        {"name", kWorldNames[i]},
                        {"face", 1 + int64_t(i)},
                        {"score", kWorldScores[i]},
                        {"vip", 1},
                        {"server", 1}});
    return Reply::success({{"rankinfo", rows}, {"lastRankScore", kWorldScores[std::size(kWorldScores) - 1]}});
}

namespace {

// Built during static initialisation; the instance taken from the modules is the one the table's
// entries point to.
const ActModules::Module registered("MagicClockAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<MagicClockAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
