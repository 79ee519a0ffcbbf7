#pragma once
// One holy relic: its `holy` row joined to the server's state of the relic. So far the
// record holds a new relic's state (enhancement 1, refine 0, not worn, server id 0), the
// server state it is given and the id accessors; values, offers and skills arrive with
// the relic subsystem.
#include "data/BaseData.h"
#include "data/UpgradeState.h"

class Holy : public BaseData {
public:
    explicit Holy(int64_t configId);

    // Takes a server relic: enhance (absent 1), refine (absent 0), owner (absent 0), exp
    // (absent 0).
    void setData(int64_t serverId, const platform::Json& relic);
    void setID(int64_t id) { _id = id; }
    int64_t getID() const { return _id; }
    int64_t getEnhance() const { return _state.enhance; }
    int64_t getLevel() const { return _state.enhance; }
    int64_t getRefine() const { return _state.refine; }
    int64_t getExp() const { return _state.exp; }
    int64_t getOwner() const { return _state.owner; }

private:
    int64_t _id = 0;
    UpgradeState _state;
};
