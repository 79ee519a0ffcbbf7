// The base views of the feature screens: the tabbed list view, the framed picker panel,
// the titled frame that stands in for a node of another layout, and the paged container.
#include <gtest/gtest.h>

#include <vector>

#include "app/common/BaseListView.h"
#include "app/common/BasePanelView.h"
#include "app/common/PanelBaseView.h"
#include "app/common/ToolkitFixture.h"
#include "app/common/UIBasePageView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/utility/lazy.h"
#include "launcher/LauncherConfig.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using platform::Size;
using platform::Vec2;

// A tabbed screen that records which content it was asked to build.
class TabsView : public BaseListView {
public:
    using BaseListView::BaseListView;
    // Only notes the index, in call order. A test can then tell one build from two, and none from
    // one, without real tab content.
    void showListByType(int index) override { built.push_back(index); }
    // Dereferences the member directly, so it must hold an object by then. After a tab switch the
    // object is expected to be empty, not gone.
    const platform::Json& readAddition() const { return *_addition; }
    platform::Json& additionToFill() { return addition(); }
    std::vector<int> built;
};

// Keeps tab indices 1-based throughout, as getButtonByIndex takes them. Tests that change the
// extra screen height rely on TearDown to restore it.
class BaseViewsTest : public ToolkitFixture {
protected:
    void TearDown() override {
        // The height lives in a global that outlasts the test. Left at 100, it would shift the
        // frame positions the other tests expect at zero.
        g_launcherConfig.ADPAT_SUB_HEIGHT = 0;
        ToolkitFixture::TearDown();
    }
    // Attaches the view to the scene so that taps can reach it. The options are taken at
    // construction, so a test fills them in beforehand.
    std::shared_ptr<TabsView> tabs(BaseListView::Options options = BaseListView::Options()) {
        auto view = std::make_shared<TabsView>(std::vector<std::string>{"Pets", "Equipment", "Relics"}, options);
        _scene->addChild(view);
        return view;
    }
    static Vec2 centreOf(const UISelectButton& b) { return platform::test::Harness::worldCentre(*b.getBtnSprite()); }
    // The result says whether something took the touch, not whether the tab changed: a tap
    // swallowed by the guard also gives true. Callers therefore check the built list as well.
    bool tapTab(const BaseListView& v, int i) { return harness().tap(centreOf(*v.getGroup()->getButtonByIndex(i))); }
    // Uses the frame's position as the rectangle's origin without correcting for the anchor, so
    // the numbers match the visible area only for a frame anchored at its bottom left corner.
    static platform::Rect frameRect(const BaseListView& v) {
        const auto& f = v.getFrame();
        return platform::Rect(f->getPositionX(), f->getPositionY(), f->getContentSize().width,
                              f->getContentSize().height);
    }
};

TEST_F(BaseViewsTest, AListViewStandsItsTabsInARowOverAnEmptyFrame) {
    auto view = tabs();
    auto& group = *view->getGroup();
    ASSERT_EQ(group.getBtnCount(), 3);
    // The tabs step by 145. Each is 140 wide, which leaves a gap of 5: the first ends at 150 and
    // the second starts at 155.
    const float xs[] = {10, 155, 300};
    for (int i = 1; i <= 3; ++i) {
        auto b = group.getButtonByIndex(i);
        EXPECT_EQ(b->getPosition(), Vec2(xs[i - 1], 852));
        EXPECT_EQ(b->getBtnSprite()->getContentSize().width, 140) << "narrowed to its step less a gap";
        // Anchored at the middle of its left edge, a narrowed sprite gives up width on the right
        // alone and its left edge stays put.
        EXPECT_EQ(b->getBtnSprite()->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_EQ(b->getLabel()->getOutlineSize(), 2);
        EXPECT_EQ(b->getLabel()->getAnchorPoint(), Vec2(0.5f, 0));
        // The caption's height follows the sprite's: a tab 60 high would put it at 60 / 2 - 20 =
        // 10.
        EXPECT_EQ(b->getLabel()->getPositionY(), b->getBtnSprite()->getContentSize().height / 2 - 20);
        EXPECT_EQ(b->isSelect(), i == 1);
        EXPECT_EQ(b->getLabel()->getFontSize(), i == 1 ? 24 : 20);
    }
    EXPECT_EQ(group.getButtonByIndex(1)->getLabel()->getTextColor(), platform::Color4B(255, 255, 255, 255));
    EXPECT_EQ(group.getButtonByIndex(2)->getLabel()->getTextColor(), platform::Color4B(255, 186, 52, 255));
    EXPECT_EQ(view->getCurrentCheckBox(), 1);
    // A virtual call made in the base constructor would not reach this override, so the first
    // content has to come from a call after construction, such as setCurrentCheckBox.
    EXPECT_TRUE(view->built.empty()) << "the subclass shows its first content itself";

    EXPECT_EQ(frameRect(*view), platform::Rect(0, 115, 640, 708));
    EXPECT_EQ(view->getFrame()->getLocalZOrder(), BaseListView::kFrameZ);
    // Asserted before use because the backdrop is optional: with showMask off the getter returns
    // nothing.
    auto backdrop = view->getBackdrop();
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->getBoundingBox(), platform::Rect(0, 115, 640, 708));
}

TEST_F(BaseViewsTest, TheFrameGrowsDownOnATallerScreenAndTheOptionsMoveTheRow) {
    // Set before the view is made, since the frame is checked straight after construction with no
    // later layout call.
    g_launcherConfig.ADPAT_SUB_HEIGHT = 100;
    auto tall = tabs();
    // The top edge stays at 823: 115 + 708 on the plain screen, 15 + 808 here. The extra 100 all
    // goes to the bottom, and the tab row does not move.
    EXPECT_EQ(frameRect(*tall), platform::Rect(0, 15, 640, 808));
    EXPECT_EQ(tall->getGroup()->getButtonByIndex(1)->getPositionY(), 852);

    // The guild information view's row, without a backdrop.
    BaseListView::Options guild;
    guild.btnPos = Vec2(0, 772);
    guild.addSize = Size(32, 0);
    guild.labelAddY = -16;
    // The caller adds the extra 100 itself. The frame below comes out exactly 730 high, so a given
    // size is used as it is and not stretched a second time.
    guild.frameSize = Size(640, 630 + 100);
    guild.showMask = false;
    auto view = tabs(guild);
    // The wider addSize makes the step 157 in place of 145, so the second tab starts at 167.
    EXPECT_EQ(view->getGroup()->getButtonByIndex(2)->getPosition(), Vec2(10 + 157, 772));
    EXPECT_FALSE(view->getBackdrop());
    EXPECT_EQ(frameRect(*view), platform::Rect(0, 15, 640, 730));
}

TEST_F(BaseViewsTest, ANarrowedTabKeepsRoomForItsWidestCaptionAndAPlacedRowKeepsItsWidth) {
    const std::string wide = "Awake items";
    // Never added to the scene: the tab widths are settled in the constructor and need neither a
    // parent nor a frame to pass.
    auto view = std::make_shared<TabsView>(std::vector<std::string>{"Pets", wide}, BaseListView::Options());
    // Measured at 24, the size of the selected caption. Measured at 20, the tab would be too tight
    // once it is chosen.
    const float caption = platform::Label::createWithSystemFont(wide, BaseListView::kTabFont, 24)->getContentSize().width;
    // These two checks guard the test's own data. A caption needing 140 or less would not show the
    // widening, and one needing 200 or more would run into the width asked for.
    ASSERT_GT(caption + BaseListView::kCaptionMargin, 140);
    ASSERT_LT(caption + BaseListView::kCaptionMargin, 200) << "within the tab as asked";
    // Both tabs take the width of the widest caption, so the short "Pets" is as wide as its
    // neighbour.
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(view->getGroup()->getButtonByIndex(i)->getBtnSprite()->getContentSize().width,
                  caption + BaseListView::kCaptionMargin);
    // A row its view places itself keeps the width it asked for.
    BaseListView::Options placed;
    placed.addSize = Size(-30, 0);
    // With fitting off, neither the step nor the captions change the width, and the 150 that
    // follows from addSize stands.
    placed.fitTabs = false;
    auto own = std::make_shared<TabsView>(std::vector<std::string>{"A", "B"}, placed);
    EXPECT_EQ(own->getGroup()->getButtonByIndex(1)->getBtnSprite()->getContentSize().width, 150);
}

TEST_F(BaseViewsTest, SettingTheTabKeepsItsIndexWithinTheTabs) {
    auto view = tabs();
    struct Case {
        int asked, shown;
    };
    // Values below 1 go to the first tab and values above 3 to the last. The cases share one view,
    // so -3 asks for tab 1 while it is already shown, and it must still be built again; a tap on
    // the present tab builds nothing.
    for (Case c : std::vector<Case>{{2, 2}, {0, 1}, {-3, 1}, {3, 3}, {9, 3}}) {
        SCOPED_TRACE(c.asked);
        // Cleared for each case so that the comparison below proves exactly one build per call.
        view->built.clear();
        view->setCurrentCheckBox(c.asked);
        EXPECT_EQ(view->getCurrentCheckBox(), c.shown);
        EXPECT_EQ(view->built, std::vector<int>{c.shown});
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(view->getGroup()->getButtonByIndex(i)->isSelect(), i == c.shown);
    }
}

TEST_F(BaseViewsTest, ATabSwitchBuildsTheTabAndSwallowsTouchesForAMoment) {
    auto view = tabs();
    view->setCurrentCheckBox(1);
    view->built.clear();
    // A marker that shows whether the addition survives: it must outlast a tap on the present tab
    // and be gone after a real switch.
    view->additionToFill()["petID"] = 7;

    // The present tab: nothing built, nothing cleared, no guard.
    EXPECT_FALSE(tapTab(*view, 1));
    EXPECT_TRUE(view->built.empty());
    // The fallback is 0, so reading 7 means the entry is still there.
    EXPECT_EQ(view->readAddition().value("petID", 0), 7);

    EXPECT_TRUE(tapTab(*view, 2));
    EXPECT_EQ(view->built, std::vector<int>{2});
    EXPECT_EQ(view->getCurrentCheckBox(), 2);
    // Data filled in for one tab must not leak into the next, so the switch empties it.
    EXPECT_TRUE(view->readAddition().empty());
    EXPECT_TRUE(view->getGroup()->getButtonByIndex(2)->isSelect());
    EXPECT_FALSE(view->getGroup()->getButtonByIndex(1)->isSelect());

    // Within 0.2 s a tap reaches nothing, on a tab or anywhere else.
    harness().advance(0.1);
    EXPECT_TRUE(tapTab(*view, 3)) << "the guard takes it";
    EXPECT_EQ(view->built, std::vector<int>{2});
    // One sound for three taps: the tap on the present tab and the one the guard took are both
    // silent.
    EXPECT_EQ(timesPlayed("BTN_SOUND"), 1);
    // Brings the time since the switch to 0.2 s, when the guard ends and the same tap gets
    // through.
    harness().advance(0.1);
    EXPECT_TRUE(tapTab(*view, 3));
    EXPECT_EQ(view->built, (std::vector<int>{2, 3}));
}

TEST_F(BaseViewsTest, ADisabledTabIgnoresTapsAndTheOthersStillSwitch) {
    auto view = tabs();
    view->setBtnDisable(2, true);
    auto second = view->getGroup()->getButtonByIndex(2);
    EXPECT_EQ(second->getBtnSprite()->getResourceName(), BaseListView::kTabDisabledImage);
    EXPECT_EQ(second->getLabel()->getTextColor(), platform::Color4B(102, 102, 102, 255));
    // False means nothing took the touch, unlike a tap during the guard, which gives true.
    EXPECT_FALSE(tapTab(*view, 2));
    EXPECT_TRUE(view->built.empty());
    // Works with no time advanced in between, so the refused tap has not started the guard.
    EXPECT_TRUE(tapTab(*view, 3));
    EXPECT_EQ(view->built, std::vector<int>{3});

    view->setBtnDisable(5, true);  // beyond the tabs: nothing changes
    // An index past the end is dropped here, not pulled back to the last tab as setCurrentCheckBox
    // does.
    EXPECT_FALSE(view->getGroup()->getButtonByIndex(3)->isDisable());
}

// ---- the picker panel ----

class Picker : public PanelBaseView {
public:
    using PanelBaseView::PanelBaseView;
    // Does not call the base version, so the panel stays in its parent and the subclass decides
    // when it goes.
    void closeBtnClick() override { ++closed; }
    int closed = 0;
};

TEST_F(BaseViewsTest, APanelHasItsFrameTitleAndReturnButtonUnderTheTop) {
    auto panel = std::make_shared<PanelBaseView>();
    _scene->addChild(panel);
    panel->setTitle("Choose a pet");
    EXPECT_FLOAT_EQ(panel->getTop(), 860);
    const auto& frame = panel->getFrame();
    EXPECT_EQ(frame->getContentSize(), Size(640, 860));
    // Anchored at the middle of its top edge and placed at the panel's top, the frame hangs down
    // from 860 to 0.
    EXPECT_EQ(frame->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(frame->getPosition(), Vec2(320, 860));
    const auto& title = panel->getTitleLabel();
    EXPECT_EQ(title->getString(), "Choose a pet");
    EXPECT_EQ(title->getPosition(), Vec2(320, 860));
    EXPECT_EQ(title->getFontSize(), 36);
    EXPECT_EQ(title->getTextColor(), platform::Color4B(255, 150, 0, 255));

    // A new frame replaces the old one.
    panel->setS9BG("ui/public/other_frame.png", 320, 800, Size(600, 700));
    // Counts the direct children that are nine-patch sprites. A second one would mean the old
    // frame was only covered and not removed.
    int frames = 0;
    for (const auto& child : panel->getChildren())
        if (std::dynamic_pointer_cast<platform::Scale9Sprite>(child)) ++frames;
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(panel->getFrame()->getResourceName(), "ui/public/other_frame.png");

    // On a taller screen the panel comes down by the extra height unless it keeps to the top.
    g_launcherConfig.ADPAT_SUB_HEIGHT = 100;
    // 860 - 100 = 760. Fresh panels are made for these checks, after the height has changed.
    EXPECT_FLOAT_EQ(PanelBaseView().getTop(), 760);
    EXPECT_FLOAT_EQ(PanelBaseView(true).getTop(), 860);
    EXPECT_EQ(PanelBaseView().getFrame()->getContentSize(), Size(640, 960));
}

TEST_F(BaseViewsTest, ThePanelTakesTheTouchesOfTheViewBeneathAndItsReturnButtonCloses) {
    int beneath = 0;
    auto under = platform::ui::Button::create("ui/public/under.png");
    under->setPosition(320, 400);
    // Captures the counter by reference, which holds because every tap happens inside this test.
    under->addClickEventListener([&](platform::ui::Widget*) { ++beneath; });
    _scene->addChild(under);

    auto plain = std::make_shared<PanelBaseView>();
    _scene->addChild(plain);
    // The tap is taken, yet the button under the same point does not count it: the panel itself
    // stops the touch.
    EXPECT_TRUE(harness().tap(Vec2(320, 400)));
    EXPECT_EQ(beneath, 0);
    // Not overridden, the return button just takes the panel away.
    EXPECT_TRUE(harness().tap(*plain->getReturnButton()));
    EXPECT_FALSE(plain->getParent());
    // The same point again, with no time advanced: the panel stops taking touches as soon as it is
    // removed.
    EXPECT_TRUE(harness().tap(Vec2(320, 400)));
    EXPECT_EQ(beneath, 1);

    auto picker = std::make_shared<Picker>();
    _scene->addChild(picker);
    harness().tap(*picker->getReturnButton());
    EXPECT_EQ(picker->closed, 1);
    EXPECT_TRUE(picker->getParent());
}

// ---- the titled frame ----

TEST_F(BaseViewsTest, ATitledFrameFromItsOwnLayoutReturnsOnlyOnceTold) {
    // With no node to adopt, the view loads its own layout and becomes the parent of that layout's
    // root.
    auto view = BasePanelView::create(nullptr, std::string("Arena"));
    _scene->addChild(view);
    ASSERT_TRUE(view->getRoot());
    EXPECT_EQ(view->getRoot()->getParent(), view.get());
    EXPECT_EQ(view->getRoot()->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(view->getContentSize(), view->getRoot()->getContentSize());
    EXPECT_EQ(view->getTitleLabel()->getString(), "Arena");
    EXPECT_EQ(view->getTitleLabel()->getOutlineSize(), 1);
    view->setTitle("Shop");
    EXPECT_EQ(view->getTitleLabel()->getString(), "Shop");

    auto back = std::dynamic_pointer_cast<platform::ui::Button>(platform::ui::LayoutReader::find(view, "btnReturn"));
    ASSERT_TRUE(back);
    harness().tap(*back);  // no action yet
    EXPECT_TRUE(view->getParent());

    int returns = 0;
    view->setReturnListener([&] { ++returns; });
    // The callback runs while the button is held, the only time the enlarged scale can be seen.
    // Letting go counts as one click and restores the scale.
    harness().hold(*back, 0.05, [&] { EXPECT_FLOAT_EQ(back->getScale(), 1.1f); });
    EXPECT_EQ(returns, 1);
    EXPECT_FLOAT_EQ(back->getScale(), 1);
}

TEST_F(BaseViewsTest, ATitledFrameStandsInForANodeOfItsCallersLayout) {
    g_launcherConfig.ADPAT_SUB_HEIGHT = 100;
    auto holder = _layouts->load("ccs/arena/panelHolder.json");
    ASSERT_TRUE(holder);
    auto node = _layouts->find("layerBG");
    ASSERT_TRUE(node);
    // Measures in world space, so a parent moving down and its child moving up by the same amount
    // cancel out.
    auto worldY = [&](const char* name) {
        auto n = platform::ui::LayoutReader::find(node, name);
        return n->convertToWorldSpace(Vec2(0, 0)).y;
    };
    // Read before the view is created, because adopting the node moves and resizes it in place.
    const float topBefore = worldY("imgTopMask"), backBefore = worldY("btnReturn");
    const float frameHeight = platform::ui::LayoutReader::find(node, "imgListFrame")->getContentSize().height;
    const float height = node->getContentSize().height;

    // The callback receives the node found under the given name and returns the view that takes it
    // over.
    auto made = lazy::createCCSNode(holder, [](const platform::NodePtr& adopted) {
        return BasePanelView::create(adopted, std::string("Titles"));
    }, "layerBG");
    auto view = std::dynamic_pointer_cast<BasePanelView>(made);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getRoot(), node) << "the frame's node stays where the layout has it";
    int beside = 0;
    for (const auto& child : holder->getChildren())
        if (std::dynamic_pointer_cast<BasePanelView>(child)) ++beside;
    EXPECT_EQ(beside, 1) << "the view stands beside the node it took over";
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(platform::ui::LayoutReader::find(node, "lblTitle"))
                  ->getString(),
              "Titles");
    // Taller: the node reaches down by the extra height, its top widgets stay in place.
    EXPECT_FLOAT_EQ(node->getPositionY(), 40 - 100);
    EXPECT_FLOAT_EQ(node->getContentSize().height, height + 100);
    EXPECT_FLOAT_EQ(platform::ui::LayoutReader::find(node, "imgListFrame")->getContentSize().height, frameHeight + 100);
    // The node dropped by 100, so these widgets must have risen by 100 inside it to keep their
    // place on screen.
    EXPECT_FLOAT_EQ(worldY("imgTopMask"), topBefore);
    EXPECT_FLOAT_EQ(worldY("btnReturn"), backBefore);
}

// ---- the paged container ----

TEST_F(BaseViewsTest, APagedContainerMovesByItsCellsAndSettlesOnPageEvents) {
    auto pages = UIBasePageView::create();
    _scene->addChild(pages);
    std::vector<platform::NodePtr> added;
    for (int i = 0; i < 8; ++i) {
        added.push_back(platform::Node::create());
        pages->addPanel(added.back());
    }
    EXPECT_EQ(pages->getPageCount(), 8);
    // Pages stand side by side, 640 apart, so the fourth starts at 1920.
    EXPECT_EQ(added[3]->getPositionX(), 640 * 3);
    EXPECT_EQ(pages->getCellList()->getItemCount(), 8u);

    // Cells are clicked by a 1-based number while the list's items count from 0, hence item 4 for
    // cell 5.
    pages->onCellClicked(5);
    EXPECT_EQ(pages->getCurrentIndex(), 5);
    EXPECT_TRUE(pages->isMovePending());
    EXPECT_TRUE(pages->getCellList()->getItem(4)->isHighlighted());
    harness().advance(0.6);
    // The strip scrolls by whole cells of 106. With 8 pages the furthest offset is 8 - 6 = 2
    // cells, or -212.
    EXPECT_FLOAT_EQ(pages->getCellList()->getInnerContainerPosition().x, -106 * 2);

    // While the move is pending another tap does not change the page.
    pages->onCellClicked(8);
    // The 0.6 s already passed did not end the move: it stays pending until a page event arrives,
    // and clicks are ignored until then.
    EXPECT_EQ(pages->getCurrentIndex(), 5);
    harness().advance(0.6);
    EXPECT_FLOAT_EQ(pages->getCellList()->getInnerContainerPosition().x, -106 * 2) << "k is at most pages - 6";

    pages->onPageEvent(6, false);
    EXPECT_FALSE(pages->isMovePending());
    EXPECT_EQ(pages->getCurrentIndex(), 6);
    // Sets the page directly and must move the highlight too: cell 1 lights up and cell 6 goes
    // dark.
    pages->setCurrentIndex(1);
    EXPECT_TRUE(pages->getCellList()->getItem(0)->isHighlighted());
    EXPECT_FALSE(pages->getCellList()->getItem(5)->isHighlighted());
}

}  // namespace
