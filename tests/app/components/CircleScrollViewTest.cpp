// The carousel: where its slots stand at rest, how a drag and its release turn the slot
// nearest the front back in 0.01 s ticks, and a view without slots.
#include <gtest/gtest.h>

#include "app/common/ToolkitFixture.h"
#include "app/components/UICircleScrollView.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"

namespace {

using platform::Vec2;

// Each test puts a carousel on the scene, sends it touches and then runs the clock itself, because
// a turn only moves on with harness time.
class CircleScrollViewTest : public ToolkitFixture {
protected:
    // The 600 x 400 rect has its middle at (300, 200), the point from which the expected slot
    // places are written.
    std::shared_ptr<UICircleScrollView> view(int count = 5) {
        UICircleScrollView::Params params;
        params.viewRect = platform::Rect(0, 0, 600, 400);
        params.count = count;
        auto made = UICircleScrollView::create(params);
        made->setPosition(20, 300);
        _scene->addChild(made);
        return made;
    }
    // Presses the middle of the view: (320, 500) less its position (20, 300) is (300, 200). No
    // step follows the release, so a turn it starts has not yet ticked when this returns.
    void drag(float dx) {
        auto& input = platform::Director::getInstance().getEventDispatcher();
        input.touchBegan(Vec2(320, 500));
        harness().step();
        input.touchMoved(Vec2(320 + dx, 500));
        input.touchEnded(Vec2(320 + dx, 500));
    }
};

TEST_F(CircleScrollViewTest, AtRestTheFirstSlotIsInFrontAndTheOthersMirrorEachOther) {
    auto carousel = view();
    const auto& slots = carousel->slots();
    ASSERT_EQ(slots.size(), 5u);
    struct Expect {
        double x, y, scale;
        int z;
    };
    // Five slots stand 72 degrees apart from 270, so at 270, 342, 54, 126 and 198. 342 mirrors 198
    // and 54 mirrors 126: such a pair shares height, scale and z, and only the sign of its x
    // offset differs.
    const Expect expected[] = {{300, 200 - 92, 1, 1160},
                               {300 + 215.7, 200 - 56.0, 0.719, 1070},
                               {300 + 87.8, 200 + 29.6, 0.4, 856},
                               {300 - 87.8, 200 + 29.6, 0.4, 856},
                               {300 - 215.7, 200 - 56.0, 0.719, 1070}};
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& holder = *slots[i].holder;
        EXPECT_NEAR(holder.getPositionX(), expected[i].x, 0.1) << "slot " << i + 1;
        EXPECT_NEAR(holder.getPositionY(), expected[i].y, 0.1) << "slot " << i + 1;
        EXPECT_NEAR(holder.getScale(), expected[i].scale, 0.001) << "slot " << i + 1;
        EXPECT_EQ(holder.getLocalZOrder(), expected[i].z) << "slot " << i + 1;
    }
    EXPECT_DOUBLE_EQ(slots[0]._sAngle, 270);
    EXPECT_DOUBLE_EQ(slots[1]._sAngle, 342);
}

// One point of drag is one degree, so slot 1 goes from 270 to 286 and has 16 degrees to turn back.
TEST_F(CircleScrollViewTest, ADragOfSixteenPointsTurnsBackInTwoTicksAndSnaps) {
    auto carousel = view();
    drag(16);
    EXPECT_DOUBLE_EQ(carousel->slots()[0]._sAngle, 286) << "dragging right moves the front slot right";
    EXPECT_TRUE(carousel->isTurning());
    harness().step();
    EXPECT_TRUE(carousel->isTurning()) << "one tick of about 8 degrees";
    harness().step();
    EXPECT_FALSE(carousel->isTurning()) << "the second tick ends the turn";
    EXPECT_DOUBLE_EQ(carousel->slots()[0]._sAngle, 270);
    EXPECT_NEAR(carousel->slots()[0].holder->getPositionX(), 300, 1e-3);
}

TEST_F(CircleScrollViewTest, NoTurnForASlotInFrontOrDuringATurn) {
    auto carousel = view();
    carousel->scrollToIndex(1);
    EXPECT_FALSE(carousel->isTurning()) << "already in front";
    // Slot 2 goes from 342 to 242, 28 degrees from the front, and is now nearest; slot 3, at 314,
    // is 44 away.
    drag(-100);
    ASSERT_TRUE(carousel->isTurning());
    // A drag during the turn still turns the view.
    auto& input = platform::Director::getInstance().getEventDispatcher();
    input.touchBegan(Vec2(320, 500));
    // Read with no step before the next check, so the 5 points of the move are the only change.
    const double before = carousel->getCurrentAngle();
    input.touchMoved(Vec2(325, 500));
    EXPECT_DOUBLE_EQ(carousel->getCurrentAngle(), std::fmod(before + 5, 360));
    input.touchEnded(Vec2(325, 500));
    harness().advance(1);
    EXPECT_FALSE(carousel->isTurning());
    bool onASlot = false;
    // Which slot ends in front is left open; one of them must stand at 270.
    for (const auto& slot : carousel->slots()) onASlot = onASlot || std::fabs(slot._sAngle - 270) < 1e-9;
    EXPECT_TRUE(onASlot) << "the turn ends with a slot exactly in front";
}

TEST_F(CircleScrollViewTest, AViewWithoutSlotsTurnsNothing) {
    // A negative count must act like zero, and adding an item to slot 1, which does not exist,
    // must do no harm.
    for (int count : {0, -3}) {
        auto carousel = view(count);
        EXPECT_TRUE(carousel->slots().empty());
        carousel->addItem(platform::Node::create(), 1);
        drag(40);
        EXPECT_FALSE(carousel->isTurning());
        carousel->removeFromParent();
    }
}

TEST_F(CircleScrollViewTest, AViewThatLeavesStopsItsTurn) {
    auto carousel = view();
    drag(30);
    ASSERT_TRUE(carousel->isTurning());
    // The drag left slot 1 at 300 with 30 degrees to go, so a turn still running after the removal
    // would change this angle.
    const double angle = carousel->getCurrentAngle();
    carousel->removeFromParent();
    harness().advance(0.5);
    EXPECT_DOUBLE_EQ(carousel->getCurrentAngle(), angle);
    EXPECT_FALSE(carousel->isTurning());
}

}  // namespace
