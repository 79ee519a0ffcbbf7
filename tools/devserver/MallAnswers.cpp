/*
 * Sells mall goods and VIP gift packages against the role's stored state. The constructor loads
 * the VIP levels and the gifts once, and the purchase handlers only read them afterwards. Each
 * handler checks the request, updates a copy of the role's record, puts that copy with the price
 * into a success reply, and lets answerCanned apply it. The VIP level, worked out from stored
 * experience, raises the purchase cap in one handler and gates the gifts in the other.
 */
#include "devserver/MallAnswers.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

// The price of purchase `k` of goods `index`: the covering tier with the greatest timeMin.
int64_t priceOf(const Json& prices, int64_t index, int64_t k) {
    // Starting at -1 lets a tier with timeMin 0 qualify. With tiers {timeMin 1, timeMax 0, diamond
    // 10} and {timeMin 3, timeMax 5, diamond 20}, purchase 4 costs 20 and purchase 6 costs 10
    // again. Of two covering tiers with the same timeMin, the earlier row stays.
    int64_t price = 0, from = -1;
    if (!prices.is_array()) return price;
    for (const Json& tier : prices) {
        if (JsonField::wholeOr(tier, "jdIndex", -1) != index) continue;
        const int64_t min = JsonField::wholeOr(tier, "timeMin", 0), max = JsonField::wholeOr(tier, "timeMax", 0);
        if (min <= k && (max == 0 || k <= max) && min > from) {
            from = min;
            price = JsonField::wholeOr(tier, "diamond", 0);
        }
    }
    return price;
}

}  // namespace

MallAnswers::MallAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "Vip.json")) {
        VipRow vip{JsonField::wholeOr(row, "lv", 0), JsonField::wholeOr(row, "exp", 0), {}};
        const Json* indexes = JsonField::find(row, "jdIndex");
        const Json* counts = JsonField::find(row, "jdBuyCount");
        // The two columns are parallel arrays: entry i of jdBuyCount belongs to entry i of
        // jdIndex. The loop stops at the shorter one, so an unpaired entry is dropped.
        if (indexes && counts && indexes->is_array() && counts->is_array())
            for (size_t i = 0; i < indexes->size() && i < counts->size(); ++i)
                if (auto index = JsonField::whole((*indexes)[i]))
                    vip.extra[*index] = JsonField::whole((*counts)[i]).value_or(0);
        _vip.push_back(std::move(vip));
    }
    // vipRowOf depends on this ascending order. The stable sort keeps table order among rows of
    // equal experience, and the later of those is the one it picks.
    std::stable_sort(_vip.begin(), _vip.end(), [](const VipRow& a, const VipRow& b) { return a.exp < b.exp; });
    for (const Json& row : WorldFolder::readTable(configFolder + "jdVipPackage.json")) {
        // Reads a column under its first name, then under the second, then as 0, so the table may
        // use either spelling.
        auto either = [&](const char* name, const char* other) {
            return JsonField::wholeAt(row, name).value_or(JsonField::wholeOr(row, other, 0));
        };
        if (auto item = JsonField::wholeAt(row, "itemId"))
            _gifts.push_back({either("ID", "id"), *item, either("needVip", "vipLevel"), either("diamond", "price")});
    }
}

// The handlers capture this, so the object must outlive the table.
void MallAnswers::registerActs(ActTable& table) const {
    table.add("Mall.buyObject", {[this](ActCall& call) { return buyObject(call); }, ActTable::Storage::role, true});
    table.add("Mall.buyVipPackage",
              {[this](ActCall& call) { return buyVipPackage(call); }, ActTable::Storage::role, true});
}

// The VIP level is the last row whose experience the role's VIP experience reaches, as the
// client reckons it.
const MallAnswers::VipRow* MallAnswers::vipRowOf(const Json& state) const {
    // With rows at 0, 100 and 500, an experience of 250 gives the row at 100. A role below the
    // first row has no level, and the result is null.
    const int64_t exp = JsonField::wholeOr(JsonField::find(state, "vipDB"), "vipExp", 0);
    const VipRow* level = nullptr;
    for (const VipRow& row : _vip)
        if (row.exp <= exp) level = &row;
    return level;
}

int64_t MallAnswers::vipExtra(const Json& state, int64_t index) const {
    const VipRow* level = vipRowOf(state);
    if (!level) return 0;
    auto it = level->extra.find(index);
    return it == level->extra.end() ? 0 : it->second;
}

Reply MallAnswers::buyObject(ActCall& call) const {
    const Json& params = ActParams::of(call.params);
    const Json list = call.cannedOf("Mall", "getMallData");
    const Json* listed = JsonField::find(list, "data");
    const Json mall = listed && listed->is_object() ? *listed : Json::object();
    const std::optional<int64_t> index = JsonField::wholeAt(params, "mallID");
    const Json* asked = JsonField::find(params, "mallNum");
    // Leaving mallNum out means one purchase, but a mallNum that is present and unusable leaves
    // count empty and is refused below.
    const std::optional<int64_t> count = asked ? ActParams::within(params, "mallNum", 1, kMostAtOnce) : 1;
    const Json* goods = nullptr;
    // The contains check must come first, because operator[] on a const object requires the key to
    // exist.
    if (index && mall.contains("goods") && mall["goods"].is_array())
        for (const Json& entry : mall["goods"])
            if (JsonField::wholeOr(entry, "index", -1) == *index) goods = &entry;
    if (!goods || !count) return Reply::error("common_game_praram");

    // Works on a copy, so a refusal further down leaves the stored record as it was. The list's
    // own record is used until the role has one.
    Json record = call.state.contains(BLOCK) && call.state[BLOCK].is_object() ? call.state[BLOCK] : mall.value(BLOCK, Json::object());
    if (!record["data"].is_object()) record["data"] = Json::object();
    const std::string key = std::to_string(*index);
    const int64_t bought = JsonField::wholeOr(record["data"], key, 0);
    // With maxTime 2 and a VIP extra of 3 the cap is 5, so a role that has bought 4 may buy one
    // more but not two.
    const int64_t cap = JsonField::wholeOr(*goods, "maxTime", 0) + vipExtra(call.state, *index);
    if (cap > 0 && bought + *count > cap) return Reply::error("shop_limit_not_enough");
    int64_t diamonds = 0;
    // Every purchase is priced on its own, since one order can cross tiers: with 2 bought and 3
    // asked, k runs over 3, 4 and 5.
    for (int64_t k = bought + 1; k <= bought + *count; ++k) diamonds += priceOf(mall.value("prices", Json()), *index, k);
    record["data"][key] = bought + *count;

    // The world's canned answer takes the diamonds, pays the goods and keeps the record.
    const Json drop{{"dropType", kItemDropType},
                    {"objectID", JsonField::wholeOr(*goods, "itemId", 0)},
                    {"objectCount", JsonField::wholeOr(*goods, "itemNum", 1) * *count}};
    call.canned = Json{{"code", "success"},
                       {"data", {{"dropDataArr", Json::array({drop})}, {"diamondExpend", diamonds}, {BLOCK, record}}}};
    return call.answerCanned();
}

Reply MallAnswers::buyVipPackage(ActCall& call) const {
    const Json& params = ActParams::of(call.params);
    const std::optional<int64_t> item = JsonField::wholeAt(params, "itemID");
    const GiftRow* gift = nullptr;
    for (const GiftRow& row : _gifts)
        if (item && row.item == *item) gift = &row;
    const VipRow* vip = vipRowOf(call.state);
    // A role without a VIP row counts as level 0 and can still buy gifts that need no level.
    if (!gift || (vip ? vip->level : 0) < gift->level) return Reply::error("common_game_praram");

    Json record = call.state.contains("vipDB") && call.state["vipDB"].is_object() ? call.state["vipDB"] : Json::object();
    if (!record["package"].is_array()) record["package"] = Json::array();
    for (const Json& bought : record["package"]) {
        // Entries may be numbers or text, so both are brought to a whole number before comparing.
        const std::optional<int64_t> id =
            bought.is_string() ? JsonField::wholeFromText(bought.get<std::string>()) : JsonField::whole(bought);
        // An entry may name the gift by its item or by its row id: for a gift with id 3 and item
        // 5001, either 3 or 5001 in the record means it was already bought.
        if (id && (*id == gift->item || *id == gift->id)) return Reply::error("shop_limit_not_enough");
    }
    record["package"].push_back(gift->item);
    // The client puts the gift in the bag itself, from the reply's item id.
    RoleLedger::credit(call.state, gift->item, 1);
    call.canned = Json{{"code", "success"},
                       {"data", {{"itemID", gift->item}, {"vipDB", record}, {"diamondExpend", gift->price}}}};
    return call.answerCanned();
}

namespace {

// Fetches the one instance built with the config tables, because the handlers need its loaded
// rows.
const ActModules::Module registered("MallAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<MallAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
