// The list pages in the city as a player sees them, in the hub's page area: an exchange
// page with a short cost darkened, a discount of each colour and a used-up row, a task
// page with a go button, a claim and a taken tier, and the go page with its effect.
#include <gtest/gtest.h>

#include "ActivityScreens.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/activity/Activity5.h"
#include "app/views/activity/Activity6.h"
#include "app/views/activity/Activity7.h"
#include "managers/ActivityManager.h"
#include "managers/ItemManager.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

constexpr int64_t kAct = 4501;

class ActivityListScreens : public ActivityScreens {
protected:
    void beforeCity() override {
        g_itemManager->setItemDB({{"45115", 3}, {"45116", 4}});
    }
    static Json entry(int tp, const char* name, const char* prompt) {
        return {{"activity", kAct},  {"tp", tp},         {"name", name},
                {"prompt", prompt},  {"picture_resources", "pet10002"},
                {"to_end_time", "20991231235959"}, {"podium_deadline", "20990115120000"}};
    }
    // The page over the city's content, where the hub puts its pages.
    template <class P>
    std::shared_ptr<P> page(const Json& entry, const Json& rows, const Json& progress) {
        g_activityManager->setValue("activityCaseConfig", Json{{std::to_string(kAct), rows}});
        g_activityManager->setValue("activityDB", Json{{std::to_string(kAct), progress}});
        auto made = platform::ui::create<P>(entry);
        _city->getContentLayer()->addChild(made);
        made->updateView();
        harness().advance(1.0);  // the rows' entry
        return made;
    }
};

TEST_F(ActivityListScreens, AnExchangePage) {
    const Json rows = {
        {"1", {{"number_1", 1}, {"conditionID", {45115}}, {"Condition_number", {5}}, {"number_of_times", 3}, {"optional", 0},
               {"rewardid1", 45117}, {"reward_number1", 1}, {"discount", 7}}},
        {"2", {{"number_1", 2}, {"conditionID", {45115, 45116}}, {"Condition_number", {2, 1}}, {"number_of_times", 2},
               {"optional", 1}, {"discount", 6}, {"rewardid1", 45117}, {"reward_number1", 1}, {"rewardid2", 43501},
               {"reward_number2", 50}}},
        {"3", {{"number_1", 3}, {"conditionID", {45116}}, {"Condition_number", {1}}, {"number_of_times", 1}, {"optional", 0},
               {"rewardid1", 45115}, {"reward_number1", 2}}}};
    page<Activity5>(entry(5, "Exchange", "Trade feed for better feed."), rows, {{"3", 1}});
    EXPECT_TRUE(looksLike("activity_exchange_page"));
}

TEST_F(ActivityListScreens, ATaskPage) {
    const Json rows = {{"1", {{"number_1", 1}, {"type", 1}, {"number", 5}, {"optional", 0}, {"rewardid1", 43001}, {"reward_number1", 5000}}},
                       {"2", {{"number_1", 2}, {"type", 6}, {"number", 3}, {"optional", 1}, {"rewardid1", 43501},
                              {"reward_number1", 20}, {"rewardid2", 45116}, {"reward_number2", 1}}},
                       {"3", {{"number_1", 3}, {"type", 5}, {"number", 2}, {"optional", 0}, {"rewardid1", 45115}, {"reward_number1", 3}}}};
    page<Activity6>(entry(6, "Big spender", "Play and collect."), rows,
                    {{"1", {{"accu", 2}}}, {"2", {{"accu", 3}}}, {"3", {{"accu", 2}, {"awardNum", 1}}}});
    EXPECT_TRUE(looksLike("activity_task_page"));
}

TEST_F(ActivityListScreens, TheGoPage) {
    page<Activity7>(entry(7, "Summons", "Summon in the mall while the sale lasts: every draw costs less."),
                    {{"1", {{"type", 5}}}}, Json::object());
    EXPECT_TRUE(looksLike("activity_go_page"));
}

}  // namespace
