#pragma once
// Fragments of one piece of equipment: the equipment's row (its `fragmentNum` says how
// many make the piece) and a count. Created from a fragment id (kind 5) or the
// equipment's own id, it answers the fragment id.
#include "data/BaseData.h"
#include "platform/core/WholeNumber.h"

class EquipFragment : public BaseData {
public:
    explicit EquipFragment(int64_t id);
    // The fragment id of the equipment (the UI helper's conversion).
    int64_t getID() const;
    void AddCount(int64_t n = 0) { setCount(platform::WholeNumber::add(getCount(), n)); }

private:
    int64_t _equipId;
};
