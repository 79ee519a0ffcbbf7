// The gift-code page from the header's activity icon on the sample world's configuration:
// the hub's strip stepped on by its arrow to the gift-code page, a code typed and sent
// (the world's spring code has run out, so its refusal floats), and the city again by the
// hub's return button.
#include "RoadFixture.h"

#include <nlohmann/json.hpp>

#include "app/views/activity/ActivityView.h"
#include "app/views/activity/GiftCode.h"
#include "config/Texts.h"
#include "platform/ui/EditBox.h"

namespace {

constexpr int kExpiredText = 203413;  // activity_giftcode_expired
constexpr int kStripSteps = 40;      // more than the hub lists

std::shared_ptr<GiftCode> giftCodePage(const ActivityView& hub) {
    return std::dynamic_pointer_cast<GiftCode>(hub.pageContent(hub.getCurPageIndex()));
}

// The strip's arrows, a page at a time, to the gift-code page: on to the right, and back
// to the left when the hub stands beyond it (a control check's taps may have turned it).
std::shared_ptr<GiftCode> toGiftCodePage(RoadFixture& r, const std::shared_ptr<ActivityView>& hub) {
    for (const char* arrow : {"btnRight", "btnLeft"})
        for (int step = 0; step < kStripSteps && !giftCodePage(*hub); ++step) {
            const int before = hub->getCurPageIndex();
            r.tap(arrow, 1, hub);
            if (hub->getCurPageIndex() == before) break;  // the strip's end
        }
    return giftCodePage(*hub);
}

TEST_F(Road, TheGiftCodePageThroughTheHubsStripSendsACodeTheWorldRefuses) {
    auto steps = pastTheTutorial();
    steps.push_back({"i105-gift-code", [](RoadFixture& r) {
                         auto hub = r.toActivityHub();
                         ASSERT_TRUE(hub);
                         ASSERT_TRUE(toGiftCodePage(r, hub)) << "the strip never reached the gift-code page";
                     }});
    steps.push_back({"i105-gift-code-refused", [](RoadFixture& r) {
                         auto hub = r.content<ActivityView>();
                         ASSERT_TRUE(hub);
                         auto page = toGiftCodePage(r, hub);
                         ASSERT_TRUE(page);
                         r.typeInto("editCode", " spring2020 ");
                         r.tap("btnOK", 0.3, page);
                         EXPECT_TRUE(r.shows(texts::get(kExpiredText))) << "the world's refusal did not float";
                         EXPECT_EQ(page->field()->getText(), " spring2020 ") << "a refused code stays to be corrected";
                     }});
    steps.push_back({"i105-gift-code-back", [](RoadFixture& r) {
                         r.wait(2);  // the floating message goes
                         r.tap("btnReturn", 1, r.content<ActivityView>());
                         EXPECT_TRUE(r.atHome()) << "the hub's return did not lead back to the city";
                     }, false});
    walk(steps);
}

}  // namespace
