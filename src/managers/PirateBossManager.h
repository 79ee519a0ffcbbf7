#pragma once
// The pirate boss event, `g_pirateBossManager`: the server's copy of the event, the
// current boss, the player's boss record, damage lines and leaderboard places. Every
// field is absent until a reply stores it; the getters (with their defaults) and the
// boss screens arrive with the pirate subsystem.
#include <memory>

#include "managers/BaseManager.h"

class PirateBossManager : public BaseManager {};

extern std::unique_ptr<PirateBossManager> g_pirateBossManager;
