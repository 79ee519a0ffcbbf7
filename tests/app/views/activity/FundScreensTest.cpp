// The new-server and monthly funds in the city as a player sees them, in the hub's page
// area: the fund not bought and bought with a step taken, its welfare tab, the monthly
// fund's sale and its claim list, and the monthly fund's preview.
#include <gtest/gtest.h>

#include "ActivityScreens.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/activity/MFundNode1.h"
#include "app/views/activity/MFundPreTips.h"
#include "app/views/activity/MonthlyFund.h"
#include "app/views/activity/OpenServiceFund.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// 2099-12-31 23:59:59 UTC.
constexpr int64_t kEnd = 4102444799;

// Each test states its progress through fund() or monthly(), which fill the managers' values
// first, then create a page, hang it in the city's content layer, update it and let a second pass.
// looksLike() then judges the settled screen under a name of its own. The returned page is kept
// only by the preview test, which goes on to press a button on it.
class FundScreens : public ActivityScreens {
protected:
    // monthly() sets its clock through g_svrManager, so the manager must exist by then; it is
    // created only when there is none yet.
    void beforeCity() override {
        if (!g_svrManager) _singletons->create({&g_svrManager});
        g_selfModel->setVipDB({{"vipExp", 60}});
    }
    // The tab is chosen after updateView(), so the list a test asks for is the last one set before
    // the screen is judged.
    std::shared_ptr<OpenServiceFund> fund(const Json& daily, int64_t buyers, int tab) {
        g_activityManager->setValue("dailyDB", daily);
        g_activityManager->setValue("fundNum", buyers);
        auto made = platform::ui::create<OpenServiceFund>(Json{{"activity", 102}, {"tp", OpenServiceFund::kType}});
        _city->getContentLayer()->addChild(made);
        made->updateView();
        made->showListByType(tab);
        harness().advance(1.0);  // the rows' entry
        return made;
    }
    // `now` is in seconds. The tests move it around kEnd, the same moment as the page's
    // to_end_time, to get either the sale or the claims from one set of rows.
    std::shared_ptr<MonthlyFund> monthly(int64_t now, const Json& progress) {
        g_svrManager->setServerTime(now);
        g_activityManager->setValue("activityDB", {{"112", progress}});
        Json rows = Json::object();
        // The id runs on across both top-ups: 30 takes ids 1 to 20 and 98 takes 21 to 40.
        // Restarting it at 1 would let the second fund's rows overwrite the first's, since the id
        // is also the key.
        int id = 1;
        for (int topup : {30, 98})
            for (int day = 1; day <= 20; ++day, ++id)
                rows[std::to_string(id)] = {{"id", id}, {"topup", topup}, {"days", day}, {"objId", 43501}, {"objNum", topup}};
        g_activityManager->setValue("activityCaseConfig", {{"112", rows}});
        auto made = platform::ui::create<MonthlyFund>(Json{{"activity", 112},
                                                           {"tp", MonthlyFund::kType},
                                                           {"Tab1_name", "Fund 30"},
                                                           {"Tab2_name", "Fund 98"},
                                                           {"prompt1", "Top up 30 during the sale（paid day by day after it）"},
                                                           {"prompt2", "Top up 98 during the sale（paid day by day after it）"},
                                                           {"to_end_time", "20991231235959"},
                                                           {"podium_deadline", "21000131235959"}});
        _city->getContentLayer()->addChild(made);
        made->updateView();
        harness().advance(1.0);
        return made;
    }
};

TEST_F(FundScreens, TheNewServerFundNotBought) {
    fund({{"fund", 0}, {"fundRebate", Json::array()}, {"fundAward", Json::array()}}, 7, 1);
    EXPECT_TRUE(looksLike("activity_fund_rebates"));
}

TEST_F(FundScreens, TheNewServerFundBoughtWithAStepTaken) {
    fund({{"fund", 1}, {"fundRebate", {1}}, {"fundAward", Json::array()}}, 8, 1);
    EXPECT_TRUE(looksLike("activity_fund_bought"));
}

TEST_F(FundScreens, TheNewServerFundsWelfare) {
    fund({{"fund", 1}, {"fundRebate", Json::array()}, {"fundAward", {1}}}, 12345, 2);
    EXPECT_TRUE(looksLike("activity_fund_welfare"));
}

// 3541 seconds are 59 minutes and 1 second, so the clock stands just inside the sale's last hour.
TEST_F(FundScreens, TheMonthlyFundOnSale) {
    monthly(kEnd - 3541, {{"buy", Json::array()}, {"award", Json::array()}});
    EXPECT_TRUE(looksLike("activity_monthly_fund_sale"));
}

// Three days and one second past kEnd is 2100-01-04 00:00:00 UTC: the sale is over, while the
// podium_deadline of 31 January is still ahead.
TEST_F(FundScreens, TheMonthlyFundsClaims) {
    monthly(kEnd + 3 * 86400 + 1, {{"buy", {30}}, {"award", {1}}});
    EXPECT_TRUE(looksLike("activity_monthly_fund_claims"));
}

TEST_F(FundScreens, TheMonthlyFundsPreview) {
    auto page = monthly(kEnd - 3541, {{"buy", Json::array()}, {"award", Json::array()}});
    // The preview handler belongs to MFundNode1, so the test stops here if the page holds other
    // content.
    auto node = std::dynamic_pointer_cast<MFundNode1>(page->content());
    ASSERT_TRUE(node);
    node->onGotoBtnTouched("PREVIEW");
    harness().advance(1.0);
    EXPECT_TRUE(looksLike("activity_monthly_fund_preview"));
}

}  // namespace
