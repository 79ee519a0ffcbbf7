#pragma once
// The local world's answers to the idle battle and to the campaign barrier's reset, on the
// role's stored state. The idle bookkeeping lives in the role's "handUp" block
// ({syncTime, paidTime, tickTime, bootySyncTime, speedNum, speedDay, untoldLevels}); the world's own
// rules, kept simple:
//
//   The idle income: from this login's offline award on, every whole tick (the current
//       barrier's mapdataRewardTime, taken when the idle clock is set) pays the current
//       barrier's goldRewardPerMin and expRewardPerMin, as the client's idle battle counts
//       them. Every act of the role settles the ticks due before it answers (settleIdle),
//       so any reply that carries the role record carries the income the client showed;
//       a login (roleInfo) ends the idle battle until its offline award.
//   "offlineAward": the world folder's amounts (rewardGold, rewardExp, offlineTime,
//       dropData; none without its file) credited to the role; the idle clocks start now
//       -> {rewardGold, rewardExp, offlineTime, dropData, syncTime, bootySyncTime, speedNum, roleDB}
//   "onlineBootyAward": no more often than every 600 s after the last booty time; pays
//       the current barrier's circle reward (circleRewardShowIcon / circleRewardShowCount)
//       -> {dropData, bootySyncTime, serverTime, roleDB}
//   "onlineSyncAward": the ticks due paid, the idle clock set again now -> {syncTime, roleDB}
//   The booty, the sync and the speed-up also name, under `levelEvent`, the levels the
//       idle ticks raised since the last of them did (the first of them to answer)
//   "onlineSpeedAward": the day's n-th purchase (n up to the VIP row's mapdataBuyTimes),
//       priced by costCount type 901 count n (free without a row), pays two hours of the
//       current barrier's idle rates (ticks of its mapdataRewardTime)
//       -> {rewardGold, rewardExp, dropData [], speedNum, roleDB}
//   "resetBarrier" {mapType, mapID, sceneID}: a campaign (or, with mapType 2, elite) barrier whose fights are used up (its row's
//       timeLimit) gets them back for the price of costCount type 101 count resets + 1,
//       up to the VIP row's mapResetCountLimit (the row of VIP level + 1)
//       -> {mapID, sceneID, sceneData [star, fights 0, resets], diamondExpend}
//
// Refused: "handup_not_started" (a booty, sync or speed-up before this login's offline
// award), "handup_booty_early", "handup_speed_max", "level_reset_not_needed",
// "level_reset_max", "role_diamond_not_enough", and a missing or unknown barrier with
// "common_game_praram". Experience raises the role's level (RoleLevels), and a reply
// that raised it carries `levelEvent`. The tables are read once; the answers keep nothing
// of their own.
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "devserver/RoleLevels.h"
#include "platform/core/Json.h"

namespace devserver {

class HandUpAnswers {
public:
    static constexpr int64_t kBootyInterval = 600;
    static constexpr int64_t kSpeedSeconds = 7200;
    static constexpr const char* BLOCK = "handUp";
    // The level-up records of idle ticks paid before an idle reply could name them.
    static constexpr const char* kUntoldLevels = "untoldLevels";

    explicit HandUpAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    Reply offlineAward(platform::Json& state, const platform::Json& canned, int64_t now) const;
    Reply onlineBootyAward(platform::Json& state, int64_t now) const;
    Reply onlineSyncAward(platform::Json& state, int64_t now) const;
    Reply onlineSpeedAward(platform::Json& state, int64_t now) const;
    Reply resetBarrier(platform::Json& state, const platform::Json& params) const;
    // Before any act of the role but the login: pays the idle ticks due by `now`.
    void settleIdle(platform::Json& state, int64_t now) const;
    // At the login: ends the last one's idle battle; this login's offline award starts it again.
    void endIdle(platform::Json& state) const;
    // Pays the ticks due by `now`; the level-up records of the experience.
    platform::Json payIdle(platform::Json& state, int64_t now) const;

private:
    int64_t cost(int64_t type, int64_t count) const;
    const platform::Json* vipRow(const platform::Json& state, int64_t offset) const;
    int64_t currentBarrier(const platform::Json& state) const;
    void startIdle(platform::Json& state, int64_t now) const;
    // The kept level-up records followed by `own`; the kept ones are told from now on.
    static platform::Json untoldWith(platform::Json& state, const platform::Json& own);

    RoleLevels _levels;

    std::map<int64_t, platform::Json> _barriers;  // mapData rows by id
    std::map<int64_t, platform::Json> _eliteBarriers;  // mapEliteData rows by id
    std::map<int64_t, platform::Json> _vip;       // Vip rows by id (VIP level + 1)
    std::map<std::pair<int64_t, int64_t>, int64_t> _costs;  // (costType, count) -> cost
};

}  // namespace devserver
