#pragma once
// The local world's guild shop, paid in guild honour (the membership record's `honor`,
// item 43553) and, for some goods, in diamonds. Four assortments: shop type 7 (two
// sub-assortments by `showTips`, and one the client lists in no tab), the rotating stock of
// shop type -1, renewed at 9, 12, 18 and 21 o'clock of the world's (UTC) day, and shop
// type 8, whose goods the hall marks with its `shop_award` flag. Bought counts live on the
// role's stored `shopDB` block beside the other shops'; the stock's renewal time on the
// guild block's `stockDB` (`refreshAt`), and a renewal clears the stock's bought counts.
//
//   "Alliance.allianceShop" {shopType 7, 8 or -1} -> {goods, shopDB} and, for -1,
//       `refreshTime` the seconds to the next renewal; stock goods carry `buyTimes`
//   "Alliance.allianceShopBuy" {shopID, shopType, shopNum} -> {shopID, shopNum,
//       objectExpend, dropData}: `shopNum` units, each priced by its currencies; the
//       objects go to the role, the units to the bought count; after a purchase of shop
//       type 8 the hall's `shop_award` is 1 while a good of that type is still buyable
//
// Refused, changing nothing: a role below team level 20: "common_system_not_open"; a role
// in no guild: "alliance_not_member"; another shop type, a good that assortment does not
// sell, a count below 1 or above 999: "common_game_praram"; more units than the limit
// leaves: "shop_limit_not_enough"; a good above the guild's level: "alliance_level_not_enough";
// too little honour: "alliance_honor_not_enough"; too few diamonds: "role_diamond_not_enough".
#include <cstdint>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class GuildShopAnswers {
public:
    static constexpr int64_t kHonor = 43553, kDiamond = 43501;
    static constexpr int64_t kStock = -1;
    static constexpr int kRenewalHours[] = {9, 12, 18, 21};

    static void registerActs(ActTable& table);
    static Reply answer(const std::string& act, const platform::Json& params, platform::Json& state, int64_t now);
    // The goods of an assortment (7, 8 or -1); an empty list for any other type.
    static platform::Json goodsOf(int64_t shopType);
    // The first renewal of the stock after `now`.
    static int64_t nextRenewal(int64_t now);
};

}  // namespace devserver
