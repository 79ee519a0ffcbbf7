#pragma once
// One pet: its `pet` row joined to the server's state of it. So far the record holds the
// state of a new pet (level 1, no position, server id 0) and the id and position
// accessors that the pet manager's lists and the reward routing use; the growth, talent,
// fate, skill and attribute parts arrive with the pet subsystem.
#include "data/BaseData.h"

class Pet : public BaseData {
public:
    explicit Pet(int64_t configId);

    void setID(int64_t id);
    int64_t getID() const;
    int64_t getLevel() const { return intOf("level"); }
    void setLevel(int64_t level);

    // Positions; a missing value reads as 0.
    int64_t getTeamPos() const { return intOf("teamPos"); }
    int64_t getBattlePos() const { return intOf("battlePos"); }
    int64_t getAllyPos() const { return intOf("allyPos"); }
    int64_t getStandbyPos() const { return intOf("standbyPos"); }
    int64_t getTemplePos() const { return intOf("templePos"); }
    void setTeamPos(int64_t pos);
    void setBattlePos(int64_t pos);
    void setAllyPos(int64_t pos);
    void setStandbyPos(int64_t pos);

private:
    int64_t intOf(const char* field) const;
};
