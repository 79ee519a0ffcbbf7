#pragma once
// The master tables of equipment and relics share one rule: the master level a set of worn
// items reaches is the `level` of the last row, in level order, whose `equipLevel` is at
// most the lowest enhancement (or refine) level among the items.
#include <cstdint>
#include <vector>

#include "platform/core/Json.h"

class ConfigTable;

class MasterLevel {
public:
    // The level reached by items at `levels`; 0 when no row is reached or none is given.
    static int64_t reached(const ConfigTable& masters, const std::vector<int64_t>& levels);
    // The row whose `level` is `level`; null when there is none.
    static const platform::Json* rowOfLevel(const ConfigTable& masters, int64_t level);
};
