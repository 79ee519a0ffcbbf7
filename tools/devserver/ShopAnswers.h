#pragma once
// The local world's currency shops as far as the world keeps goods for them: the arena
// shop's two tabs (types 1 and 2, paid in honour, one good also in gold; some need an
// arena rank), the equipment shop (types 3 and 4, in titan coins; its goods name their
// tab in `showTips`, the level that lists them in `needLevel`, and some need a best
// expedition star total), the pirate shop (type 5, in prestige), the league shop (type 9,
// in medals) and, for the query only, the sacred shop's two tabs (types 11 and 12, bought
// by "Wonder.wondershop"). The bought counts live on the role's stored `shopDB` block
// (good id as text to the units bought), shared by every shop.
//
//   "Shop.shopQuery" {shopType} -> {goods, shopDB}: that shop's goods in display order
//   "Shop.shopBuyObject" {shopID, shopNum} -> {shopID, shopNum, objectExpend, dropData}:
//       `shopNum` units of a good, each priced by its currencies; the objects go to the
//       role and the units to the good's bought count
//
// Refused, changing nothing: a shop type the world keeps no goods for, a good it does not
// sell, a good above the role's level or a count below 1 or above 999:
// "common_game_praram"; more units than the good's limit leaves: "shop_limit_not_enough";
// an arena rank (`arenaDB.rank`) below the good's condition, or none: "shop_arena_rank_low";
// a best expedition star total (`expeditionDB.starMax`) below it:
// "expedition_star_not_enough"; too little of any of its currencies:
// "role_medal_not_enough", "role_honor_not_enough", "role_titan_not_enough",
// "role_prestige_not_enough" or "role_gold_not_enough".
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
    static constexpr int64_t kHonor = 44501;
    static constexpr int64_t kTitan = 46001;
    static constexpr int64_t kPrestige = 47001;
    static constexpr int64_t kGold = 43001;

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
