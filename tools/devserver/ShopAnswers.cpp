#include "devserver/ShopAnswers.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleLedger.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

// One league good: `objNum` of `objID` for `price` medals, `limit` purchases (0 none).
Json leagueGood(int64_t id, int64_t objID, int64_t objNum, int64_t price, int64_t limit, int64_t sort) {
    return {{"ID", id},
            {"shopType", ShopAnswers::kLeagueShop},
            {"objID", objID},
            {"objNum", objNum},
            {"currencyType", Json::array({ShopAnswers::kMedal})},
            {"currencyValue", Json::array({price})},
            {"limit", limit},
            {"condType", 0},
            {"condValue", 0},
            {"sort", sort}};
}

int64_t bought(const Json& state, int64_t id) {
    return JsonField::wholeOr(JsonField::find(state, ShopAnswers::BLOCK), std::to_string(id), 0);
}

}  // namespace

Json ShopAnswers::goodsOf(int64_t shopType) {
    if (shopType != kLeagueShop) return Json::array();
    return Json::array({leagueGood(9001, 45071, 1, 20, 5, 1), leagueGood(9002, 45061, 2, 30, 0, 2),
                        leagueGood(9003, 40531, 1, 50, 1, 3)});
}

const std::map<std::string, ShopAnswers::Act>& ShopAnswers::acts() {
    static const std::map<std::string, Act> acts = {
        {"shopQuery", &ShopAnswers::query},
        {"shopBuyObject", &ShopAnswers::buy}};
    return acts;
}

void ShopAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add("Shop." + name, [this, act = act](ActCall& call) {
            return (this->*act)(ActParams::of(call.params), call.state);
        });
}

Reply ShopAnswers::answer(const std::string& act, const Json& rawParams, Json& state) const {
    auto found = acts().find(act);
    if (found == acts().end()) return Reply::error("common_act_unknown");
    return (this->*found->second)(ActParams::of(rawParams), state);
}

Reply ShopAnswers::query(const Json& params, Json& state) const {
    const auto type = ActParams::within(params, "shopType", kLeagueShop, kLeagueShop);
    if (!type) return Reply::error("common_game_praram");
    const Json* db = JsonField::find(state, BLOCK);
    return Reply::success(Json{{"goods", goodsOf(*type)}, {"shopDB", db && db->is_object() ? *db : Json::object()}});
}

Reply ShopAnswers::buy(const Json& params, Json& state) const {
    const auto id = ActParams::within(params, "shopID", 1, INT32_MAX);
    const auto num = ActParams::within(params, "shopNum", 1, 999);
    if (!id || !num) return Reply::error("common_game_praram");
    std::optional<Json> good;
    for (const Json& row : goodsOf(kLeagueShop))
        if (JsonField::wholeOr(row, "ID", 0) == *id) good = row;
    if (!good) return Reply::error("common_game_praram");
    const int64_t limit = JsonField::wholeOr(*good, "limit", 0);
    const int64_t already = bought(state, *id);
    if (limit > 0 && already + *num > limit) return Reply::error("shop_limit_not_enough");
    const int64_t price = JsonField::whole((*good)["currencyValue"][0]).value_or(0) * *num;
    if (!RoleLedger::spendFromRole(state, "medal", price)) return Reply::error("role_medal_not_enough");
    Json& db = state[BLOCK];
    if (!db.is_object()) db = Json::object();
    db[std::to_string(*id)] = already + *num;
    Json drops = Json::array({{{"dropType", 16},
                               {"objectID", (*good)["objID"]},
                               {"objectCount", JsonField::wholeOr(*good, "objNum", 1) * *num}}});
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"shopID", *id},
                               {"shopNum", *num},
                               {"objectExpend", {{std::to_string(kMedal), price}}},
                               {"dropData", drops}});
}

namespace {

const ActModules::Module registered("ShopAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<ShopAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
