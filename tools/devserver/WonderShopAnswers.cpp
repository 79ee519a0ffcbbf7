/*
 * Sells a short fixed list of goods for sacred score. A purchase finds its row in goods(), then
 * checks the purchase limit, the honour and the score in that order, and changes the role only
 * once all have passed. Purchase counts are kept in the block named by ShopAnswers, score and
 * honour in the one named by SacredAnswers.
 */
#include "devserver/WonderShopAnswers.h"

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleLedger.h"
#include "devserver/SacredAnswers.h"
#include "devserver/ShopAnswers.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

// `limit` 0 means no limit. The price is wrapped in a one-element list because wondershop() reads
// its first entry.
Json good(int64_t id, int64_t shopType, int64_t objID, int64_t objNum, int64_t price, int64_t limit) {
    return {{"ID", id},
            {"shopType", shopType},
            {"objID", objID},
            {"objNum", objNum},
            {"currencyType", Json::array({WonderShopAnswers::kSacredScore})},
            {"currencyValue", Json::array({price})},
            {"limit", limit},
            {"condType", 0},
            {"condValue", 0},
            {"needLevel", 0},
            {"sort", id}};
}

// The good, sold only to a role of at least `honour` sacred honour.
Json honoured(Json row, int64_t honour) {
    // 4 is the one condition type wondershop() tests; with the 0 set by good(), `condValue` is
    // ignored.
    row["condType"] = 4;
    row["condValue"] = honour;
    return row;
}

}  // namespace

// The list is built anew on each call, so a caller may change its copy without touching later
// answers.
Json WonderShopAnswers::goods() {
    return Json::array(
        {good(11001, 11, 40531, 1, 30, 5), good(11002, 11, 45071, 3, 50, 0), good(12001, 12, 45061, 2, 80, 2),
         honoured(good(12002, 12, 40531, 2, 60, 1), 500)});
}

Reply WonderShopAnswers::wondershop(const Json& rawParams, Json& state) {
    const Json& params = ActParams::of(rawParams);
    const auto id = ActParams::within(params, "shopID", 1, INT32_MAX);
    const auto num = ActParams::within(params, "shopNum", 1, 999);
    if (!id || !num) return Reply::error("common_game_praram");
    // Stays null when no row has the ID, which the test after the loop turns into a refusal.
    Json row;
    for (const Json& candidate : goods())
        if (JsonField::wholeOr(candidate, "ID", 0) == *id) row = candidate;
    if (row.is_null()) return Reply::error("common_game_praram");
    Json& counts = state[ShopAnswers::BLOCK];
    if (!counts.is_object()) counts = Json::object();
    const std::string key = std::to_string(*id);
    const int64_t bought = JsonField::wholeOr(counts, key, 0);
    const int64_t limit = JsonField::wholeOr(row, "limit", 0);
    // The limit counts units of the good, not the objects inside. For good 11001 with limit 5, a
    // role that has bought 3 may buy 2 more, while 3 more would make 6 and is refused.
    if (limit > 0 && bought + *num > limit) return Reply::error("shop_limit_not_enough");
    Json& wonder = state[SacredAnswers::BLOCK];
    if (!wonder.is_object()) wonder = Json::object();
    // Honour equal to the required value is enough: 500 buys good 12002 and 499 does not. Honour
    // is only compared, never spent.
    if (JsonField::wholeOr(row, "condType", 0) == 4 &&
        JsonField::wholeOr(wonder, "honor", 0) < JsonField::wholeOr(row, "condValue", 0))
        return Reply::error("wonder_honor_not_enough");
    // Two units of good 11002 cost 50 x 2 = 100 score and pay out 3 x 2 = 6 objects.
    const int64_t cost = row["currencyValue"][0].get<int64_t>() * *num;
    const int64_t score = JsonField::wholeOr(wonder, "score", 0);
    if (score < cost) return Reply::error("wonder_score_not_enough");
    // The first change to the balance or the count; a refusal above leaves both as they were.
    wonder["score"] = score - cost;
    counts[key] = bought + *num;
    Json drops = Json::array(
        {{{"dropType", 16}, {"objectID", row["objID"]}, {"objectCount", JsonField::wholeOr(row, "objNum", 1) * *num}}});
    RoleLedger::creditDrops(state, drops);
    // `wonder` is read after the payment, so the reply shows the score that remains.
    return Reply::success({{SacredAnswers::BLOCK, wonder},
                           {"shopID", *id},
                           {"shopNum", *num},
                           {"objectExpend", {{std::to_string(kSacredScore), cost}}},
                           {"dropData", drops}});
}

void WonderShopAnswers::registerActs(ActTable& table) {
    table.add("Wonder.wondershop", [](ActCall& call) { return wondershop(call.params, call.state); });
}

namespace {

const ActModules::Module registered("WonderShopAnswers",
                                    [](ActModules&, ActTable& table) { WonderShopAnswers::registerActs(table); });

}  // namespace

}  // namespace devserver
