// The funds of the activity hub on the sample world's configuration: the header's
// activity icon opens the hub, its strip turns it to the new-server fund (not bought by the
// new role: every rebate waits for the purchase) and to its welfare tab, then to the
// monthly fund's sale, and the hub's return button leads back to the city.
#include "RoadFixture.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/TopView.h"
#include "app/views/activity/ActivityView.h"
#include "app/views/activity/MFundNode1.h"
#include "app/views/activity/MonthlyFund.h"
#include "app/views/activity/OpenServiceFund.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"

namespace {

using platform::Json;
using platform::JsonField;

constexpr int64_t kFund = 102;         // the sample world's new-server fund
constexpr int64_t kMonthlyFund = 112;  // and its monthly fund
// The monthly fund's sale counts down to its end by the world's own clock, which the road
// does not pin: the countdown's digits may differ from the stored picture's.
constexpr double kCountdown = 0.01;

// The hub turned to the activity's page by the strip's delegate; its page.
template <class Page>
std::shared_ptr<Page> turnTo(RoadFixture& r, int64_t activity) {
    auto hub = r.content<ActivityView>();
    EXPECT_TRUE(hub);
    if (!hub) return nullptr;
    const int index = RoadFixture::hubIndexOf(*hub, activity);
    EXPECT_GT(index, 0) << "the hub lists no activity " << activity;
    hub->onIndexChanged(index);
    r.wait(1.5);
    EXPECT_EQ(hub->getCurPageIndex(), index);
    return std::dynamic_pointer_cast<Page>(hub->pageContent(index));
}

TEST_F(Road, TheFundsFromTheHubsStripAndBackToTheCity) {
    auto steps = pastTheTutorial();
    steps.push_back({"i104-fund", [](RoadFixture& r) {
                         r.toCity();
                         auto city = r.city();
                         ASSERT_TRUE(city);
                         auto top = std::dynamic_pointer_cast<TopView>(city->head());
                         ASSERT_TRUE(top);
                         auto icon = top->iconButton(1800);
                         ASSERT_TRUE(icon && icon->isVisible()) << "the header shows no activity icon";
                         r.tapNode(icon, 1);
                         auto hub = r.content<ActivityView>();
                         ASSERT_TRUE(hub) << "the activity icon did not open the hub";
                         ASSERT_TRUE(r.until([&] { return hub->acts().size() > 1; }, "the hub's list"));
                         auto page = turnTo<OpenServiceFund>(r, kFund);
                         ASSERT_TRUE(page) << "the fund page was not built";
                         EXPECT_EQ(page->shownTab(), 1);
                         ASSERT_FALSE(page->cells().empty());
                         EXPECT_TRUE(page->part("btnBuyFund")->isVisible()) << "the new role has not bought it";
                     }});
    steps.push_back({"i104-fund-welfare", [](RoadFixture& r) {
                         // The control check may have turned the hub away from the fund.
                         auto page = turnTo<OpenServiceFund>(r, kFund);
                         ASSERT_TRUE(page);
                         r.tapNode(page->part("btnTab2"), 1);
                         EXPECT_EQ(page->shownTab(), 2) << "the welfare tab did not open";
                     }});
    steps.push_back({"i104-monthly-fund", [](RoadFixture& r) {
                         auto page = turnTo<MonthlyFund>(r, kMonthlyFund);
                         ASSERT_TRUE(page) << "the monthly fund page was not built";
                         EXPECT_TRUE(std::dynamic_pointer_cast<MFundNode1>(page->content())) << "the sale runs";
                     }, true, kCountdown});
    steps.push_back({"i104-fund-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1, r.content<ActivityView>());
                         EXPECT_TRUE(r.atHome()) << "the hub's return did not lead back to the city";
                     }, false});
    walk(steps);
}

}  // namespace
