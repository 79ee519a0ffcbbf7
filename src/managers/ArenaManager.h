#pragma once
// The arena, `g_arenaManager`: what the server last told of the player's place (rank and
// best rank), the players the arena screen lists, the top list, the opponent of the
// running challenge with the ranks saved as it started, and the diamonds the last arena
// battle won. It sends nothing itself: the arena screens ask, the replies land here.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/ArenaPlayer.h"
#include "platform/core/Json.h"

class ArenaManager {
public:
    // Rebuilds the listed players, the rank and the best rank from a "GetArenaData"
    // reply: `topN` entries below the player are reward fights, those up to ten places
    // above may be challenged, the rest only viewed; `frontN` may always be challenged,
    // `backN` are reward fights; the player's own row is always his own, whichever list
    // also names him. Details come from `hots`, keyed by the user id as text.
    void setArenaData(const platform::Json& reply);
    // The listed players best first; equal ranks by user id. Empty before any reply.
    std::vector<ArenaPlayer> getArenaPlayers() const;
    bool hasPlayerList() const { return _playerList.has_value(); }

    // The top list of an "ArenaGetRank" reply (`topn`), in the server's order.
    void setTopRankList(const platform::Json& reply);
    const std::vector<ArenaPlayer>* getTopRankList() const { return _rankList ? &*_rankList : nullptr; }
    bool hasTopRankList() const { return _rankList.has_value(); }

    // Takes the listed player `userid` as the opponent of the challenge about to start
    // and saves the rank and best rank as they stand; nothing (and nothing saved) when
    // no listed player has that id. The opponent is held under shared ownership, so a
    // `clear` on leaving for the battle keeps what the result panel reads.
    std::shared_ptr<const ArenaPlayer> setCurOpponent(int64_t userid);
    // An opponent given whole (a fight started from elsewhere).
    void setCurOpponent(const ArenaPlayer& opponent);
    // Null before any challenge.
    std::shared_ptr<const ArenaPlayer> getCurOpponent() const { return _curOpponent; }
    int64_t getCurOpponentId() const { return _curOpponentId; }
    // The tutorial's arena fight is against user 5000.
    bool checkCurOpponentIsGuide() const { return _curOpponentId == kGuideOpponent; }

    void setRank(int64_t rank) { _rank = rank; }
    // 0 before the login or the arena brings one.
    int64_t getRank() const { return _rank; }
    // The best rank ever reached; 0 until the arena's reply tells it.
    int64_t getTopRank() const { return _topRank.value_or(0); }
    // The rank and best rank as a challenge started; 0 outside one.
    int64_t getOldRank() const { return _oldRank; }
    int64_t getOldTopRank() const { return _oldTopRank; }
    // The player's honour, from the role record.
    int64_t getHonor() const;

    // The daily reward of the band holding `rank` (object type id to amount); empty when
    // no band holds it.
    std::map<int64_t, int64_t> getRankReward(std::optional<int64_t> rank = std::nullopt) const;
    // The best rank of the band before the one holding `rank`: where the next better
    // reward starts. Nothing inside the first band; the last band's end when no band holds
    // `rank`.
    std::optional<int64_t> getNextRank(std::optional<int64_t> rank = std::nullopt) const;
    std::map<int64_t, int64_t> getNextRankReward(std::optional<int64_t> rank = std::nullopt) const;

    // The diamonds of the last arena battle, from its result reply.
    void setWinDiamond(int64_t diamond) { _winDiamond = diamond; }
    int64_t getWinDiamond() const { return _winDiamond; }
    // The challenge's arena record from its reply; kept, read by nobody yet.
    void setArenaDB(const platform::Json& db);

    // Drops the listed players and the top list (the next arena screen asks afresh).
    void clear();
    // Forgets the saved ranks and the won diamonds, once the best-rank news is shown.
    void clearOldRank();

    static constexpr int64_t kGuideOpponent = 5000;

private:
    std::optional<std::map<int64_t, ArenaPlayer>> _playerList;
    std::optional<std::vector<ArenaPlayer>> _rankList;
    std::shared_ptr<const ArenaPlayer> _curOpponent;
    int64_t _curOpponentId = 0;
    int64_t _rank = 0;
    std::optional<int64_t> _topRank;
    int64_t _oldRank = 0;
    int64_t _oldTopRank = 0;
    int64_t _winDiamond = 0;
    std::shared_ptr<const platform::Json> _arenaDB;
};

extern std::unique_ptr<ArenaManager> g_arenaManager;
