#pragma once
// The base of the records that are enhanced, refined and worn by a pet: a piece of
// equipment and a holy relic. It holds the server id, the server's state of the object
// (enhancement, refine, exp, the wearing pet) and the count of set pieces active before a
// change, read alike by both.
#include <cstdint>

#include "data/BaseData.h"
#include "data/UpgradeState.h"

class GearData : public BaseData {
public:
    void setID(int64_t id) { _id = id; }
    int64_t getID() const { return _id; }
    // The configuration id (the row's `ID`); 0 without a row.
    int64_t getConfigID() const;
    int64_t getEnhance() const { return _state.enhance; }
    void setEnhance(int64_t level) { _state.enhance = level; }
    int64_t getLevel() const { return _state.enhance; }
    int64_t getRefine() const { return _state.refine; }
    void setRefine(int64_t refine) { _state.refine = refine; }
    int64_t getExp() const { return _state.exp; }
    int64_t getOwner() const { return _state.owner; }
    // Puts the object on a pet (0: takes it off) and asks for the team's red points.
    void setOwner(int64_t petId);
    int64_t getPreActive() const { return _preActiveCount; }
    void setPreActive(int64_t count) { _preActiveCount = count; }

protected:
    // Takes the state of a server entry (enhance absent 1, refine, owner and exp absent 0)
    // under `serverId`; false, and nothing taken, when the entry is no object. Either way
    // the model's revision moves on.
    bool takeServerState(int64_t serverId, const platform::Json& entry);

    int64_t _id = 0;
    UpgradeState _state;
    int64_t _preActiveCount = 0;
};
