#pragma once
// The path of a biography map's level screen in numbers: the map's levels in ascending id,
// then its box levels, each at the next point of the map's layout row; the content's
// height; the item the screen opens centred on and the scroll offset that centres it.
#include <cstdint>
#include <vector>

#include "app/views/MapPoints.h"

class DungeonPath : public MapPoints {
public:
    struct Item {
        int64_t levelID = 0;
        bool isBox = false;
        Point at;
        bool operator==(const Item& o) const { return levelID == o.levelID && isBox == o.isBox; }
    };

    // The level items in ascending id, then the box items in ascending id; items beyond the
    // last point are left out (their count goes to `dropped`).
    static std::vector<Item> place(std::vector<int64_t> levels, std::vector<int64_t> boxes,
                                   const std::vector<Point>& points, size_t* dropped = nullptr);
    // The item (from 1) the screen opens centred on: with c the levels whose id is not
    // above `nextLevel`, item c + 1, or item c when there is no item c + 1; 0 without items.
    static size_t startItem(const std::vector<Item>& items, int64_t nextLevel);
};
