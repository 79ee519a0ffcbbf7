#pragma once
// The pirate boss event, `g_pirateBossManager`: the server's copy of the event, the
// current boss, the player's boss record, damage lines and leaderboard places. Every
// field is absent until a reply stores it (`setData`); the getters supply the defaults.
// The battle flow and the battle engine read the boss's level, the life of its stations
// and the chosen camp from here; the boss screens arrive with the pirate subsystem.
#include <cstdint>
#include <memory>

#include "managers/BaseManager.h"

class PirateBossManager : public BaseManager {
public:
    // The current boss (`bossID`, `level`, `monster`, ...); an empty record before any.
    platform::Json getBossInfo() const;
    // The player's boss record; read before any reply it is created with every number 0
    // and `achieve` empty, and kept.
    const platform::Json& getBossRoleInfo();
    // The boss level the server gave, 1 when it gave none.
    int64_t getSvrBossLevel() const;
    // The life of the boss's stations at the start of the battle, in station order;
    // nine stations of 2000 when the server sent none.
    platform::Json getSvrBossMonsterHp() const;
    // The camp chosen for the boss battle: the record's `camp`, 1 when the record has
    // no camp field (a record with camp 0 gives 0, which matches no pet).
    int64_t getSelectedCamp();
};

extern std::unique_ptr<PirateBossManager> g_pirateBossManager;
