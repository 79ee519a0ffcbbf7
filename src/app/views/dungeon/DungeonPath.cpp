/*
 * Gives sorted levels, then sorted boxes, their places on the path, and finds the item to centre
 * on.
 */
#include "app/views/dungeon/DungeonPath.h"

#include <algorithm>

std::vector<DungeonPath::Item> DungeonPath::place(std::vector<int64_t> levels, std::vector<int64_t> boxes,
                                                  const std::vector<Point>& points, size_t* dropped) {
    std::sort(levels.begin(), levels.end());
    std::sort(boxes.begin(), boxes.end());
    std::vector<Item> items;
    size_t left = 0;
    for (int64_t id : levels) putNext(items, points, id, false, left);
    for (int64_t id : boxes) putNext(items, points, id, true, left);
    if (dropped) *dropped = left;
    return items;
}

// Boxes don't count as reached but can be the item returned. With levels 101, 102, 103 and no
// boxes, nextLevel 102 gives item 3; 103 also gives 3, as there is no fourth.
size_t DungeonPath::startItem(const std::vector<Item>& items, int64_t nextLevel) {
    if (items.empty()) return 0;
    size_t reached = 0;
    for (const Item& item : items)
        if (!item.isBox && item.levelID <= nextLevel) ++reached;
    if (reached + 1 <= items.size()) return reached + 1;
    return reached;
}
