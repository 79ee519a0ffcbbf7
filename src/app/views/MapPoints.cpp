/*
 * Reads a layout row's numbered points into a vector, where index 0 holds "pos_1".
 */
#include "app/views/MapPoints.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/JsonField.h"

std::vector<MapPoints::Point> MapPoints::pointsOf(const platform::Json& row) {
    std::vector<Point> points;
    for (size_t k = 1;; ++k) {
        const platform::Json* pos = platform::JsonField::find(row, "pos_" + std::to_string(k));
        // The first gap ends the list: a row with pos_1, pos_2 and pos_4 gives two points.
        if (!pos || !pos->is_array() || pos->size() < 2) break;
        const auto x = platform::JsonField::number((*pos)[0]);
        const auto y = platform::JsonField::number((*pos)[1]);
        if (!x || !y) break;
        points.push_back({*x, *y});
    }
    return points;
}
