// The harness steps that view tests lean on: holding a widget on the virtual clock and
// reading every text under a node.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"
#include "support/LayoutHelper.h"

namespace platform::test {
namespace {

TEST(HarnessHelpers, HoldKeepsTheFingerDownForTheTimeThenReleasesOnce) {
    Harness harness;
    LayoutHelper layouts(harness);
    ASSERT_TRUE(layouts.load("ccs/common/c_Probe.json"));
    auto button = layouts.findAs<ui::Button>("btnGo");
    ASSERT_TRUE(button);
    int clicks = 0;
    button->addClickEventListener([&](ui::Widget*) { ++clicks; });
    const uint64_t framesBefore = harness.director().getTotalFrames();
    bool heldDown = false;
    // The callback runs while the widget is still held, so it can see the highlight and that no
    // click has come yet. The flag also proves that it ran at all.
    ASSERT_TRUE(layouts.hold("btnGo", 0.5, [&] {
        heldDown = button->isHighlighted();
        EXPECT_EQ(clicks, 0);
    }));
    EXPECT_TRUE(heldDown);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(clicks, 1);
    // The press, half a second of frames, the release.
    EXPECT_EQ(harness.director().getTotalFrames() - framesBefore, 32u);
    // An unknown name is reported as false, so a test can assert on the result.
    EXPECT_FALSE(layouts.hold("noSuchWidget", 0.5));
}

TEST(HarnessHelpers, LabelTextsReadEveryShownTextOnce) {
    Harness harness;
    LayoutHelper layouts(harness);
    ASSERT_TRUE(layouts.load("ccs/widgets/all_kinds.json"));
    // One bare label and one widget are added under the same node, so both kinds of text must be
    // picked up there.
    auto extra = Label::createWithSystemFont("loose label", "Arial", 20);
    layouts.find("holder")->addChild(extra);
    auto hidden = ui::Text::create("hidden", "Arial", 20);
    hidden->setVisible(false);
    layouts.find("holder")->addChild(hidden);

    // The list has a fixed order and takes in button titles ("Go") and text field contents ("abc")
    // as well as labels. The invisible text is left out.
    EXPECT_EQ(layouts.labelTexts(), (std::vector<std::string>{"loose label", "Hello", "Go", "abc", "inside"}));
    // Passing true also returns the texts of invisible nodes.
    const auto all = Harness::labelTexts(*layouts.root(), true);
    EXPECT_NE(std::find(all.begin(), all.end(), "hidden"), all.end());
}

}  // namespace
}  // namespace platform::test
