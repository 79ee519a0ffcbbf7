// The strip of entries over a paged screen: its scrolling to the selected entry, the
// arrows, the delegate, the two highlight modes and the blocking layer it owns.
#include <gtest/gtest.h>

#include "app/common/ToolkitFixture.h"
#include "app/common/c_TopItemListView.h"
#include "managers/SceneManager.h"
#include "platform/anim/Armature.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"

namespace {

using platform::Vec2;

// Drives a strip inside a real scene and records in told the positions it reports to its delegate.
// Positions count from 1. The view pointer is not an owner; the node behind it is held by the
// scene and by _node.
class TopItemListViewTest : public ToolkitFixture {
protected:
    // Makes a strip of empty nodes, with entry 1 selected by setData(). The delegate is set after
    // that, so told starts empty and holds only the changes a test makes.
    c_TopItemListView* strip(int entries, bool movingEffect = false) {
        auto node = c_Base::createNode_ccs("c_TopItemListView");
        node->setPosition(0, 800);
        _scene->addChild(node);
        _node = node;
        auto* view = c_Base::viewOf<c_TopItemListView>(node.get());
        std::vector<platform::NodePtr> nodes;
        for (int i = 0; i < entries; ++i) nodes.push_back(platform::Node::create());
        c_TopItemListView::Options options;
        options.selectedEffect = movingEffect;
        view->setData(nodes, options);
        view->setDelegate([this](int position) { told.push_back(position); });
        return view;
    }
    // The x of the list's inner container: 0 at the left end, negative once the strip has scrolled
    // towards later entries.
    float offset() const { return std::dynamic_pointer_cast<platform::ui::ListView>(_node->findByName("lv"))->getInnerContainerPosition().x; }

    platform::NodePtr _node;
    std::vector<int> told;
};

TEST_F(TopItemListViewTest, TheStripScrollsJustEnoughToShowTheSelectedEntry) {
    auto* view = strip(10);
    struct Step {
        int position;
        float offset;
    };
    // Entry 3 is already in view, so nothing moves; entry 6 needs the content shifted 130 to the
    // left; entry 1 brings it back to the start.
    for (const Step& step : {Step{3, 0}, Step{6, -130}, Step{1, 0}})  {
        view->setIndexSelected(step.position);
        EXPECT_FLOAT_EQ(offset(), step.offset) << step.position;
        EXPECT_EQ(view->getIndexSelected(), step.position);
    }
    EXPECT_EQ(told, (std::vector<int>{3, 6, 1}));
    view->setIndexSelected(1);
    // With ten entries the valid positions are 1 to 10, so these are just below, just above and
    // negative. They must leave the selection alone as well as the delegate.
    for (int outside : {0, 11, -2}) view->setIndexSelected(outside);
    EXPECT_EQ(told.size(), 3u) << "the same entry or one outside the strip tells nothing";
    EXPECT_EQ(view->getIndexSelected(), 1);
}

TEST_F(TopItemListViewTest, TheArrowsStopAtTheEndsAndATapSelects) {
    auto* view = strip(3);
    // Entry 1 is selected at the start, so left has nowhere to go. Of the three steps right the
    // first two report 2 and 3, and the last is ignored rather than wrapping round to 1.
    view->onLeftClicked();
    EXPECT_TRUE(told.empty());
    view->onRightClicked();
    view->onRightClicked();
    view->onRightClicked();
    EXPECT_EQ(told, (std::vector<int>{2, 3}));
    harness().tap(*view->getItemByIdx(1));
    EXPECT_EQ(told, (std::vector<int>{2, 3, 1}));
    harness().tap(*view->getItemByIdx(1));
    EXPECT_EQ(told.size(), 3u) << "a tap on the selected entry tells nothing";
    // The node handed to setData() is not the list item itself: it sits under the item's first
    // child and is found by its tag.
    EXPECT_EQ(view->getItemByIdx(2)->getChildren().front()->getChildByTag(c_TopItemListView::kOwnerNodeTag) != nullptr, true);
}

// In the default mode the entries keep their own effects and a selection only switches visibility,
// so effectAt() finds one even on an entry that is not selected.
TEST_F(TopItemListViewTest, EachEntryHasItsEffectShownOnlyWhenSelected) {
    auto* view = strip(3);
    ASSERT_TRUE(view->effectAt(1));
    EXPECT_TRUE(view->effectAt(1)->isVisible());
    EXPECT_FALSE(view->effectAt(2)->isVisible());
    EXPECT_FLOAT_EQ(view->effectAt(2)->getScale(), 0.9f);
    view->setIndexSelected(2);
    EXPECT_FALSE(view->effectAt(1)->isVisible());
    EXPECT_TRUE(view->effectAt(2)->isVisible());
}

// In this mode one effect at a time exists, on the selected entry, and effectAt() gives null for
// the others. Its scale is 0.9 when setData() places it and 1 after a selection has moved it.
TEST_F(TopItemListViewTest, TheMovingEffectStartsAtNineTenthsAndMovesAtFullSize) {
    auto* view = strip(3, true);
    ASSERT_TRUE(view->effectAt(1));
    EXPECT_FLOAT_EQ(view->effectAt(1)->getScale(), 0.9f);
    EXPECT_EQ(view->effectAt(1)->getPosition(), Vec2(55, 75));
    EXPECT_FALSE(view->effectAt(2));
    view->setIndexSelected(2);
    EXPECT_FALSE(view->effectAt(1)) << "the old entry loses its effect";
    ASSERT_TRUE(view->effectAt(2));
    EXPECT_FLOAT_EQ(view->effectAt(2)->getScale(), 1);
}

TEST_F(TopItemListViewTest, TheHighlightFollowsTheScreen) {
    for (int id : {900, 420}) {
        g_sceneManager->setCurrentViewID(id);
        EXPECT_STREQ(c_TopItemListView::effectName(), "eft_ui_65") << id;
    }
    g_sceneManager->setCurrentViewID(100);
    EXPECT_STREQ(c_TopItemListView::effectName(), "eft_ui_216");
    // With no current view the name falls back to the same effect as for view 100.
    g_sceneManager->setCurrentViewID(std::nullopt);
    EXPECT_STREQ(c_TopItemListView::effectName(), "eft_ui_216");
}

TEST_F(TopItemListViewTest, TheBlockingLayerGoesWithTheStrip) {
    auto* view = strip(3);
    auto button = platform::ui::Button::create();
    button->setContentSize(platform::Size(100, 100));
    button->setPosition(320, 300);
    int clicks = 0;
    button->addClickEventListener([&](platform::ui::Widget*) { ++clicks; });
    _scene->addChild(button);

    view->setTouchSwallowEnabled(true);
    // Enabling twice is deliberate: the block is a state and not a count, so the single disable
    // below has to lift it.
    view->setTouchSwallowEnabled(true);
    EXPECT_TRUE(view->hasBlockingLayer());
    harness().tap(Vec2(320, 300));
    EXPECT_EQ(clicks, 0) << "the page change blocks the screen";
    view->setTouchSwallowEnabled(false);
    harness().tap(Vec2(320, 300));
    EXPECT_EQ(clicks, 1);

    view->setTouchSwallowEnabled(true);
    // _node still holds the strip here, so the block must end when the strip leaves the scene,
    // without waiting for its destruction.
    _node->removeFromParent();  // the screen closes before the page change ends
    harness().tap(Vec2(320, 300));
    EXPECT_EQ(clicks, 2) << "no deaf scene";
}

}  // namespace
