#pragma once
// The local world's currency shops as far as the world keeps goods for them: the league
// shop (type 9), whose goods are paid in medals. The bought counts live on the role's
// stored `shopDB` block (good id as text to the units bought), shared by every shop.
//
//   "Shop.shopQuery" {shopType 9} -> {goods, shopDB}: the league goods in display order
//   "Shop.shopBuyObject" {shopID, shopNum} -> {shopID, shopNum, objectExpend, dropData}:
//       `shopNum` units of a good, each priced by its currencies; the objects go to the
//       role and the units to the good's bought count
//
// Refused, changing nothing: a shop type the world keeps no goods for, a good it does not
// sell or a count below 1 or above 999: "common_game_praram"; more units than the good's
// limit leaves: "shop_limit_not_enough"; too few medals: "role_medal_not_enough".
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class ShopAnswers {
public:
    static constexpr const char* BLOCK = "shopDB";
    static constexpr int64_t kLeagueShop = 9;
    static constexpr int64_t kMedal = 43555;

    void registerActs(ActTable& table) const;
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;
    // The goods of shop type `shopType`; an empty list for a type the world does not stock.
    static platform::Json goodsOf(int64_t shopType);

private:
    using Act = Reply (ShopAnswers::*)(const platform::Json& params, platform::Json& state) const;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    Reply query(const platform::Json& params, platform::Json& state) const;
    Reply buy(const platform::Json& params, platform::Json& state) const;
};

}  // namespace devserver
