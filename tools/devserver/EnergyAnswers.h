#pragma once
// The local world's plunder contest, on the role's stored contest block (`energyDB`):
//   {open, endAt, rewardEndAt, startTimeStamp (world clock), regular_energy, regularAt,
//    extra_energy, challenge_num, challengeAt, buy_challenge_num, revenge_num,
//    buy_revenge_num, taken (reach reward ids claimed), rankTaken, opponents, refreshes,
//    revengers, reports, board}
// A role that has never been here meets an open contest of three days (then one day of
// rewards) with 40 fixed and 245 flowing energy, three challenges and revenges, four
// offered ladder robots, seven robbers and two attack reports. Fixed energy and challenges
// grow by the Control periods from their anchors (`regularAt`, `challengeAt`) up to the end
// of the open phase; flowing energy only by winning. Tests shape the contest by editing the
// block (`endAt` in the past closes it; a world file may give `openSeconds` and
// `rewardSeconds` from the first look instead).
//
//   "Energy.energyGetOpponentData" -> {isOpen, endTime, rankRewardEndTime, startTimeStamp,
//       endTimeStamp, myScore, myRank, regularEnergyResetTime, challengeResetTime,
//       opponentInfo, rankList, energyRoleInfo [, rankAwardStatus after the close]}
//   "Energy.energyRefreshOpponent" -> {opponentInfo}: the next four ladder robots
//   "Energy.energyBuyChallengeNum" {type 1 challenges | 2 revenges} -> {energyRoleInfo,
//       diamond}: the next purchase at the price of cost type 401 or 402
//   "Energy.energyLeaderBoards" -> {rankList, myRank}
//   "Energy.energyTakeAward" {type 1 reach | 2 rank, awardID} -> {awardID, dropData}
//   "Energy.energyGetRevengeList" -> {revengerList}
//   "Energy.energyGetBattleReport" -> {reportList}
//   "Energy.energyAttackOpponent" {win, type 1|2, opponentID, check fields} -> {battleResult,
//       honor, dropData}: a challenge (type 1, an offered opponent) or a revenge (type 2, a
//       robber, who leaves the list); a win takes his `robEnergy` as flowing energy
//
// Refused, changing nothing: a role below team level 40: "common_system_not_open"; a type,
// award or opponent out of range: "common_game_praram"; an act of the open phase after it:
// "energy_not_open"; no challenge or revenge left: "energy_challenge_not_enough",
// "energy_revenge_not_enough"; past the last purchase: "energy_buy_num_not_enough"; too few
// diamonds: "role_diamond_not_enough"; a reward claimed before: "energy_award_taken"; one not
// reached or not the own bracket: "energy_award_not_reach"; a rank reward while open or
// after the reward phase: "energy_not_reward_time".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class EnergyAnswers {
public:
    static constexpr const char* BLOCK = "energyDB";
    static constexpr int64_t kOpenLevel = 40;
    static constexpr int64_t kOpenSeconds = 3 * 86400, kRewardSeconds = 86400;

    explicit EnergyAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    // The role has reached the contest's team level.
    static bool opensFor(const platform::Json& state);
    // The contest record as "energyGetOpponentData" answers it (also the login's
    // `energyInfo` of a role that has reached the contest); brings the stored block up to
    // `now`.
    platform::Json record(platform::Json& state, int64_t now) const;
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state, int64_t now) const;

private:
    struct Act {
        Reply (EnergyAnswers::*answer)(const platform::Json& params, platform::Json& db, platform::Json& state,
                                       int64_t now) const;
        bool whileOpen = false;  // refused "energy_not_open" outside the contest
    };
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    // `act`'s answer once the contest is open to the role; null is an act of none of these.
    Reply answerWith(const Act* act, const platform::Json& params, platform::Json& state, int64_t now) const;
    Reply opponentData(const platform::Json& params, platform::Json& db, platform::Json& state, int64_t now) const;
    Reply leaderBoards(const platform::Json& params, platform::Json& db, platform::Json& state, int64_t now) const;
    Reply revengeList(const platform::Json& params, platform::Json& db, platform::Json& state, int64_t now) const;
    Reply battleReport(const platform::Json& params, platform::Json& db, platform::Json& state, int64_t now) const;
    Reply refreshOpponent(const platform::Json& params, platform::Json& db, platform::Json& state, int64_t now) const;
    struct Award {
        int64_t need = 0;  // energy goal, or the bracket's rankMin
        int64_t max = 0;   // the bracket's rankMax
        platform::Json objID;
        platform::Json objNum;
    };
    platform::Json& block(platform::Json& state, int64_t now) const;
    // Regains fixed energy and challenges up to `now` (no later than the end of the open phase).
    void settle(platform::Json& db, int64_t now) const;
    platform::Json roleInfo(const platform::Json& db) const;
    platform::Json board(const platform::Json& db, const platform::Json& state) const;
    int64_t rankOf(const platform::Json& db, const platform::Json& state) const;
    int64_t rankStatus(const platform::Json& db, const platform::Json& state) const;
    Reply buy(const platform::Json& params, platform::Json& db, platform::Json& state, int64_t now) const;
    Reply takeAward(const platform::Json& params, platform::Json& db, platform::Json& state, int64_t now) const;
    Reply attack(const platform::Json& params, platform::Json& db, platform::Json& state, int64_t now) const;

    double _robRate = 0;
    int64_t _challengePeriod = 0, _fixedCount = 0, _fixedPeriod = 0;
    std::map<int64_t, int64_t> _challengeCosts, _revengeCosts;  // the n-th purchase -> diamonds
    std::map<int64_t, Award> _reach, _rank;                     // by id
};

}  // namespace devserver
