/*
 * Works out the hub's page numbers without touching a widget. Pages count from 1 throughout, and
 * firstPage builds on pageCount, so both agree on what a partly filled page is. readOpening and
 * dailyRecord are two ends of one format: what the second writes, the first reads back.
 */
#include "app/views/level/LevelHubPages.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"

int64_t LevelHubPages::pageCount(int64_t entries, int64_t perPage) {
    if (entries <= 0 || perPage <= 0) return 0;
    // 17 entries at 8 a page give 2 full pages and a remainder of 1, so 3 pages.
    return entries / perPage + (entries % perPage != 0 ? 1 : 0);
}

int64_t LevelHubPages::firstPage(int64_t entries, int64_t perPage) {
    const int64_t pages = pageCount(entries, perPage);
    // At 8 a page, 9 entries open on page 1, since 9 > 9 fails; 10 entries open on page 2.
    if (pages > 1 && entries > (pages - 1) * perPage + 1) return pages;
    return 1;
}

int64_t LevelHubPages::backgroundIndex(std::string_view tab, int64_t page) {
    const int64_t shift = tab == "elite" ? 2 : tab == "dungeon" ? 4 : 0;
    // Adding 7 keeps the result from going negative for a negative page. Elite page 5 gives 7 % 7
    // = 0, read as 1; elite page 6 gives 1 as well.
    const int64_t m = ((page + shift) % 7 + 7) % 7;
    return m == 0 ? 1 : m;
}

LevelHubPages::Buttons LevelHubPages::pageButtons(int64_t page, int64_t pages) {
    if (page <= 1) return {false, pages > 1};
    return {true, page < pages};
}

std::optional<double> LevelHubPages::stripTarget(double x, int64_t page) {
    // The strip moves left as x falls: at x = -360 the first button in view is 3. Page 2 then asks
    // for -180, page 6 for -540, and pages 3 to 5 for nothing.
    const int64_t first = 1 - static_cast<int64_t>(std::lround(x / STRIP_CELL));
    if (page < first) return -STRIP_CELL * static_cast<double>(page - 1);
    if (page >= first + STRIP_SHOWN) return -STRIP_CELL * static_cast<double>(page - STRIP_SHOWN);
    return std::nullopt;
}

int64_t LevelHubPages::firstDailyPage(const std::vector<DailyMap>& order) {
    std::vector<size_t> byId(order.size());
    for (size_t i = 0; i < order.size(); ++i) byId[i] = i;
    // Positions are sorted rather than the maps, because the answer is a place in page order, not
    // an id.
    std::stable_sort(byId.begin(), byId.end(), [&](size_t a, size_t b) { return order[a].id < order[b].id; });
    for (size_t i : byId)
        if (order[i].open && !order[i].passed) return static_cast<int64_t>(i) + 1;
    for (size_t i : byId)
        if (order[i].open) return static_cast<int64_t>(i) + 1;
    return 1;
}

LevelHubPages::Opening LevelHubPages::readOpening(const platform::Json& data) {
    using platform::JsonField;
    Opening opening;
    const platform::Json* tab = JsonField::find(data, "selViewIndex");
    if (tab && tab->is_string()) {
        const std::string name = tab->get<std::string>();
        for (std::string_view known : LevelMainMapTag)
            if (name == known) opening.tab = name;
    }
    // Reached with the default still in place: "2" matches no tab name, is read as a number and
    // picks the second tag.
    if (tab && opening.tab == "level") {
        std::optional<int64_t> n = JsonField::whole(*tab);
        if (!n && tab->is_string()) n = JsonField::wholeFromText(tab->get<std::string>());
        if (n && *n >= 1 && *n <= static_cast<int64_t>(LevelMainMapTag.size()))
            opening.tab = std::string(LevelMainMapTag[static_cast<size_t>(*n - 1)]);
    }
    if (const platform::Json* index = JsonField::find(data, "index")) {
        std::optional<int64_t> page = JsonField::whole(*index);
        if (!page && index->is_string()) page = JsonField::wholeFromText(index->get<std::string>());
        if (page && *page >= 1) opening.page = page;
    }
    if (const platform::Json* flag = JsonField::find(data, "flag"); flag && flag->is_boolean())
        opening.animate = flag->get<bool>();
    return opening;
}

platform::Json LevelHubPages::dailyRecord(int64_t page) {
    return platform::Json{{"selViewIndex", std::string(LevelMainMapName::Daily)}, {"index", page}, {"flag", false}};
}
