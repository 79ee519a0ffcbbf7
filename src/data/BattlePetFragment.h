#pragma once
// Fragments of a battle pet: the `animal` row of 110000 plus the id modulo 10000, and a
// count. Its id is the animal's id plus 10000 (kind 12).
#include "data/BaseData.h"
#include "platform/core/WholeNumber.h"

class BattlePetFragment : public BaseData {
public:
    explicit BattlePetFragment(int64_t id);
    int64_t getID() const { return _animalId + 10000; }
    void AddCount(int64_t n) { setCount(platform::WholeNumber::add(getCount(), n)); }

private:
    int64_t _animalId;
};
