#pragma once
// The local world's limited-time discount shop, on the role's stored `discountDB` block:
// three goods (one priced in gold, two in diamonds) whose purchases fill a progress bar,
// the charge discount that a full bar unlocks, and the welfare rows of the
// `limitedTimeDiscountRebate` table that unlock as the server's count rises.
//
//   "LimitTimeDiscount.limitTimeDiscountQuery" -> {discountDB}
//   "LimitTimeDiscount.limitTimeDiscountBuy" {shopID} -> {discountDB, curType, curValue,
//       dropData}: the price taken, the objects credited, the good sold, its progress
//       added; at 100 the charge discount waits for its top-up (`topup.state` 0)
//   "LimitTimeDiscount.limitTimeDiscountTakeRebate" -> {discountDB, dropData}: the rebate
//       of a topped-up charge discount, in diamonds; the charge discount is done
//   "LimitTimeDiscount.limitTimeDiscountTakeAward" {awardID} -> {discountDB, dropData}
//
// Refused, changing nothing: a good or row the shop does not hold: "common_game_praram";
// a good sold already: "kLimitTime_Discount_FreshData", with the record as it stands
// ({discountDB}) for the screen to show; too little gold or diamonds:
// "role_gold_not_enough", "role_diamond_not_enough"; a rebate not topped up yet:
// "limit_time_rebate_none"; a welfare row taken already: "prize_taken"; one whose count
// is not reached: "prize_not_reached".
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class DiscountShopAnswers {
public:
    static constexpr const char* BLOCK = "discountDB";
    static constexpr int64_t kFullProgress = 100;
    // The charge discount a full bar opens: the top-up asked for and its rebate.
    static constexpr int64_t kChargeMoney = 60, kChargeRebate = 120, kChargeSeconds = 3600;
    // The welfare count a new role starts with.
    static constexpr int64_t kStartingRebateNum = 8;

    // Reads the welfare rows from the configuration folder.
    explicit DiscountShopAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;
    // The record a role starts with.
    static platform::Json startingRecord();

private:
    using Act = Reply (DiscountShopAnswers::*)(const platform::Json& params, platform::Json& state) const;
    static const std::map<std::string, Act>& acts();
    Reply query(const platform::Json& params, platform::Json& state) const;
    Reply buy(const platform::Json& params, platform::Json& state) const;
    Reply takeRebate(const platform::Json& params, platform::Json& state) const;
    Reply takeAward(const platform::Json& params, platform::Json& state) const;

    std::map<int64_t, platform::Json> _welfare;  // by row id
};

}  // namespace devserver
