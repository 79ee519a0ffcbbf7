#pragma once
// The sacred team battles, `g_sacredManager`. This is the part the reward routing reads
// so far: the player's sacred-battle score. Rooms, matching and the battle screens arrive
// with the sacred battle subsystem.
#include <cstdint>
#include <memory>
#include <optional>

class SacredManager {
public:
    SacredManager();
    ~SacredManager();

    // The player's score; 0 when the server sent none.
    int64_t getScore() const { return _score.value_or(0); }
    void setScore(int64_t score) { _score = score; }

private:
    std::optional<int64_t> _score;
};

extern std::unique_ptr<SacredManager> g_sacredManager;
