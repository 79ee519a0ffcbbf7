#pragma once
// One battle pet: a copy of its `animal` row and the server's record of it. So far the
// record holds a new battle pet's record and the id accessors; attributes, team effects,
// skills and experience needs arrive with the battle-pet subsystem.
#include "data/BaseData.h"

class BattlePet : public BaseData {
public:
    explicit BattlePet(int64_t animalID);

    // Replaces the whole server record.
    void setData(const platform::Json& record);
    // `battle_pet_id`, the server's id.
    int64_t getID() const;
    void setID(int64_t id);
    void setToPetID(int64_t petID);
    int64_t getLevel() const;
};
