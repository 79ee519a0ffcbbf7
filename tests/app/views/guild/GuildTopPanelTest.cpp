// The guild's top panel over a node holding its widgets: it refuses a node that lacks one,
// titles itself, and draws the experience bar at its share (squeezed below 32, full at
// and above the need and when nothing is needed) with "exp/need"; the return button and
// the help image reach their listeners, and the help takes touches without one.
#include <gtest/gtest.h>

#include "app/common/ToolkitFixture.h"
#include "app/views/guild/GuildTopPanel.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {

using platform::ui::Text;
using platform::ui::Widget;

// The panel writes into named widgets of the node it is given, so the node is built by hand here
// and the results are read back from it by name.
class GuildTopPanelTest : public ToolkitFixture {
protected:
    // The child named by `without` is left out, which gives a test a node that is incomplete in
    // exactly one place.
    platform::NodePtr makeNode(const char* without = "") {
        auto node = platform::Node::create();
        auto add = [&](platform::NodePtr child, const char* name) {
            // Wrapping name in a std::string makes this compare characters; two bare const char*
            // would compare addresses.
            if (std::string(name) == without) return;
            child->setName(name);
            node->addChild(child);
        };
        for (const char* label : {"title", "lblName", "lblHonor", "lblExp", "lblLevel"}) add(Text::create(), label);
        add(platform::ui::Button::create(), "btnReturn");
        add(platform::ui::ImageView::create(), "HELP");
        add(platform::ui::ImageView::create(), "imgHonor");
        add(platform::ui::ImageView::create(), "barExp");
        return node;
    }
    static std::string textOf(const platform::NodePtr& node, const char* name) {
        return platform::ui::LayoutReader::findAs<Text>(node, name)->getString();
    }
};

TEST_F(GuildTopPanelTest, TheBarShowsItsShareAndTheLabelBothNumbers) {
    EXPECT_FALSE(GuildTopPanel::create(makeNode("barExp")));
    auto node = makeNode();
    auto panel = GuildTopPanel::create(node);
    ASSERT_TRUE(panel);
    EXPECT_EQ(textOf(node, "title"), g_clientDB->getTextByID(116007));
    struct Case {
        int64_t exp, need;
        float width, scaleX;
        const char* label;
    };
    // The full bar is 264 wide. 250 of 1000 gives 264 * 0.25 = 66 at scale 1. 50 of 1000 gives
    // 13.2, under the least width of 32, so the width stays 32 and the scale becomes 13.2 / 32 =
    // 0.4125. 1500 of 1000 is capped at 264 while its label keeps the real number.
    const Case cases[] = {
        {250, 1000, 66, 1, "250/1000"},
        {50, 1000, 32, 13.2f / 32, "50/1000"},
        {0, 1000, 32, 0, "0/1000"},
        {1000, 1000, 264, 1, "1000/1000"},
        {1500, 1000, 264, 1, "1500/1000"},
        {0, 0, 264, 1, "0/0"},  // nothing needed: full, not a division by zero
    };
    auto bar = platform::ui::LayoutReader::find(node, "barExp");
    // One panel runs through the cases in order, so the scale of 0 left by the third must be put
    // back to 1 by the fourth.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        panel->setExpProgress(c.exp, c.need);
        EXPECT_FLOAT_EQ(bar->getContentSize().width, c.width);
        EXPECT_FLOAT_EQ(bar->getContentSize().height, 31);
        EXPECT_NEAR(bar->getScaleX(), c.scaleX, 1e-5);
        EXPECT_EQ(textOf(node, "lblExp"), c.label);
    }
    panel->setGuildName("Tide");
    panel->setMyDonate(40);
    panel->setGuildLevel(3);
    EXPECT_EQ(textOf(node, "lblName"), "Tide");
    EXPECT_EQ(textOf(node, "lblHonor"), "40");
    EXPECT_EQ(textOf(node, "lblLevel"), "3");
}

TEST_F(GuildTopPanelTest, TheReturnAndTheHelpReachTheirListeners) {
    auto node = makeNode();
    auto panel = GuildTopPanel::create(node);
    ASSERT_TRUE(panel);
    _scene->addChild(node);
    auto help = platform::ui::LayoutReader::findAs<Widget>(node, "HELP");
    auto button = platform::ui::LayoutReader::findAs<Widget>(node, "btnReturn");
    for (auto [widget, x] : {std::pair{help, 100.0f}, std::pair{button, 400.0f}}) {
        // The widgets have no picture to take a size from, so 80 by 80 is set outright; standing
        // 300 apart, they cannot catch each other's taps.
        widget->ignoreContentAdaptWithSize(false);
        widget->setContentSize(platform::Size(80, 80));
        widget->setPosition(x, 300);
    }
    // The test enables touches on the button alone; for the help image that is left to the panel.
    button->setTouchEnabled(true);
    auto& input = platform::Director::getInstance().getEventDispatcher();
    auto tap = [&](const std::shared_ptr<Widget>& widget) {
        const platform::Vec2 at = platform::test::Harness::worldCentre(*widget);
        input.touchBegan(at);
        harness().step();
        input.touchEnded(at);
        harness().step();
    };
    tap(help);  // no listener yet: taken, nothing happens
    int returns = 0;
    std::vector<Widget::TouchEventType> touches;
    panel->setReturnBtnClickListener([&returns] { ++returns; });
    panel->setHelpBtnTouchEventListener([&touches](Widget&, Widget::TouchEventType e) { touches.push_back(e); });
    tap(button);
    EXPECT_EQ(returns, 1);
    tap(help);
    // The exact list also shows that the tap made before the listener was set is not delivered
    // later.
    EXPECT_EQ(touches, (std::vector<Widget::TouchEventType>{Widget::TouchEventType::BEGAN,
                                                            Widget::TouchEventType::ENDED}));
    // The listeners hold references to returns and touches, so node leaves the scene while both
    // still exist.
    node->removeFromParent();
}

}  // namespace
