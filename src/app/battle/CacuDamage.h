#pragma once
// What one target group of a skill does to one victim: an amount (damage above 0, healing
// below), a hit kind (T_DODGE, T_CRIT or 0) and the buff entries the hit carries. It keeps
// no state. Every draw goes through the program's generator, in a fixed order per victim.
#include <optional>
#include <vector>

#include "platform/core/Json.h"

class BattleContext;
class BattleUnit;
class SkillVo;

class CacuDamage {
public:
    // The six first arguments of the buff pool's trigger, in its order.
    struct BuffEntry {
        int type = 0;
        int rounds = 0;
        double value = 0;
        int res = 0;
        bool fromAlly = false;
        int roundReduce = 0;
        bool operator==(const BuffEntry&) const = default;
    };
    struct Result {
        double amount = 0;
        int kind = 0;
        std::optional<std::vector<BuffEntry>> buffs;  // nothing for an attack type it cannot play
    };

    // Logic kind 1 reads the enemy group, 2 the own-side group; any other kind gives nothing.
    static std::optional<Result> cacuDamage(const BattleContext& battle, const BattleUnit& attacker,
                                            const BattleUnit& victim, const SkillVo& skill, int logicKind, int group);
    static Result step1(const BattleContext& battle, const BattleUnit& attacker, const BattleUnit& victim,
                        const SkillVo& skill, int group);
    static Result cacuNmlAtkDmg(const BattleContext& battle, const BattleUnit& attacker, const BattleUnit& victim,
                                const SkillVo& skill, int group);
    static Result cacuBigAtkDmg(const BattleContext& battle, const BattleUnit& attacker, const BattleUnit& victim,
                                const SkillVo& skill, int group);
    static Result cacuFriend(const BattleContext& battle, const BattleUnit& attacker, const BattleUnit& victim,
                             const SkillVo& skill, int group);
    static double getSubMultiple(const BattleContext& battle, const BattleUnit& attacker);

    // A chance in per cent, tested in whole per cents against a draw of 1 to 10000.
    static bool isChanceHitRand(double percent);
};
