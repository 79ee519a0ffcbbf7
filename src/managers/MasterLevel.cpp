/*
 * Works out the master level a set of items reaches by walking a table's rows in level order, and
 * finds a single row by its level.
 */
#include "managers/MasterLevel.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/ConfigTable.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

int64_t MasterLevel::reached(const ConfigTable& masters, const std::vector<int64_t>& levels) {
    if (levels.empty()) return 0;
    int64_t lowest = *std::min_element(levels.begin(), levels.end());
    // Keyed by level so the walk below ascends whatever the table's order; emplace keeps the first
    // row of a duplicate level.
    std::map<int64_t, const Json*> byLevel;
    masters.forEachRow([&](const Json& row) {
        if (auto level = JsonField::wholeAt(row, "level")) byLevel.emplace(*level, &row);
    });
    int64_t result = 0;
    // With `equipLevel` 10, 20, 30 for levels 1 to 3, items at 25 and 40 give lowest 25 and result
    // 2.
    for (auto& [level, row] : byLevel)
        if (JsonField::numberOr(*row, "equipLevel", 0) <= static_cast<double>(lowest)) result = level;
    return result;
}

const Json* MasterLevel::rowOfLevel(const ConfigTable& masters, int64_t level) {
    const Json* found = nullptr;
    masters.forEachRow([&](const Json& row) {
        if (!found && JsonField::wholeAt(row, "level") == level) found = &row;
    });
    return found;
}
