// The gold mine from the city: the activity hub from the header's activity icon, the gold
// mine's page through the hub's strip, a free dig played to its end (the world counts it),
// and the city again by the hub's return button.
#include "RoadFixture.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes/CityScene.h"
#include "app/views/TopView.h"
#include "app/views/activity/ActivityView.h"
#include "app/views/activity/GoldMine.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;
using platform::JsonField;

constexpr int64_t kGoldMine = 104;  // the sample world's gold mine

// Looks the page up afresh from the hub's current content, so a caller need not keep a pointer
// from an earlier step. The result is null when the current content is not the hub, or when the
// page at the mine's index is not a GoldMine.
std::shared_ptr<GoldMine> minePage(RoadFixture& r) {
    auto hub = r.content<ActivityView>();
    return hub ? std::dynamic_pointer_cast<GoldMine>(hub->pageContent(RoadFixture::hubIndexOf(*hub, kGoldMine))) : nullptr;
}

// Gives the label's text as it stands, not a number. A missing label gives an empty string, which
// fails a comparison with "3" but would make std::stoi throw.
std::string digsLeft(const GoldMine& page) {
    auto label = page.part<platform::ui::Text>("lblNum");
    return label ? label->getString() : "";
}

TEST_F(Road, TheGoldMineFromTheHubsStripDigsOnceAndLeadsBack) {
    auto steps = pastTheTutorial();
    steps.push_back({"i105-gold-mine", [](RoadFixture& r) {
                         r.toCity();
                         auto city = r.city();
                         auto top = city ? std::dynamic_pointer_cast<TopView>(city->head()) : nullptr;
                         ASSERT_TRUE(top);
                         auto icon = top->iconButton(1800);
                         ASSERT_TRUE(icon && icon->isVisible()) << "the header shows no activity icon";
                         r.tapNode(icon, 1);
                         auto hub = r.content<ActivityView>();
                         ASSERT_TRUE(hub) << "the activity icon did not open the hub";
                         // The index below is searched for in this list, so the step waits until
                         // it holds at least two entries.
                         ASSERT_TRUE(r.until([&] { return hub->acts().size() > 1; }, "the hub's list"));
                         const int index = RoadFixture::hubIndexOf(*hub, kGoldMine);
                         // Index 0 fails here too: the mine has to stand behind the hub's first
                         // entry.
                         ASSERT_GT(index, 0) << "the hub lists no gold mine";
                         // The page is turned by calling the hub's handler directly, without
                         // tapping the strip's arrows.
                         hub->onIndexChanged(index);
                         r.wait(1.5);
                         ASSERT_EQ(hub->getCurPageIndex(), index);
                         auto page = minePage(r);
                         ASSERT_TRUE(page) << "the gold mine page was not built";
                         EXPECT_EQ(digsLeft(*page), "3") << "a new role has its three free digs";
                     }});
    steps.push_back({"i105-gold-mine-dug", [](RoadFixture& r) {
                         // The page again, wherever the strip was left.
                         auto hub = r.content<ActivityView>();
                         ASSERT_TRUE(hub);
                         hub->onIndexChanged(RoadFixture::hubIndexOf(*hub, kGoldMine));
                         r.wait(1.5);
                         auto page = minePage(r);
                         ASSERT_TRUE(page);
                         const std::string before = digsLeft(*page);
                         // The expected count is worked out from what the label shows now, so "3"
                         // becomes "2", and the step does not rely on the role still having all
                         // its digs.
                         const std::string after = std::to_string(std::stoi(before) - 1);
                         // The wait after the tap is kept short because the next check must catch
                         // the mask while the effect still holds it; the longer wait after that
                         // lets the effect finish.
                         r.tap("btnDig", 0.2, page);
                         EXPECT_TRUE(page->holdsMask()) << "the dig's effect holds the mask";
                         r.wait(2);
                         ASSERT_TRUE(r.until([&] { return digsLeft(*page) == after; }, "the dig's answer"));
                         EXPECT_FALSE(page->holdsMask());
                     }});
    steps.push_back({"i105-gold-mine-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1, r.content<ActivityView>());
                         EXPECT_TRUE(r.atHome()) << "the hub's return did not lead back to the city";
                     }, false});
    walk(steps);
}

}  // namespace
