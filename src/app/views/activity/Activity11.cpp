#include "app/views/activity/Activity11.h"

#include <nlohmann/json.hpp>
#include <tuple>

#include "app/views/activity/ActivityCell11.h"
#include "app/views/activity/ActivityPageTable.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<Activity11>(Activity11::kType);

}  // namespace

std::vector<Json> Activity11::dataSource() const {
    const Json& progress = record(activityID());
    std::vector<Json> rows = caseRows(activityID());
    for (Json& row : rows) {
        const Json* draw = JsonField::find(progress, JsonField::shownTextAt(row, "number_1"));
        row["draw"] = draw && draw->is_object() ? *draw : Json{{"awardNum", 0}, {"objects", Json::object()}};
    }
    // One key for the whole order, so that any two rows compare the same way both ways
    // round: taken last, then the greater item, then the smaller amount.
    orderBy(rows, [](const Json& row) {
        return std::make_tuple(ActivityCell11::isTaken(row) ? 1 : 0, -JsonField::wholeOr(row, "item_id", 0),
                               JsonField::wholeOr(row, "consumption_number", 0));
    });
    return rows;
}

std::shared_ptr<platform::Node> Activity11::makeCell(const Json& row) { return platform::ui::create<ActivityCell11>(row); }
