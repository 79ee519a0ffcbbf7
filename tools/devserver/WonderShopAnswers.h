#pragma once
// The local world's sacred shop: goods of shop types 11 and 12, paid in the sacred score
// of the role's stored sacred record (`wonderDB.score`, object 43558). The bought counts
// live on the role's `shopDB` block beside the other shops'.
//
//   "Wonder.wondershop" {shopID, shopNum} -> {wonderDB, shopID, shopNum, objectExpend,
//       dropData}: `shopNum` units of the good; the score taken, the objects credited, the
//       units counted
//
// Refused, changing nothing: a good the shop does not sell or a count below 1 or above
// 999: "common_game_praram"; more units than the limit leaves: "shop_limit_not_enough";
// a good of tab 2 that asks for more sacred honour (`wonderDB.honor`) than the role has:
// "wonder_honor_not_enough"; too little sacred score: "wonder_score_not_enough".
#include <cstdint>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class WonderShopAnswers {
public:
    static constexpr int64_t kSacredScore = 43558;

    static void registerActs(ActTable& table);
    static Reply wondershop(const platform::Json& params, platform::Json& state);
    // The goods of both tabs, in the shape of the currency shops' goods.
    static platform::Json goods();
};

}  // namespace devserver
