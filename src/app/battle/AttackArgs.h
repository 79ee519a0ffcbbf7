#pragma once
// One action as the battle loop hands it to the soldier and gets it back at each hit: the
// skill, its outcome (one damage entry per victim), whether it is a normal attack, and
// whether the hit being dealt repeats an earlier one of the same action.
#include <functional>
#include <vector>

#include "app/battle/CacuDamage.h"

class Soldier;
class SkillVo;

struct AttackArgs {
    // A damage entry: damage above 0 hurts, below 0 heals; 9999999 is the pirate kill value.
    struct Entry {
        int victimId = 0;
        double damage = 0;
        int specialTyp = 0;
        std::vector<CacuDamage::BuffEntry> buffType;
    };
    std::function<void(Soldier& attacker, AttackArgs& args)> completed;
    const SkillVo* skill = nullptr;
    std::vector<Entry> skillInfo;
    bool isNormal = false;
    bool isFollow = false;
};
