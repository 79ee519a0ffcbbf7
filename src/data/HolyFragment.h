#pragma once
// Fragments of a holy relic: the `holyFragment` row of the fragment id and a count.
#include <optional>

#include "data/BaseData.h"

class HolyFragment : public BaseData {
public:
    HolyFragment(int64_t id, int64_t count);
    int64_t getID() const { return _id; }
    // The `holy` row of the relic these fragments make; nothing without one.
    std::optional<platform::Json> getHolyItem() const;

private:
    int64_t _id;
};
