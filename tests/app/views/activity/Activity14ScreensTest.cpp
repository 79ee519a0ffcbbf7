// The top-up days page in the city as a player sees it, in the hub's page area on the
// server's fourth day: today claimable first, then the first of the three days missed
// (expired: "not yet" in red, no button); the summary line under the header's divider
// counts the marked days. The other pages of the family over the sample world's rows are
// read for their texts: each fits its plate and none runs over another.
#include <gtest/gtest.h>

#include "ActivityScreens.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/activity/Activity11.h"
#include "app/views/activity/Activity12.h"
#include "app/views/activity/Activity13.h"
#include "app/views/activity/Activity14.h"
#include "config/ConfigLoader.h"
#include "managers/ActivityManager.h"
#include "support/ScreenTextCheck.h"
#include "support/SourceTree.h"

namespace {

using platform::Json;

constexpr int64_t kAct = 4514;

class Activity14Screens : public ActivityScreens {
protected:
    // The page of the sample world's activity `act` over its rows and this record, its
    // texts resolved as the store resolves them.
    template <class P>
    std::shared_ptr<P> samplePage(int64_t act, const Json& progress) {
        std::ifstream in(platform::test::sourceFolder() + "tools/devserver/world/acts/queryActivityConfig.json");
        Json data = Json::parse(in, nullptr, false)["data"];
        ConfigLoader::ChangeTextID(data);
        g_activityManager->setValue("activityCaseConfig", Json{{std::to_string(act), data["activityCaseConfig"][std::to_string(act)]}});
        g_activityManager->setValue("activityDB", Json{{std::to_string(act), progress}});
        Json entry;
        for (const Json& e : data["activityControlConfig"])
            if (e.value("activity", Json(0)) == act) entry = e;
        auto page = platform::ui::create<P>(entry);
        _city->getContentLayer()->addChild(page);
        page->updateView();
        harness().advance(1.0);
        return page;
    }
};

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
    EXPECT_TRUE(platform::test::ScreenTextCheck().check("activity_days_page"));
}

TEST_F(Activity14Screens, TheSamplePagesTextsFitTheirPlates) {
    samplePage<Activity11>(11, {{"1", {{"objects", {{"41202", 3}}}}}, {"2", {{"objects", {{"41202", 10}}}}}});
    EXPECT_TRUE(platform::test::ScreenTextCheck().check("activity_use_page"));
    _city->getContentLayer()->removeAllChildren();
    samplePage<Activity12>(12, {{"accu", 300}, {"awardNum", {{"1", 1}}}});
    EXPECT_TRUE(platform::test::ScreenTextCheck().check("activity_total_page"));
    _city->getContentLayer()->removeAllChildren();
    samplePage<Activity13>(13, {{"complete", {{"300", 1}}}, {"awardNum", {{"3", 1}}}});
    EXPECT_TRUE(platform::test::ScreenTextCheck().check("activity_once_page"));
}

}  // namespace
