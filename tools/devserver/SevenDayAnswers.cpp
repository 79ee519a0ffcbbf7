/*
 * Runs two day-based events, kSeven and kHalfMonth, with the same code for reporting progress,
 * handing out awards and selling half-price items. An Event value separates them by block name and
 * day limits, while their items come from one table. take and buy both ask itemFor whether an item
 * is open on the role's current event day, then check and update the event's block in the role's
 * state before RoleLedger credits the drops.
 */
#include "devserver/SevenDayAnswers.h"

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

constexpr const char* kExtras = "roleInfoEx";
constexpr int64_t kDay = 86400;
// buy accepts only rows with this tag and take refuses them, so a half-price item cannot be
// collected without paying.
constexpr int64_t kHalfPriceTag = 4;

// Rounds down for negative times too, where plain division would round towards zero: 86399 gives
// 0, -1 gives -1 and -86401 gives -2.
int64_t dayNumber(int64_t t) { return t >= 0 ? t / kDay : (t - kDay + 1) / kDay; }

// The event's block in the role's extras, with its state map and bought counts.
Json& eventBlock(Json& state, const SevenDayAnswers::Event& event) {
    // Missing or wrongly typed levels become empty objects, so callers can index the result
    // directly. The reference points into state, and even a query creates the block.
    if (!state[kExtras].is_object()) state[kExtras] = Json::object();
    Json& block = state[kExtras][event.block];
    if (!block.is_object()) block = Json::object();
    for (const char* name : {event.block, "shopValue"})
        if (!block[name].is_object()) block[name] = Json::object();
    return block;
}

// Award ids and amounts are parallel lists matched by index. A missing or shorter list gives 0
// instead of an out-of-range read.
int64_t listAt(const Json& row, const char* name, size_t i) {
    const Json* list = JsonField::find(row, name);
    return list && list->is_array() && i < list->size() ? JsonField::whole((*list)[i]).value_or(0) : 0;
}

Json drop(int64_t id, int64_t count) { return {{"dropType", 0}, {"objectID", id}, {"objectCount", count}}; }

}  // namespace

SevenDayAnswers::SevenDayAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "activitySeven.json"))
        if (const auto id = JsonField::wholeAt(row, "ID")) _items[*id] = row;
}

int64_t SevenDayAnswers::eventDay(const Json& state, int64_t now) {
    // The registration day is day 1, and days change at fixed boundaries, not 24 hours after
    // registering: a role registered at 86399 is on day 2 at 86400. Without a registerTime it is
    // on day 1.
    const int64_t registered = JsonField::wholeOr(JsonField::find(state, "roleDB"), "registerTime", now);
    return dayNumber(now) - dayNumber(registered) + 1;
}

Reply SevenDayAnswers::query(const Event& event, Json& state, int64_t now) const {
    // A copy, so the remaining times added below reach the reply but not the stored block.
    Json data = eventBlock(state, event);
    // Turns the event day back into the registration day's number. Registered on day 100 with
    // lastDay 7, the event ends at 107 * 86400, the start of the eighth day. awardRemainTime
    // reaches 0 just when itemFor begins to answer closed.
    const int64_t registeredDay = dayNumber(now) - eventDay(state, now) + 1;
    const int64_t acts = (registeredDay + event.lastDay) * kDay - now, pays = (registeredDay + event.paysUntil) * kDay - now;
    data["actRemainTime"] = std::max<int64_t>(0, acts);
    data["awardRemainTime"] = std::max<int64_t>(0, pays);
    return Reply::success(data);
}

std::variant<Json, Reply> SevenDayAnswers::itemFor(const Event& event, const Json& state, const Json& params,
                                                   int64_t now) const {
    const auto id = ActParams::within(params, "actID", 1, INT32_MAX);
    const auto row = id ? _items.find(*id) : _items.end();
    if (row == _items.end()) return Reply::error("common_game_praram");
    const int64_t day = JsonField::wholeOr(row->second, "day", 0);
    if (day < event.firstDay || day > event.lastDay) return Reply::error("common_game_praram");
    const int64_t today = eventDay(state, now);
    // With paysUntil 10, an item of day 3 is locked on day 2, open from day 3 through day 10 and
    // closed from day 11.
    if (today > event.paysUntil) return Reply::error("activity_seven_closed");
    if (day > today) return Reply::error("activity_seven_day_locked");
    return row->second;
}

Reply SevenDayAnswers::take(const Event& event, Json& state, const Json& rawParams, int64_t now) const {
    const Json& params = ActParams::of(rawParams);
    auto found = itemFor(event, state, params, now);
    if (auto* refusal = std::get_if<Reply>(&found)) return *refusal;
    const Json& row = std::get<Json>(found);
    if (JsonField::wholeOr(row, "tag", 0) == kHalfPriceTag) return Reply::error("common_game_praram");
    const std::string id = std::to_string(JsonField::wholeOr(row, "ID", 0));
    Json& block = eventBlock(state, event);
    Json& progress = block[event.block][id];
    // 1 means ready to take and 2 already taken; any other value, or no entry, counts as not
    // completed.
    const int64_t s = JsonField::wholeOr(progress, "s", 0);
    if (s == 2) return Reply::error("activity_seven_taken");
    if (s != 1) return Reply::error("activity_join_not_completed");
    Json drops = Json::array();
    const size_t rewards = row.value("awardObjID", Json::array()).size();
    if (JsonField::wholeOr(row, "awardChoosable", 0) == 1) {
        // choose counts from 1, so 2 picks index 1. A bad choice returns before the award is
        // marked, and it can still be taken.
        const auto choose = ActParams::within(params, "choose", 1, static_cast<int64_t>(rewards));
        if (!choose) return Reply::error("activity_join_choose");
        const size_t at = static_cast<size_t>(*choose - 1);
        drops.push_back(drop(listAt(row, "awardObjID", at), listAt(row, "awardObjNum", at)));
    } else {
        for (size_t i = 0; i < rewards; ++i) drops.push_back(drop(listAt(row, "awardObjID", i), listAt(row, "awardObjNum", i)));
    }
    progress["s"] = 2;
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"actID", row["ID"]}, {"dropData", drops}});
}

Reply SevenDayAnswers::buy(const Event& event, Json& state, const Json& rawParams, int64_t now) const {
    const Json& params = ActParams::of(rawParams);
    auto found = itemFor(event, state, params, now);
    if (auto* refusal = std::get_if<Reply>(&found)) return *refusal;
    const Json& row = std::get<Json>(found);
    if (JsonField::wholeOr(row, "tag", 0) != kHalfPriceTag) return Reply::error("common_game_praram");
    const std::string id = std::to_string(JsonField::wholeOr(row, "ID", 0));
    Json& block = eventBlock(state, event);
    if (JsonField::wholeOr(block["shopValue"], id, 0) > 0) return Reply::error("activity_seven_bought");
    const int64_t price = listAt(row, "condParam", 1);
    // Comes after the other checks, so a purchase refused by them costs no diamonds.
    if (!RoleLedger::spendFromRole(state, "diamond", price)) return Reply::error("role_diamond_not_enough");
    block["shopValue"][id] = 1;
    // The same value take writes, so query shows a bought item as taken.
    block[event.block][id]["s"] = 2;
    Json drops = Json::array();
    for (size_t i = 0; i < row.value("awardObjID", Json::array()).size(); ++i)
        drops.push_back(drop(listAt(row, "awardObjID", i), listAt(row, "awardObjNum", i)));
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"actID", row["ID"]}, {"diamond", price}, {"dropData", drops}});
}

void SevenDayAnswers::registerActs(ActTable& table) const {
    struct Entry {
        const char* name;
        const Event& event;
        Reply (SevenDayAnswers::*answer)(const Event&, Json&, const Json&, int64_t) const;
    };
    const Entry claims[] = {{"Activity.takeSevenAward", kSeven, &SevenDayAnswers::take},
                            {"Activity.buyServenHalf", kSeven, &SevenDayAnswers::buy},
                            {"HalfMonth.halfMonthTakeAward", kHalfMonth, &SevenDayAnswers::take},
                            {"HalfMonth.halfMonthBuySpecial", kHalfMonth, &SevenDayAnswers::buy}};
    // The event's address and the member pointer are copied out of the entry because claims is
    // gone once this function returns. The address is that of kSeven or kHalfMonth, since
    // entry.event is a reference.
    for (const Entry& entry : claims)
        table.add(entry.name, [this, event = &entry.event, answer = entry.answer](ActCall& call) {
            return (this->*answer)(*event, call.state, call.params, call.context.now);
        });
    table.add("Activity.querySevenDB", [this](ActCall& call) { return query(kSeven, call.state, call.context.now); });
    table.add("HalfMonth.halfMonthQueryDB",
              [this](ActCall& call) { return query(kHalfMonth, call.state, call.context.now); });
}

namespace {

const ActModules::Module registered("SevenDayAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<SevenDayAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
