#pragma once
// The items of a chapter map in placement order: every barrier's icon, followed by its
// box icon when the barrier has a box, each at the next point of the chapter's map
// layout. Also the arithmetic around them: the content height, the item the map opens
// centred on, the item an obtain-way jump lands on and the star bar's fill.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/views/MapPoints.h"

class ChapterMapItems : public MapPoints {
public:
    struct Barrier {
        int64_t id = 0;             // chapter x 100 + number
        bool forbidFight = false;   // not reached yet (the next barrier and those after)
        bool hasBox = false;        // the row names a box reward
    };
    struct Item {
        int64_t barrierID = 0;
        bool isBox = false;
        Point at;
        bool operator==(const Item& o) const { return barrierID == o.barrierID && isBox == o.isBox; }
    };

    // Places the barriers' items on `points` in order; items beyond the last point are
    // left out (the count is given in `dropped`).
    static std::vector<Item> place(const std::vector<Barrier>& barriers, const std::vector<Point>& points,
                                   size_t* dropped = nullptr);
    // The item (from 1) the map opens centred on: with c the barriers reached plus the box
    // icons placed, item c + 1, or item c when there is none after it; 0 without items.
    static size_t startItem(const std::vector<Barrier>& barriers, const std::vector<Item>& items);
    // The item number (from 1) of barrier `barrierID`'s icon: its number in the chapter
    // plus the boxes placed before it.
    static size_t jumpItem(const std::vector<Barrier>& barriers, int64_t barrierID);
    // The chapter the view shows when asked for `requested` (0 or none: the next
    // barrier's chapter `nextChapter`), given the chapters listed: a chapter outside the
    // list (the campaign complete) shows the last listed one; 0 without any listed.
    static int64_t chapterToShow(std::optional<int64_t> requested, int64_t nextChapter,
                                 const std::vector<int64_t>& listed);
    // The star bar's fill in per cent; 0 for a chapter whose star total is 0.
    static double starPercent(int64_t curStar, int64_t star);
};
