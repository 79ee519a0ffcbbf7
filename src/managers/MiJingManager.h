#pragma once
// The secret realm, `g_miJingManager`: the server's realm record, the node being fought
// with its line-up, the map's snapshot before a fight and its scroll position. All of it
// is absent until the realm's replies and views fill it; those arrive with the realm.
// So far: the node being fought and its fight data, which the battle's result reads.
#include <memory>

#include "platform/core/Json.h"

class MiJingManager {
public:
    MiJingManager();
    ~MiJingManager();

    // The node being fought (1 to 12) and its fight data (the defender under
    // `detail.baseInfo`); 0 and an empty object before a fight.
    void setFightInfo(int mapIndex, const platform::Json& fightInfo);
    int getMapIndex() const { return _mapIndex; }
    const platform::Json& getFightInfo() const { return *_fightinfo; }

private:
    int _mapIndex = 0;
    std::unique_ptr<platform::Json> _fightinfo;
};

extern std::unique_ptr<MiJingManager> g_miJingManager;
