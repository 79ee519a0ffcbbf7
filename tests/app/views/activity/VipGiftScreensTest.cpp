// The VIP gifts page in the city as a player sees it, in the hub's page area: the daily
// gifts of VIP 3 (to take) and VIP 4 (to top up for), and the weekly pack of a level
// bought this week beside the countdown to Monday.
#include <gtest/gtest.h>

#include "ActivityScreens.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/activity/VipGift.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "platform/core/LocalTime.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

class VipGiftScreens : public ActivityScreens {
protected:
    void beforeCity() override {
        if (!g_svrManager) _singletons->create({&g_svrManager});  // the countdown reads its clock
        g_selfModel->setVipDB({{"vipExp", 1500}});
    }
    void SetUp() override {
        ActivityScreens::SetUp();
        // Friday 1 January 2027, 18:30 local.
        if (g_svrManager) g_svrManager->setServerTime(platform::LocalTime::toEpoch(2027, 1, 1, 18, 30, 0));
    }
    std::shared_ptr<VipGift> page(const Json& progress, int tab) {
        g_activityManager->setValue("actVipDB", progress);
        auto made = platform::ui::create<VipGift>(Json{{"activity", 4511}, {"tp", VipGift::kType}});
        _city->getContentLayer()->addChild(made);
        made->updateView();
        if (tab != 1) made->setCurrentCheckBox(tab);
        harness().advance(1.0);  // the rows' entry
        return made;
    }
};

TEST_F(VipGiftScreens, TheDailyGifts) {
    page({{"vipDaily", -1}, {"vipWeekly", Json::array()}}, 1);
    EXPECT_TRUE(looksLike("activity_vip_daily"));
}

TEST_F(VipGiftScreens, TheWeeklyPack) {
    auto view = page({{"vipDaily", 3}, {"vipWeekly", {2}}}, 2);
    view->selectLevel(2);
    harness().advance(0.1);
    EXPECT_TRUE(looksLike("activity_vip_weekly"));
}

}  // namespace
