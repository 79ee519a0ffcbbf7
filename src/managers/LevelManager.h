#pragma once
// The campaign levels, `g_levelManager`. This is the part the configuration store calls
// so far, as the model answers before the login's map record arrives: every barrier box
// is "not yet reached" (3), and rebuilding the map data has nothing to rebuild. Building
// barriers, chapters and boxes from the server's record arrives with the campaign
// subsystem.
#include <cstdint>
#include <memory>

class LevelManager {
public:
    LevelManager();
    ~LevelManager();

    // 1 collected, 2 collectable, 3 not yet reached.
    int levelBoxStatus(int64_t mapDataId) const;
    // Takes the campaign map data again; without a record of the player's levels there is
    // nothing more to do.
    void resetMapData();
};

extern std::unique_ptr<LevelManager> g_levelManager;
