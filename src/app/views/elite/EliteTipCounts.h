#pragma once
// The numbers the elite barrier dialog shows for one barrier: how many fights a sweep
// takes, what the sweep button says and costs, and the attempts left. They follow the
// campaign dialog's sweep count (at most ten fights, as many as stamina and the fights
// left allow; a barrier costing no stamina is limited by its fights alone).
#include <cstdint>
#include <optional>
#include <string>

class EliteTipCounts {
public:
    static constexpr int64_t kSweepUsedUpText = 117047;  // the fights are used up: buy a reset
    static constexpr int64_t kSweepCountText = 117048;   // "%d" fights
    static constexpr int64_t kSweepNoStaminaText = 117049;
    static constexpr int64_t kAttemptsText = 117050;

    static EliteTipCounts of(int64_t stamina, int64_t hpExpend, int64_t timeLimit, int64_t made);

    int64_t sweeps() const { return _sweeps; }
    bool fightsUsedUp() const { return _usedUp; }
    // The stamina the sweep cost line shows; none (the line is left unfilled) when the
    // fights are used up.
    std::optional<int64_t> sweepCost() const;
    int64_t fightCost() const { return _hpExpend; }
    int64_t attemptsLeft() const { return _limit - _made; }
    int64_t attemptsLimit() const { return _limit; }
    // The pieces a reward preview entry multiplies by when the bags are asked: one fight
    // for a fight, the sweep's fights for a sweep.
    int64_t sweepBagFactor() const { return _sweeps; }

    std::string sweepLabel() const;
    std::string attemptsLabel() const;

private:
    int64_t _sweeps = 0;
    int64_t _hpExpend = 0;
    int64_t _limit = 0;
    int64_t _made = 0;
    bool _usedUp = false;
};
