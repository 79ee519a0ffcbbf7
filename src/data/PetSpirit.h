#pragma once
// Soul stones of one pet: the pet's row and a count. Created from a stone id (kind 2) or
// the pet's own id, it answers the stone id.
#include "data/BaseData.h"
#include "platform/core/WholeNumber.h"

class PetSpirit : public BaseData {
public:
    explicit PetSpirit(int64_t id);
    // The soul-stone id of the pet (the UI helper's conversion).
    int64_t getID() const;
    void AddCount(int64_t n = 0) { setCount(platform::WholeNumber::add(getCount(), n)); }

private:
    int64_t _petId;
};
