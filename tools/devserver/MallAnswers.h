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
    int64_t vipExtra(const platform::Json& state, int64_t index) const;

    struct VipRow {
        int64_t level = 0;
        int64_t exp = 0;
        std::map<int64_t, int64_t> extra;  // goods index to extra purchases
    };
    std::vector<VipRow> _vip;  // by ascending experience
};

}  // namespace devserver
