#pragma once
#include <optional>

// What a battle type does differently in the battle itself, one data row per type, beside
// the type numbers (GlobalConstants' G_BATTLE_TYPE_TAB) so that the battle, the stores and
// the battle flow all read the same row; the rest of a type's behaviour (its requests,
// results and ways back) is its row in the battle flow (app/battleflow/BattleTypes). A type
// without a row plays as the plain battle: every member at its default.
struct BattleTypeTraits {
    // The pirates' battles: the fleet, whose monsters carry their life over between fights
    // and whose monsters' hurts are counted, or the boss, whose life the server keeps.
    enum class Pirates { None, Fleet, Boss };
    // How the first wave's monsters show their life: as their table gives it, carried over
    // from the last fight (the fleet), or against the realm's maximum.
    enum class FirstWaveLife { Table, CarriedOver, RealmMaximum };

    // The player-versus-player flag: 1, 0, or nothing (the guild war on a city, a type
    // without a row).
    std::optional<int> pvp;
    // The battle flow shows no level-up after it.
    bool noLevelUp = false;
    // The idle battle: the enemy walks in without an entrance, no start animation, no drops,
    // no game over of its own (the next round starts).
    bool idle = false;
    // A barrier of the campaign, which the idle view starts itself, or of the elite
    // campaign; their first wins are reported to the channel as stages.
    enum class Campaign { None, Main, Elite };
    Campaign campaign = Campaign::None;
    bool isMainCampaign() const { return campaign == Campaign::Main; }
    // The tutorial's fight: blows without the random spread, and a random target is the one
    // with the highest life, so it plays the same every time.
    bool scripted = false;
    // The expedition's fight: won under a pass condition (dead soldiers, life left, rounds),
    // shown and checked as it goes.
    bool passCondition = false;
    Pirates pirates = Pirates::None;
    FirstWaveLife firstWaveLife = FirstWaveLife::Table;
    // The damage done to the guild boss is shown as it goes, and closed at a win.
    bool guildBossDamage = false;
    // The win is also rated by the rounds it took (the elite's stars).
    bool roundStars = false;
    // Opens with the versus view of the two teams.
    bool versusView = false;
    // The own soldiers never count as dead for good (they rise for the next fight).
    bool ownSideLives = false;
    // The pets fight on their growth alone: no worn awake items, gear, suits, relics,
    // masters, star chart, fashion or battle pet (the guild war on a city).
    bool growthOnly = false;
};
// The row of a battle type; the plain battle's for a type without one.
const BattleTypeTraits& battleTraitsOf(int battleType);
