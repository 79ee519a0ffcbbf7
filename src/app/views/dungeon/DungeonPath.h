#pragma once
// The path of a biography map's level screen in numbers: the map's levels in ascending id,
// then its box levels, each at the next point of the map's layout row; the content's
// height; the item the screen opens centred on and the scroll offset that centres it.
#include <cstdint>
#include <vector>

#include "platform/core/Json.h"

class DungeonPath {
public:
    struct Point {
        double x = 0, y = 0;
    };
    struct Item {
        int64_t levelID = 0;
        bool isBox = false;
        Point at;
        bool operator==(const Item& o) const { return levelID == o.levelID && isBox == o.isBox; }
    };

    // The points of a layout row: "pos_1", "pos_2", ... ([x, y] each) up to the first missing.
    static std::vector<Point> pointsOf(const platform::Json& row);
    // The level items in ascending id, then the box items in ascending id; items beyond the
    // last point are left out (their count goes to `dropped`).
    static std::vector<Item> place(std::vector<int64_t> levels, std::vector<int64_t> boxes,
                                   const std::vector<Point>& points, size_t* dropped = nullptr);
    // The highest item's y + 100, never below the area.
    static double contentHeight(const std::vector<Item>& items, double areaHeight);
    // The item (from 1) the screen opens centred on: with c the levels whose id is not
    // above `nextLevel`, item c + 1, or item c when there is no item c + 1; 0 without items.
    static size_t startItem(const std::vector<Item>& items, int64_t nextLevel);
    // The content's y offset that centres `item` (from 1), kept so that the content covers
    // the area; 0 for no item.
    static double startOffset(const std::vector<Item>& items, size_t item, double areaHeight);
};
