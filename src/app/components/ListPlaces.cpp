/*
 * Carries the scroll place and the unfolded item of two tabs between a list and its return record.
 * read fills the tabs, follow then corrects one tab against the list as it is now, and write
 * stores both again. An absent position stays distinct from a number throughout, while an absent
 * id or offset becomes 0.
 */
#include "app/components/ListPlaces.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

std::optional<double> entryOf(const Json& table, int tab) {
    // Tabs count from 1, so a list of one entry has nothing for tab 2.
    if (!table.is_array() || table.size() < static_cast<size_t>(tab)) return std::nullopt;
    return JsonField::number(table[tab - 1]);
}

std::optional<int> positionOf(const Json& table, int tab) {
    auto at = entryOf(table, tab);
    return at ? std::optional<int>(static_cast<int>(*at)) : std::nullopt;
}

Json perTab(const std::optional<int>& a, const std::optional<int>& b) {
    // A missing position is written as null to keep the other in its slot: nothing and 7 give
    // [null, 7].
    return Json::array({a ? Json(*a) : Json(), b ? Json(*b) : Json()});
}

}  // namespace

bool ListPlaces::read(const Json& record) {
    // value() throws on anything but an object, so another kind of record is read as an empty one.
    const Json data = record.is_object() ? record : Json::object();
    const Json& selected = data.value("selectedCellIndex", Json());
    const Json& ids = data.value("selCellID", Json());
    const Json& firsts = data.value("firstVisibleItemIdx", Json());
    const Json& offsets = data.value("offset", Json());
    for (int t = 1; t <= 2; ++t) {
        Tab& place = tab(t);
        place.selected = positionOf(selected, t);
        place.selectedID = static_cast<int64_t>(entryOf(ids, t).value_or(0));
        place.first = positionOf(firsts, t);
        place.offset = static_cast<float>(entryOf(offsets, t).value_or(0));
    }
    return firsts.is_array() && offsets.is_array();
}

void ListPlaces::write(Json& record, int shownTab, std::optional<std::pair<int, float>> shown) const {
    // Works on a copy, so the shown place goes into the record without changing the kept one.
    std::array<Tab, 2> tabs = _tabs;
    if (shown && (shownTab == 1 || shownTab == 2)) {
        tabs[index(shownTab)].first = shown->first;
        tabs[index(shownTab)].offset = shown->second;
    }
    record["selectedCellIndex"] = perTab(tabs[0].selected, tabs[1].selected);
    record["selCellID"] = Json::array({tabs[0].selectedID, tabs[1].selectedID});
    record["firstVisibleItemIdx"] = perTab(tabs[0].first, tabs[1].first);
    record["offset"] = Json::array({tabs[0].offset, tabs[1].offset});
}

int ListPlaces::follow(int t, const std::function<std::optional<int>(int64_t id)>& positionOf) {
    Tab& place = tab(t);
    int first = place.first.value_or(0);
    if (!place.selected) return first;
    if (auto now = positionOf ? positionOf(place.selectedID) : std::nullopt) {
        // Shifts the view by as much as the object moved: first 5 with the object gone from 7 to 9
        // gives 7.
        first += *now - *place.selected;
        place.selected = *now;
    } else {
        fold(t);
    }
    return first;
}

void ListPlaces::fold(int t) {
    tab(t).selected.reset();
    tab(t).selectedID = 0;
}
