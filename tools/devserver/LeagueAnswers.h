#pragma once
// The local world's league, on the role's stored league block (`league`):
//   {state (0 not running, 1 the point race, 2 over), end (world clock when the phase
//    ends), record (the player's `ScoreMatchInfo` without its opponents), opponents (three
//    places, each {state, roleInfo} or null), draws (opponent lists drawn so far),
//    firstRank {"1".."3": {name, server}}}
// A role that has never been here meets a running point race of three days with five
// challenges, three free refreshes, no camp and three unbeaten opponents. The opponents
// are players of the arena ladder (so that "QueryRoleDetailInfo" answers for them),
// drawn anew on a refresh and once all three are beaten. Tests shape the league by
// editing the block.
//
//   "League.leagueGetData" -> {state, time, firstRank, ScoreMatchInfo}
//   "League.leagueChoiceCamp" {CampID 1-3} -> {ScoreMatchInfo}
//   "League.leagueRefreshOpponent" -> {ScoreMatchInfo, diamondExpend}: free while
//       `RefreshNum` lasts, then for the control value `league_refreshe_cost`
//   "League.leagueBuychallengeNum" {num} -> {ScoreMatchInfo, diamondExpend}: `num`
//       challenges priced by cost type 501 from the purchases made so far
//   "League.leagueGetRank" {campID 1-3} -> {rankinfo}: three players of the camp, the
//       player among them (with his `MyRank`) in his own camp once he holds points
//   "League.leagueTakeAward" {awardID} -> {awardID, dropData}: a reach reward's objects
//   "League.leagueChallenge" {win, OpponetID, start, checkList, checkFP} -> {battleResult,
//       medal, Score, ScoreMatchInfo (with isNewOpponet), dropData}: a fight spends one
//       challenge; a win beats the opponent, brings points and medals and, with the
//       third beaten, new opponents
//
// Refused, changing nothing: a role below `league_level`: "common_system_not_open"; a
// camp, count, award, opponent or battle record out of range: "common_game_praram"; a
// camp, refresh, purchase or fight outside the point race: "league_not_open"; a second
// camp: "league_camp_chosen"; a fight or refresh without a camp: "league_no_camp"; a
// fight without challenges: "league_no_challenge"; an opponent not offered or beaten:
// "ScoreMatch_noOpponet"; more purchases than the VIP level allows:
// "league_buy_num_not_enough"; a reward taken before: "league_award_taken"; one not
// reached: "league_award_not_reach"; too few diamonds: "role_diamond_not_enough".
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class LeagueAnswers {
public:
    static constexpr const char* BLOCK = "league";
    static constexpr int64_t kCostType = 501;
    static constexpr int64_t kChallenges = 5, kRefreshes = 3, kPhaseSeconds = 3 * 86400;
    static constexpr int64_t kWinScore = 30, kWinMedal = 10;

    explicit LeagueAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state, int64_t now) const;
    // The three opponents of draw `draw`: ladder places 100 + 3 x draw + 1 to + 3.
    static platform::Json drawOpponents(int64_t draw);

private:
    struct Award {
        int64_t need = 0;
        platform::Json objID;
        platform::Json objNum;
    };
    platform::Json& block(platform::Json& state, int64_t now) const;
    static platform::Json info(platform::Json& db);
    Reply data(platform::Json& state, int64_t now) const;
    using Act = std::function<Reply(const LeagueAnswers& league, const platform::Json& params, platform::Json& state,
                                    int64_t now)>;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    Reply answerWith(const Act& act, const platform::Json& params, platform::Json& state, int64_t now) const;
    // The refusal of an act of the season outside it, and of a fight before the role chose its camp.
    static std::optional<Reply> seasonRefusal(const platform::Json& db, int64_t now);
    static std::optional<Reply> campRefusal(platform::Json& db, int64_t now);
    Reply choiceCamp(const platform::Json& params, platform::Json& db, int64_t now) const;
    Reply refresh(platform::Json& state, platform::Json& db, int64_t now) const;
    Reply buy(const platform::Json& params, platform::Json& state, platform::Json& db, int64_t now) const;
    Reply rank(const platform::Json& params, platform::Json& state, platform::Json& db) const;
    Reply takeAward(const platform::Json& params, platform::Json& state, platform::Json& db) const;
    Reply challenge(const platform::Json& params, platform::Json& state, platform::Json& db, int64_t now) const;

    int64_t _openLevel = 0;
    int64_t _refreshCost = 0;
    std::map<int64_t, int64_t> _costs;      // the n-th purchase -> diamonds
    std::map<int64_t, int64_t> _buysByVip;  // VIP level -> purchases in the league
    std::map<int64_t, Award> _awards;       // reach reward id -> row
};

}  // namespace devserver
