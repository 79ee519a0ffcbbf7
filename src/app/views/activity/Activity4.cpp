/*
 * Joins the tiers with the player's record, sorts them and hands each finished row to its cell.
 * The total `accu` is the same in each row, while `isDraw` is decided tier by tier from the keys
 * of `awardNum`.
 */
#include "app/views/activity/Activity4.h"

#include <nlohmann/json.hpp>
#include <tuple>

#include "app/views/activity/ActivityCell4.h"
#include "app/views/activity/ActivityPageTable.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<Activity4>(Activity4::kType);

}  // namespace

std::vector<Json> Activity4::dataSource() const {
    const Json& progress = record(activityID());
    const Json* awarded = JsonField::find(progress, "awardNum");
    std::vector<Json> rows = caseRows(activityID());
    for (Json& row : rows) {
        row["accu"] = JsonField::wholeOr(progress, "accu", 0);
        const bool drawn = awarded && awarded->is_object() && awarded->contains(JsonField::shownTextAt(row, "number_1"));
        row["isDraw"] = drawn ? 1 : 0;
    }
    orderBy(rows, [](const Json& row) {
        // `isDraw` is compared before the tier number, so with tier 1 taken, tiers 1, 2 and 3 come
        // out as 2, 3, 1.
        return std::make_tuple(JsonField::wholeOr(row, "isDraw", 0), JsonField::wholeOr(row, "number_1", 0));
    });
    return rows;
}

std::shared_ptr<platform::Node> Activity4::makeCell(const Json& row) { return platform::ui::create<ActivityCell4>(row); }
