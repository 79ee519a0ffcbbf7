// The stand-alone list: its cells fly in one after another, a short list asks for no
// other cell, and a drag past the ends follows at a fifth and springs back.
#include <gtest/gtest.h>

#include <set>

#include "app/common/ToolkitFixture.h"
#include "app/components/ScrollList.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"

namespace {

using platform::Vec2;

// Builds a ScrollList of blank cells, 620 by 210, and drives it with touches and steps of the
// harness clock. The create handler logs every index the list asks for in asked, so a test can
// check the requests as well as positions, visibility and content offset.
class ScrollListTest : public ToolkitFixture {
protected:
    std::shared_ptr<ScrollList> list(int count, platform::Size view = {640, 690}) {
        ScrollList::Params params;
        params.size = view;
        params.listHandler.numberOfCells = [count] { return count; };
        params.listHandler.createCell = [this](int index) {
            asked.push_back(index);
            auto cell = platform::Node::create();
            cell->setContentSize(platform::Size(620, 210));
            return cell;
        };
        auto made = ScrollList::create(params);
        made->setPosition(0, 100);
        _scene->addChild(made);
        return made;
    }
    std::vector<int> asked;
};

TEST_F(ScrollListTest, CellsFlyInOneAfterAnother) {
    auto scroll = list(3);
    ASSERT_EQ(scroll->cells().size(), 3u);
    // Cells are keyed from 1, so at(2) is the second. It waits hidden at x = 640, the view's right
    // edge, already at its final height of 480.
    const auto& second = scroll->cells().at(2);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->getPosition(), Vec2(640, 690 - 210));
    harness().advance(0.05);
    EXPECT_TRUE(scroll->cells().at(1)->isVisible());
    EXPECT_FALSE(second->isVisible()) << "the second starts 0.1 s after the first";
    // This makes 0.25 s in all, so a flight that starts at 0.1 s has to end within 0.15 s.
    harness().advance(0.2);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->getPosition(), Vec2(0, 690 - 210));
}

TEST_F(ScrollListTest, AShortListAsksForNoOtherCell) {
    auto scroll = list(3, {640, 840});  // four cells fit
    harness().advance(0.5);
    harness().drag(Vec2(320, 500), Vec2(320, 700), 10);
    harness().advance(1);
    harness().drag(Vec2(320, 700), Vec2(320, 300), 10);
    harness().advance(1);
    scroll->setCellIndex(9);
    scroll->reset();
    // The set shows which indices were asked for, the count that none was built twice by the
    // drags, the index of 9 or the reset.
    EXPECT_EQ(std::set<int>(asked.begin(), asked.end()), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(asked.size(), 3u);
}

TEST_F(ScrollListTest, PastTheEndsTheDragFollowsAtAFifthAndSpringsBack) {
    auto scroll = list(6);  // 1260 high in a view of 690
    harness().advance(1);
    auto& input = platform::Director::getInstance().getEventDispatcher();
    input.touchBegan(Vec2(320, 400));
    input.touchMoved(Vec2(320, 300));  // down past the top
    // 100 past the end moves the list by 100 / 5 = 20.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, -20);
    input.touchEnded(Vec2(320, 300));
    harness().advance(ScrollList::kBounce + 0.05);
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, 0) << "a target at the clamp bounces back at once";
    EXPECT_FALSE(scroll->isMoving());

    scroll->setCellIndex(3);
    // Cell 3 has two cells before it: 2 * 210 = 420.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, 420);
    scroll->setCellIndex(99);
    // 99 becomes 6, which gives 1050. That is beyond the 570 of maxContainerOffset, so the index
    // is held in range here and not the offset.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, 5 * 210) << "the index is clamped to the cells";
    EXPECT_EQ(scroll->maxContainerOffset(), Vec2(620 - 640, 1260 - 690));
    scroll->reset();
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, 0);
}

TEST_F(ScrollListTest, AListOffTheStageTakesNoTouch) {
    auto scroll = list(6);
    harness().advance(1);
    scroll->setTouch(false);
    EXPECT_FALSE(harness().drag(Vec2(320, 400), Vec2(320, 600), 5));
    scroll->setTouch(true);
    // The local pointer keeps the list alive, so it is leaving the scene that ends its touches,
    // not destruction.
    scroll->removeFromParent();
    EXPECT_FALSE(harness().drag(Vec2(320, 400), Vec2(320, 600), 5));
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, 0);
}

}  // namespace
