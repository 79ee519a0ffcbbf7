/*
 * Answers the discount shop's requests by reading and changing the role's stored record. A request
 * arrives through the act table or through answer, and both reach the same handlers with
 * parameters passed through ActParams::of. The handlers that change something check the request
 * first, then edit the record in place and credit the drops through RoleLedger, and build the
 * reply last so that it carries the new record. The welfare rows are loaded in the constructor and
 * only read afterwards.
 */
#include "devserver/DiscountShopAnswers.h"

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

// curValueOrig is twice the price, so a good at 2000 carries 4000 there, while a purchase charges
// curValue. Any buy other than 0 counts as sold.
Json good(int64_t objID, int64_t objNum, int64_t currency, int64_t price, int64_t progress) {
    return {{"objID", objID},
            {"objNum", objNum},
            {"curType", currency},
            {"curValue", price},
            {"curValueOrig", price * 2},
            {"buy", 0},
            {"limitedTimeDiscountProgress", progress}};
}

// Returns a reference into the state, so edits made through it reach the stored role. A missing or
// malformed block is first replaced by the starting record, so even a query can write to the
// state.
Json& recordOf(Json& state) {
    Json& record = state[DiscountShopAnswers::BLOCK];
    if (!record.is_object()) record = DiscountShopAnswers::startingRecord();
    return record;
}

// The first of a row's field that is a list or a number, as a number.
int64_t firstOf(const Json& row, const char* name) {
    // A list such as [7, 9] gives 7; an empty list, a missing field or an unreadable value gives
    // 0.
    const Json* value = JsonField::find(row, name);
    if (value && value->is_array()) return value->empty() ? 0 : JsonField::whole((*value)[0]).value_or(0);
    return value ? JsonField::whole(*value).value_or(0) : 0;
}

Json diamonds(int64_t count) {
    return Json::array({{{"dropType", 16}, {"objectID", kDiamond}, {"objectCount", count}}});
}

}  // namespace

// The folder must end with its separator, since the file name is appended directly. A later row
// with the same id replaces an earlier one, and rows without an id share key 0, below the lowest
// awardID that takeAward asks for.
DiscountShopAnswers::DiscountShopAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "limitedTimeDiscountRebate.json"))
        _welfare[JsonField::wholeOr(row, "id", 0)] = row;
}

// The goods add 40 + 40 + 30 = 110 progress and any two give at most 80, so from this record the
// bar passes 100 only with the third purchase.
Json DiscountShopAnswers::startingRecord() {
    return {{"progress", 0},
            {"shopData",
             {{"1", good(40531, 2, kGold, 2000, 40)},
              {"2", good(45071, 5, kDiamond, 30, 40)},
              {"3", good(45061, 3, kDiamond, 50, 30)}}},
            {"topup", Json::object()},
            {"discountRebate", Json::array()},
            {"discountRebateNum", kStartingRebateNum}};
}

const std::map<std::string, DiscountShopAnswers::Act>& DiscountShopAnswers::acts() {
    static const std::map<std::string, Act> acts = {{"limitTimeDiscountQuery", &DiscountShopAnswers::query},
                                                    {"limitTimeDiscountBuy", &DiscountShopAnswers::buy},
                                                    {"limitTimeDiscountTakeRebate", &DiscountShopAnswers::takeRebate},
                                                    {"limitTimeDiscountTakeAward", &DiscountShopAnswers::takeAward}};
    return acts;
}

// The table's names carry a prefix, while answer looks up the bare name. The callbacks keep this,
// so the object must outlive their use.
void DiscountShopAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add("LimitTimeDiscount." + name,
                  [this, act = act](ActCall& call) { return (this->*act)(ActParams::of(call.params), call.state); });
}

Reply DiscountShopAnswers::answer(const std::string& act, const Json& rawParams, Json& state) const {
    auto found = acts().find(act);
    if (found == acts().end()) return Reply::error("common_act_unknown");
    return (this->*found->second)(ActParams::of(rawParams), state);
}

Reply DiscountShopAnswers::query(const Json&, Json& state) const { return Reply::success({{BLOCK, recordOf(state)}}); }

Reply DiscountShopAnswers::buy(const Json& params, Json& state) const {
    Json& record = recordOf(state);
    const auto id = ActParams::within(params, "shopID", 1, INT32_MAX);
    if (!id || !record["shopData"].contains(std::to_string(*id))) return Reply::error("common_game_praram");
    Json& item = record["shopData"][std::to_string(*id)];
    if (JsonField::wholeOr(item, "buy", 0) != 0) {
        // The player bought from a stale copy: the refusal carries the shop as it stands.
        Reply stale = Reply::error("kLimitTime_Discount_FreshData");
        stale.dataText = Json{{BLOCK, record}}.dump();
        return stale;
    }
    const int64_t currency = JsonField::wholeOr(item, "curType", 0);
    const int64_t price = JsonField::wholeOr(item, "curValue", 0);
    // Payment is the last check, so a refused purchase leaves the good unsold and the progress
    // unchanged.
    if (!RoleLedger::pay(state, currency, price))
        return Reply::error(currency == kGold ? "role_gold_not_enough" : "role_diamond_not_enough");
    item["buy"] = 1;
    record["progress"] =
        JsonField::wholeOr(record, "progress", 0) + JsonField::wholeOr(item, "limitedTimeDiscountProgress", 0);
    // An offer that already has a state is kept, so a further purchase does not restart it.
    if (JsonField::wholeOr(record, "progress", 0) >= kFullProgress && !record["topup"].contains("state"))
        record["topup"] = {{"state", 0}, {"time", kChargeSeconds}, {"money", kChargeMoney}, {"rebate", kChargeRebate}};
    Json drops = Json::array({{{"dropType", 16}, {"objectID", item["objID"]}, {"objectCount", item["objNum"]}}});
    RoleLedger::creditDrops(state, drops);
    return Reply::success({{BLOCK, record}, {"curType", currency}, {"curValue", price}, {"dropData", drops}});
}

Reply DiscountShopAnswers::takeRebate(const Json&, Json& state) const {
    Json& record = recordOf(state);
    const Json* topup = JsonField::find(record, "topup");
    // A missing state reads as 0, so having no offer and having one not topped up are refused
    // alike.
    if (JsonField::wholeOr(topup, "state", 0) == 0) return Reply::error("limit_time_rebate_none");
    Json drops = diamonds(JsonField::wholeOr(topup, "rebate", kChargeRebate));
    // topup points into the record, so the rebate must be read before this line empties the offer.
    // Emptying it also makes a second claim fail.
    record["topup"] = Json::object();
    RoleLedger::creditDrops(state, drops);
    return Reply::success({{BLOCK, record}, {"dropData", drops}});
}

Reply DiscountShopAnswers::takeAward(const Json& params, Json& state) const {
    Json& record = recordOf(state);
    const auto id = ActParams::within(params, "awardID", 1, INT32_MAX);
    auto row = id ? _welfare.find(*id) : _welfare.end();
    if (row == _welfare.end()) return Reply::error("common_game_praram");
    Json& taken = record["discountRebate"];
    if (!taken.is_array()) taken = Json::array();
    for (const Json& done : taken)
        if (JsonField::whole(done) == *id) return Reply::error("prize_taken");
    // Reaching the count exactly is enough: at the starting 8, a row with manTime 8 can be taken
    // and one with 9 cannot. A row without manTime needs no count.
    const int64_t need = JsonField::wholeOr(row->second, "manTime", 0);
    if (JsonField::wholeOr(record, "discountRebateNum", 0) < need) return Reply::error("prize_not_reached");
    taken.push_back(*id);
    Json drops = Json::array({{{"dropType", 16},
                               {"objectID", firstOf(row->second, "objId")},
                               {"objectCount", firstOf(row->second, "objNum")}}});
    RoleLedger::creditDrops(state, drops);
    return Reply::success({{BLOCK, record}, {"dropData", drops}});
}

namespace {

const ActModules::Module registered("DiscountShopAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<DiscountShopAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
