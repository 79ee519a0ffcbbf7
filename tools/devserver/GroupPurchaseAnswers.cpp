/*
 * Answers three group purchase requests from the role's stored state. An act name, looked up in
 * `acts()`, leads to a method that gets its block through `blockOf`, so whichever request arrives
 * first creates the starting block. A purchase raises the sale count, which sets the price of the
 * next one, and also the score and rebate that `takeAward` later checks. Both paying methods do
 * their checks before they record anything in the block, and both hand their drops to
 * `RoleLedger`.
 */
#include "devserver/GroupPurchaseAnswers.h"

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

constexpr int64_t kDiamond = 43501;
constexpr int kTiers = 5;

// The tenth is taken by whole division before it is multiplied, so tiers fall in equal steps: a
// first price of 200 gives 200, 180, 160, 140 and 120, starting at 0, 10, 20, 30 and 40 copies
// sold.
Json good(int64_t objId, int64_t objNum, int64_t limit, int64_t firstPrice) {
    Json row = {{"objId", objId}, {"objNum", objNum}, {"limit", limit}};
    for (int k = 1; k <= kTiers; ++k) {
        row["purchaseTimes" + std::to_string(k)] = 10 * (k - 1);
        row["discount" + std::to_string(k)] = 10000 - 1000 * (k - 1);
        row["value" + std::to_string(k)] = firstPrice - firstPrice / 10 * (k - 1);
    }
    return row;
}

// Returns a reference into `state`, so what callers write through it is stored. Only a block that
// is not an object is replaced; one that is an object is kept as it stands, without filling in
// absent fields.
Json& blockOf(Json& state) {
    Json& block = state[GroupPurchaseAnswers::BLOCK];
    if (!block.is_object())
        block = {{"saleCount", {{"1", 8}, {"2", 19}, {"3", 40}}},
                 {"roleInfo",
                  {{"score", 0},
                   {"award_score", Json::array()},
                   {"rebate", 0},
                   {"award_rebate", 0},
                   {"coupon", GroupPurchaseAnswers::kStartingCoupons},
                   {"buy_num", Json::object()}}}};
    return block;
}

// The price of the tier that `sold` copies have reached.
int64_t priceAt(const Json& row, int64_t sold) {
    int tier = 1;
    // There is no early exit, so the highest tier reached wins: slot 2 starts at 19 sold and costs
    // 180, and the next copy, at 20 sold, costs 160.
    for (int k = 2; k <= kTiers; ++k)
        if (sold >= JsonField::wholeOr(row, "purchaseTimes" + std::to_string(k), 0)) tier = k;
    return JsonField::wholeOr(row, "value" + std::to_string(tier), 0);
}

// The first entry of a list field, or the field itself.
int64_t firstOf(const Json& row, std::initializer_list<const char*> names) {
    // The first name present decides, even when its value is an empty list or not a whole number,
    // which gives 0; later names are tried only when the earlier ones are absent.
    for (const char* name : names) {
        const Json* value = JsonField::find(row, name);
        if (!value) continue;
        if (value->is_array()) return value->empty() ? 0 : JsonField::whole((*value)[0]).value_or(0);
        return JsonField::whole(*value).value_or(0);
    }
    return 0;
}

Json reward(int64_t objectID, int64_t count) {
    return Json::array({{{"dropType", 16}, {"objectID", objectID}, {"objectCount", count}}});
}

}  // namespace

GroupPurchaseAnswers::GroupPurchaseAnswers(const std::string& configFolder) {
    // Rows sharing an id overwrite each other, the last one staying.
    for (const Json& row : WorldFolder::readTable(configFolder + "groupBuyReward.json"))
        _rewards[JsonField::wholeOr(row, "id", 0)] = row;
}

Json GroupPurchaseAnswers::goods() {
    return {{"1", good(40531, 1, 3, 100)}, {"2", good(45071, 5, 2, 200)}, {"3", good(45061, 3, 1, 300)}};
}

const std::map<std::string, GroupPurchaseAnswers::Act>& GroupPurchaseAnswers::acts() {
    static const std::map<std::string, Act> acts = {{"queryGroupPurchaseInfo", &GroupPurchaseAnswers::query},
                                                    {"groupPurchaseBuy", &GroupPurchaseAnswers::buy},
                                                    {"groupPurchaseTakeAward", &GroupPurchaseAnswers::takeAward}};
    return acts;
}

void GroupPurchaseAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add("GroupPurchase." + name,
                  [this, act = act](ActCall& call) { return (this->*act)(ActParams::of(call.params), call.state); });
}

Reply GroupPurchaseAnswers::answer(const std::string& act, const Json& rawParams, Json& state) const {
    auto found = acts().find(act);
    if (found == acts().end()) return Reply::error("common_act_unknown");
    return (this->*found->second)(ActParams::of(rawParams), state);
}

Reply GroupPurchaseAnswers::query(const Json&, Json& state) const {
    const Json& block = blockOf(state);
    return Reply::success({{"saleCount", block["saleCount"]}, {"roleInfo", block["roleInfo"]}});
}

Reply GroupPurchaseAnswers::buy(const Json& params, Json& state) const {
    const Json all = goods();
    const auto slot = ActParams::within(params, "slot", 1, int64_t(all.size()));
    if (!slot) return Reply::error("common_game_praram");
    const std::string key = std::to_string(*slot);
    // `row` points into the local `all`, and the range check on `slot` ensures the key exists.
    const Json& row = all[key];
    Json& block = blockOf(state);
    Json& role = block["roleInfo"];
    const int64_t bought = JsonField::wholeOr(role["buy_num"], key, 0);
    if (bought >= JsonField::wholeOr(row, "limit", 0)) return Reply::error("shop_limit_not_enough");
    const int64_t sold = JsonField::wholeOr(block["saleCount"], key, 0);
    const int64_t price = priceAt(row, sold);
    // Each coupon takes off one diamond: at a price of 100 the cap is 5, so the 3 starting coupons
    // bring the payment to 97, which adds 97 to the score and 9 to the rebate.
    const int64_t coupons = std::min(price * kCouponRate / 10000, JsonField::wholeOr(role, "coupon", 0));
    const int64_t pay = price - coupons;
    // Payment comes before the counters change, so a refusal leaves coupons, limit, score and
    // sales as they were.
    if (!RoleLedger::spendFromRole(state, "diamond", pay)) return Reply::error("role_diamond_not_enough");
    role["coupon"] = JsonField::wholeOr(role, "coupon", 0) - coupons;
    role["buy_num"][key] = bought + 1;
    role["score"] = JsonField::wholeOr(role, "score", 0) + pay;
    role["rebate"] = JsonField::wholeOr(role, "rebate", 0) + pay / 10;
    block["saleCount"][key] = sold + 1;
    Json drops = reward(JsonField::wholeOr(row, "objId", 0), JsonField::wholeOr(row, "objNum", 1));
    RoleLedger::creditDrops(state, drops);
    return Reply::success(
        {{"dropData", drops}, {"diamond", pay}, {"saleCount", block["saleCount"]}, {"roleInfo", role}});
}

Reply GroupPurchaseAnswers::takeAward(const Json& params, Json& state) const {
    Json& role = blockOf(state)["roleInfo"];
    Json drops;
    if (!params.contains("slot")) {
        const int64_t rebate = JsonField::wholeOr(role, "rebate", 0);
        // Checked before the amount, so a second claim is refused however far the rebate has grown
        // since.
        if (JsonField::wholeOr(role, "award_rebate", 0) == 1) return Reply::error("prize_taken");
        if (rebate <= 0) return Reply::error("prize_not_reached");
        role["award_rebate"] = 1;
        drops = reward(kDiamond, rebate);
    } else {
        const auto id = ActParams::within(params, "slot", 1, INT32_MAX);
        // A bad `slot` and an unknown id both end at `end()`, so `*id` is read below only when it
        // holds a value.
        auto row = id ? _rewards.find(*id) : _rewards.end();
        if (row == _rewards.end()) return Reply::error("common_game_praram");
        for (const Json& taken : role["award_score"])
            if (JsonField::whole(taken) == *id) return Reply::error("prize_taken");
        // A row with neither name needs 0, which a score of 0 already meets.
        if (JsonField::wholeOr(role, "score", 0) < firstOf(row->second, {"need", "needScore"}))
            return Reply::error("prize_not_reached");
        role["award_score"].push_back(*id);
        drops = reward(firstOf(row->second, {"objId", "objID"}), firstOf(row->second, {"objNum"}));
    }
    RoleLedger::creditDrops(state, drops);
    return Reply::success({{"dropData", drops}, {"roleInfo", role}});
}

namespace {

// Constructing this object registers the module during static initialisation, so the acts are
// added without a call by name.
const ActModules::Module registered("GroupPurchaseAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<GroupPurchaseAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
