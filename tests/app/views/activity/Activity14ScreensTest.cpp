// The top-up days page in the city as a player sees it, in the hub's page area on the
// server's fourth day: today claimable first, then the first of the three days missed
// (expired: "not yet" in red, no button); the summary line under the header's divider
// counts the marked days.
#include <gtest/gtest.h>

#include "ActivityScreens.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/activity/Activity14.h"
#include "managers/ActivityManager.h"

namespace {

using platform::Json;

constexpr int64_t kAct = 4514;

class Activity14Screens : public ActivityScreens {};

TEST_F(Activity14Screens, ADaysPageWithExpiredDays) {
    Json rows = Json::object();
    for (int day = 1; day <= 6; ++day)
        rows[std::to_string(day)] = {{"number_1", day}, {"optional", 0}, {"rewardid1", 43501}, {"reward_number1", 20 * day},
                                     {"rewardid2", 45116}, {"reward_number2", day % 2}};
    g_activityManager->setValue("activityCaseConfig", Json{{std::to_string(kAct), rows}});
    g_activityManager->setValue("activityDB",
                                Json{{std::to_string(kAct), {{"complete", {{"4", {{"s", 1}}}}}}}});
    g_activityManager->setValue("openDay", 4);
    auto page = platform::ui::create<Activity14>(Json{{"activity", kAct},
                                                      {"tp", 14},
                                                      {"name", "Milestones"},
                                                      {"prompt", "Top up on more days for greater rewards."},
                                                      {"picture_resources", "pet10003"},
                                                      {"to_end_time", "20991231235959"},
                                                      {"podium_deadline", "20990115120000"}});
    _city->getContentLayer()->addChild(page);
    page->updateView();
    harness().advance(1.0);  // the rows' entry
    EXPECT_TRUE(looksLike("activity_days_page"));
}

}  // namespace
