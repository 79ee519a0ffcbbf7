#pragma once
// What the battle engine reads of the battle it plays, and where it books its statistics.
// The battle flow above the engine implements it; tests fake it. Late work of the engine
// never keeps one beyond the battle.
#include <cstdint>

class BattleContext {
public:
    virtual ~BattleContext() = default;

    virtual int getBattleType() const = 0;
    // Whether the battle is skipped: played without showing anything.
    virtual bool isSkip() const = 0;
    // Books one statistic of a battle position: fields 1 and 2 count normal attacks and big
    // skills, 3 and 4 life changes by normal and skill hits, 7 the round of death.
    virtual void setCheckInfo(int battlePos, int field, double value = 0) = 0;
    // The camp chosen for the pirate-boss battle, compared with a pet row's `camp`.
    virtual int64_t getSelectedCamp() const = 0;
    // The round the battle is in, booked as a soldier's round of death.
    virtual int getSoldierRound() const = 0;
};
