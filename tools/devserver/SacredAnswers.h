#pragma once
// The local world's sacred team battles, on the role's stored sacred record (its
// `wonderDB` block: room, captain, challenge_num, buy_challenge_num, score, honor) and the
// room it sits in (its `roomInfo` block, five slots), with its rank and title in the
// `wonderRank` block ({myRank, titleID}). A role that has never been here starts with the
// control table's challenges and purchases, no room, unranked.
//
//   "Wonder.wonderqueryInfo" -> {wonderDB, myRank, titleID, startBattleCD[, roomInfo]}: the
//       room only while the record names one (`room` above 0) and the role holds its block
//   "Wonder.wonderbuyChallengeNum" {num} -> {wonderDB, diamondExpend[, roomInfo]}: `num`
//       challenges more for the diamonds of the day's next `num` purchases (cost type 701)
//   "Wonder.wonderleaderBoards" {ranktype 0} -> {myRank, rankinfo}: the world's own board
//       when its folder holds one (acts/wonderleaderBoards.json, its `rankinfo`), else ten
//       players whose `ID` is their arena ladder place, so that "QueryRoleDetailInfo"
//       answers each of them
//
// Refused, changing nothing: a role below the control value `fierce_level`:
// "common_system_not_open"; a count that is no whole number from 1, or a board type other
// than 0: "common_game_praram"; more purchases than are left today:
// "wonder_buy_num_not_enough"; too few diamonds: "role_diamond_not_enough".
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class SacredAnswers {
public:
    static constexpr const char* BLOCK = "wonderDB";
    static constexpr const char* ROOM = "roomInfo";
    static constexpr const char* RANK = "wonderRank";
    static constexpr int64_t kCostType = 701;
    static constexpr int64_t kBoardSize = 10;

    explicit SacredAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    // `canned`: the world folder's reply for the act (null when it has none).
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state,
                 const platform::Json& canned = platform::Json()) const;

private:
    platform::Json& record(platform::Json& state) const;
    Reply buy(const platform::Json& params, platform::Json& state) const;

    int64_t _openLevel = 0;
    int64_t _challenges = 0;
    int64_t _purchases = 0;
    std::map<int64_t, int64_t> _costs;  // the n-th purchase of the day -> diamonds
};

}  // namespace devserver
