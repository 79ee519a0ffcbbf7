#pragma once
// The local world's pet-family shops: the pet shop (type 1), the awake shop (2) and the
// battle-pet shop (5), each a record on the role's stored `petShopDB` block (by type as
// text) with the goods of the `store` table's rows of that type, their bought marks, the
// free and paid refreshes left and the seconds to the shop's own refresh.
//
//   "PetShop.petShopQuery" {shopType; 1 when absent} -> {shopDB}
//   "PetShop.petShopBuy" {shopType, shopID} -> {shopID, curType, curValue, dropData}: the
//       good's price taken, its objects credited, the good marked bought
//   "PetShop.petShopRefresh" {shopType} -> {diamond, itemID, itemNum, shopDB}: a free
//       refresh while one is left (diamond 0, itemNum 0); else one refresh token (45021)
//       while the role holds one (diamond 0, itemNum 1); else the shop's diamonds (the
//       control table's `petshop_refresh_diamond`, `store_animal_refresh_diamond` for the
//       battle-pet shop; the `shop` row's `refreshCost` without them). Every good is for
//       sale again after it. A new record's free refreshes are the control table's
//       `store_pet_refresh_times` (`store_animal_pet_refresh_times` for the battle-pet shop),
//       its paid ones the `Vip` row's `petShopRefreshCount` of the role's VIP level for the
//       pet shop and `wakeShopRefreshCount` for the others.
//
// Refused, changing nothing: another shop type or a good the shop does not hold:
// "common_game_praram"; a good bought already: "shop_sold_out"; too little of the price's
// currency: "role_diamond_not_enough", "role_gold_not_enough" or "item_not_enough"; no
// refresh left: "pet_shop_refresh_none"; too few diamonds for a refresh:
// "role_diamond_not_enough".
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class PetShopAnswers {
public:
    static constexpr const char* BLOCK = "petShopDB";
    static constexpr int64_t kRefreshToken = 45021;
    static constexpr int64_t kRefreshes = 10;  // paid refreshes without a VIP row
    static constexpr int64_t kFreeRefreshes = 1;  // without the control table's total
    static constexpr int64_t kAutoRefresh = 7200;  // seconds to the shop's own refresh

    // Reads the `store` goods and the `shop` refresh prices from the configuration folder.
    explicit PetShopAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;

private:
    using Act = Reply (PetShopAnswers::*)(const platform::Json& params, platform::Json& state) const;
    static const std::map<std::string, Act>& acts();
    Reply query(const platform::Json& params, platform::Json& state) const;
    Reply buy(const platform::Json& params, platform::Json& state) const;
    Reply refresh(const platform::Json& params, platform::Json& state) const;
    // The shop's record, a new one when the role has none; nothing for another type.
    platform::Json* recordOf(const platform::Json& params, platform::Json& state) const;
    // A new record: every store row of the type, the free refreshes and the paid ones the
    // role's VIP level allows.
    platform::Json freshRecord(int64_t shopType, const platform::Json& state) const;
    // The paid refreshes of the role's VIP level: the pet shop's column for the pet shop,
    // the awake shop's for the other two; without a row, kRefreshes.
    int64_t refreshesOf(int64_t shopType, const platform::Json& state) const;

    std::map<int64_t, platform::Json> _goods;  // by shop type: `store` rows
    std::map<int64_t, int64_t> _refreshCosts;   // by shop type
    std::map<int64_t, int64_t> _freeRefreshes;  // by shop type: free refreshes a new record allows
    std::map<int64_t, platform::Json> _vip;     // `Vip` rows by level
};

}  // namespace devserver
