#pragma once
// The arena, `g_arenaManager`. This is the part the login calls so far: the player's
// arena rank as the role information gives it. The arena list, challenges and screens
// arrive with the contest subsystem.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"

class ArenaManager {
public:
    // The opponent record being fought (`_name`, `_rank`), set by the arena view before a
    // challenge; an empty object before any.
    void setCurOpponent(const platform::Json& opponent);
    const platform::Json& getCurOpponent() const;

    void setRank(int64_t rank) { _rank = rank; }
    // 0 before the login brings one.
    int64_t getRank() const { return _rank; }
    // The diamonds of the last arena battle, from its result reply.
    void setWinDiamond(int64_t diamond) { _winDiamond = diamond; }
    int64_t getWinDiamond() const { return _winDiamond; }

    // The cached lists of the arena view (players by user id) and of the top list; absent
    // until the arena's replies bring them. `clear` drops both (the adventure hub does as
    // it closes), so the next arena screen asks the server afresh.
    void setPlayerList(const platform::Json& players);
    void setTopRankList(const platform::Json& ranks);
    bool hasPlayerList() const { return _playerList != nullptr; }
    bool hasTopRankList() const { return _rankList != nullptr; }
    void clear();

private:
    std::shared_ptr<platform::Json> _curOpponent;
    std::shared_ptr<platform::Json> _playerList;
    std::shared_ptr<platform::Json> _rankList;
    int64_t _rank = 0;
    int64_t _winDiamond = 0;
};

extern std::unique_ptr<ArenaManager> g_arenaManager;
