/*
 * Joins each task tier with its own entry in the record, then sorts the taken tiers last. The
 * record is keyed directly by tier number, so progress and claims are read per tier and not shared
 * by the page.
 */
#include "app/views/activity/Activity6.h"

#include <nlohmann/json.hpp>
#include <tuple>

#include "app/views/activity/ActivityCell6.h"
#include "app/views/activity/ActivityPageTable.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<Activity6>(Activity6::kType);

}  // namespace

std::vector<Json> Activity6::dataSource() const {
    const Json& progress = record(activityID());
    std::vector<Json> rows = caseRows(activityID());
    for (Json& row : rows) {
        const Json* tier = JsonField::find(progress, JsonField::shownTextAt(row, "number_1"));
        const int64_t accu = JsonField::wholeOr(tier, "accu", 0);
        const int64_t awarded = JsonField::wholeOr(tier, "awardNum", 0);
        row["accu"] = accu;
        row["awardNum"] = awarded;
        // Both conditions are needed: with `number` 10, an `accu` of 10 and one award is taken,
        // while the same `accu` without an award still stands among the untaken.
        row["isDraw"] = accu >= JsonField::wholeOr(row, "number", 0) && awarded > 0 ? 1 : 0;
    }
    orderBy(rows, [](const Json& row) {
        return std::make_tuple(JsonField::wholeOr(row, "isDraw", 0), JsonField::wholeOr(row, "number_1", 0));
    });
    return rows;
}

std::shared_ptr<platform::Node> Activity6::makeCell(const Json& row) {
    return platform::ui::create<ActivityCell6>(row, whileAlive([this] { updateView(); }));
}
