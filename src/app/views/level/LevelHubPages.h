#pragma once
// The level hub's page arithmetic: how many map pages a tab's entries fill, which page
// opens first, which background a page wears, which page buttons show, where the daily
// strip scrolls to and which daily page the hub opens on. Numbers only, so the hub and
// its tests share one reading of them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

class LevelHubPages {
public:
    // Pages for `entries` cells at `perPage` a page; a remainder makes one more page.
    static int64_t pageCount(int64_t entries, int64_t perPage);
    // The page shown first without a saved one: the last page when it holds at least two
    // entries, otherwise page 1.
    static int64_t firstPage(int64_t entries, int64_t perPage);
    // The m of the page's background "bg/fuben01_0<m>.jpg": the page shifted by the tab
    // ("level" 0, "elite" 2, "dungeon" 4) modulo 7, with 0 read as 1.
    static int64_t backgroundIndex(std::string_view tab, int64_t page);

    struct Buttons {
        bool previous = false;
        bool next = false;
        bool operator==(const Buttons&) const = default;
    };
    static Buttons pageButtons(int64_t page, int64_t pages);

    static constexpr double STRIP_CELL = 180.0;  // width of one daily strip button
    static constexpr int64_t STRIP_SHOWN = 3;    // buttons in view at once
    // Where the daily strip's content moves so that page `page` is in view, given its
    // horizontal position `x`; none when the page is already in view.
    static std::optional<double> stripTarget(double x, int64_t page);

    struct DailyMap {
        int64_t id = 0;
        bool open = false;    // open today
        bool passed = false;  // passed today
    };
    // The daily page the hub opens on, with `order` the daily maps in page order: the
    // page of the first map (by ascending id) open and not passed, else of the first
    // open one, else 1.
    static int64_t firstDailyPage(const std::vector<DailyMap>& order);

    // The hub's opening parameters: `selViewIndex` names the tab (a tab name, or a tab
    // number 1 to 4 as a number or digits; "level" when absent or unknown), `index` the
    // daily page, `flag` false opens the daily tab without its entrance animation.
    struct Opening {
        std::string tab = "level";
        std::optional<int64_t> page;
        bool animate = true;
    };
    static Opening readOpening(const platform::Json& data);
    // What the hub records when it is left on the daily tab, in the opening form so that
    // a return reopens that page, its strip at the saved offset.
    static platform::Json dailyRecord(int64_t page);
};
