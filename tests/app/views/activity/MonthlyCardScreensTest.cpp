// The month-card page in the city as a player sees it, in the hub's page area: the 30-day
// card on day 21 of its term with days 1, 2 and 5 taken, its list starting at day 3, the
// first day still open under its glow.
#include <gtest/gtest.h>

#include "ActivityScreens.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/activity/MonthlyCard.h"
#include "managers/ActivityManager.h"
#include "serviceModel/SelfModel.h"
#include "support/SourceTree.h"

namespace {

using platform::Json;

constexpr int64_t kAct = 3501;

class MonthlyCardScreens : public ActivityScreens {
protected:
};

TEST_F(MonthlyCardScreens, AMonthCardWithMissedDays) {
    std::ifstream in(platform::test::sourceFolder() + "tools/devserver/world/acts/queryActivityConfig.json");
    const Json config = Json::parse(in, nullptr, false)["data"];
    g_activityManager->setValue("activityCaseConfig",
                                Json{{std::to_string(kAct), config["activityCaseConfig"][std::to_string(kAct)]}});
    g_selfModel->getVipDB()["mcard"] = {
        {"1100030", {{"buyDay", "20261213"}, {"remainDay", 10}, {"useDay", {1, 2, 5}}, {"useToday", 0}}}};
    auto page = platform::ui::create<MonthlyCard>(
        Json{{"activity", kAct}, {"tp", MonthlyCard::kType}, {"Tab1_name", "30 days"}, {"Tab2_name", "7 days"}});
    _city->getContentLayer()->addChild(page);
    page->updateView();
    harness().advance(1.0);
    EXPECT_TRUE(looksLike("activity_month_card"));
}

}  // namespace
