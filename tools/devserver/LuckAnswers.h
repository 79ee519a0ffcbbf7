#pragma once
// The local world's rich turntable, on the role's stored `luckDB` block: an ordinary and a
// luxury wheel of eight cases each, the draws made and the free draws left on each, the
// role's score, the diamond pools at the wheels' centres, and the role's place among the
// world's drawers with its rank reward. A draw lands on the wheel's cases in turn.
//
//   "Luck.queryLuck" -> {luckCircleTurnDB, rankReward, rankArray, rankRewardConfig,
//       myrank, rewardCenterOrdinaryDiamond, rewardCenterLuxuryDiamond}
//   "Luck.luckDraw" {ten 0 or 1, type 1 ordinary or 2 luxury} -> {luckCircleTurnDB,
//       dropdata, diamondExpend (when it cost any), the two pools, myrank}: free draws
//       first, each further draw priced by the `costCount` rows of the wheel (611, 612)
//       at the tier of the draws made so far, the last tier's price past the last
//   "Luck.luckGetRank" {rankType 1 or 2} -> {rankInfo, myrank, endRank}
//   "Luck.luckGetRankAward" -> {luckCircleTurnDB, rankReward, dropdata}: the rewards of
//       the role's places on both boards, taken together
//
// Refused, changing nothing: another `ten`, `type` or `rankType`: "common_game_praram";
// too few diamonds: "role_diamond_not_enough"; no place on a board: "prize_not_reached";
// the rank reward taken already: "prize_taken".
#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class LuckAnswers {
public:
    static constexpr const char* BLOCK = "luckDB";
    static constexpr int64_t kOrdinaryCost = 611, kLuxuryCost = 612;
    static constexpr int64_t kCases = 8;

    // The diamond prices of the draws by cost type and count.
    using Prices = std::map<int64_t, std::map<int64_t, int64_t>>;
    // The `costCount` rows of the configuration folder.
    static Prices readPrices(const std::string& configFolder);
    // The price of `times` draws of `costType` after `count` made: each at the tier of its
    // own count, the last tier's price past the last.
    static int64_t priceOf(const Prices& prices, int64_t costType, int64_t count, int64_t times);
    // The role's place with `score` behind every score of `others` at least as high; 0
    // before it scored.
    static int64_t placeAmong(int64_t score, std::span<const int64_t> others);

    explicit LuckAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;
    // The cases of both wheels: {id, type, position, objId, objNum, poolRate}.
    static platform::Json cases();

private:
    using Act = Reply (LuckAnswers::*)(const platform::Json& params, platform::Json& state) const;
    static const std::map<std::string, Act>& acts();
    Reply query(const platform::Json& params, platform::Json& state) const;
    Reply draw(const platform::Json& params, platform::Json& state) const;
    Reply getRank(const platform::Json& params, platform::Json& state) const;
    Reply takeRankAward(const platform::Json& params, platform::Json& state) const;

    Prices _prices;
};

}  // namespace devserver
