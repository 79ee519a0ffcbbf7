/*
 * Turns the per-day marks of the record into three flags per row, sorts on them and writes the
 * summary line in the same pass, so the count follows each rebuild of the rows. init() creates the
 * summary label; while there is none, dataSource() just skips that step. makeCell() depends on
 * rows(), from which lastDay() is worked out anew for each cell.
 */
#include "app/views/activity/Activity14.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>

#include "app/components/RichLabel.h"
#include "app/views/activity/Activity13.h"
#include "app/views/activity/ActivityCell14.h"
#include "app/views/activity/ActivityPageTable.h"
#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<Activity14>(Activity14::kType);

// Below the header's time lines: the divider, and the summary line's top left under it.
constexpr platform::Vec2 kDividerAt{420, 72};
constexpr platform::Vec2 kSummaryAt{230, 62};

// A day missing from `complete` falls back to 0, which is neither mark 1 nor mark 2, so it is
// neither claimable nor taken.
bool dayMarked(const Json& complete, int64_t day, int64_t mark) {
    return JsonField::wholeOr(JsonField::find(complete, std::to_string(day)), "s", 0) == mark;
}

}  // namespace

void Activity14::init() {
    ActivityListPage::init();
    auto top = part("top");
    if (!top) return;
    Activity13::addDivider(*top, kDividerWidth, kDividerAt);
    _summary = Activity13::addRichText(*top, "richSummary", "", kSummarySize, {}, kSummaryAt);
}

int64_t Activity14::today() const {
    // Day 0 without the manager, so no row of day 1 or later counts as expired.
    if (!g_activityManager) return 0;
    const bool sinceRegister = JsonField::wholeOr(viewInfo(), "time_type", 0) == kRegisterDayTime;
    const Json& day = sinceRegister ? g_activityManager->getRegisterDay() : g_activityManager->getOpenSvrDay();
    return JsonField::whole(day).value_or(0);
}

int64_t Activity14::completedCount(const Json& complete, size_t rows) {
    if (!complete.is_object()) return 0;
    int64_t count = 0;
    for (auto it = complete.begin(); it != complete.end(); ++it) {
        const auto day = JsonField::numberFromText(it.key());
        // Example: with 7 rows, the keys "1", "2" and "7" count as 2, because "7" equals the
        // number of rows. A key that is not a number is counted.
        count += day && *day == static_cast<double>(rows) ? 0 : 1;
    }
    return count;
}

std::vector<Json> Activity14::dataSource() const {
    const Json& progress = record(activityID());
    const Json* found = JsonField::find(progress, "complete");
    const Json complete = found && found->is_object() ? *found : Json::object();
    const int64_t now = today();
    std::vector<Json> rows = caseRows(activityID());
    for (Json& row : rows) {
        const int64_t day = JsonField::wholeOr(row, "number_1", 0);
        const bool claimable = dayMarked(complete, day, 1);
        const bool taken = dayMarked(complete, day, 2);
        row["isCanGet"] = claimable ? 1 : 0;
        row["isDraw"] = taken ? 1 : 0;
        // The comparison is strict: on day 3 an unmarked day 2 has expired, while day 3 itself has
        // not.
        row["isGuoQi"] = !taken && !claimable && day < now ? 1 : 0;
    }
    // One key for the whole order: claimable, taken, expired, then the rest, each by day.
    orderBy(rows, [](const Json& row) {
        // Each flag is taken from 1 so that a set flag sorts first: claimable gives (0, 1, 1),
        // taken (1, 0, 1), expired (1, 1, 0) and the rest (1, 1, 1), with the day breaking ties.
        return std::make_tuple(1 - JsonField::wholeOr(row, "isCanGet", 0), 1 - JsonField::wholeOr(row, "isDraw", 0),
                               1 - JsonField::wholeOr(row, "isGuoQi", 0), JsonField::wholeOr(row, "number_1", 0));
    });
    if (_summary)
        _summary->setLabelString(texts::get(kTextSummary) + "[fontColor=" + kCountColour + "]" +
                                 std::to_string(completedCount(complete, rows.size())) + "[/fontColor]" +
                                 texts::get(kTextDays));
    return rows;
}

int64_t Activity14::lastDay() const {
    int64_t last = 0;
    for (const Json& row : rows()) last = std::max(last, JsonField::wholeOr(row, "number_1", 0));
    return last;
}

std::shared_ptr<platform::Node> Activity14::makeCell(const Json& row) {
    return platform::ui::create<ActivityCell14>(row, lastDay());
}
