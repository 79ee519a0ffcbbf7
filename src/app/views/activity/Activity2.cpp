/*
 * Joins the login tiers with the record's `day` and its `take` list, then sorts on the result. The
 * taken tiers are an array of day counts here, so each tier is searched for by value and not by
 * key.
 */
#include "app/views/activity/Activity2.h"

#include <nlohmann/json.hpp>
#include <tuple>

#include "app/views/activity/ActivityCell2.h"
#include "app/views/activity/ActivityPageTable.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<Activity2>(Activity2::kType);

}  // namespace

std::vector<Json> Activity2::dataSource() const {
    const Json& progress = record(activityID());
    const int64_t day = JsonField::wholeOr(progress, "day", 0);
    const Json* taken = JsonField::find(progress, "take");
    std::vector<Json> rows = caseRows(activityID());
    for (Json& row : rows) {
        const int64_t days = JsonField::wholeOr(row, "number_days", 0);
        bool drawn = false;
        if (taken && taken->is_array())
            for (const Json& value : *taken) drawn = drawn || JsonField::whole(value) == days;
        // Each row carries the same `day`, so a cell can be made from its row alone.
        row["day"] = day;
        row["isDraw"] = drawn ? 1 : 0;
    }
    orderBy(rows, [](const Json& row) {
        return std::make_tuple(JsonField::wholeOr(row, "isDraw", 0), JsonField::wholeOr(row, "number_days", 0));
    });
    return rows;
}

std::shared_ptr<platform::Node> Activity2::makeCell(const Json& row) {
    // The lambda holds a bare `this`, valid only while the page exists, hence the whileAlive()
    // wrapper.
    return platform::ui::create<ActivityCell2>(row, whileAlive([this] { updateView(); }));
}
