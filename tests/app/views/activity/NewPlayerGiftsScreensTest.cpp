// The first-recharge, level login and register-day pages and their dialogs in the city as
// a player sees them: the first-recharge gift's second step ready to claim, the level
// login gift on its second day, the register-day reward of day 1 within reach, the
// top-up rebate, and the two adverts.
#include <gtest/gtest.h>

#include "ActivityScreens.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/tips/ChargeRebate/ChargeRebateTips.h"
#include "app/tips/localAds/LocalAdTips1.h"
#include "app/tips/localAds/LocalAdTips2.h"
#include "app/views/activity/Activity108.h"
#include "app/views/activity/EpicWear.h"
#include "app/views/activity/FirstRechargeGift.h"
#include "managers/ActivityManager.h"
#include "managers/TipManager.h"
#include "support/SourceTree.h"

namespace {

using platform::Json;

class NewPlayerGiftsScreens : public ActivityScreens {
protected:
    void beforeCity() override {
        std::ifstream in(platform::test::sourceFolder() + "tools/devserver/world/acts/queryActivityConfig.json");
        const Json config = Json::parse(in, nullptr, false)["data"];
        g_activityManager->setData(config);
        g_activityManager->setValue("registerDay", 1);
        g_activityManager->setValue("activityDB", Json{{"8027", {{"day", 2}, {"take", {{"2", {{"s", 1}}}}}}},
                                                       {"108", {{"accu", 12}, {"awardNum", Json::object()}}}});
        g_activityManager->setValue("topupDB", Json{{"10207", {{"s", 2}}}, {"10208", {{"s", 1}}}});
        g_activityManager->setFirstGiftConfig(Json(10208));
        g_activityManager->setFirstGift({{"10207", {{"s", 2}}}, {"10208", {{"s", 1}}}});
        g_activityManager->setValue("topupRebate", Json{{"money", 6}, {"diamond", 60}, {"vipExp", 60}});
        // No server link here: the countdowns start from the first second of the day.
    }
    template <class Page>
    void showPage(int64_t activity) {
        auto page = platform::ui::create<Page>(Json{{"activity", activity}, {"tp", Page::kType}});
        // The hub shows its pages without the city's footer.
        if (auto foot = _city->foot()) foot->setVisible(false);
        _city->getContentLayer()->addChild(page);
        page->updateView();
        harness().advance(1.0);
    }
    void showTip(const char* name) {
        ASSERT_TRUE(g_tipManager->showTipLayer(name)) << name;
        harness().advance(1.0);
    }
};

TEST_F(NewPlayerGiftsScreens, TheFirstRechargeGiftsSecondStep) {
    showPage<FirstRechargeGift>(10207);
    EXPECT_TRUE(looksLike("activity_first_recharge"));
}

TEST_F(NewPlayerGiftsScreens, TheLevelLoginGiftOnItsSecondDay) {
    showPage<EpicWear>(8027);
    EXPECT_TRUE(looksLike("activity_level_login"));
}

TEST_F(NewPlayerGiftsScreens, TheRegisterDayRewardOfDayOneWithinReach) {
    showPage<Activity108>(108);
    EXPECT_TRUE(looksLike("activity_register_day"));
}

TEST_F(NewPlayerGiftsScreens, TheTopUpRebate) {
    showTip(ChargeRebateTips::NAME);
    EXPECT_TRUE(looksLike("tips_charge_rebate"));
}

TEST_F(NewPlayerGiftsScreens, TheLevelLoginAdvert) {
    showTip(LocalAdTips1::NAME);
    EXPECT_TRUE(looksLike("tips_local_ad_level_login"));
}

TEST_F(NewPlayerGiftsScreens, TheRegisterDayAdvert) {
    showTip(LocalAdTips2::NAME);
    EXPECT_TRUE(looksLike("tips_local_ad_register_day"));
}

}  // namespace
