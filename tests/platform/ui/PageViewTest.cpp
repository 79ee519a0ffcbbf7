#include "platform/ui/PageView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "support/Harness.h"

namespace platform::ui {
namespace {

using test::Harness;

// Remembers what it was asked at the end of each drag.
class RecordingPageView : public PageView {
public:
    float askedOffset = 0, askedSpeed = 0;

protected:
    bool shouldTurn(float offset, float speed) const override {
        auto self = const_cast<RecordingPageView*>(this);
        self->askedOffset = offset;
        self->askedSpeed = speed;
        return PageView::shouldTurn(offset, speed);
    }
};

// Three pages in a view 640 x 300 at (0, 300).
class PageViewTest : public ::testing::Test {
protected:
    PageViewTest() {
        auto scene = harness.runScene();
        pages = std::make_shared<RecordingPageView>();
        pages->setContentSize(Size(640, 300));
        pages->setPosition(0, 300);
        scene->addChild(pages);
        for (int i = 0; i < 3; ++i) pages->addPage(Layout::create());
        pages->addEventListener([this](PageView* p, PageView::EventType) { reported.push_back(p->getCurrentPageIndex()); });
        slide = harness.director().getEventDispatcher().addCustomEventListener(PageView::kSlideSoundEvent,
                                                                              [this](EventCustom&) { ++slides; });
    }
    // A slow horizontal drag (about 2 points a move) through the view's middle.
    void slowDrag(float dx) {
        Vec2 from(320, 450);
        harness.drag(from, from + Vec2(dx, 0), std::max(1, static_cast<int>(std::fabs(dx) / 2)));
    }
    void settle() { harness.advance(PageView::kTurnDuration); }
    std::vector<bool> visible() const {
        std::vector<bool> v;
        for (auto& p : pages->getPages()) v.push_back(p->isVisible());
        return v;
    }

    Harness harness;
    std::shared_ptr<RecordingPageView> pages;
    std::vector<int> reported;
    int slides = 0;
    Registration slide;
};

TEST_F(PageViewTest, ADragTurnsPastTheThresholdAndNotBelowIt) {
    pages->setCustomScrollThreshold(130);
    struct Case {
        float dx;
        int page;
    };
    // Each case starts on page 1.
    for (Case c : {Case{-131, 2}, Case{-129, 1}, Case{131, 0}, Case{129, 1}}) {
        pages->setCurrentPageIndex(1);
        reported.clear();
        slides = 0;
        slowDrag(c.dx);
        settle();
        EXPECT_EQ(pages->getCurrentPageIndex(), c.page) << c.dx;
        // The page is reported once the slide (or the slide back) is over.
        EXPECT_EQ(reported, std::vector<int>{c.page}) << c.dx;
        EXPECT_EQ(slides, c.page != 1 ? 1 : 0) << c.dx;
    }
}

TEST_F(PageViewTest, TheDefaultThresholdIsHalfTheWidthAndAFlickTurnsAtAnyDistance) {
    EXPECT_FLOAT_EQ(pages->getCustomScrollThreshold(), 320);
    slowDrag(-300);
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    // 40 points in two moves: a speed of 20 a move.
    harness.drag(Vec2(320, 450), Vec2(280, 450), 2);
    EXPECT_FLOAT_EQ(pages->askedOffset, -40);
    EXPECT_FLOAT_EQ(pages->askedSpeed, -20);
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
}

TEST_F(PageViewTest, TheEndsTurnOnlyWhenCircular) {
    pages->setCustomScrollThreshold(130);
    pages->setCurrentPageIndex(2);
    slowDrag(-200);
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    pages->setCurrentPageIndex(0);
    slowDrag(200);
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);

    pages->setCircular(true);
    slowDrag(200);
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    slowDrag(-200);
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
}

TEST_F(PageViewTest, OnlyTheShownPagesAreVisible) {
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    auto& input = harness.director().getEventDispatcher();
    input.touchBegan(Vec2(320, 450));
    input.touchMoved(Vec2(260, 450));
    input.touchMoved(Vec2(250, 450));  // slowly at the end: no flick
    // Dragged left: the next page comes in on the right.
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, false}));
    EXPECT_FLOAT_EQ(pages->getPage(1)->getBoundingBox().getMinX(), 640 - 70);
    input.touchEnded(Vec2(250, 450));
    settle();
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    EXPECT_FLOAT_EQ(pages->getPage(0)->getBoundingBox().getMinX(), 0);
}

TEST_F(PageViewTest, ScrollToPageSlidesOnTheClockWithTheSound) {
    pages->scrollToPage(2);
    EXPECT_TRUE(pages->isTurning());
    EXPECT_EQ(slides, 1);
    harness.advance(PageView::kTurnDuration / 2);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_NEAR(pages->getPage(2)->getBoundingBox().getMinX(), 320, 1);
    harness.advance(PageView::kTurnDuration / 2);
    EXPECT_FALSE(pages->isTurning());
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, true}));

    // A jump shows the page at once and reports nothing.
    pages->setCurrentPageIndex(0);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
}

TEST_F(PageViewTest, ADragThatStartsOnAButtonInAPageTurnsAndDoesNotClick) {
    auto button = Button::create();
    button->setContentSize(Size(200, 100));
    button->setPosition(320, 150);
    pages->getPage(0)->addChild(button);
    int clicks = 0;
    button->addClickEventListener([&](Widget*) { ++clicks; });

    harness.tap(*button);
    EXPECT_EQ(clicks, 1);
    harness.drag(*button, Vec2(-400, 0), 40);
    settle();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
}

// A drag that begins on a button of a list inside a page reaches the list and the pages
// alike: each takes the motion along its own direction, and the button clicks for neither.
TEST_F(PageViewTest, ADragOverAListInAPageScrollsTheListOrTurnsThePage) {
    auto list = ListView::create();
    list->setContentSize(Size(640, 300));
    list->setInertiaScrollEnabled(false);
    int clicks = 0;
    for (int i = 0; i < 4; ++i) {
        auto item = Button::create();
        item->setContentSize(Size(640, 150));
        item->addClickEventListener([&](Widget*) { ++clicks; });
        list->pushBackCustomItem(item);
    }
    pages->getPage(0)->addChild(list);
    const Vec2 top = list->getInnerContainerPosition();

    // Upwards: the list scrolls, the pages stay.
    harness.drag(*list->getItem(0), Vec2(0, 100), 20);
    settle();
    const Vec2 scrolled = list->getInnerContainerPosition();
    EXPECT_GT(scrolled.y, top.y + 50);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_TRUE(reported.empty());

    // Sideways on the item now in the middle: the page turns, the list stays.
    harness.drag(*list->getItem(1), Vec2(-400, 0), 40);
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(list->getInnerContainerPosition(), scrolled);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PageViewTest, AHandlerMayCloseTheViewWhenADragThatBeganOnAButtonTurnsIt) {
    // A guide that closes itself on its first turn: the view goes while the button's
    // touch is still being handled.
    auto button = Button::create();
    button->setContentSize(Size(200, 100));
    button->setPosition(320, 150);
    pages->getPage(0)->addChild(button);
    std::weak_ptr<PageView> weak = pages;
    slide = harness.director().getEventDispatcher().addCustomEventListener(PageView::kSlideSoundEvent,
                                                                          [this](EventCustom&) {
                                                                              pages->removeFromParent();
                                                                              pages.reset();
                                                                          });
    harness.drag(*button, Vec2(-400, 0), 40);
    EXPECT_TRUE(weak.expired());
    settle();
}

}  // namespace
}  // namespace platform::ui
