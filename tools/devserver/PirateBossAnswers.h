#pragma once
// The local world's pirate boss, on the role's stored boss block (`pirateBoss`):
//   {open, boss {bossID, level, monster, monsterTotalHP, lastLevelTotalHP}, bossReviveCD,
//    challenge_reset_time, lastEndTime, killerName, record (the player's boss record),
//    honor, damage, events {level: {time: description}}}
// A role that has never been here meets a closed event with the level-1 boss of nine
// stations, five challenges and no camp. Tests open and shape the event by editing the
// block; the world keeps the boss per role, as one player's view of the server's boss.
//
//   "Boss.getPirateBossData" -> {isOpen, pirateBossRoleInfo, bossReviveCD,
//       challenge_reset_time, newDamageLan, campHonorList, killerName, myHonorScore
//       [, bossInfo]}: the boss only when it has a `bossID`; the honour list as a list
//       while open, as an object keyed "1", "2", "3" while closed
//   "Boss.bossLeaderBoards" {type 1-3, campID 1-3} -> {list, myRank, myScore
//       [, sentAllianceAward]}: three players of the camp (three guilds for type 3); the
//       own place is 21 (not ranked) for a camp other than the role's
//   "Boss.bossSelectCamp" {campID 1-3} -> {pirateBossRoleInfo}
//   "Boss.bossTakeAward" {type 1|2, awardID} -> {awardID, dropData}: the reward row's
//       objects, credited
//   "Boss.boosBuyChallengeNum" {buyNum} -> {pirateBossRoleInfo, challenge_reset_time,
//       diamond}: `buyNum` challenges for the day's next purchases (cost type 301)
//   "Boss.bossRecordEvent" -> {list, lastEndTime}
//
// Refused, changing nothing: a role below `pirate_boss_level`: "common_system_not_open"; a
// type, camp, award or count out of range: "common_game_praram"; a camp chosen while the
// event is closed: "pirateboss_not_open"; a second camp: "pirateboss_camp_chosen"; a reward
// taken before: "pirateboss_award_taken"; one not reached yet: "pirateboss_award_not_reach";
// more purchases than the VIP level leaves today: "pirateboss_buy_num_not_enough"; too few
// diamonds: "role_diamond_not_enough".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class PirateBossAnswers {
public:
    static constexpr const char* BLOCK = "pirateBoss";
    static constexpr int64_t kCostType = 301;
    static constexpr int64_t kChallenges = 5;
    static constexpr int64_t kStationLife = 2000;

    explicit PirateBossAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;

private:
    struct Award {
        int64_t need = 0;  // honour score or boss level
        platform::Json objID;
        platform::Json objNum;
    };
    platform::Json& block(platform::Json& state) const;
    using Act = Reply (PirateBossAnswers::*)(const platform::Json& params, platform::Json& state) const;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    Reply answerWith(Act act, const platform::Json& params, platform::Json& state) const;
    Reply data(const platform::Json& params, platform::Json& state) const;
    Reply recordEvent(const platform::Json& params, platform::Json& state) const;
    Reply board(const platform::Json& params, platform::Json& state) const;
    Reply selectCamp(const platform::Json& params, platform::Json& state) const;
    Reply takeAward(const platform::Json& params, platform::Json& state) const;
    Reply buy(const platform::Json& params, platform::Json& state) const;

    int64_t _openLevel = 0;
    std::map<int64_t, int64_t> _costs;          // the n-th purchase of the day -> diamonds
    std::map<int64_t, int64_t> _buysByVip;      // VIP level -> purchases a day
    std::map<int64_t, Award> _honorAwards;      // id -> row
    std::map<int64_t, Award> _killAwards;       // id -> row
};

}  // namespace devserver
