/*
 * Derives the sweep count, costs and labels from stamina, the cost per fight, the limit and the
 * fights made.
 */
#include "app/views/elite/EliteTipCounts.h"

#include "app/tips/LevelTip.h"
#include "config/Texts.h"

EliteTipCounts EliteTipCounts::of(int64_t stamina, int64_t hpExpend, int64_t timeLimit, int64_t made) {
    EliteTipCounts counts;
    counts._hpExpend = hpExpend;
    counts._limit = timeLimit;
    counts._made = made;
    counts._usedUp = made >= timeLimit;
    counts._sweeps = LevelTip::plannedSweepCount(stamina, hpExpend, timeLimit, made);
    return counts;
}

// With no sweep possible the cost of a full sweep is shown: at 12 stamina a fight, 3 sweeps cost
// 36 and 0 sweeps show 120.
std::optional<int64_t> EliteTipCounts::sweepCost() const {
    if (_usedUp) return std::nullopt;
    return _hpExpend * (_sweeps == 0 ? LevelTip::kMaxSweep : _sweeps);
}

std::string EliteTipCounts::sweepLabel() const {
    if (_usedUp) return texts::get(kSweepUsedUpText);
    if (_sweeps == 0) return texts::get(kSweepNoStaminaText);
    return texts::get(kSweepCountText, _sweeps);
}

std::string EliteTipCounts::attemptsLabel() const {
    // Limit 5 with 2 made ends in "3/5".
    return texts::get(kAttemptsText) + std::to_string(attemptsLeft()) + "/" + std::to_string(_limit);
}
