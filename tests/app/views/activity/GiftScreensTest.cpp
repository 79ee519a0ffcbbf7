// The gift-code, web gift-code, praise, share and public-account pages in the city as a
// player sees them, in the hub's page area, and their dialogs: the gift-code page with a
// code typed, the web page with a code held, the praise with its two rewards to claim,
// the share page and its dialog, the public account, and the web promotion's gift.
#include <gtest/gtest.h>

#include "ActivityScreens.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/activity/Activity10.h"
#include "app/views/activity/FiveStarPraise.h"
#include "app/views/activity/GiftCode.h"
#include "app/views/activity/QZoneShare.h"
#include "app/views/activity/QZoneShareTip.h"
#include "app/views/activity/WXPublicNumber.h"
#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "managers/TipManager.h"
#include "platform/ui/EditBox.h"

namespace {

using platform::Json;

class GiftScreens : public ActivityScreens {
protected:
    static Json webGiftCode() {
        return {{"activity", 10},
                {"tp", Activity10::kType},
                {"name", "Web gift code"},
                {"prompt", "Take your own code once you reach level 20."},
                {"start_time", "20260101000000"},
                {"to_end_time", "20270131235959"}};
    }
    // The page where the hub shows it: over the whole page area, the footer hidden.
    template <class Page>
    std::shared_ptr<Page> place(Json entry) {
        if (auto foot = _city->foot()) foot->setVisible(false);
        auto page = platform::ui::create<Page>(std::move(entry));
        _city->getContentLayer()->addChild(page);
        page->updateView();
        harness().advance(1.0);
        return page;
    }
};

TEST_F(GiftScreens, TheGiftCodePageWithACodeTyped) {
    auto page = place<GiftCode>(Json{{"activity", 101}, {"tp", GiftCode::kType}});
    page->field()->setText("SPRING2027");
    harness().advance(0.1);
    EXPECT_TRUE(looksLike("activity_gift_code"));
}

TEST_F(GiftScreens, TheWebGiftCodePageWithItsCode) {
    g_activityManager->setValue("activityDB", Json{{"10", {{"webGiftCode", "W10001"}}}});
    place<Activity10>(webGiftCode());
    EXPECT_TRUE(looksLike("activity_web_gift_code"));
}

TEST_F(GiftScreens, TheWebGiftCodePageBeforeTheTake) {
    place<Activity10>(webGiftCode());
    EXPECT_TRUE(looksLike("activity_web_gift_take"));
}

TEST_F(GiftScreens, ThePraiseWithTwoRewards) {
    g_activityManager->setValue(
        "activityCaseConfig",
        Json{{"501", {{"1", {{"rewardid1", 43501}, {"reward_number1", 50}, {"rewardid2", 43001}, {"reward_number2", 20000}}}}}});
    place<FiveStarPraise>(Json{{"activity", 501}, {"tp", FiveStarPraise::kType}});
    EXPECT_TRUE(looksLike("activity_praise"));
}

TEST_F(GiftScreens, TheSharePageAndItsDialog) {
    place<QZoneShare>(Json{{"activity", 120}, {"tp", QZoneShare::kType}});
    EXPECT_TRUE(looksLike("activity_share"));
    ASSERT_TRUE(QZoneShareTip::showTips());
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("activity_share_tip"));
}

TEST_F(GiftScreens, ThePublicAccountPage) {
    place<WXPublicNumber>(Json{{"activity", 500}, {"tp", WXPublicNumber::kType}});
    EXPECT_TRUE(looksLike("activity_public_account"));
}

TEST_F(GiftScreens, TheWebPromotionsGift) {
    ASSERT_TRUE(g_tipManager->showGiftCodeTips(texts::get(145006), texts::get(145007), 48005, 1));
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("gift_code_tips"));
}

}  // namespace
