#pragma once
// The local world's ranking boards and ranking contests: the world's four players
// (WorldPlayers) and the role, ranked by fight power (board 1), level (2) or praises
// received (3). The role's praises given today, the ids it praised, the praises it
// received, its slogan and the contests' taken awards live on its stored `rankDB` block.
//
//   "Rank.rankGetRank" {rankType 1 to 3} -> {rankArray, hots, myRank, praise, praiseCnt,
//       praiseArray, luckSeat}: the role ids in board order and the records by id as text
//   "Rank.rankPraise" {rid, rankType} -> {dropData, praiseCnt, praiseArray}: one praise
//       used, 1000 gold credited; praising the role itself adds to its received praises
//   "Rank.rankSetRankNotice" {notice} -> {}: the slogan as the client encodes it (every
//       byte but letters, digits, ".", "-" and the blank as %XX, blanks as "+"), kept
//       decoded, byte for byte, for the role's record
//   "Rank.getPowerRank", "getTopupRank", "getLevelRank" -> {rankInfo, myRank, awardState}:
//       a contest's board (the top-up contest ranks by topped-up diamonds, which the world
//       keeps none of); `awardState` 0 no award, 1 one waits, 2 taken
//   "Rank.takePowerRankAward", "takeTopupRankAward", "takeLevelRankAward" -> {dropData}:
//       the `rankingReward` tier of the role's place (its `dayObjID` and `dayObjNum`), credited
//
// Refused, changing nothing: every act of a role below the boards' level (Control
// `ranking_level`): "common_system_not_open"; another board, a role id not on the board,
// a missing slogan or one weighing above 30: "common_game_praram"; a slogan that does not
// decode to UTF-8: "common_text_invalid"; no praise left today: "rank_praise_none"; a
// player praised already today: "rank_praise_done"; a contest award taken already:
// "prize_taken"; a place that earns none: "prize_not_reached".
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class RankAnswers {
public:
    static constexpr const char* BLOCK = "rankDB";
    static constexpr int64_t kPraisesADay = 5;
    static constexpr int64_t kPraiseGold = 1000;
    static constexpr size_t kHeaviestNotice = 30;

    // Reads the contests' reward tiers and the boards' level from the configuration folder.
    explicit RankAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;

private:
    using Act = std::function<Reply(const RankAnswers& ranks, const platform::Json& params, platform::Json& state)>;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    Reply answerWith(const Act& act, const platform::Json& params, platform::Json& state) const;
    Reply getRank(const platform::Json& params, platform::Json& state) const;
    Reply praise(const platform::Json& params, platform::Json& state) const;
    Reply setNotice(const platform::Json& params, platform::Json& state) const;
    Reply contest(const std::string& board, platform::Json& state) const;
    Reply takeContestAward(const std::string& board, platform::Json& state) const;
    // The role's place on a contest's board; 0 when it is not ranked there.
    int64_t contestPlace(const std::string& board, const platform::Json& state) const;
    // The reward tier of a place; null when no tier holds it.
    const platform::Json* tierOf(int64_t place) const;

    std::vector<platform::Json> _tiers;
    int64_t _openLevel = 0;
};

}  // namespace devserver
