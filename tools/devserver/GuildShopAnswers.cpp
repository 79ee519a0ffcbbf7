/*
 * Lists the guild shop's goods and sells them for honour and diamonds. Both acts pass through
 * `answerWith`, which checks the role's level and guild membership and then hands on the role's
 * state with the guild block that lies inside it. The goods are rebuilt from constants on each
 * call, so what is stored is the bought counts, the member's honour and the stock's renewal time.
 * No timer renews the stock: a query or purchase of it first calls `renewStock`, before any count
 * is read.
 */
#include "devserver/GuildShopAnswers.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/GuildAnswers.h"
#include "devserver/RoleLedger.h"
#include "devserver/ShopAnswers.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

constexpr int64_t kDay = 24 * 3600;

struct Price {
    int64_t honor = 0;
    int64_t diamond = 0;
};

// One good: `objNum` of `objID` for the prices (honour, then diamonds when above 0).
Json good(int64_t id, int64_t shopType, int64_t objID, int64_t objNum, Price price, int64_t limit,
          int64_t guildLevel = 0, int64_t showTips = 0) {
    // Parallel arrays: `buy` pairs a currency with its price by index. A price of {120, 20} gives
    // types [43553, 43501] and values [120, 20]; a currency at 0 is left out of both.
    Json types = Json::array(), values = Json::array();
    if (price.honor > 0) types.push_back(GuildShopAnswers::kHonor), values.push_back(price.honor);
    if (price.diamond > 0) types.push_back(GuildShopAnswers::kDiamond), values.push_back(price.diamond);
    Json row = {{"ID", id},
                {"shopType", shopType},
                {"objID", objID},
                {"objNum", objNum},
                {"currencyType", types},
                {"currencyValue", values},
                {"limit", limit},
                {"condType", guildLevel > 0 ? 3 : 0},
                {"condValue", guildLevel},
                {"sort", id}};
    if (shopType == 7) row["showTips"] = showTips;
    if (shopType == GuildShopAnswers::kStock) row["currencyValueOrig"] = (price.honor + price.diamond) * 2;
    return row;
}

// Returns a reference into `state`, so writes through it are stored. A missing or non-object value
// is replaced by an empty object.
Json& blockOf(Json& state, const char* name) {
    Json& block = state[name];
    if (!block.is_object()) block = Json::object();
    return block;
}

// Counts are keyed by the good's ID alone, without its shop type; a good never bought reads 0.
int64_t bought(const Json& state, int64_t id) {
    return JsonField::wholeOr(JsonField::find(state, ShopAnswers::BLOCK), std::to_string(id), 0);
}

// Renews the stock when its time has come: its bought counts start again.
int64_t renewStock(Json& state, Json& guild, int64_t now) {
    Json& stock = blockOf(guild, "stockDB");
    const int64_t at = JsonField::wholeOr(stock, "refreshAt", 0);
    // A missing `refreshAt` reads 0 and renews at once; so does a `now` exactly equal to it.
    if (at > 0 && now < at) return at;
    Json& counts = blockOf(state, ShopAnswers::BLOCK);
    for (const Json& row : GuildShopAnswers::goodsOf(GuildShopAnswers::kStock))
        counts.erase(std::to_string(JsonField::wholeOr(row, "ID", 0)));
    stock["refreshAt"] = GuildShopAnswers::nextRenewal(now);
    return stock["refreshAt"].get<int64_t>();
}

// A guild block without a level counts as level 1, so a good with `condValue` 2 is locked there.
bool locked(const Json& row, const Json& guild) {
    const Json* alliance = JsonField::find(guild, "allianceDB");
    return JsonField::wholeOr(row, "condType", 0) == 3 &&
           JsonField::wholeOr(alliance, "level", 1) < JsonField::wholeOr(row, "condValue", 0);
}

bool buyable(const Json& state, const Json& row, const Json& guild) {
    // A limit of 0 means unlimited. Whether the member can pay is not asked here.
    const int64_t limit = JsonField::wholeOr(row, "limit", 0);
    if (limit > 0 && bought(state, JsonField::wholeOr(row, "ID", 0)) >= limit) return false;
    return !locked(row, guild);
}

Reply query(const Json& params, Json& state, Json& guild, int64_t now) {
    const auto type = ActParams::within(params, "shopType", -1, 8);
    // The range above still spans 0 to 6, which name no assortment.
    if (!type || (*type != 7 && *type != 8 && *type != GuildShopAnswers::kStock)) return Reply::error("common_game_praram");
    Json data = {{"goods", GuildShopAnswers::goodsOf(*type)}};
    if (*type == GuildShopAnswers::kStock) {
        // The renewal has to come before `buyTimes` and `shopDB` are read, or the answer would
        // carry counts from the previous stock.
        data["refreshTime"] = renewStock(state, guild, now) - now;
        for (Json& row : data["goods"]) row["buyTimes"] = bought(state, JsonField::wholeOr(row, "ID", 0));
    }
    data["shopDB"] = blockOf(state, ShopAnswers::BLOCK);
    return Reply::success(data);
}

Reply buy(const Json& params, Json& state, Json& guild, int64_t now) {
    const auto id = ActParams::within(params, "shopID", 1, INT32_MAX);
    const auto type = ActParams::within(params, "shopType", -1, 8);
    const auto num = ActParams::within(params, "shopNum", 1, 999);
    if (!id || !type || !num) return Reply::error("common_game_praram");
    std::optional<Json> row;
    // The match is copied, because the list is a temporary that ends with the loop. An unknown
    // type yields an empty list and so no row.
    for (const Json& candidate : GuildShopAnswers::goodsOf(*type))
        if (JsonField::wholeOr(candidate, "ID", 0) == *id) row = candidate;
    if (!row) return Reply::error("common_game_praram");
    // Renewing before the count is read lets a good with limit 1, bought from the last stock, be
    // bought again.
    if (*type == GuildShopAnswers::kStock) renewStock(state, guild, now);
    const int64_t limit = JsonField::wholeOr(*row, "limit", 0);
    const int64_t already = bought(state, *id);
    // With limit 5 and 3 already bought, 2 more reach 5 and pass, while 3 more make 6 and are
    // refused.
    if (limit > 0 && already + *num > limit) return Reply::error("shop_limit_not_enough");
    if (locked(*row, guild)) return Reply::error("alliance_level_not_enough");
    Json& member = blockOf(guild, "memberDB");
    const Json* roleDB = JsonField::find(state, "roleDB");
    Json expend = Json::object();
    int64_t honor = 0, diamond = 0;
    // Totals the price per currency: 3 units of good 7004 at 200 honour cost 600, and `expend`
    // becomes {"43553": 600}.
    for (size_t i = 0; i < (*row)["currencyType"].size(); ++i) {
        const int64_t currency = (*row)["currencyType"][i].get<int64_t>();
        const int64_t cost = (*row)["currencyValue"][i].get<int64_t>() * *num;
        (currency == GuildShopAnswers::kHonor ? honor : diamond) += cost;
        expend[std::to_string(currency)] = cost;
    }
    // Both balances are tested before either is charged, since a good such as 7003 costs honour
    // and diamonds together.
    if (JsonField::wholeOr(member, "honor", 0) < honor) return Reply::error("alliance_honor_not_enough");
    if (JsonField::wholeOr(roleDB, "diamond", 0) < diamond) return Reply::error("role_diamond_not_enough");
    if (diamond > 0) RoleLedger::spendFromRole(state, "diamond", diamond);
    // Spending lowers `honor` and leaves the member's `total_honor` alone.
    member["honor"] = JsonField::wholeOr(member, "honor", 0) - honor;
    // The count rises by units, not objects: 2 units of good 7004 add 2 here but deliver 10
    // objects below.
    blockOf(state, ShopAnswers::BLOCK)[std::to_string(*id)] = already + *num;
    Json drops = Json::array({{{"dropType", 16},
                               {"objectID", (*row)["objID"]},
                               {"objectCount", JsonField::wholeOr(*row, "objNum", 1) * *num}}});
    RoleLedger::creditDrops(state, drops);
    if (*type == 8) {
        bool any = false;
        // Recomputed after the count is stored, so this purchase is included. With 8001 sold out
        // and 8002 locked below guild level 5, the flag turns 0; honour plays no part in it.
        for (const Json& candidate : GuildShopAnswers::goodsOf(8)) any = any || buyable(state, candidate, guild);
        blockOf(guild, "signal")["shop_award"] = any ? 1 : 0;
    }
    return Reply::success(
        Json{{"shopID", *id}, {"shopNum", *num}, {"objectExpend", expend}, {"dropData", drops}});
}

}  // namespace

// After the type, the arguments are object, amount, {honour, diamonds}, limit, guild level and
// `showTips`. Good 7003 is one 40531 for 120 honour and 20 diamonds, limit 1, from guild level 2.
// IDs must stay unique across the assortments, because their counts share one block.
Json GuildShopAnswers::goodsOf(int64_t shopType) {
    switch (shopType) {
        case 7:
            return Json::array({good(7001, 7, 45071, 1, {50, 0}, 5, 0, 1), good(7002, 7, 45061, 2, {80, 0}, 0, 0, 1),
                                good(7003, 7, 40531, 1, {120, 20}, 1, 2, 2), good(7004, 7, 45071, 5, {200, 0}, 3, 3, 2),
                                good(7005, 7, 45061, 1, {10, 0}, 0, 0, 3)});
        case 8: return Json::array({good(8001, 8, 45061, 3, {100, 0}, 1), good(8002, 8, 40531, 1, {300, 0}, 1, 5)});
        case kStock: return Json::array({good(9901, kStock, 45071, 1, {30, 0}, 2), good(9902, kStock, 40531, 1, {0, 50}, 1)});
        default: return Json::array();
    }
}

int64_t GuildShopAnswers::nextRenewal(int64_t now) {
    // The double modulo keeps the remainder at 0 or above for a negative `now` too: -1 gives
    // 86399, hence midnight at -86400.
    const int64_t midnight = now - ((now % kDay) + kDay) % kDay;
    // Relies on `kRenewalHours` ascending, as the first later time wins. At 100000 (03:46:40)
    // midnight is 86400 and the result 118800, 9 o'clock; at exactly 9 it is 12 o'clock, and after
    // 21 it is 9 the next day.
    for (int64_t day = 0; day < 2; ++day)
        for (int hour : kRenewalHours) {
            const int64_t at = midnight + day * kDay + hour * 3600;
            if (at > now) return at;
        }
    return midnight + kDay + kRenewalHours[0] * 3600;
}

namespace {

using Act = Reply (*)(const Json& params, Json& state, Json& guild, int64_t now);

// Each act's answer, by the act's name.
const std::map<std::string, Act>& acts() {
    static const std::map<std::string, Act> acts = {{"allianceShop", &query}, {"allianceShopBuy", &buy}};
    return acts;
}

// `act`'s answer for a member of a guild; null is an act of none of these.
Reply answerWith(Act act, const Json& rawParams, Json& state, int64_t now) {
    const Json& params = ActParams::of(rawParams);
    const Json* role = JsonField::find(state, "roleDB");
    // A role without a stored level reads 0 and is refused. This comes before the guild test, and
    // an unknown act is reported last.
    if (JsonField::wholeOr(role, "level", 0) < GuildAnswers::kOpenLevel) return Reply::error("common_system_not_open");
    Json& guild = blockOf(state, GuildAnswers::BLOCK);
    if (JsonField::wholeOr(JsonField::find(guild, "allianceDB"), "alliance_id", 0) <= 0)
        return Reply::error("alliance_not_member");
    return act ? act(params, state, guild, now) : Reply::error("common_act_unknown");
}

}  // namespace

void GuildShopAnswers::registerActs(ActTable& table) {
    // The table holds the names with the "Alliance." prefix, while `answer` looks them up without
    // it. The handler keeps its own copy of the function pointer.
    for (const auto& [name, act] : acts())
        table.add("Alliance." + name, [act = act](ActCall& call) {
            return answerWith(act, call.params, call.state, call.context.now);
        });
}

Reply GuildShopAnswers::answer(const std::string& act, const Json& rawParams, Json& state, int64_t now) {
    auto found = acts().find(act);
    return answerWith(found == acts().end() ? nullptr : found->second, rawParams, state, now);
}

namespace {

// Constructing this object at static initialisation hands over the callback that adds the acts to
// a table.
const ActModules::Module registered("GuildShopAnswers", [](ActModules&, ActTable& table) {
    GuildShopAnswers::registerActs(table);
});

}  // namespace

}  // namespace devserver
