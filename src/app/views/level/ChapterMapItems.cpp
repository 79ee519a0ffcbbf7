/*
 * Does the arithmetic of a chapter map on plain values, with no widgets and no stored state. Item
 * numbers returned by startItem() and jumpItem() count from 1, and 0 means no item, so callers
 * subtract 1 before indexing.
 */
#include "app/views/level/ChapterMapItems.h"

#include <algorithm>

std::vector<ChapterMapItems::Item> ChapterMapItems::place(const std::vector<Barrier>& barriers,
                                                          const std::vector<Point>& points, size_t* dropped) {
    std::vector<Item> items;
    size_t left = 0;
    for (const Barrier& b : barriers) {
        putNext(items, points, b.id, false, left);
        if (b.hasBox) putNext(items, points, b.id, true, left);
    }
    if (dropped) *dropped = left;
    return items;
}

size_t ChapterMapItems::startItem(const std::vector<Barrier>& barriers, const std::vector<Item>& items) {
    if (items.empty()) return 0;
    size_t reached = 0;
    for (const Barrier& b : barriers)
        if (!b.forbidFight) ++reached;
    size_t boxes = 0;
    for (const Item& item : items)
        if (item.isBox) ++boxes;
    const size_t c = reached + boxes;
    if (c + 1 <= items.size()) return c + 1;
    return std::min(c, items.size());  // c >= 1 here: items exist and c + 1 lies past them
}

// With a box on barrier 1201 only, barrier 1203 has number 3 and one box before it, so the result
// is 4: icon, box, icon, icon. Nothing checks that the item was really placed; the caller compares
// the result with its own list.
size_t ChapterMapItems::jumpItem(const std::vector<Barrier>& barriers, int64_t barrierID) {
    const int64_t number = barrierID % 100;
    size_t boxesBefore = 0;
    for (const Barrier& b : barriers)
        if (b.hasBox && b.id % 100 < number) ++boxesBefore;
    return static_cast<size_t>(number) + boxesBefore;
}

int64_t ChapterMapItems::chapterToShow(std::optional<int64_t> requested, int64_t nextChapter,
                                       const std::vector<int64_t>& listed) {
    const int64_t wanted = requested && *requested != 0 ? *requested : nextChapter;
    if (listed.empty()) return 0;
    if (std::find(listed.begin(), listed.end(), wanted) != listed.end()) return wanted;
    return listed.back();
}

double ChapterMapItems::starPercent(int64_t curStar, int64_t star) {
    // Returning early also keeps the division below away from zero.
    if (star <= 0) return 0.0;
    return std::clamp(static_cast<double>(curStar) / static_cast<double>(star) * 100.0, 0.0, 100.0);
}
