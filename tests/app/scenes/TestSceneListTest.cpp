// The test scene's list of numbers: items are filled as they come into view, a tap takes
// an item's number out, "Add" appends 11 (scrolling to it once the list is full) and
// "Remove" drops the last number.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/common/ScreenFixture.h"
#include "app/common/c_Icon.h"
#include "app/scenes/TestScene.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

#ifndef NDEBUG
namespace {
class TestSceneListTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Stand-in art of the icon's plate and frame, so the picture shows the icons.
        platform::FileUtils::getInstance().addSearchPath(platform::test::fixturesFolder() + "art/", true);
        _test = platform::ui::create<TestScene>();
        harness().runScene(_test);
    }

    platform::ui::ListView& list() { return *_test->list(); }
    // The number an item shows; empty while it is not filled.
    std::string shown(int index) {
        auto item = list().getItem(index);
        auto label = item ? std::dynamic_pointer_cast<platform::ui::Text>(item->getChildByName("number")) : nullptr;
        return label ? label->getString() : std::string();
    }
    void press(const char* button, int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(harness().tap(*_test->getChildByName(button)));
    }

    std::shared_ptr<TestScene> _test;
};
}  // namespace

TEST_F(TestSceneListTest, TheListOpensWithOneAndTwoAndATapTakesANumberOut) {
    EXPECT_EQ(list().getPosition(), platform::Vec2(0, 125));
    EXPECT_EQ(list().getContentSize(), platform::Size(640, 700));
    EXPECT_EQ(list().getBackGroundColorOpacity(), 128);
    ASSERT_EQ(list().getItemCount(), 2u);
    EXPECT_EQ(shown(0), "1");
    EXPECT_EQ(shown(1), "2");
    auto item = list().getItem(0);
    EXPECT_EQ(item->getContentSize(), platform::Size(110, 110));
    EXPECT_TRUE(c_Base::viewOf<c_Icon>(item->getChildByName("icon").get()));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(item->getChildByName("number"))->getFontSize(), 34);

    ASSERT_TRUE(harness().tap(*list().getItem(0)));
    EXPECT_EQ(_test->numbers(), std::vector<int>{2});
    ASSERT_EQ(list().getItemCount(), 1u);
    EXPECT_EQ(shown(0), "2");

    // "Remove" drops the last number; with none left it does nothing.
    press("Remove", 2);
    EXPECT_TRUE(_test->numbers().empty());
    EXPECT_EQ(list().getItemCount(), 0u);
}

TEST_F(TestSceneListTest, AddScrollsToTheNewItemOnceTheListIsFullAndItemsFillAsTheyShow) {
    // Six items (660) still fit in the 700 of the list: each "Add" reloads from the top.
    press("Add", 4);
    EXPECT_EQ(_test->numbers(), (std::vector<int>{1, 2, 11, 11, 11, 11}));
    EXPECT_EQ(list().getInnerContainerPosition().y, 0);  // the container is no taller than the list
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(_test->isItemFilled(i)) << i;

    // The seventh is taller than the list: the list scrolls to the bottom, where it shows.
    press("Add");
    ASSERT_EQ(list().getItemCount(), 7u);
    EXPECT_EQ(list().getInnerContainerPosition().y, 0);  // the bottom of the content shows
    EXPECT_EQ(list().getInnerContainerSize().height, 770);
    EXPECT_EQ(shown(6), "11");

    // Eleven numbers reloaded by "Remove": the top shows, and only the items in view are made.
    press("Add", 5);
    press("Remove");
    ASSERT_EQ(list().getItemCount(), 11u);
    EXPECT_EQ(list().getInnerContainerPosition().y, 700 - 1210);
    for (int i = 0; i <= 6; ++i) EXPECT_TRUE(_test->isItemFilled(i)) << i;
    for (int i = 7; i < 11; ++i) EXPECT_FALSE(_test->isItemFilled(i)) << i;

    // Dragging the list up brings the rest into view, and they are filled then.
    ASSERT_TRUE(harness().drag(platform::Vec2(320, 300), platform::Vec2(320, 820), 20));
    harness().advance(2);
    EXPECT_EQ(list().getInnerContainerPosition().y, 0);
    for (int i = 7; i < 11; ++i) EXPECT_EQ(shown(i), "11") << i;
}

TEST_F(TestSceneListTest, TheListBehindTheLabelAndButtonsLooksRight) {
    press("Add", 3);
    EXPECT_TRUE(looksLike("test_scene_list"));
}
#endif
