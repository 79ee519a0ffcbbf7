#pragma once
// The biography and epic dungeons, `g_dungeonManager`. This is the part the login calls
// so far: the server's dungeon record and the first-clear record, each kept as given.
// The dungeon screens and checks arrive with the campaign subsystem.
#include <memory>

#include "platform/core/Json.h"

class DungeonManager {
public:
    DungeonManager();
    ~DungeonManager();

    void setDungeonData(const platform::Json& bioDB);
    const platform::Json& getDungeonData() const { return *_dungeon; }
    void setFirstGetData(const platform::Json& first);
    const platform::Json& getFirstGetData() const { return *_first; }

private:
    std::unique_ptr<platform::Json> _dungeon, _first;
};

extern std::unique_ptr<DungeonManager> g_dungeonManager;
