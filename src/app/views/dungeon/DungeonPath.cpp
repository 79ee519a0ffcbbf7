#include "app/views/dungeon/DungeonPath.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/JsonField.h"

std::vector<DungeonPath::Point> DungeonPath::pointsOf(const platform::Json& row) {
    std::vector<Point> points;
    for (size_t k = 1;; ++k) {
        const platform::Json* pos = platform::JsonField::find(row, "pos_" + std::to_string(k));
        if (!pos || !pos->is_array() || pos->size() < 2) break;
        const auto x = platform::JsonField::number((*pos)[0]);
        const auto y = platform::JsonField::number((*pos)[1]);
        if (!x || !y) break;
        points.push_back({*x, *y});
    }
    return points;
}

std::vector<DungeonPath::Item> DungeonPath::place(std::vector<int64_t> levels, std::vector<int64_t> boxes,
                                                  const std::vector<Point>& points, size_t* dropped) {
    std::sort(levels.begin(), levels.end());
    std::sort(boxes.begin(), boxes.end());
    std::vector<Item> items;
    size_t left = 0;
    auto put = [&](int64_t id, bool isBox) {
        if (items.size() < points.size()) items.push_back({id, isBox, points[items.size()]});
        else ++left;
    };
    for (int64_t id : levels) put(id, false);
    for (int64_t id : boxes) put(id, true);
    if (dropped) *dropped = left;
    return items;
}

double DungeonPath::contentHeight(const std::vector<Item>& items, double areaHeight) {
    double top = areaHeight;
    for (const Item& item : items) top = std::max(top, item.at.y + 100.0);
    return top;
}

size_t DungeonPath::startItem(const std::vector<Item>& items, int64_t nextLevel) {
    if (items.empty()) return 0;
    size_t reached = 0;
    for (const Item& item : items)
        if (!item.isBox && item.levelID <= nextLevel) ++reached;
    if (reached + 1 <= items.size()) return reached + 1;
    return reached;
}

double DungeonPath::startOffset(const std::vector<Item>& items, size_t item, double areaHeight) {
    if (item == 0 || item > items.size()) return 0.0;
    const double content = contentHeight(items, areaHeight);
    const double y = areaHeight / 2.0 - items[item - 1].at.y;
    return std::clamp(y, areaHeight - content, 0.0);
}
