/*
 * Sells the goods of the local world's currency shops out of a stock fixed in code. A shop is
 * listed by its type, but a good is bought by its ID alone: the purchase finds the row, checks
 * level, limit and condition, takes each currency, raises the good's count on the role and credits
 * the objects. One table of act names serves both the registered route and the direct `answer`
 * call. A purchase can be refused after part of its price was taken, so a caller must drop the
 * role state of a refused one; `answer` hands the act a copy.
 */
#include "devserver/ShopAnswers.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleLedger.h"
#include "devserver/WonderShopAnswers.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

// The currency of each shop type the world stocks.
const std::map<int64_t, int64_t>& currencies() {
    // Every shop type passed to `good` needs an entry here, as `good` looks its currency up with
    // `at`, which throws for a missing key, even when `more` then replaces the currency.
    static const std::map<int64_t, int64_t> byShop = {{1, ShopAnswers::kHonor}, {2, ShopAnswers::kHonor},
                                                      {3, ShopAnswers::kTitan}, {4, ShopAnswers::kTitan},
                                                      {5, ShopAnswers::kPrestige}, {ShopAnswers::kLeagueShop, ShopAnswers::kMedal}};
    return byShop;
}

// The refusal when the role holds too little of a currency.
const char* shortCode(int64_t currency) {
    switch (currency) {
        case ShopAnswers::kHonor: return "role_honor_not_enough";
        case ShopAnswers::kTitan: return "role_titan_not_enough";
        case ShopAnswers::kPrestige: return "role_prestige_not_enough";
        case ShopAnswers::kMedal: return "role_medal_not_enough";
        case ShopAnswers::kGold: return "role_gold_not_enough";
        // The goods in `stock` are priced in the five currencies above, so none of them leads
        // here.
        default: return "role_diamond_not_enough";
    }
}

// One good: `objNum` of `objID` for `price` of its shop's currency, `limit` purchases (0
// none); `more` adds a second price, the equipment shop's tab and level, a condition.
Json good(int64_t id, int64_t shopType, int64_t objID, int64_t objNum, int64_t price, int64_t limit, int64_t sort,
          const Json& more = Json::object()) {
    // The defaults describe a good with one currency and no condition; `equip`, `withGold` or a
    // literal object passed as `more` changes that.
    Json row = {{"ID", id},
                {"shopType", shopType},
                {"objID", objID},
                {"objNum", objNum},
                {"currencyType", Json::array({currencies().at(shopType)})},
                {"currencyValue", Json::array({price})},
                {"limit", limit},
                {"condType", 0},
                {"condValue", 0},
                {"sort", sort}};
    // `update` overwrites equal keys, so good 1202 loses its single price of 30 honour and gets
    // the pair {30 honour, 1000 gold} in its place.
    row.update(more);
    return row;
}

// An equipment shop good's tab, listing level and best-star condition (0 for none).
Json equip(int64_t tab, int64_t needLevel, int64_t stars) {
    // With `stars` 30, as for good 3301, this gives condType 2 and condValue 30, which `buy`
    // compares with the role's best star total; with 0 both stay 0 and no condition is checked.
    return {{"showTips", tab}, {"needLevel", needLevel}, {"condType", stars ? 2 : 0}, {"condValue", stars}};
}

// An arena good for honour and gold.
Json withGold(int64_t honour, int64_t gold) {
    // The two arrays are read side by side: the price at an index belongs to the currency at the
    // same index, so they must keep equal length and order.
    return {{"currencyType", {ShopAnswers::kHonor, ShopAnswers::kGold}}, {"currencyValue", {honour, gold}}};
}

// The goods by shop type, in display order within each. Good IDs must be unique across all shops,
// not just within one, because `buy` searches every list by ID and the bought counts share one
// block keyed by it.
const std::map<int64_t, Json>& stock() {
    static const std::map<int64_t, Json> goods = {
        {1, Json::array({good(1101, 1, 45071, 1, 20, 0, 1), good(1102, 1, 40531, 1, 50, 3, 2),
                         good(1103, 1, 45061, 3, 60, 2, 3, {{"condType", 1}, {"condValue", 100}})})},
        {2, Json::array({good(1201, 2, 45061, 2, 40, 0, 1), good(1202, 2, 20001, 5, 30, 5, 2, withGold(30, 1000))})},
        {3, Json::array({good(3101, 3, 45061, 1, 30, 0, 1, equip(1, 1, 0)), good(3201, 3, 45071, 1, 40, 0, 1, equip(2, 20, 0)),
                         good(3301, 3, 40531, 2, 80, 2, 1, equip(3, 1, 30))})},
        {4, Json::array({good(4101, 4, 45071, 5, 120, 1, 1, equip(4, 1, 60)), good(4102, 4, 45061, 1, 50, 2, 2, equip(4, 1, 0)),
                         good(4103, 4, 40531, 1, 70, 0, 3, equip(4, 1, 0)),
                         good(4104, 4, 45061, 2, 90, 0, 4, equip(4, 1, 0)), good(4105, 4, 45071, 2, 100, 0, 5, equip(4, 1, 0)),
                         good(4106, 4, 40531, 3, 110, 0, 6, equip(4, 1, 0))})},
        {5, Json::array({good(5101, 5, 45061, 1, 25, 0, 1), good(5102, 5, 20001, 10, 40, 3, 2)})},
        {ShopAnswers::kLeagueShop,
         Json::array({good(9001, 9, 45071, 1, 20, 5, 1), good(9002, 9, 45061, 2, 30, 0, 2), good(9003, 9, 40531, 1, 50, 1, 3)})}};
    return goods;
}

// The units bought so far, not the objects received: two units of good 1103, which gives 3 objects
// each, count as 2.
int64_t bought(const Json& state, int64_t id) {
    return JsonField::wholeOr(JsonField::find(state, ShopAnswers::BLOCK), std::to_string(id), 0);
}

int64_t roleField(const Json& state, const char* block, const char* field) {
    return JsonField::wholeOr(JsonField::find(state, block), field, 0);
}

}  // namespace

// Types 11 and 12 are filtered out of the sacred shop's own list; any other type comes from
// `stock`. `buy` searches only `stock`, so goods listed here for 11 and 12 are not sold by it.
Json ShopAnswers::goodsOf(int64_t shopType) {
    // The sacred shop's goods are its own, bought by its own act.
    if (shopType == 11 || shopType == 12) {
        Json goods = Json::array();
        for (const Json& row : WonderShopAnswers::goods())
            if (JsonField::wholeOr(row, "shopType", 0) == shopType) goods.push_back(row);
        return goods;
    }
    auto found = stock().find(shopType);
    return found == stock().end() ? Json::array() : found->second;
}

// An act added here is reachable both through the table, under the prefix "Shop.", and through
// `answer`, under its bare name.
const std::map<std::string, ShopAnswers::Act>& ShopAnswers::acts() {
    static const std::map<std::string, Act> acts = {
        {"shopQuery", &ShopAnswers::query},
        {"shopBuyObject", &ShopAnswers::buy}};
    return acts;
}

void ShopAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add("Shop." + name, [this, act = act](ActCall& call) {
            // The act works on the call's own state, not on a copy. The lambda holds a plain
            // `this`, so this object must outlive the table.
            return (this->*act)(ActParams::of(call.params), call.state);
        });
}

Reply ShopAnswers::answer(const std::string& act, const Json& rawParams, Json& state) const {
    auto found = acts().find(act);
    if (found == acts().end()) return Reply::error("common_act_unknown");
    return answerOnCopy(state, [&](Json& copy) { return (this->*found->second)(ActParams::of(rawParams), copy); });
}

Reply ShopAnswers::query(const Json& params, Json& state) const {
    // Types inside the range but without goods, such as 6 or 10, give an empty list and are
    // refused like a type outside it.
    const auto type = ActParams::within(params, "shopType", 1, 12);
    const Json goods = type ? goodsOf(*type) : Json::array();
    if (goods.empty()) return Reply::error("common_game_praram");
    const Json* db = JsonField::find(state, BLOCK);
    return Reply::success(Json{{"goods", goods}, {"shopDB", db && db->is_object() ? *db : Json::object()}});
}

Reply ShopAnswers::buy(const Json& params, Json& state) const {
    const auto id = ActParams::within(params, "shopID", 1, INT32_MAX);
    const auto num = ActParams::within(params, "shopNum", 1, 999);
    if (!id || !num) return Reply::error("common_game_praram");
    // The good is copied out of the stock, so the shared rows stay untouched while the purchase
    // reads it.
    std::optional<Json> good;
    for (const auto& [type, goods] : stock())
        for (const Json& row : goods)
            if (JsonField::wholeOr(row, "ID", 0) == *id) good = row;
    // Only the equipment shop's goods carry `needLevel`; for the others it reads as 0 and the
    // level never refuses.
    if (!good || JsonField::wholeOr(*good, "needLevel", 0) > roleField(state, "roleDB", "level"))
        return Reply::error("common_game_praram");
    const int64_t limit = JsonField::wholeOr(*good, "limit", 0);
    const int64_t already = bought(state, *id);
    // With a limit of 3 and 2 units bought, asking for 2 more makes 4 and is refused whole;
    // nothing is sold in part. A limit of 0 skips the check.
    if (limit > 0 && already + *num > limit) return Reply::error("shop_limit_not_enough");
    const int64_t cond = JsonField::wholeOr(*good, "condValue", 0);
    switch (JsonField::wholeOr(*good, "condType", 0)) {
        case 1: {
            // A role that never entered the ladder has no rank to meet it with.
            const int64_t rank = roleField(state, "arenaDB", "rank");
            // A smaller rank number is better: for condValue 100, ranks 1 to 100 pass and 101 is
            // refused.
            if (rank < 1 || rank > cond) return Reply::error("shop_arena_rank_low");
            break;
        }
        case 2:
            if (roleField(state, "expeditionDB", "starMax") < cond) return Reply::error("expedition_star_not_enough");
            break;
        default: break;
    }
    // The world keeps the role only when the reply succeeds, so a later currency falling
    // short leaves the earlier ones paid nowhere.
    Json expend = Json::object();
    const Json& types = (*good)["currencyType"];
    const Json& values = (*good)["currencyValue"];
    // Two units of good 1202 take 60 honour and then 2000 gold, and `expend` records both amounts
    // under the currency ids as text.
    for (size_t i = 0; i < types.size() && i < values.size(); ++i) {
        const int64_t currency = JsonField::whole(types[i]).value_or(0);
        const int64_t price = JsonField::whole(values[i]).value_or(0) * *num;
        if (!RoleLedger::pay(state, currency, price)) return Reply::error(shortCode(currency));
        expend[std::to_string(currency)] = price;
    }
    // Reached only once every currency is paid, so a refused purchase never raises the count.
    Json& db = state[BLOCK];
    if (!db.is_object()) db = Json::object();
    db[std::to_string(*id)] = already + *num;
    // The object count is per unit: 2 units of good 1202, at 5 objects each, drop 10.
    Json drops = Json::array({{{"dropType", 16},
                               {"objectID", (*good)["objID"]},
                               {"objectCount", JsonField::wholeOr(*good, "objNum", 1) * *num}}});
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"shopID", *id},
                               {"shopNum", *num},
                               {"objectExpend", expend},
                               {"dropData", drops}});
}

namespace {

// Nothing refers to this object by name; its construction at program start is what hands the
// module its registration callback.
const ActModules::Module registered("ShopAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<ShopAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
