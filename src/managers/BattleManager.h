#pragma once
// The battle flow's manager, `g_battleManager`: the one place where a battle is prepared,
// reported and left. This is what the loader makes: the speed settings read once from
// the control table and the state a new manager starts with. Starting a battle, its
// results and the way back arrive with the battle flow.
#include <cstdint>
#include <memory>
#include <vector>

class BattleManager {
public:
    BattleManager();

    // The speed steps of the battle interface, slowest first (the control value split
    // at ";").
    std::vector<double> fight_speed;
    // The VIP level from which the second-fastest step may be chosen.
    double fight_speed_need_vip = 0;
    // A campaign barrier id: below it, campaign battles keep the first step.
    double fight_speed_map_data = 0;

    bool _firstFighter = true;  // the player's side acts first
    bool _isSkipBattle = false;
    int64_t _atkCount = 0;
    bool _paseFight = true;     // dialogs over the idle battle set it false while open
    // Guild war totals for the whole run.
    double _GuildScore = 0;
    double _GuildDamage = 0;
};

extern std::unique_ptr<BattleManager> g_battleManager;
