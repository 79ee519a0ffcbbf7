#pragma once
// The pirates, `g_pirateManager`: the pirates the player can see, the finders, the feat
// and damage ranks, today's feats and the pirate fight being prepared. Every field of a
// pirate query's reply is stored under its own name, so the manager's fields are named
// values of its base and a reply overwrites them. This is what the loader makes: the
// fields with their starting values. The pirate screens and the fight record's
// operations arrive with the pirate subsystem.
#include <memory>

#include "managers/BaseManager.h"

class PirateManager : public BaseManager {
public:
    // Starts every field with its default; the feat rewards are the store's table as it
    // stands now.
    PirateManager();
};

extern std::unique_ptr<PirateManager> g_pirateManager;
