/*
 * Counts the matching top-ups and the claims made for each tier, then sorts the tiers by what is
 * left to claim. Both counts are written into the row first, because the order reads them back
 * from there. The two records are keyed differently: `complete` by the top-up amount, `awardNum`
 * by the tier number.
 */
#include "app/views/activity/Activity3.h"

#include <nlohmann/json.hpp>
#include <tuple>

#include "app/views/activity/ActivityCell3.h"
#include "app/views/activity/ActivityPageTable.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<Activity3>(Activity3::kType);

}  // namespace

std::vector<Json> Activity3::dataSource() const {
    const Json& progress = record(activityID());
    const Json* complete = JsonField::find(progress, "complete");
    const Json* awarded = JsonField::find(progress, "awardNum");
    std::vector<Json> rows = caseRows(activityID());
    for (Json& row : rows) {
        row["rechargeNum"] = complete ? countIn(*complete, JsonField::shownTextAt(row, "Recharge_number")) : 0;
        row["drawNum"] = awarded ? countIn(*awarded, JsonField::shownTextAt(row, "number_1")) : 0;
    }
    orderBy(rows, [](const Json& row) {
        const int64_t claims = JsonField::wholeOr(row, "drawNum", 0);
        const int64_t topUps = JsonField::wholeOr(row, "rechargeNum", 0);
        const int64_t needed = JsonField::wholeOr(row, "number", 0);
        const bool left = claims < JsonField::wholeOr(row, "number_of_times", 0);
        // With `number` 3, two top-ups are not enough whatever has been claimed. With `number` 0
        // each top-up is worth one claim, so two top-ups and one claim leave one.
        const bool claimable = needed > 0 ? topUps >= needed : topUps > claims;
        // Rows without claims left are not told apart by claimability.
        return std::make_tuple(left ? 0 : 1, left && !claimable ? 1 : 0, JsonField::wholeOr(row, "number_1", 0));
    });
    return rows;
}

std::shared_ptr<platform::Node> Activity3::makeCell(const Json& row) {
    return platform::ui::create<ActivityCell3>(row, JsonField::wholeOr(row, "number_of_times", 0));
}
