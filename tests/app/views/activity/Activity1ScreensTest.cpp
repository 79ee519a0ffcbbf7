// The check-in page in the city as a player sees it, in the hub's page area: the grid
// with three days taken and the fourth to claim.
#include <gtest/gtest.h>

#include "ActivityScreens.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/activity/Activity1.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

constexpr int64_t kAct = 4601;

class Activity1Screens : public ActivityScreens {
protected:
};

TEST_F(Activity1Screens, TheCheckInGridWithTheDayToClaim) {
    Json rows = Json::object();
    const int64_t rewards[] = {43001, 43501, 45115, 45116, 45117};
    for (int day = 1; day <= 30; ++day)
        rows[std::to_string(day)] = {{"Display", 1}, {"number_days", day}, {"optional", 0},
                                     {"rewardid1", rewards[day % 5]}, {"reward_number1", 10 * day},
                                     {"rewardid2", 43001}, {"reward_number2", 1000}};
    g_activityManager->setValue("activityCaseConfig", Json{{std::to_string(kAct), rows}});
    // Checked in yesterday, by whatever clock the city keeps.
    const int64_t now = g_svrManager ? g_svrManager->getNowServerTime() : 0;
    g_activityManager->setValue("activityDB", Json{{std::to_string(kAct), {{"checkNormal", 3}, {"normalTime", now - 86400}}}});
    auto page = platform::ui::create<Activity1>(
        Json{{"activity", kAct}, {"tp", 1}, {"Tab1_name", "Check-in"}, {"Tab2_name", "VIP"}, {"prompt1", "Check in each day for a reward."}});
    _city->getContentLayer()->addChild(page);
    page->updateView();
    harness().advance(1.0);
    EXPECT_TRUE(looksLike("activity_checkin_grid"));
}

}  // namespace
