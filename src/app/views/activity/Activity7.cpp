/*
 * Fills a fixed page rather than a list, borrowing the list page's static helpers for the
 * background and the effect. init() sets the labels and wires the button, while updateView() reads
 * the row type. onGo() turns that type into a system number only when pressed, so the button leads
 * nowhere until updateView() has found a known type.
 */
#include "app/views/activity/Activity7.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Widget.h"

using platform::Json;
using platform::JsonField;

namespace {

// Indexed by row type less one, so the order matters: type 1 gives 1200 and type 5 gives 700.
constexpr int64_t kTargets[] = {1200, 1300, 1600, 601, 700};  // arena, expedition, pirates, levels, mall

const bool registered = ActivityPageTable::add<Activity7>(Activity7::kType);

}  // namespace

Activity7::Activity7(Json entry) : ActivityPage(std::move(entry)) {
    setName("Activity7");
    setContentSize(pageSize());
}

int64_t Activity7::targetOf(int64_t type) {
    // The range check keeps the index inside the table; types 0 and 6 both give 0, which onGo()
    // ignores.
    return type >= 1 && type <= static_cast<int64_t>(std::size(kTargets)) ? kTargets[type - 1] : 0;
}

void Activity7::init() {
    ActivityListPage::standOnBackground(*this, part("Panel"));
    setText("lblTitle", JsonField::textOr(viewInfo(), "name", ""));
    setText("lblTimeTitle", texts::get(kTextTimeTitle));
    setText("lblTime", lazy::getActivityFormatTime(JsonField::shownTextAt(viewInfo(), "to_end_time")));
    setText("lblDesc", JsonField::textOr(viewInfo(), "prompt", ""));
    setText("btnGo", texts::get(kTextGo));
    if (auto go = part<platform::ui::Widget>("btnGo")) lazy::scaleBtn(go, 1.1f);
    onClick("btnGo", [this] { onGo(); });
    ActivityListPage::playEffect(part("Panel_Effect"), kEffect);
}

void Activity7::updateView() {
    // Kept in a local because `row` points into it.
    const Json cases = g_activityManager ? g_activityManager->getActivityCaseConfig(activityID()) : Json();
    const Json* row = JsonField::find(cases, "1");
    _goType = row ? JsonField::wholeOr(*row, "type", 0) : 0;
}

void Activity7::onGo() {
    if (const int64_t system = target(); system > 0 && g_sceneManager) g_sceneManager->changeViewBySysID(system);
}
