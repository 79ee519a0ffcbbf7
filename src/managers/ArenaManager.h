#pragma once
// The arena, `g_arenaManager`. This is the part the login calls so far: the player's
// arena rank as the role information gives it. The arena list, challenges and screens
// arrive with the contest subsystem.
#include <cstdint>
#include <memory>

class ArenaManager {
public:
    void setRank(int64_t rank) { _rank = rank; }
    // 0 before the login brings one.
    int64_t getRank() const { return _rank; }
    // The diamonds of the last arena battle, from its result reply.
    void setWinDiamond(int64_t diamond) { _winDiamond = diamond; }
    int64_t getWinDiamond() const { return _winDiamond; }

private:
    int64_t _rank = 0;
    int64_t _winDiamond = 0;
};

extern std::unique_ptr<ArenaManager> g_arenaManager;
