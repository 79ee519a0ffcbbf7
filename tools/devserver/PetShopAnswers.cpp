/*
 * Serves a role's shops of three types: shows a shop, sells each of its goods once, and renews it
 * for free, for a token or for diamonds. The constructor turns configuration tables into maps that
 * the acts only read; what changes lives in the `state` JSON passed to each call. A call comes
 * through the act table or `answer`, finds its member function in `acts()` and gets its record
 * from `recordOf`, which builds one with `freshRecord` on first use. `buy` then marks goods inside
 * that record, while `refresh` replaces it and carries the counters over.
 */
#include "devserver/PetShopAnswers.h"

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

constexpr int64_t kDiamond = 43501, kGold = 43001;
constexpr int64_t kDefaultRefreshCost = 20;

// The refusal of a price the role cannot pay, by its currency.
Reply cannotPay(int64_t currency) {
    if (currency == kDiamond) return Reply::error("role_diamond_not_enough");
    if (currency == kGold) return Reply::error("role_gold_not_enough");
    return Reply::error("item_not_enough");
}

}  // namespace

PetShopAnswers::PetShopAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "store.json")) {
        // A row without a shopType is filed under 0, a type recordOf never accepts, so its goods
        // are never offered.
        Json& goods = _goods[JsonField::wholeOr(row, "shopType", 0)];
        if (!goods.is_array()) goods = Json::array();
        goods.push_back(row);
    }
    for (const Json& row : WorldFolder::readTable(configFolder + "shop.json"))
        _refreshCosts[JsonField::wholeOr(row, "type", 0)] = JsonField::wholeOr(row, "refreshCost", kDefaultRefreshCost);
    for (const Json& row : WorldFolder::readTable(configFolder + "Vip.json")) _vip[JsonField::wholeOr(row, "lv", 0)] = row;
    // The control table's free totals and refresh prices, which the client shows, win.
    std::map<std::string, int64_t> control;
    // A row whose value does not read as a whole number is left out, so its key falls back as if
    // the row were absent.
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json"))
        if (auto value = JsonField::whole(row.value("value", Json())))
            control[JsonField::textOr(row, "name", "")] = *value;
    auto controlOr = [&control](const char* key, int64_t fallback) {
        auto found = control.find(key);
        return found == control.end() ? fallback : found->second;
    };
    // Runs after the shop rows are read, because their price is the fallback here. Types 1 and 2
    // share one pair of control keys and type 5 has its own. With a shop price of 30, a control
    // price of 50 gives 50, no control price gives 30, and neither gives 20.
    for (int64_t type : {int64_t(1), int64_t(2), int64_t(5)}) {
        const bool animal = type == 5;
        _freeRefreshes[type] =
            controlOr(animal ? "store_animal_pet_refresh_times" : "store_pet_refresh_times", kFreeRefreshes);
        auto cost = _refreshCosts.find(type);
        _refreshCosts[type] = controlOr(animal ? "store_animal_refresh_diamond" : "petshop_refresh_diamond",
                                        cost == _refreshCosts.end() ? kDefaultRefreshCost : cost->second);
    }
}

const std::map<std::string, PetShopAnswers::Act>& PetShopAnswers::acts() {
    static const std::map<std::string, Act> acts = {{"petShopQuery", &PetShopAnswers::query},
                                                    {"petShopBuy", &PetShopAnswers::buy},
                                                    {"petShopRefresh", &PetShopAnswers::refresh}};
    return acts;
}

void PetShopAnswers::registerActs(ActTable& table) const {
    // The stored callbacks keep `this`, so this object must outlive the table. The member pointer
    // is copied into each callback, since a structured binding cannot be captured directly before
    // C++20.
    for (const auto& [name, act] : acts())
        table.add("PetShop." + name,
                  [this, act = act](ActCall& call) { return (this->*act)(ActParams::of(call.params), call.state); });
}

// Takes the bare act name, without the "PetShop." prefix that the table entries carry.
Reply PetShopAnswers::answer(const std::string& act, const Json& rawParams, Json& state) const {
    auto found = acts().find(act);
    if (found == acts().end()) return Reply::error("common_act_unknown");
    return (this->*found->second)(ActParams::of(rawParams), state);
}

// A role without a stored VIP level counts as level 0, so a table row for level 0 still decides
// its total; kRefreshes applies when the level has no row or the row lacks the column.
int64_t PetShopAnswers::refreshesOf(int64_t shopType, const Json& state) const {
    auto row = _vip.find(JsonField::wholeOr(JsonField::find(state, "vipDB"), "vipLevel", 0));
    const char* column = shopType == 1 ? "petShopRefreshCount" : "wakeShopRefreshCount";
    return row == _vip.end() ? kRefreshes : JsonField::wholeOr(row->second, column, kRefreshes);
}

Json PetShopAnswers::freshRecord(int64_t shopType, const Json& state) const {
    Json goods = Json::object();
    // Goods are keyed by the row's id as text, the form in which buy looks them up. Of two rows
    // with the same id the later one replaces the earlier. A type without rows gets an empty goods
    // object, not a missing one.
    if (auto rows = _goods.find(shopType); rows != _goods.end())
        for (const Json& row : rows->second)
            goods[std::to_string(JsonField::wholeOr(row, "id", 0))] = {{"objID", row.value("itemId", Json(0))},
                                                                       {"objNum", row.value("itemNum", Json(1))},
                                                                       {"curType", row.value("costType", Json(0))},
                                                                       {"curValue", row.value("cost", Json(0))},
                                                                       {"curValueOrig", row.value("cost", Json(0))},
                                                                       {"buy", 0},
                                                                       {"rmd", 0}};
    auto free = _freeRefreshes.find(shopType);
    return {{"data", goods},
            {"free_num", free == _freeRefreshes.end() ? kFreeRefreshes : free->second},
            {"refreshNum", refreshesOf(shopType, state)},
            {"autoTime", kAutoRefresh}};
}

Json* PetShopAnswers::recordOf(const Json& params, Json& state) const {
    // An absent shopType means shop 1, but one that is present and unusable becomes 0 and is
    // refused. The range lets 3 and 4 through, so the next test is still needed. Both come before
    // `state` is touched, so a refused type stores nothing.
    const int64_t type = params.contains("shopType") ? ActParams::within(params, "shopType", 1, 5).value_or(0) : 1;
    if (type != 1 && type != 2 && type != 5) return nullptr;
    Json& shops = state[BLOCK];
    if (!shops.is_object()) shops = Json::object();
    Json& record = shops[std::to_string(type)];
    if (!record.is_object()) record = freshRecord(type, state);
    // The pointer leads into `state` itself: what callers write through it is stored at once, and
    // it must not be used after the block is replaced.
    return &record;
}

Reply PetShopAnswers::query(const Json& params, Json& state) const {
    // A role's first query also stores the new record, so later buys work on the same goods it was
    // shown.
    const Json* record = recordOf(params, state);
    if (!record) return Reply::error("common_game_praram");
    return Reply::success({{"shopDB", *record}});
}

Reply PetShopAnswers::buy(const Json& params, Json& state) const {
    Json* record = recordOf(params, state);
    const auto id = ActParams::within(params, "shopID", 1, INT32_MAX);
    if (!record || !id) return Reply::error("common_game_praram");
    auto good = (*record)["data"].find(std::to_string(*id));
    if (good == (*record)["data"].end()) return Reply::error("common_game_praram");
    // A good can be bought once per record; refresh makes it available again by building a new
    // record.
    if (JsonField::wholeOr(*good, "buy", 0) != 0) return Reply::error("shop_sold_out");
    const int64_t currency = JsonField::wholeOr(*good, "curType", 0);
    const int64_t price = JsonField::wholeOr(*good, "curValue", 0);
    // Payment comes before the bought mark, so a role that cannot pay finds the good still for
    // sale. `record` and `good` point into `state` across this call, so paying must leave the shop
    // block in place.
    if (!RoleLedger::pay(state, currency, price)) return cannotPay(currency);
    (*good)["buy"] = 1;
    Json drops = Json::array(
        {{{"dropType", 16}, {"objectID", (*good)["objID"]}, {"objectCount", JsonField::wholeOr(*good, "objNum", 1)}}});
    RoleLedger::creditDrops(state, drops);
    return Reply::success({{"shopID", *id}, {"curType", currency}, {"curValue", price}, {"dropData", drops}});
}

Reply PetShopAnswers::refresh(const Json& params, Json& state) const {
    Json* record = recordOf(params, state);
    if (!record) return Reply::error("common_game_praram");
    // The default of 1 matches recordOf's, so the price and the new goods belong to the record
    // found above.
    const int64_t type = JsonField::wholeOr(params, "shopType", 1);
    int64_t diamond = 0, tokens = 0;
    const int64_t free = JsonField::wholeOr(*record, "free_num", 0);
    const int64_t left = JsonField::wholeOr(*record, "refreshNum", 0);
    // Payment is considered only when no free refresh is left. The paid count falls by one whether
    // a token or diamonds pay, so holding tokens does not get round its limit.
    if (free <= 0) {
        if (left <= 0) return Reply::error("pet_shop_refresh_none");
        if (RoleLedger::take(state, kRefreshToken, 1)) {
            tokens = 1;
        } else {
            auto cost = _refreshCosts.find(type);
            diamond = cost == _refreshCosts.end() ? kDefaultRefreshCost : cost->second;
            if (!RoleLedger::spendFromRole(state, "diamond", diamond)) return Reply::error("role_diamond_not_enough");
        }
    }
    // Built only after payment has succeeded. freshRecord fills both counters to their full
    // totals, so they are set again from the old record; without that, refreshes would never run
    // out. From 1 free and 10 paid, the first refresh leaves 0 and 10, the second 0 and 9.
    Json renewed = freshRecord(type, state);
    renewed["free_num"] = free > 0 ? free - 1 : 0;
    renewed["refreshNum"] = free > 0 ? left : left - 1;
    *record = renewed;
    return Reply::success({{"diamond", diamond}, {"itemID", kRefreshToken}, {"itemNum", tokens}, {"shopDB", renewed}});
}

namespace {

// Constructed during static initialisation; it hands ActModules the callback that puts this
// class's acts into the table.
const ActModules::Module registered("PetShopAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<PetShopAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
