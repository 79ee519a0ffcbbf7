/*
 * Keeps the battle types' special rules as one constant table and finds a type's row by a linear
 * search. Callers read the returned traits and need no check for a missing type, which gets the
 * defaults.
 */
#include "config/BattleTypeTraits.h"

#include <vector>

#include "config/GlobalConstants.h"

namespace T = G_BATTLE_TYPE_TAB;

namespace {

using Pirates = BattleTypeTraits::Pirates;
using Life = BattleTypeTraits::FirstWaveLife;
using Campaign = BattleTypeTraits::Campaign;

struct TypeRow {
    int type;
    BattleTypeTraits traits;
};

// Built on the first call, so it can be used during static initialisation too. Designated
// initialisers must follow the member order of BattleTypeTraits, and members left out keep their
// defaults; the guild fight row leaves pvp empty, which differs from 0.
const std::vector<TypeRow>& typeRows() {
    static const std::vector<TypeRow> rows = {
        {T::BattleLevel, {.pvp = 0, .campaign = Campaign::Main}},
        {T::BattleArena, {.pvp = 1, .versusView = true}},
        {T::BattleRobHoly, {.pvp = 1}},
        {T::BattleExpedition, {.pvp = 0, .noLevelUp = true, .passCondition = true}},
        {T::BattleCorsair, {.pvp = 0, .noLevelUp = true, .pirates = Pirates::Fleet, .firstWaveLife = Life::CarriedOver}},
        {T::BattlePlayer, {.pvp = 1, .versusView = true}},
        {T::BattleDungeon, {.pvp = 0, .ownSideLives = true}},
        {T::BattleEpic, {.pvp = 0, .noLevelUp = true, .ownSideLives = true}},
        {T::BattleGuide, {.pvp = 0, .noLevelUp = true, .scripted = true}},
        {T::BattleDailyCopy, {.pvp = 0}},
        {T::BattleGuild, {.pvp = 0, .noLevelUp = true, .guildBossDamage = true}},
        {T::BattleElite, {.pvp = 0, .campaign = Campaign::Elite, .roundStars = true}},
        {T::BattleCorsairBoss, {.pvp = 0, .noLevelUp = true, .pirates = Pirates::Boss}},
        {T::BattleEngergy, {.pvp = 0, .noLevelUp = true, .versusView = true}},
        {T::BattleScore, {.pvp = 1, .noLevelUp = true, .versusView = true}},
        {T::BattleMiJing, {.pvp = 1, .noLevelUp = true, .firstWaveLife = Life::RealmMaximum, .versusView = true}},
        {T::BattleAuto, {.pvp = 0, .noLevelUp = true, .idle = true}},
        {T::BattleGuildFight, {.growthOnly = true}},
    };
    return rows;
}

}  // namespace

// Both possible results live in function statics that are never changed, so the reference stays
// valid for callers to keep.
const BattleTypeTraits& battleTraitsOf(int battleType) {
    static const BattleTypeTraits plain;
    // The first match wins; a second row for the same type would have no effect.
    for (const TypeRow& row : typeRows())
        if (row.type == battleType) return row.traits;
    return plain;
}

