#pragma once
// The secret realm, `g_miJingManager`: the server's realm record, the node being fought
// with its line-up, the map's snapshot before a fight and its scroll position. So far it
// holds the fought node, which the battle flow reports on and the battle engine sizes
// the defenders' life bars by; the realm's record, replies and views arrive with the realm.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"

class MiJingManager {
public:
    MiJingManager();
    ~MiJingManager();
    MiJingManager(const MiJingManager&) = delete;
    MiJingManager& operator=(const MiJingManager&) = delete;

    // The node being fought (index 1 to 12) and its record, kept as the manager's own
    // copy so that it outlives a replaced realm record.
    void setFightMapIndexAndInfo(int64_t mapIndex, const platform::Json& fightinfo);
    int64_t getMapIndex() const { return _mapIndex; }
    const platform::Json& getFightInfo() const { return *_fightinfo; }
    // The fought node's `detail`: the defenders whose life the battle carries over.
    void setMonsterHpValue(const platform::Json& detail);
    // The full life (`sumHp`) of the defender of that pet type id (compared as numbers;
    // with several, the last in record order); 0 when none has it.
    double getMonsterHpValue(int64_t typeID) const;
    // The defenders' remaining life (`hpValue`), in record order.
    platform::Json getHp() const;
    // The number of defenders of the fought node.
    int64_t getMonsterNum() const;

private:
    int64_t _mapIndex = 0;
    std::unique_ptr<platform::Json> _fightinfo;
    std::unique_ptr<platform::Json> _allpetinfo;
};

extern std::unique_ptr<MiJingManager> g_miJingManager;
