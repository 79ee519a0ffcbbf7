#pragma once
// The local world's group purchase, on the role's stored `groupPurchaseDB` block: three
// goods whose price falls in five tiers as more copies are sold (the world's other buyers
// have bought some already), the role's score (the diamonds it paid), its coupons, the
// rewards of the `groupBuyReward` table its score unlocks and a rebate of a tenth of what
// it paid.
//
//   "GroupPurchase.queryGroupPurchaseInfo" -> {saleCount, roleInfo}
//   "GroupPurchase.groupPurchaseBuy" {slot} -> {dropData, diamond, saleCount, roleInfo}:
//       the tier's price less the coupons it may use (a twentieth of the price, at most
//       those held) taken in diamonds, the goods credited, the sale counted
//   "GroupPurchase.groupPurchaseTakeAward" {slot: the reward's id; none for the rebate}
//       -> {dropData, roleInfo}
//
// Refused, changing nothing: a slot or reward the world does not hold:
// "common_game_praram"; a good bought up to its limit: "shop_limit_not_enough"; too few
// diamonds: "role_diamond_not_enough"; a reward or the rebate taken already:
// "prize_taken"; a score below the reward's need, or no rebate: "prize_not_reached".
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class GroupPurchaseAnswers {
public:
    static constexpr const char* BLOCK = "groupPurchaseDB";
    static constexpr int64_t kCouponRate = 500;  // parts per 10000 of a price
    static constexpr int64_t kStartingCoupons = 3;

    // Reads the score rewards from the configuration folder.
    explicit GroupPurchaseAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;
    // The goods by slot: `objId`, `objNum`, `limit`, `purchaseTimes1`..5 and `value1`..5.
    static platform::Json goods();

private:
    using Act = Reply (GroupPurchaseAnswers::*)(const platform::Json& params, platform::Json& state) const;
    static const std::map<std::string, Act>& acts();
    Reply query(const platform::Json& params, platform::Json& state) const;
    Reply buy(const platform::Json& params, platform::Json& state) const;
    Reply takeAward(const platform::Json& params, platform::Json& state) const;

    std::map<int64_t, platform::Json> _rewards;  // by id
};

}  // namespace devserver
