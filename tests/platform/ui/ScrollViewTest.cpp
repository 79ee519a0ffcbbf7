#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "support/Harness.h"

namespace platform::ui {
namespace {

using test::Harness;
using ET = ScrollView::EventType;

// A vertical view of 300 x 400 at (100, 100) over content 1000 high, showing its top.
class ScrollViewTest : public ::testing::Test {
protected:
    ScrollViewTest() {
        scene = harness.runScene();
        view = ScrollView::create();
        view->setContentSize(Size(300, 400));
        view->setInnerContainerSize(Size(300, 1000));
        view->setPosition(100, 100);
        scene->addChild(view);
        view->addEventListener([this](ScrollView*, ET e) { events.push_back(e); });
    }
    size_t count(ET e) const { return static_cast<size_t>(std::count(events.begin(), events.end(), e)); }
    Vec2 centre() const { return Harness::worldCentre(*view); }
    float y() const { return view->getInnerContainerPosition().y; }

    Harness harness;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<ScrollView> view;
    std::vector<ET> events;
};

TEST_F(ScrollViewTest, TheTopShowsFirstAndTheContainerStaysInBounds) {
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));
    EXPECT_EQ(view->clampInnerContainerPosition(Vec2(50, 20)), Vec2(0, 0));
    EXPECT_EQ(view->clampInnerContainerPosition(Vec2(-50, -900)), Vec2(0, -600));
    // A container smaller than the view is made as large as the view.
    view->setInnerContainerSize(Size(100, 100));
    EXPECT_EQ(view->getInnerContainerSize(), Size(300, 400));
}

TEST_F(ScrollViewTest, ATapIsClickedAndADragIsNot) {
    harness.tap(centre());
    EXPECT_EQ(count(ET::CLICKED), 1u);
    harness.drag(centre(), centre() + Vec2(0, 100), 10);
    EXPECT_EQ(count(ET::CLICKED), 1u);
    EXPECT_GT(count(ET::SCROLLING), 0u);
}

TEST_F(ScrollViewTest, ASlowDragMovesTheContentWithTheFinger) {
    view->setInertiaScrollEnabled(false);
    harness.drag(centre(), centre() + Vec2(30, 200), 20);
    // Vertical only: the x motion is dropped.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));
    harness.advance(1);
    EXPECT_FLOAT_EQ(y(), -400);
}

TEST_F(ScrollViewTest, PulledPastAnEdgeItSpringsBackOnTheClock) {
    view->setInertiaScrollEnabled(false);
    // Dragged down from the top: the content follows at half speed past the edge.
    harness.drag(centre(), centre() + Vec2(0, -100), 10);
    EXPECT_LT(y(), -600);
    EXPECT_GT(y(), -700);
    EXPECT_EQ(count(ET::BOUNCE_TOP), 1u);
    harness.advance(ScrollView::kBounceBackDuration);
    EXPECT_FLOAT_EQ(y(), -600);
    EXPECT_FALSE(view->isAutoScrolling());

    // Without bounce the container stops at the edge.
    view->setBounceEnabled(false);
    harness.drag(centre(), centre() + Vec2(0, -100), 10);
    EXPECT_FLOAT_EQ(y(), -600);
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndStopsInBoundsTheSameWayEveryTime) {
    auto flick = [this] {
        view->jumpToTop();
        harness.drag(centre(), centre() + Vec2(0, 120), 3);  // 40 points a frame: 2400 points a second
        float released = y();
        harness.advance(ScrollView::kInertiaMaxDuration + 0.1);
        EXPECT_FALSE(view->isAutoScrolling());
        return std::pair(released, y());
    };
    auto first = flick();
    EXPECT_GT(first.second, first.first + 100);  // it went on after the finger left
    EXPECT_LE(first.second, 0);
    EXPECT_EQ(flick(), first);
}

TEST_F(ScrollViewTest, TimedScrollsEndExactlyOnTimeAndATouchStopsThem) {
    view->scrollToBottom(0.5f);
    harness.advance(0.25);
    EXPECT_GT(y(), -600);
    EXPECT_LT(y(), 0);
    harness.advance(0.25);
    EXPECT_FLOAT_EQ(y(), 0);

    view->scrollToPercentVertical(50, 1.0f, false);
    harness.advance(0.5);
    EXPECT_FLOAT_EQ(y(), -150);  // linear: half way
    harness.director().getEventDispatcher().touchBegan(centre());
    EXPECT_FALSE(view->isAutoScrolling());
    harness.advance(1);
    EXPECT_FLOAT_EQ(y(), -150);
    harness.director().getEventDispatcher().touchEnded(centre());

    view->jumpToPercentVertical(100);
    EXPECT_FLOAT_EQ(y(), 0);
    view->jumpToTop();
    EXPECT_FLOAT_EQ(y(), -600);
}

TEST_F(ScrollViewTest, AButtonInsideLosesItsClickToADragButKeepsATap) {
    auto button = Button::create();
    button->setContentSize(Size(200, 80));
    button->setPosition(150, 960);  // near the content's top, on screen
    view->getInnerContainer()->addChild(button);
    int clicks = 0;
    button->addClickEventListener([&](Widget*) { ++clicks; });
    view->setInertiaScrollEnabled(false);

    harness.tap(*button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(count(ET::CLICKED), 1u);

    float before = y();
    harness.drag(*button, Vec2(0, 100), 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(count(ET::CLICKED), 1u);
    // The list moved with the finger once the threshold was crossed.
    EXPECT_GT(y(), before + 100 - Widget::kClickCancelDistance - 1);
}

}  // namespace
}  // namespace platform::ui
