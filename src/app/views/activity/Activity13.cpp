/*
 * Extends the list page with a second description and one lock shared by all its rows. init() lets
 * the base page set itself up, then hides the plain label and adds the rich texts and the divider
 * under `top`. dataSource() decides the lock once per build and stamps the result on each row
 * before sorting. The two add helpers are static, so Activity14 builds its own header with them.
 */
#include "app/views/activity/Activity13.h"

#include <nlohmann/json.hpp>
#include <tuple>

#include "app/components/RichLabel.h"
#include "app/views/activity/ActivityCell13.h"
#include "app/views/activity/ActivityPageTable.h"
#include "managers/ActivityManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Scale9Sprite.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<Activity13>(Activity13::kType);

// Where the descriptions stand in the header: the top left of the first, in the place of
// the plain description, the divider below it and the second description under that.
constexpr platform::Vec2 kPromptAt{230, 280};
constexpr platform::Vec2 kDividerAt{420, 184};
constexpr platform::Vec2 kSecondAt{230, 176};

}  // namespace

void Activity13::init() {
    ActivityListPage::init();
    show("lblDesc", false);
    auto top = part("top");
    if (!top) return;
    addRichText(*top, "richPrompt", JsonField::textOr(viewInfo(), "prompt", ""), kPromptSize, {kPromptWidth, kPromptHeight},
                kPromptAt);
    addDivider(*top, kDividerWidth, kDividerAt);
    addRichText(*top, "richPromptSecond", JsonField::textOr(viewInfo(), "promptlinghou", ""), kSecondSize, {}, kSecondAt);
}

std::shared_ptr<RichLabel> Activity13::addRichText(platform::Node& top, const char* name, const std::string& text, float size,
                                                   platform::Size box, platform::Vec2 at) {
    RichLabel::Params params;
    params.fontSize = size;
    params.outline = false;
    params.dimensions = box;
    auto label = RichLabel::create(params);
    label->setName(name);
    label->setLabelString(text);
    label->setPosition(at);
    top.addChild(label);
    // Returned so that a caller can set the text again later, as Activity14 does with its summary
    // line; init() here drops it, `top` having the label as a child.
    return label;
}

void Activity13::addDivider(platform::Node& top, float width, platform::Vec2 at) {
    auto divider = platform::Scale9Sprite::create(kDivider);
    divider->setName("imgDivider");
    divider->setContentSize({width, kDividerHeight});
    divider->setPosition(at);
    top.addChild(divider);
}

// Example: with 648 as the amount of row "1", `complete` {"328": 2, "648": 1} unlocks through its
// second key. {"328": 2} alone does not, as the amounts are compared one by one and never summed.
bool Activity13::unlocked(const Json& rows, const Json& progress) {
    const Json* first = JsonField::find(rows, "1");
    if (!first) return false;
    const int64_t least = JsonField::wholeOr(*first, "Recharge_number", 0);
    const Json* complete = JsonField::find(progress, "complete");
    if (!complete || !complete->is_object()) return false;
    for (auto it = complete->begin(); it != complete->end(); ++it) {
        const auto amount = JsonField::numberFromText(it.key());
        // A key that is not a number is passed over, and so is an amount recorded with a count of
        // 0.
        if (amount && *amount >= static_cast<double>(least) && JsonField::number(it.value()).value_or(0) > 0) return true;
    }
    return false;
}

std::vector<Json> Activity13::dataSource() const {
    const Json& progress = record(activityID());
    const Json* taken = JsonField::find(progress, "awardNum");
    // The lock needs the configuration itself, where row "1" is found by its key; caseRows() gives
    // a plain list. Without the manager the rows stay locked.
    const bool open = g_activityManager && unlocked(g_activityManager->getActivityCaseConfig(activityID()), progress);
    std::vector<Json> rows = caseRows(activityID());
    for (Json& row : rows) {
        row["canDraw"] = open ? 1 : 0;
        row["isDraw"] = taken && taken->is_object() && taken->contains(JsonField::shownTextAt(row, "number_1")) ? 1 : 0;
    }
    orderBy(rows, [](const Json& row) {
        return std::make_tuple(JsonField::wholeOr(row, "isDraw", 0), JsonField::wholeOr(row, "number_1", 0));
    });
    return rows;
}

std::shared_ptr<platform::Node> Activity13::makeCell(const Json& row) { return platform::ui::create<ActivityCell13>(row); }
