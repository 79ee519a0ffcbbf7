// The game's lists over the platform's: the table's accordion, and the team pages'
// turn rule of a fixed 130 points.
#include <gtest/gtest.h>

#include <cmath>

#include "app/common/ToolkitFixture.h"
#include "app/components/TeamPageView.h"
#include "app/components/UITableView.h"
#include "app/components/UITableViewItem.h"
#include "managers/GAudioManager.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"

namespace {

using platform::Size;
using platform::Vec2;

// Six items of 200 make 1200 points of content in a view 600 high, so the table has room to
// scroll.
constexpr float kHeight = 200, kGrowth = 150;

// A table of six 200-high items in a view 640 x 600 at (0, 100).
class TableViewTest : public ToolkitFixture {
protected:
    // The base SetUp runs first, as the table is added to the scene here. After the jump to the
    // top the item tops stand at 700, 500, 300, 100, -100 and -300 on the screen.
    void SetUp() override {
        ToolkitFixture::SetUp();
        table = UITableView::create();
        table->setContentSize(Size(640, 600));
        table->setPosition(0, 100);
        _scene->addChild(table);
        for (int i = 0; i < 6; ++i) {
            auto item = table->newItem(kHeight, platform::Node::create());
            item->setContentSize(Size(640, kHeight));  // before it is in the list: no change to hear
            table->pushBackCustomItem(item);
            items.push_back(item);
        }
        table->jumpToTop();
    }
    // Where each item's top edge stands on the screen.
    std::vector<float> tops() const {
        std::vector<float> result;
        for (const auto& item : items)
            result.push_back(item->convertToWorldSpace(Vec2(0, item->getContentSize().height)).y);
        return result;
    }
    // Counts items from 1, as the failure messages do. Setting the size is all it does: the table
    // has to notice the change and take the item as expanded, or as collapsed when a negative
    // amount restores the old height.
    void grow(int n, float by) {
        auto& item = items[static_cast<size_t>(n - 1)];
        item->setContentSize(Size(640, item->getContentSize().height + by));
    }
    float contentHeight() const { return table->getInnerContainerSize().height; }

    std::shared_ptr<UITableView> table;
    // Holds the table's items in the same order, so a test that removes one from the table must
    // erase it here too, or grow and tops would use the wrong items.
    std::vector<std::shared_ptr<UITableViewItem>> items;
};

// Item 3 grows by 150: its top stays at 300, while the top of item 4 goes from 100 to -50 and the
// content from 1200 to 1350.
TEST_F(TableViewTest, AnExpandedItemKeepsTheItemsAboveItInPlaceAndPushesTheOthersDown) {
    EXPECT_FLOAT_EQ(contentHeight(), 6 * kHeight) << "sizes set before the items were added change nothing";
    EXPECT_FALSE(table->getSelectItem());
    const std::vector<float> before = tops();
    grow(3, kGrowth);
    EXPECT_EQ(table->getSelectItem(), items[2].get());
    EXPECT_FLOAT_EQ(contentHeight(), 6 * kHeight + kGrowth);
    std::vector<float> after = tops();
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_FLOAT_EQ(after[i], before[i] - (i >= 3 ? kGrowth : 0)) << "item " << i + 1;
}

TEST_F(TableViewTest, ExpandingAnotherItemCollapsesTheFirstAtTheSameContentHeight) {
    int dropped = 0;
    items[2]->removeTaskInfo = [&] { ++dropped; };
    const std::vector<float> before = tops();
    grow(3, kGrowth);
    // Item 3 gives back its 150 as item 5 takes 150, so the content stays at 1350. Items 4 and 5
    // return to their first places and only item 6 stands lower, at -450 instead of -300.
    grow(5, kGrowth);
    EXPECT_EQ(table->getSelectItem(), items[4].get());
    EXPECT_FLOAT_EQ(items[2]->getContentSize().height, kHeight) << "item 3 collapsed";
    EXPECT_EQ(dropped, 1) << "its content dropped its expanded part";
    EXPECT_FLOAT_EQ(contentHeight(), 6 * kHeight + kGrowth);
    const std::vector<float> after = tops();
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_FLOAT_EQ(after[i], before[i] - (i >= 5 ? kGrowth : 0)) << "item " << i + 1;
    // Each item stands right under the one above it.
    for (size_t i = 1; i < items.size(); ++i)
        EXPECT_FLOAT_EQ(after[i], after[i - 1] - items[i - 1]->getContentSize().height) << i + 1;

    grow(5, -kGrowth);
    EXPECT_FALSE(table->getSelectItem()) << "the old size collapses it";
    EXPECT_FLOAT_EQ(contentHeight(), 6 * kHeight);
    EXPECT_EQ(tops(), before);
}

// If the table still counted the removed item as expanded, the next growth would also take off its
// 150 and the content height would not rise by the full amount.
TEST_F(TableViewTest, ARemovedExpandedItemLeavesTheNextToExpandAlone) {
    grow(2, kGrowth);
    // The table counts from 0 here, so this is item 2, the expanded one.
    table->removeItem(1);
    items.erase(items.begin() + 1);
    const float height = contentHeight();
    grow(4, kGrowth);
    EXPECT_EQ(table->getSelectItem(), items[3].get());
    EXPECT_FLOAT_EQ(contentHeight(), height + kGrowth);
}

// The content may stand between 600 - 1200 = -600 and 0. The test places it beyond each end, at 50
// and at -900, and expects the nearer limit.
TEST_F(TableViewTest, MoveScrollBringsTheContentBackIntoTheView) {
    table->setInnerContainerPosition(Vec2(0, 50));
    table->moveScroll();
    EXPECT_FLOAT_EQ(table->getInnerContainerPosition().y, 0) << "the bottom above the view's bottom";
    table->setInnerContainerPosition(Vec2(0, -900));
    table->moveScroll();
    EXPECT_FLOAT_EQ(table->getInnerContainerPosition().y, 600 - contentHeight()) << "the top below the view's top";
    table->moveItems(3, 2, 0, 100);  // an empty range
    table->moveItems(1, 2, 0, 10, true);
    // Read after the call: the 10 points must still be to come, so a move made at once would fail
    // the check below.
    const float start = items[0]->getPositionY();
    harness().advance(UITableView::kMoveDuration + 0.02);
    EXPECT_FLOAT_EQ(items[0]->getPositionY(), start + 10);
}

// Three pages in a view 640 x 300 at (0, 300).
class TeamPageViewTest : public ToolkitFixture {
protected:
    // Counts the slide events from the start, so the tests can tell a turn that was announced from
    // a drag that sprang back.
    void SetUp() override {
        ToolkitFixture::SetUp();
        pages = TeamPageView::create();
        pages->setContentSize(Size(640, 300));
        pages->setPosition(0, 300);
        _scene->addChild(pages);
        for (int i = 0; i < 3; ++i) pages->addPage(platform::ui::Layout::create());
        slide = platform::Director::getInstance().getEventDispatcher().addCustomEventListener(
            GAudioManager::SLIDE_EVENT, [this](platform::EventCustom&) { ++slides; });
    }
    // About 2 points a move: a slow release.
    void slowDrag(float dx) {
        // The middle of the view. A drag of 131 is cut into 65 moves; one of a single point would
        // give 0, hence the minimum of one move.
        const Vec2 from(320, 450);
        harness().drag(from, from + Vec2(dx, 0), std::max(1, static_cast<int>(std::fabs(dx) / 2)));
        // Waits until a turn is over, so that the next drag starts from a page at rest.
        harness().advance(platform::ui::PageView::kTurnDuration + 0.05);
    }
    void flick(float dx) {
        const Vec2 from(320, 450);
        // Two moves make the release fast: a flick of 40 covers 20 points a move.
        harness().drag(from, from + Vec2(dx, 0), 2);
        harness().advance(platform::ui::PageView::kTurnDuration + 0.05);
    }

    std::shared_ptr<TeamPageView> pages;
    int slides = 0;
    platform::Registration slide;
};

// A drag to the left goes forward. 129 points fall short and 131 turn, though half the width would
// be 320. The three events are the two slow turns and the flick.
TEST_F(TeamPageViewTest, ADragTurnsPast130PointsWhateverTheWidth) {
    slowDrag(-129);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(slides, 0);
    slowDrag(-131);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1) << "well short of half the width";
    EXPECT_EQ(slides, 1);
    slowDrag(131);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    flick(-40);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1) << "a flick turns at any distance";
    EXPECT_EQ(slides, 3);
}

// Neither setting the index, nor a long drag or a flick past the last page, nor a one-point drag
// may raise a slide event. Once the view is circular, 131 points lead from page index 2 to 0.
TEST_F(TeamPageViewTest, TheLastPageOfAStraightViewNeverTurnsForward) {
    pages->setCurrentPageIndex(2);
    slowDrag(-300);
    flick(-40);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    slowDrag(-1);
    EXPECT_EQ(slides, 0);
    pages->setCircular(true);
    slowDrag(-131);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0) << "a circular view wraps";
}

}  // namespace
