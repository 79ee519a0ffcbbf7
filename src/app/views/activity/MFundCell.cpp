/*
 * Splits the fund's rewards into list rows and fills one such row with reward cells, passing a
 * claim in a cell on to whoever set the refresh.
 */
#include "app/views/activity/MFundCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/activity/MFundCellNode.h"

using platform::Json;

MFundCell::MFundCell() { setName("MFundCell"); }

// Twelve rows with size 5 give groups of 5, 5 and 2. Null, a non-array or size 0 gives no groups.
std::vector<std::vector<Json>> MFundCell::groupsOf(const Json* rows, size_t size) {
    std::vector<std::vector<Json>> groups;
    if (!rows || !rows->is_array() || size == 0) return groups;
    for (const Json& row : *rows) {
        if (groups.empty() || groups.back().size() == size) groups.emplace_back();
        groups.back().push_back(row);
    }
    return groups;
}

// Rebuilds every place from nothing, so a list row can be filled again; rows past the fifth are
// not shown.
void MFundCell::setData(const std::vector<Json>& rows) {
    _cells.clear();
    for (int i = 0; i < kPlaces; ++i) {
        auto place = part("ProjectNode_" + std::to_string(i + 1));
        if (!place) continue;
        place->removeAllChildren();
        place->setVisible(static_cast<size_t>(i) < rows.size());
        if (static_cast<size_t>(i) >= rows.size()) continue;
        auto cell = platform::ui::create<MFundCellNode>();
        // The cell calls updateView, which looks up _refresh at claim time, so setDelegate may
        // also come after setData.
        cell->setDelegate([this] { updateView(); });
        cell->setData(rows[static_cast<size_t>(i)]);
        place->addChild(cell);
        _cells.push_back(cell);
    }
}
