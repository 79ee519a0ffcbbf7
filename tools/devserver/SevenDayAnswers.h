#pragma once
// The local world's seven-day and half-month events, on the items of "activityseven"
// (day 1 to 14, tag 4 the half-price offers, whose condParam is {original price, price}).
// The role's state of each lives in its extras: `sevenDB` and `halfMonthDB`, each
// {sevenDB or halfMonthDB: item ID to {s 1 claimable / 2 taken, v}, shopValue: item ID to
// the count bought}. The event day is the world's (UTC) calendar day since the role's
// `registerTime`, counted from 1; the seven-day event runs days 1 to 7 and pays until day
// 10, the half-month event days 8 to 14 and until day 17.
//
//   "Activity.querySevenDB", "HalfMonth.halfMonthQueryDB" -> the event's block with
//       `actRemainTime` and `awardRemainTime`, the seconds left to do and to claim
//   "Activity.takeSevenAward", "HalfMonth.halfMonthTakeAward" {actID, choose} -> {actID,
//       dropData}: a claimable item of a day that has come is taken; an item with
//       `awardChoosable` pays its reward number `choose` (from 1), any other all of them
//   "Activity.buyServenHalf", "HalfMonth.halfMonthBuySpecial" {actID} -> {actID, diamond,
//       dropData}: a half-price offer of a day that has come, bought once for its price
//
// Refused, changing nothing: an item of no row, of the other event, or of the wrong kind
// (a half-price offer taken, another item bought): "common_game_praram"; after the paying
// days: "activity_seven_closed"; a day not come yet: "activity_seven_day_locked"; an item
// not claimable: "activity_join_not_completed"; taken or bought already:
// "activity_seven_taken", "activity_seven_bought"; a choice out of range or missing:
// "activity_join_choose"; too few diamonds: "role_diamond_not_enough".
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class SevenDayAnswers {
public:
    struct Event {
        const char* block;  // the extras' block and the state map inside it
        int64_t firstDay, lastDay, paysUntil;
    };
    static constexpr Event kSeven{"sevenDB", 1, 7, 10};
    static constexpr Event kHalfMonth{"halfMonthDB", 8, 14, 17};

    explicit SevenDayAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    // The event day of the role at `now`: 1 on the day of its registration.
    static int64_t eventDay(const platform::Json& state, int64_t now);

    Reply query(const Event& event, platform::Json& state, int64_t now) const;
    Reply take(const Event& event, platform::Json& state, const platform::Json& params, int64_t now) const;
    Reply buy(const Event& event, platform::Json& state, const platform::Json& params, int64_t now) const;

private:
    // The item's row when the role may act on it now; else the refusal.
    std::variant<platform::Json, Reply> itemFor(const Event& event, const platform::Json& state,
                                                 const platform::Json& params, int64_t now) const;
    std::map<int64_t, platform::Json> _items;
};

}  // namespace devserver
