// The activity hub from the header's activity icon on the sample world's configuration:
// the first page, the next one by the strip's arrow, the login-days page with its tiers,
// the reward choice of its first tier (the world counts the new role's first day) closed
// by its own control, the daily check-in's grid through the strip, and the city again by
// the hub's return button.
#include "RoadFixture.h"

#include <nlohmann/json.hpp>

#include "app/layer/l_RewardChoose.h"
#include "app/scenes/CityScene.h"
#include "app/views/TopView.h"
#include "app/views/activity/Activity1.h"
#include "app/views/activity/Activity2.h"
#include "app/views/activity/ActivityCell2.h"
#include "app/views/activity/ActivityView.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"

namespace {

using platform::Json;
using platform::JsonField;

// The steps below turn these ids into a page index with hubIndexOf, so the test does not depend on
// the order in which the hub lists its activities.
constexpr int64_t kLoginDays = 2;  // the sample world's login-days activity
constexpr int64_t kCheckIn = 1;    // and its daily check-in

// The push_back calls only collect steps; the lambdas run in walk(steps) at the end, in the order
// they were added. They capture nothing, so each step fetches the hub again and relies on the
// screen the step before it left open.
TEST_F(Road, TheActivityHubFromTheHeaderTurnsAPageAndOpensALoginDaysChoice) {
    auto steps = pastTheTutorial();
    steps.push_back({"i101-hub", [](RoadFixture& r) {
                         r.toCity();
                         auto top = r.header();
                         ASSERT_TRUE(top);
                         auto icon = top->iconButton(1800);
                         ASSERT_TRUE(icon && icon->isVisible()) << "the header shows no activity icon";
                         r.tapNode(icon, 1);
                         auto hub = r.content<ActivityView>();
                         ASSERT_TRUE(hub) << "the activity icon did not open the hub";
                         // The next step turns to page 2, so the wait asks for more than one
                         // activity and not just for a list that is not empty. With a single entry
                         // the arrow would have no page to turn to.
                         ASSERT_TRUE(r.until([&] { return hub->acts().size() > 1; }, "the hub's list"));
                         r.wait(1);
                         // Pages count from 1: the hub opens on 1 and one press of the arrow makes
                         // it 2.
                         EXPECT_EQ(hub->getCurPageIndex(), 1);
                     }});
    steps.push_back({"i101-hub-next-page", [](RoadFixture& r) {
                         auto hub = r.content<ActivityView>();
                         ASSERT_TRUE(hub);
                         r.tap("btnRight", 1, hub);
                         EXPECT_EQ(hub->getCurPageIndex(), 2) << "the strip's arrow did not turn the page";
                     }});
    steps.push_back({"i101-hub-login-days", [](RoadFixture& r) {
                         auto hub = r.content<ActivityView>();
                         ASSERT_TRUE(hub);
                         const int index = RoadFixture::hubIndexOf(*hub, kLoginDays);
                         // As pages start at 1, an index of 0 or below means that the activity is
                         // not in the list. The check has to come before the index is handed to
                         // onIndexChanged.
                         ASSERT_GT(index, 0) << "the hub lists no login-days page";
                         hub->onIndexChanged(index);
                         r.wait(1.5);
                         ASSERT_EQ(hub->getCurPageIndex(), index);
                         // The cast gives null both when the page has no content and when its
                         // content is of another type, so the one assertion below covers both
                         // cases.
                         auto page = std::dynamic_pointer_cast<Activity2>(hub->pageContent(index));
                         ASSERT_TRUE(page) << "the login-days page was not built";
                         // The next step takes the front cell of this page, which needs at least
                         // one cell to exist.
                         ASSERT_FALSE(page->cells().empty());
                     }});
    // dialogSteps adds to the same list, so the place of this call among the push_back calls is
    // its place in the walk. The lambda only has to bring the dialog up; it must end with the
    // choice open.
    RoadFixture::dialogSteps(steps, "i101-hub-login-choice", [](RoadFixture& r) {
        auto hub = r.content<ActivityView>();
        ASSERT_TRUE(hub);
        auto page = std::dynamic_pointer_cast<Activity2>(hub->pageContent(RoadFixture::hubIndexOf(*hub, kLoginDays)));
        ASSERT_TRUE(page && !page->cells().empty());
        auto first = std::dynamic_pointer_cast<ActivityCell2>(page->cells().front());
        ASSERT_TRUE(first);
        // A row without this field reads as 0 and fails here as well. EXPECT lets the step go on,
        // so the claim button is still tried.
        EXPECT_EQ(JsonField::wholeOr(first->row(), "optional", 0), 1) << "the first day is the choice";
        auto claim = first->part<platform::ui::Button>("btnDraw");
        ASSERT_TRUE(claim && claim->isVisible() && claim->isEnabled()) << "the first login day cannot be claimed";
        r.tapNode(claim, 1);
        ASSERT_TRUE(r.tipOn<l_RewardChoose>()) << "the claim opened no reward choice";
    });
    steps.push_back({"i102-hub-check-in", [](RoadFixture& r) {
                         // The check-in through the strip: its grid with the day to take.
                         auto hub = r.content<ActivityView>();
                         ASSERT_TRUE(hub);
                         const int index = RoadFixture::hubIndexOf(*hub, kCheckIn);
                         ASSERT_GT(index, 0) << "the hub lists no check-in";
                         hub->onIndexChanged(index);
                         r.wait(1.5);
                         // Asserted before the content is read, so a page that did not turn is
                         // reported as such and not as a check-in page that was not built.
                         ASSERT_EQ(hub->getCurPageIndex(), index);
                         auto page = std::dynamic_pointer_cast<Activity1>(hub->pageContent(index));
                         ASSERT_TRUE(page) << "the check-in page was not built";
                         EXPECT_FALSE(page->cells().empty()) << "the check-in shows no grid";
                     }});
    steps.push_back({"i101-hub-back", [](RoadFixture& r) {
                         // Looked at before the return button is pressed, while a choice left open
                         // since the login-days page would still show as a tip.
                         EXPECT_FALSE(r.tipOn<l_RewardChoose>()) << "the choice is still open";
                         r.tap("btnReturn", 1, r.content<ActivityView>());
                         EXPECT_TRUE(r.atHome()) << "the hub's return did not lead back to the city";
                     }, false});
    walk(steps);
}

}  // namespace
