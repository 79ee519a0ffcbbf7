// The spotlight: its hint bubble stays whole on the screen, a tap on the lit picture goes
// through to the control beneath (and closes the spotlight when it has a callback), and a
// tap anywhere else is taken.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ToolkitFixture.h"
#include "app/scene/GuideCast.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"

using platform::Json;

namespace {

// Places a spotlight at z order 100 above ordinary buttons and reads the outcome of a tap from
// click counters. The buttons go into the scene first, then the spotlight, then the harness taps
// by screen position, so a counter that stays put means the spotlight took the touch. The bubble
// test needs no taps: it compares bounding boxes and positions for several spots.
class GuideCastTest : public ToolkitFixture {
protected:
    // The listener holds `clicks` by reference, so the counter must outlive the last tap; a local
    // of the test body does, since taps come only from there.
    std::shared_ptr<platform::ui::Button> buttonAt(platform::Vec2 at, int& clicks) {
        auto button = platform::ui::Button::create();
        button->setContentSize({100, 100});
        button->setPosition(at);
        button->addClickEventListener([&clicks](platform::ui::Widget*) { ++clicks; });
        _scene->addChild(button);
        return button;
    }
};

float left(const platform::Node& node) { return node.getBoundingBox().origin.x; }
float right(const platform::Node& node) { return node.getBoundingBox().origin.x + node.getBoundingBox().size.width; }

}  // namespace

TEST_F(GuideCastTest, TheBubbleStaysOnScreenAtEitherEdgeWhileThePointerKeepsTheSpot) {
    // At 20 and 630 a bubble centred on the spot would cross an edge if it were wider than 40 or
    // 20, so it has to shift; at 320 there is room on both sides and it stays centred.
    for (const float x : {20.f, 320.f, 630.f}) {
        SCOPED_TRACE(x);
        auto cast = GuideCast::create({{"x", x}, {"y", 200}, {"showTip", "1"}});
        _scene->addChild(cast, 100);
        ASSERT_TRUE(cast->bubble());
        EXPECT_GE(left(*cast->bubble()), 0);
        EXPECT_LE(right(*cast->bubble()), 640);
        EXPECT_FLOAT_EQ(cast->pointer()->getPositionX(), x);
        // Only the horizontal place gives way: the height is the same for each x, here 2 * 200 +
        // 15 = 415.
        EXPECT_FLOAT_EQ(cast->bubble()->getPositionY(), 2 * 200 + 15);
        if (x == 320) EXPECT_FLOAT_EQ(cast->bubble()->getPositionX(), 320);
        auto label = std::dynamic_pointer_cast<platform::Label>(cast->bubble()->getChildByName("tipLabel"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getString(), GuideCast::getTips("1"));
        EXPECT_FALSE(label->getString().empty());
        cast->removeFromParent();
    }
    EXPECT_EQ(GuideCast::getTips("9"), "");
    // Without `showTip` there is no bubble, and that is settled in create(), as this spotlight
    // never joins a scene.
    auto plain = GuideCast::create({{"x", 100}, {"y", 100}});
    EXPECT_FALSE(plain->bubble());
}

TEST_F(GuideCastTest, ATapOnTheHoleReachesTheControlBeneathAndATapElsewhereIsTaken) {
    int under = 0, elsewhere = 0, called = 0;
    buttonAt({200, 300}, under);
    buttonAt({500, 700}, elsewhere);
    auto cast = GuideCast::create({{"x", 200}, {"y", 300}});
    _scene->addChild(cast, 100);
    harness().step();

    // Without a callback the spotlight stays and still lets the hole's tap through.
    harness().tap({200, 300});
    EXPECT_EQ(under, 1);
    EXPECT_TRUE(cast->getParent());
    harness().tap({500, 700});
    EXPECT_EQ(elsewhere, 0);

    // With a callback the same tap does three things: it runs the callback, still clicks the
    // button (its count goes from 1 to 2) and takes the spotlight off its parent, after which the
    // other button can be reached.
    cast->setClickCb([&] { ++called; });
    harness().tap({200, 300});
    EXPECT_EQ(called, 1);
    EXPECT_EQ(under, 2);
    EXPECT_FALSE(cast->getParent());
    harness().tap({500, 700});
    EXPECT_EQ(elsewhere, 1);
}

TEST_F(GuideCastTest, TouchesCanBeSwitchedOff) {
    int elsewhere = 0;
    buttonAt({500, 700}, elsewhere);
    auto cast = GuideCast::create({{"x", 200}, {"y", 300}});
    _scene->addChild(cast, 100);
    // Off, the spotlight lets the far tap through and the count becomes 1; on again, it takes the
    // same tap and the count stays 1.
    cast->setTouch(false);
    harness().tap({500, 700});
    EXPECT_EQ(elsewhere, 1);
    cast->setTouch(true);
    harness().tap({500, 700});
    EXPECT_EQ(elsewhere, 1);
}
