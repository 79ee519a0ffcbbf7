#include "platform/ui/ListView.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"
#include "support/LayoutHelper.h"

namespace platform::ui {
namespace {

using test::Harness;

// A vertical list 600 x 500 at (20, 100) of 20 items 600 x 100, each from the item
// layout with a "Get" button; the margin is 10, so the content is 20*100 + 19*10 high.
class ListViewTest : public ::testing::Test {
protected:
    ListViewTest() {
        auto scene = harness.runScene();
        list = ListView::create();
        list->setContentSize(Size(600, 500));
        list->setPosition(20, 100);
        list->setItemsMargin(10);
        list->setInertiaScrollEnabled(false);
        scene->addChild(list);
        for (int i = 0; i < 20; ++i) {
            auto item = LayoutReader::load("ccs/list/item.json");
            EXPECT_TRUE(item);
            item->setTag(i);
            auto button = LayoutReader::findAs<Button>(item, "btnGet");
            button->addClickEventListener([this, i](Widget*) { clicked.push_back(i); });
            list->pushBackCustomItem(item);
        }
    }
    std::shared_ptr<Button> buttonOf(int index) const {
        return LayoutReader::findAs<Button>(list->getItem(index), "btnGet");
    }
    // The top of an item in the view's space. The container's place is read first, which
    // brings a pending layout up to date, as drawing the list would.
    float topOf(int index) const {
        float containerY = list->getInnerContainerPosition().y;
        auto item = list->getItem(index);
        Rect box = item->getBoundingBox();
        return box.getMaxY() + containerY;
    }

    Harness harness;
    test::LayoutHelper fixtures{harness};
    std::shared_ptr<ListView> list;
    std::vector<int> clicked;
};

TEST_F(ListViewTest, ItemsStackFromTheTopWithTheMargin) {
    EXPECT_EQ(list->getInnerContainerSize(), Size(600, 2190));
    EXPECT_FLOAT_EQ(topOf(0), 500);
    EXPECT_FLOAT_EQ(topOf(1), 390);
    EXPECT_FLOAT_EQ(topOf(19), 500 - 19 * 110);
}

TEST_F(ListViewTest, ADragThatStartsOnAButtonScrollsTheListAndDoesNotClick) {
    auto button = buttonOf(1);
    float before = list->getInnerContainerPosition().y;
    harness.drag(*button, Vec2(0, 300), 20);
    EXPECT_TRUE(clicked.empty());
    EXPECT_GT(list->getInnerContainerPosition().y, before + 250);
    // The button moved up with its item and now lies above the view's top: clipped away,
    // it takes no tap...
    EXPECT_FALSE(harness.tap(*button));
    EXPECT_TRUE(clicked.empty());
    // ...while a button that scrolled into view takes the tap.
    harness.tap(*buttonOf(5));
    EXPECT_EQ(clicked, std::vector<int>{5});
}

TEST_F(ListViewTest, AButtonThatLetsTouchesThroughScrollsTheListJustOnce) {
    // The list hears the touch twice then (from the button and by itself) and must count
    // each move once.
    float moved[2];
    for (bool swallow : {true, false}) {
        list->jumpToTop();
        auto button = buttonOf(1);
        button->setSwallowTouches(swallow);
        float before = list->getInnerContainerPosition().y;
        harness.drag(*button, Vec2(0, 200), 20);
        moved[swallow] = list->getInnerContainerPosition().y - before;
    }
    EXPECT_GT(moved[true], 150);
    EXPECT_FLOAT_EQ(moved[false], moved[true]);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ListViewTest, ATapOnAnItemReportsItsIndexAndPoint) {
    int index = -1;
    Vec2 point;
    list->addEventListener([&](ListView*, ListView::EventType e, int i, Vec2 p) {
        EXPECT_EQ(e, ListView::EventType::ON_SELECTED_ITEM_END);
        index = i;
        point = p;
    });
    // On the item's name label (not a button): the list's own touch.
    Vec2 onSecond = list->convertToWorldSpace(Vec2(100, 390 - 50));
    harness.tap(onSecond);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(point, onSecond);
    EXPECT_EQ(list->getCurSelectedIndex(), 1);
    // On a button in an item: both the button and the list hear the tap.
    harness.tap(*buttonOf(0));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(clicked, std::vector<int>{0});
    // A drag is no tap.
    index = -1;
    harness.drag(onSecond, onSecond + Vec2(0, 60), 6);
    EXPECT_EQ(index, -1);
}

TEST_F(ListViewTest, AnItemHandlerMayCloseTheListOnATapThatBeganOnAButton) {
    // A picker closes itself when an item is chosen: the list goes while the button's
    // touch is still being handled.
    std::weak_ptr<ListView> weak = list;
    int chosen = -1;
    list->addEventListener([this, &chosen](ListView* l, ListView::EventType, int index, Vec2) {
        chosen = index;
        l->removeFromParent();
        list.reset();
    });
    auto button = buttonOf(2);
    harness.tap(*button);
    EXPECT_EQ(chosen, 2);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(clicked, std::vector<int>{2}) << "the button still gets its click";
}

// Filling a list puts its layout off: the items keep their places until the frame is
// drawn, the container is read, or a touch comes; then all of them are in place at once.
TEST_F(ListViewTest, AFilledListIsLaidOutOnceBeforeTheFrameIsDrawnOrMeasured) {
    struct Case {
        const char* why;
        std::function<void(Harness&, ListView&)> settle;
    };
    const Case cases[] = {
        {"a frame", [](Harness& h, ListView&) { h.step(); }},
        {"the container's size read", [](Harness&, ListView& l) { l.getInnerContainerSize(); }},
        {"a jump to the bottom", [](Harness&, ListView& l) { l.jumpToBottom(); }},
        {"the layout asked for", [](Harness&, ListView& l) { l.doLayout(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto filled = ListView::create();
        filled->setContentSize(Size(300, 200));
        filled->setItemsMargin(5);
        harness.scene()->addChild(filled);
        std::vector<WidgetPtr> items;
        for (int i = 0; i < 50; ++i) {
            auto item = Layout::create();
            item->setContentSize(Size(300, 20));
            filled->pushBackCustomItem(item);
            items.push_back(item);
        }
        EXPECT_EQ(items[0]->getPosition(), Vec2(0, 0)) << "not laid out yet";

        c.settle(harness, *filled);
        // 50 rows of 20 with 49 gaps of 5: the first at the top, the last at the bottom.
        EXPECT_EQ(items[0]->getPosition(), Vec2(0, 1225));
        EXPECT_EQ(items[48]->getPosition(), Vec2(0, 25));
        EXPECT_EQ(items[49]->getPosition(), Vec2(0, 0));
        EXPECT_EQ(filled->getInnerContainerSize(), Size(300, 1245));
        filled->removeFromParent();
    }
}

// A list that goes before its pending layout runs leaves nothing behind for the frame.
TEST_F(ListViewTest, AListDroppedBeforeItsLayoutRanIsLeftAlone) {
    auto dropped = ListView::create();
    dropped->pushBackCustomItem(Layout::create());
    dropped.reset();
    harness.step();
    EXPECT_EQ(list->getItemCount(), 20u);
}

TEST_F(ListViewTest, AResizedItemReLaysTheList) {
    list->getItem(2)->setContentSize(Size(600, 250));
    EXPECT_EQ(list->getInnerContainerSize(), Size(600, 2340));
    EXPECT_FLOAT_EQ(topOf(0), 500);  // the top stays where it was
    EXPECT_FLOAT_EQ(topOf(2), 500 - 2 * 110);
    EXPECT_FLOAT_EQ(topOf(3), 500 - 2 * 110 - 260);

    // A list that manages sizes itself gets the change instead.
    Size seen;
    list->setItemSizeChangeListener([&](Widget*, Size now, Size) { seen = now; });
    list->getItem(2)->setContentSize(Size(600, 100));
    EXPECT_EQ(seen, Size(600, 100));
    EXPECT_EQ(list->getInnerContainerSize(), Size(600, 2340));
}

TEST_F(ListViewTest, InsertingAndRemovingItemsReLaysTheList) {
    auto extra = Layout::create();
    extra->setContentSize(Size(600, 40));
    list->insertCustomItem(extra, 0);
    EXPECT_EQ(list->getIndex(extra.get()), 0);
    EXPECT_FLOAT_EQ(topOf(1), 500 - 50);
    list->removeItem(0);
    EXPECT_FLOAT_EQ(topOf(0), 500);
    EXPECT_EQ(list->getIndex(extra.get()), -1);
    // A removed item no longer moves the list.
    extra->setContentSize(Size(600, 400));
    EXPECT_EQ(list->getInnerContainerSize(), Size(600, 2190));

    list->removeAllItems();
    EXPECT_EQ(list->getItemCount(), 0u);
    EXPECT_EQ(list->getInnerContainerSize(), Size(600, 500));
    EXPECT_FALSE(list->getItem(0));
    list->removeItem(3);  // out of range: nothing
}

TEST_F(ListViewTest, TheSelectedIndexFollowsItsItemThroughInsertsAndRemovals) {
    harness.tap(list->convertToWorldSpace(Vec2(100, 390 - 50)));
    ASSERT_EQ(list->getCurSelectedIndex(), 1);
    auto selected = list->getItem(1);

    auto extra = Layout::create();
    extra->setContentSize(Size(600, 40));
    list->insertCustomItem(extra, 0);  // before it
    EXPECT_EQ(list->getItem(list->getCurSelectedIndex()), selected);
    list->insertCustomItem(Layout::create(), 5);  // after it
    EXPECT_EQ(list->getItem(list->getCurSelectedIndex()), selected);
    list->removeItem(0);  // before it
    EXPECT_EQ(list->getItem(list->getCurSelectedIndex()), selected);
    list->removeItem(4);  // after it
    EXPECT_EQ(list->getItem(list->getCurSelectedIndex()), selected);
    list->removeItem(list->getCurSelectedIndex());  // itself
    EXPECT_EQ(list->getCurSelectedIndex(), -1);
}

TEST_F(ListViewTest, AHorizontalListLaysItemsFromTheLeft) {
    auto strip = ListView::create();
    strip->setDirection(ScrollView::Direction::HORIZONTAL);
    strip->setContentSize(Size(300, 100));
    strip->setItemsMargin(5);
    for (int i = 0; i < 4; ++i) {
        auto cell = Layout::create();
        cell->setContentSize(Size(110, 60));
        strip->pushBackCustomItem(cell);
    }
    EXPECT_EQ(strip->getInnerContainerSize(), Size(4 * 110 + 3 * 5, 100));
    EXPECT_EQ(strip->getItem(2)->getPosition(), Vec2(230, 20));
}

}  // namespace
}  // namespace platform::ui
