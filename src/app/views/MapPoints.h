#pragma once
// The points a map's layout row gives its icons, and the scroll arithmetic of the items
// placed on them (a chapter map's barriers and boxes, a biography map's levels and boxes):
// the content's height and the offset that centres an item.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Json.h"

class MapPoints {
public:
    struct Point {
        double x = 0, y = 0;
    };

    // The points of a map layout row: its fields "pos_1", "pos_2", ... ([x, y] each), in
    // order up to the first one missing or not a pair of numbers.
    static std::vector<Point> pointsOf(const platform::Json& row);

    // Places the next item, `id` (a box or not), at the next point; an item beyond the
    // last point is left out and counted in `left`.
    template <class Item>
    static void putNext(std::vector<Item>& items, const std::vector<Point>& points, int64_t id, bool isBox,
                        size_t& left) {
        if (items.size() < points.size()) items.push_back({id, isBox, points[items.size()]});
        else ++left;
    }
    // The map content's height: the area's, or the highest item's y + 100 when larger.
    template <class Item>
    static double contentHeight(const std::vector<Item>& items, double areaHeight) {
        double top = areaHeight;
        for (const Item& item : items) top = std::max(top, item.at.y + 100.0);
        return top;
    }
    // The content's starting y offset that centres `item` (from 1), kept so that the
    // content covers the area; 0 for no item.
    template <class Item>
    static double startOffset(const std::vector<Item>& items, size_t item, double areaHeight) {
        if (item == 0 || item > items.size()) return 0.0;
        const double content = contentHeight(items, areaHeight);
        const double y = areaHeight / 2.0 - items[item - 1].at.y;
        return std::clamp(y, areaHeight - content, 0.0);
    }
};
