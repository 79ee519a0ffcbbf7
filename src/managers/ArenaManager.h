#pragma once
// The arena, `g_arenaManager`. This is the part the login and the battle's results call so
// far: the player's arena rank as the role information gives it, and the opponent being
// fought. The arena list, challenges and screens arrive with the contest subsystem.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"

class ArenaManager {
public:
    ArenaManager();
    ~ArenaManager();

    void setRank(int64_t rank) { _rank = rank; }
    // 0 before the login brings one.
    int64_t getRank() const { return _rank; }
    // The opponent record being fought (`_name`, `_rank`), set by the arena view before a
    // challenge; an empty object before any.
    void setCurOpponent(const platform::Json& opponent);
    const platform::Json& getCurOpponent() const { return *_curOpponent; }

private:
    int64_t _rank = 0;
    std::unique_ptr<platform::Json> _curOpponent;
};

extern std::unique_ptr<ArenaManager> g_arenaManager;
