/*
 * Builds the rows of the total top-up page by joining the activity's case rows with the player's
 * record. The derived fields are written into the local rows before sorting, since the order reads
 * `isDraw` back from them.
 */
#include "app/views/activity/Activity12.h"

#include <nlohmann/json.hpp>
#include <tuple>

#include "app/views/activity/ActivityCell12.h"
#include "app/views/activity/ActivityPageTable.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<Activity12>(Activity12::kType);

}  // namespace

std::vector<Json> Activity12::dataSource() const {
    const Json& progress = record(activityID());
    const Json* taken = JsonField::find(progress, "awardNum");
    const int64_t accu = JsonField::wholeOr(progress, "accu", 0);
    std::vector<Json> rows = caseRows(activityID());
    for (Json& row : rows) {
        row["accu"] = accu;
        // A key in `awardNum` is enough, whatever its value: {"3": 0} still makes row 3 taken. A
        // missing or non-object `awardNum` leaves the rows untaken.
        row["isDraw"] = taken && taken->is_object() && taken->contains(JsonField::shownTextAt(row, "number_1")) ? 1 : 0;
    }
    orderBy(rows, [](const Json& row) {
        return std::make_tuple(JsonField::wholeOr(row, "isDraw", 0), JsonField::wholeOr(row, "number_1", 0));
    });
    return rows;
}

std::shared_ptr<platform::Node> Activity12::makeCell(const Json& row) { return platform::ui::create<ActivityCell12>(row); }
