#pragma once
// The local world's magic clock, on the role's stored `magicClockDB` block: a board of
// eight cards dealt from the clock's cases, the free draws left, the paid draws made
// (their tier of the `costCount` rows of type 601), the clock score (ten times a card's
// quality), the clock shop's bought counts and the rank award, which waits once the score
// reaches kAwardScore. The clock stands in its drawing phase.
//
//   "MagicClock.queryMagicClock" -> {roleInfo, myRank, endTime, endAwardTime, list}
//   "DrawManager.startDraw" {type 0 or 1} -> {roleInfo}: deals the board when it is not
//       dealt or every card is open; otherwise the board stays
//   "DrawManager.draw" {type 1, slot 1 to 8} or {type 2, slot 0: every card still face
//       down} -> {myRank, roleInfo, dropDataList (one drop list a card), diamond (when it
//       cost any)}: free draws first
//   "Turntable.refreshTurnTableData" -> {roleInfo, diamond}: the board dealt again for
//       kRefreshCost diamonds
//   "MagicClock.magicClockShop" {slot: the goods ID, num} -> {expend, dropData, roleInfo}
//   "MagicClock.magicClockTakeAward" -> {dropData, roleInfo}
//   "MagicClock.magicClockRankinfo" {type 1 or 2} -> {rankinfo, lastRankScore}
//
// Refused, changing nothing: another type, slot, good or a count below 1 or above 99:
// "common_game_praram"; a draw or refresh before the board is dealt:
// "magic_clock_not_dealt"; a card already open: "magic_clock_card_open"; too few
// diamonds: "role_diamond_not_enough"; too few of a shop price's items:
// "item_not_enough"; more than a good's limit: "shop_limit_not_enough"; the award taken
// already: "prize_taken"; no award waiting: "prize_not_reached".
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/LuckAnswers.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class MagicClockAnswers {
public:
    static constexpr const char* BLOCK = "magicClockDB";
    static constexpr int64_t kCostType = 601;
    static constexpr int64_t kCards = 8;
    static constexpr int64_t kRefreshCost = 20;
    static constexpr int64_t kAwardScore = 100;
    static constexpr int64_t kDrawingSeconds = 86400;

    explicit MagicClockAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;
    // The clock's cases {id, objId, objNum, quality, extObjId} and its shop's goods.
    static platform::Json cases();
    static platform::Json shopGoods();

private:
    using Act = Reply (MagicClockAnswers::*)(const platform::Json& params, platform::Json& state) const;
    // Each act's answer by "<mod>.<act>".
    static const std::map<std::string, Act>& acts();
    Reply query(const platform::Json& params, platform::Json& state) const;
    Reply startDraw(const platform::Json& params, platform::Json& state) const;
    Reply draw(const platform::Json& params, platform::Json& state) const;
    Reply refresh(const platform::Json& params, platform::Json& state) const;
    Reply shop(const platform::Json& params, platform::Json& state) const;
    Reply takeAward(const platform::Json& params, platform::Json& state) const;
    Reply rankInfo(const platform::Json& params, platform::Json& state) const;

    LuckAnswers::Prices _prices;
};

}  // namespace devserver
