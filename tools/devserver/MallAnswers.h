#pragma once
// The mall's purchases, on the role's stored state. The goods and their price tiers are the
// world folder's mall list (its canned "getMallData": `goods` {index, itemId, itemNum,
// maxTime}, `prices` {jdIndex, timeMin, timeMax (0 open-ended), diamond}); how often the
// role bought each goods is its stored mall record (`mallDB` {data {index as text: times}}),
// which starts as the list's own.
//
//   "Mall.buyObject" {mallID (the goods index), mallNum (purchases, 1 without it)}: each
//       purchase k (counted on from the times bought) costs the tier that covers k (the
//       one with the greatest timeMin when several do; 0 when none does) and gives
//       `itemNum` of `itemId`
//       -> {dropDataArr, diamondExpend (the purchases' sum), mallDB (the times counted on)}
//
// Refused, changing nothing: goods the list lacks, a count below 1 or above kMostAtOnce or
// a malformed field: "common_game_praram"; more purchases than the cap leaves (`maxTime`
// plus the role's VIP extra for that index, the Vip table's `jdIndex`/`jdBuyCount`; a cap
// of 0 has no end): "shop_limit_not_enough"; diamonds short: "role_diamond_not_enough".
//
//   "Mall.buyVipPackage" {itemID (the gift item of a VIP gift row)}: once a role, at the
//       row's VIP level (`needVip`, or `vipLevel` as the sample table names it) or above,
//       for its price (`diamond`, or `price`); the gift item joins the bag and its id the
//       VIP record's `package` list
//       -> {itemID, vipDB (the role's record with the gift in its list), diamondExpend}
//
// Refused, changing nothing: no row of that gift, a malformed field or a VIP level below
// the row's (the client offers the gift only from that level): "common_game_praram"; a
// gift already bought: "shop_limit_not_enough"; diamonds short: "role_diamond_not_enough".
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class MallAnswers {
public:
    static constexpr const char* BLOCK = "mallDB";
    static constexpr int64_t kMostAtOnce = 999;
    static constexpr int64_t kItemDropType = 16;

    // Reads the VIP levels' extra purchases from the Vip table of `configFolder`.
    explicit MallAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

private:
    Reply buyObject(ActCall& call) const;
    Reply buyVipPackage(ActCall& call) const;
    int64_t vipExtra(const platform::Json& state, int64_t index) const;

    struct VipRow {
        int64_t level = 0;
        int64_t exp = 0;
        std::map<int64_t, int64_t> extra;  // goods index to extra purchases
    };
    const VipRow* vipRowOf(const platform::Json& state) const;
    std::vector<VipRow> _vip;  // by ascending experience

    struct GiftRow {
        int64_t id = 0;
        int64_t item = 0;
        int64_t level = 0;
        int64_t price = 0;
    };
    std::vector<GiftRow> _gifts;
};

}  // namespace devserver
