// The first-recharge gift from the header's gift icon: the hub opens on the gift's first
// step, which waits for the new player's first top-up, and its return leads back to the
// city.
#include "RoadFixture.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/TopView.h"
#include "app/views/activity/ActivityView.h"
#include "app/views/activity/FirstRechargeGift.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"

namespace {

using platform::Json;
using platform::JsonField;

// Key of the header icon, handed to iconButton. It is a different number from the activity that
// the hub lists for the gift.
constexpr int64_t kFirstRechargeIcon = 1802;
// Used twice below: hubIndexOf finds the gift's place in the hub by it, and the page's firstID
// must equal it for a player who has not topped up.
constexpr int64_t kFirstStep = 10207;

TEST_F(Road, TheHeadersGiftIconOpensTheFirstRechargeGiftAndTheHubLeadsBack) {
    auto steps = pastTheTutorial();
    steps.push_back({"i104-first-recharge", [](RoadFixture& r) {
                         r.toCity();
                         auto top = r.header();
                         ASSERT_TRUE(top);
                         auto icon = top->iconButton(kFirstRechargeIcon);
                         ASSERT_TRUE(icon && icon->isVisible()) << "the header shows no first-recharge icon";
                         // The gift icon stands past the strip's right edge: the player scrolls to it.
                         auto strip = std::dynamic_pointer_cast<platform::ui::ListView>(r.player.find("ListView_Main"));
                         ASSERT_TRUE(strip) << "the header has no icon strip";
                         // The visibility check above can pass while the icon still lies beyond
                         // the strip's edge, so it does not prove that a tap would land; the
                         // scroll has to come before tapNode.
                         strip->jumpToRight();
                         r.wait(0.5);
                         r.tapNode(icon, 1);
                         auto hub = r.content<ActivityView>();
                         ASSERT_TRUE(hub) << "the gift icon did not open the hub";
                         // The wait itself is asserted: a list that never grows past one entry
                         // ends the step before an index is looked up.
                         ASSERT_TRUE(r.until([&] { return hub->acts().size() > 1; }, "the hub's list"));
                         r.wait(1);
                         const int index = RoadFixture::hubIndexOf(*hub, kFirstStep);
                         // Index 0 counts as not found too, and the ASSERT keeps such an index
                         // away from pageContent.
                         ASSERT_GT(index, 0) << "the hub lists no first-recharge gift";
                         // As an EXPECT this reports a wrong opening page and goes on; the gift's
                         // page is then fetched by its own index, not by the current one.
                         EXPECT_EQ(hub->getCurPageIndex(), index) << "the hub did not open on the gift";
                         auto page = std::dynamic_pointer_cast<FirstRechargeGift>(hub->pageContent(index));
                         ASSERT_TRUE(page) << "the first-recharge page was not built";
                         EXPECT_EQ(page->firstID(), kFirstStep);
                         auto topUp = page->part("btnRecharge");
                         EXPECT_TRUE(topUp && topUp->isVisible()) << "a new player's first step waits for a top-up";
                     }});
    steps.push_back({"i104-first-recharge-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1, r.content<ActivityView>());
                         EXPECT_TRUE(r.atHome()) << "the hub's return did not lead back to the city";
                     }, false});
    walk(steps);
}

}  // namespace
