/*
 * These tests drive the binder c_Base on real layouts: names resolve to files, registered classes
 * become views on the loaded nodes, and popups get masks, sounds and a pop-in. The fixture
 * registers small view classes first, because a name can be built only when it has both a layout
 * and a class. The way a view is made decides whether init runs, so Probe counts its runs. The
 * open-mask count is shared by all views, so the popup tests read it first and compare against
 * that base. Animations are stepped by advancing the harness clock.
 */
#include "app/common/c_Base.h"

#include <gtest/gtest.h>

#include "app/common/ToolkitFixture.h"
#include "app/common/c_Border/Big.h"
#include "app/components/RichLabel.h"
#include "app/utility/lazy.h"
#include "platform/input/EventCustom.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using platform::Node;
using platform::NodePtr;
using platform::Size;
using platform::Vec2;
using TouchType = platform::ui::Widget::TouchEventType;

// A view class of the test layouts: counts its init runs and finds its widgets there.
class Probe : public c_Base {
public:
    // Looking the label up here also checks the order of binding: the loaded nodes must already be
    // reachable through getUI when init runs, or label stays null and the tests that read it fail.
    void init() override {
        ++inits;
        label = std::dynamic_pointer_cast<platform::ui::Text>(getUI("lblName"));
    }
    int inits = 0;
    std::shared_ptr<platform::ui::Text> label;
};

// A view that replaces the binder's show and hide.
class OwnPopup : public c_Base {
public:
    // Neither override calls the base, so no mask, sound, scaling or removal happens; the counters
    // alone tell that the call arrived here.
    void show(bool animate) override { ++shows; }
    void hide() override { ++hides; }
    int shows = 0, hides = 0;
};

// Adds nothing, for names where only the binding itself matters; one class may be registered under
// several names.
class Plain : public c_Base {};

// Registers its views anew before each test and offers a parent for popups. The layouts behind the
// registered names come from the test data, so a name added here needs a layout file as well.
class BinderTest : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        c_Base::ccsClass<Probe>("c_Probe");
        c_Base::ccsClass<Plain>("c_ProbeIcon");
        c_Base::ccsClass<Plain>("l_Probe.panel");
        c_Base::ccsClass<Plain>("s_Probe");
        // This form takes the folder, the name and a factory separately, where ccsClass needs just
        // the name and the type.
        c_Base::registerClass("layer", "l_ProbeOwn.panel", [] { return std::make_shared<OwnPopup>(); });
    }

    // A holder in the tips layer, popups go into it.
    NodePtr holder() {
        // Each call makes a fresh empty node, so a test can count children and masks in it from
        // zero.
        auto node = Node::create();
        tips()->addChild(node);
        return node;
    }
    // Looks at direct children only. A mask that has already moved into its view after the pop-in
    // is not counted here.
    static int masksIn(const Node& parent) {
        int n = 0;
        for (auto& child : parent.getChildren())
            if (child->getTag() >= c_Base::kMaskTagBase) ++n;
        return n;
    }
};

// The prefix picks the folder and the dot becomes a directory: l_City.awardCenter gives layer,
// then l_City/awardCenter.json. A prefix that is not c_ or l_ ends in scene, as x_Other shows.
TEST_F(BinderTest, LayoutNamesResolveToTheirFilesAndFolders) {
    struct Case {
        const char* name;
        const char* path;
        const char* folder;
    };
    const Case cases[] = {
        {"c_Icon", "ccs/common/c_Icon.json", "common"},
        {"c_Border.Big", "ccs/common/c_Border/Big.json", "common"},
        {"l_DetailedInfo", "ccs/layer/l_DetailedInfo.json", "layer"},
        {"l_City.awardCenter", "ccs/layer/l_City/awardCenter.json", "layer"},
        {"s_Reinforce.mainpage", "ccs/scene/s_Reinforce/mainpage.json", "scene"},
        {"s_Battle.VsView", "ccs/scene/s_Battle/VsView.json", "scene"},
        {"x_Other", "ccs/scene/x_Other.json", "scene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c_Base::layoutPath(c.name), c.path);
        EXPECT_EQ(c_Base::getFolder(c.name), c.folder);
        // Takes no name: it reports the folder of the name resolved just before, so it has to be
        // read before another name is looked up.
        EXPECT_EQ(c_Base::ccsFolder(), c.folder);
    }
}

// With create, a c_ view has run its init on return, while an l_ or s_ view has not; for those the
// caller still has to see to it, as showCCSView does.
TEST_F(BinderTest, CreateMakesEachKindOfViewAndRunsInitOnlyForCommonOnes) {
    auto common = c_Base::create("c_Probe");
    ASSERT_TRUE(common);
    auto* probe = c_Base::viewOf<Probe>(common.get());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->inits, 1);
    ASSERT_TRUE(probe->label);
    EXPECT_EQ(probe->label->getString(), "Probe");
    EXPECT_EQ(probe->getClassName(), "c_Probe");
    EXPECT_EQ(c_Base::classNameOf(*common), "c_Probe");
    // The loaded root is the view's node and its child; getUI searches below it.
    ASSERT_TRUE(probe->node());
    EXPECT_EQ(probe->node()->getName(), "probeRoot");
    // create puts the loaded root under an outer node and returns the outer one, unlike
    // createNode_ccs, where the returned node is the view's own node.
    EXPECT_EQ(probe->node()->getParent(), common.get());

    auto layer = c_Base::create("l_Probe.panel");
    ASSERT_TRUE(layer);
    auto* panel = c_Base::of(layer.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->hasRunInit());
    EXPECT_EQ(layer->getContentSize(), Size(400, 300));
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The panel is anchored at its middle and placed at (320, 480), half of the 640 by 960 screen,
    // so it stands centred whatever its size.
    EXPECT_EQ(layer->getPosition(), Vec2(320, 480));
    auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(layer);
    ASSERT_TRUE(widget);
    EXPECT_TRUE(widget->isTouchEnabled());
    EXPECT_TRUE(widget->isSwallowTouches());
    EXPECT_TRUE(panel->getUI("lblTitle"));

    auto scene = c_Base::create("s_Probe");
    ASSERT_TRUE(std::dynamic_pointer_cast<platform::Scene>(scene));
    EXPECT_FALSE(c_Base::of(scene.get())->hasRunInit());
    EXPECT_EQ(scene->getName(), "s_Probe");

    // A name without a layout or without a class gives nothing.
    EXPECT_FALSE(c_Base::create("c_NoSuchLayout"));
    EXPECT_FALSE(c_Base::createNode_ccs("c_ProbeUnregistered"));
}

// The guard is kept per name and time: a repeat is refused at once, let through by the force
// argument, and let through again after 0.25 s.
TEST_F(BinderTest, ShowCCSViewRunsInitOnceAndRefusesTheSameNameWithinTheGuardTime) {
    auto parent = holder();
    auto first = g_sceneManager->showCCSView("c_Probe", parent);
    ASSERT_TRUE(first);
    // A common view must come out with one init run on this path too; a second run would repeat
    // whatever its init sets up.
    EXPECT_EQ(c_Base::viewOf<Probe>(first.get())->inits, 1);
    EXPECT_EQ(first->getAnchorPoint(), Vec2(1, 1));
    EXPECT_EQ(first->getParent(), parent.get());

    EXPECT_FALSE(g_sceneManager->showCCSView("c_Probe", parent));
    // The fifth argument overrides the guard; the fourth is left empty to reach it.
    auto forced = g_sceneManager->showCCSView("c_Probe", parent, true, std::nullopt, true);
    ASSERT_TRUE(forced);
    EXPECT_EQ(c_Base::viewOf<Probe>(forced.get())->inits, 1);

    harness().advance(0.25);
    EXPECT_TRUE(g_sceneManager->showCCSView("c_Probe", parent));
    EXPECT_FALSE(g_sceneManager->showCCSView("c_Probe", nullptr));

    auto layer = g_sceneManager->showCCSView("l_Probe.panel", parent);
    ASSERT_TRUE(layer);
    // The same layout made by create reported false here, so showing it is what runs the init of a
    // layer view.
    EXPECT_TRUE(c_Base::of(layer.get())->hasRunInit());
}

TEST_F(BinderTest, AViewClassKeepsItsOwnShowAndHide) {
    auto view = g_sceneManager->showCCSView("l_ProbeOwn.panel", holder());
    ASSERT_TRUE(view);
    auto* own = c_Base::viewOf<OwnPopup>(view.get());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->shows, 1);
    EXPECT_EQ(masksIn(*view->getParent()), 0);  // the binder's show made no mask
    // The call goes through a base pointer, as the binder makes it, so it reaches OwnPopup only
    // because hide is virtual.
    c_Base* asBase = own;
    asBase->hide();
    EXPECT_EQ(own->hides, 1);
    // The view stays in its parent because the override just counts; a class that replaces hide
    // takes over the removal too.
    EXPECT_TRUE(view->getParent());
}

// Asking for a child with a class name binds a view to it and records the asking view as its
// owner, but leaves init to the caller. Binding a node directly does the reverse: init runs and
// there is no owner.
TEST_F(BinderTest, GetUIBindsAFoundChildWithoutInitAndWithItsOwner) {
    auto root = c_Base::createNode_ccs("c_Probe");
    ASSERT_TRUE(root);
    auto* owner = c_Base::viewOf<Probe>(root.get());
    EXPECT_EQ(owner->node(), root);  // a view made from its layout is its own node

    c_Base* icon = owner->getUI("ProjectNode_1", "c_ProbeIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->hasRunInit());
    EXPECT_EQ(icon->pNode(), owner);
    EXPECT_EQ(icon->getClassName(), "c_ProbeIcon");
    // Names repeat: the icon finds its own label, the owner its first one.
    auto iconLabel = std::dynamic_pointer_cast<platform::ui::Text>(icon->getUI("lblName"));
    ASSERT_TRUE(iconLabel);
    EXPECT_EQ(iconLabel->getString(), "Icon");
    // The owner's label was set in its init, so this also shows that createNode_ccs had run it.
    EXPECT_EQ(owner->label->getString(), "Probe");
    EXPECT_FALSE(owner->getUI("noSuchChild"));
    // A missing child gives null in both forms, so the result has to be checked before use.
    EXPECT_EQ(owner->getUI("noSuchChild", "c_ProbeIcon"), nullptr);

    // Binding an existing node runs its init.
    auto nested = icon->self();
    // The node is held by nested, since this puts a Probe where the icon's Plain view was; icon is
    // not used after this line.
    c_Base::createNodeFromNode_ccs(nested, "c_Probe");
    auto* rebound = c_Base::viewOf<Probe>(nested.get());
    ASSERT_NE(rebound, nullptr);
    EXPECT_EQ(rebound->inits, 1);
    EXPECT_EQ(rebound->pNode(), nullptr);
}

// lazy stands below the toolkit; install() gives it the binder and the rich label.
TEST_F(BinderTest, TheHelpersBelowTheToolkitBindViewsAndMakeRichBanners) {
    auto root = c_Base::createNode_ccs("c_Probe");
    tips()->addChild(root);
    auto nested = platform::ui::LayoutReader::find(root, "ProjectNode_1");
    ASSERT_TRUE(nested);
    // Success hands back the very node passed in, so the caller can go on using either pointer; an
    // unknown name or a null node gives null.
    EXPECT_EQ(lazy::createNodeFromNode_ccs(nested, "c_Probe"), nested);
    auto* bound = c_Base::viewOf<Probe>(nested.get());
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->inits, 1);
    // The search starts below the bound node, so the nested label Icon is found and not the outer
    // Probe.
    EXPECT_EQ(bound->label->getString(), "Icon");
    EXPECT_EQ(lazy::createNodeFromNode_ccs(nested, "c_NoSuchView"), nullptr);
    EXPECT_EQ(lazy::createNodeFromNode_ccs(nullptr, "c_Probe"), nullptr);

    // A banner with a rich size reads its markup; the laid-out text is centred in it.
    auto banner = lazy::flyTxt(tips(), "[fontColor=ff0000]Gold[/fontColor] +100", 320, 480, Size(400, 60));
    ASSERT_EQ(banner->getChildrenCount(), 1u);
    auto rich = std::dynamic_pointer_cast<RichLabel>(banner->getChildren()[0]);
    ASSERT_TRUE(rich);
    EXPECT_EQ(rich->getDimensions(), Size(400, 60));
    const auto& glyphs = rich->getSpriteArray();
    // One glyph for each visible character, the space included and the tags left out: "Gold +100"
    // makes 9.
    ASSERT_EQ(glyphs.size(), std::string("Gold +100").size());
    auto glyph = [&](size_t i) { return std::dynamic_pointer_cast<platform::Label>(glyphs[i]); };
    EXPECT_EQ(glyph(0)->getString(), "G");
    EXPECT_EQ(glyph(0)->getTextColor().rgb(), platform::Color3B(255, 0, 0));
    // Index 5 is the plus sign, the first visible character after the closing tag and the space,
    // so the red must have ended there.
    EXPECT_EQ(glyph(5)->getTextColor().rgb(), platform::Color3B::white());
    const Size laid = rich->getLabelSize();
    const Size box = banner->getContentSize();
    // The position is the text's top-left corner with y growing upwards, so half the text width is
    // subtracted and half its height added. Text of 100 by 20 in a box of 400 by 60 would stand at
    // (150, 40).
    EXPECT_EQ(rich->getPosition(), Vec2(box.width / 2 - laid.width / 2, box.height / 2 + laid.height / 2));
    // The text's top-left corner stands there, whatever the label's anchor.
    const Vec2 topLeft = banner->convertToWorldSpace(rich->getPosition());
    EXPECT_EQ(rich->convertToWorldSpace(Vec2(0, 0)), topLeft);

    // Without a rich size the banner shows the text as it stands.
    auto plain = lazy::flyTxt(tips(), "[fontColor=ff0000]Gold[/fontColor]", 320, 480);
    auto label = std::dynamic_pointer_cast<platform::Label>(plain->getChildren()[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "[fontColor=ff0000]Gold[/fontColor]");
}

// The shop (view 700) rolls its numbers without the rolling sound while a summon result
// opened by its layout name stands on the tips layer; any other popup leaves it on.
TEST_F(BinderTest, ASummonResultOnTheTipsLayerSilencesTheShopsRollingNumbers) {
    c_Base::ccsClass<Plain>("s_newPetShow");
    c_Base::ccsClass<Plain>("s_drawTen");
    c_Base::ccsClass<Plain>("s_Probe");
    struct Case {
        int view;
        const char* popup;
        bool sounds;
    };
    // Both conditions are needed for silence: the result popup s_drawTen mutes view 700 but not
    // view 500, and s_Probe does not mute view 700.
    const Case cases[] = {
        {700, "s_newPetShow", false}, {700, "s_drawTen", false}, {700, "s_Probe", true}, {500, "s_drawTen", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view << " " << c.popup);
        g_sceneManager->setCurrentViewID(c.view);
        // The last argument passes the same-name guard, so a repeated popup name in the table
        // cannot be refused.
        auto popup = g_sceneManager->showCCSView(c.popup, tips(), true, std::nullopt, true);
        ASSERT_TRUE(popup);
        // The popup is recognised by the name it was opened with, so that name has to stay
        // readable from the node.
        EXPECT_EQ(c_Base::classNameOf(*popup), c.popup);
        auto label = platform::Label::createWithSystemFont("0", "Arial", 20);
        tips()->addChild(label);
        // The play count runs on through the whole test, so each case compares with its own start.
        const int before = timesPlayed("ROLL_NUM_SOUND");
        lazy::schLabel(label, 0, 100);
        harness().advance(1.0);
        EXPECT_EQ(label->getString(), "100");
        EXPECT_EQ(timesPlayed("ROLL_NUM_SOUND") > before, c.sounds);
        // Takes away the popup and the label together; a result left here would silence the cases
        // after it.
        tips()->removeAllChildren();
    }
    // Once the result has gone the shop's numbers sound again.
    g_sceneManager->setCurrentViewID(700);
    auto label = platform::Label::createWithSystemFont("0", "Arial", 20);
    tips()->addChild(label);
    const int before = timesPlayed("ROLL_NUM_SOUND");
    lazy::schLabel(label, 0, 100);
    harness().advance(1.0);
    EXPECT_GT(timesPlayed("ROLL_NUM_SOUND"), before);
}

// A margin widens the list item around the widget, and a given size replaces the item's size. The
// fields run left, right, top, bottom: 1, 2, 3, 4 around 200 by 100 gives 203 by 107, with the
// widget's lower-left corner at (1, 4). A default margin is 10 on each side, no margin is none.
TEST_F(BinderTest, CellsTakeTheirSizeAndMargins) {
    auto list = platform::ui::ListView::create();
    list->setContentSize(Size(300, 600));
    struct Case {
        const char* what;
        std::optional<c_Base::Margin> margin;
        std::optional<Size> size;
        Size item;
        Vec2 widgetCorner;
    };
    const Case cases[] = {
        {"no margin", std::nullopt, std::nullopt, Size(200, 100), Vec2(0, 0)},
        {"default margin", c_Base::Margin{}, std::nullopt, Size(220, 120), Vec2(10, 10)},
        {"given margins", c_Base::Margin{1, 2, 3, 4}, std::nullopt, Size(203, 107), Vec2(1, 4)},
        {"given size", std::nullopt, Size(250, 90), Size(250, 90), Vec2(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto cell = c_Base::createCell_css("c_Probe", *list, c.margin, c.size);
        ASSERT_TRUE(cell.widget);
        ASSERT_TRUE(cell.item);
        EXPECT_EQ(cell.item->getContentSize(), c.item);
        EXPECT_EQ(cell.widget->getParent(), cell.item.get());
        EXPECT_EQ(cell.widget->getBoundingBox().origin, c.widgetCorner);
        // Left unswallowed, a touch on the cell can still go on to what lies behind the widget.
        EXPECT_FALSE(cell.widget->isSwallowTouches());
        // createCell_css has already added the item at the end of the list; the caller must not
        // add it again.
        EXPECT_EQ(list->getIndex(cell.item.get()), static_cast<int>(list->getItemCount()) - 1);
        EXPECT_EQ(c_Base::viewOf<Probe>(cell.widget.get())->inits, 1);
    }
}

// Follows two masks through their life: beside the view during the pop-in, inside it while it
// stands open, and beside it again during the shrink.
TEST_F(BinderTest, StackedPopupsTagTheirMasksAndHidingTheUpperOneTakesItsMask) {
    const int base = c_Base::openMaskCount();
    auto parent = holder();
    // These pointers keep the nodes alive after they leave the tree, so their parents can still be
    // asked for at the end.
    auto lower = c_Base::createNode_ccs("c_Probe");
    auto upper = c_Base::createNode_ccs("c_Probe");
    parent->addChild(lower);
    c_Base::of(lower.get())->show();
    parent->addChild(upper);
    c_Base::of(upper.get())->show();
    EXPECT_EQ(c_Base::openMaskCount(), base + 2);
    // A mask's tag is the tag base plus the number of masks open before it: the lower popup gets
    // base, the upper base + 1. The masks are looked up now, while they are still children of the
    // parent.
    auto lowerMask = parent->getChildByTag(c_Base::kMaskTagBase + base);
    auto upperMask = parent->getChildByTag(c_Base::kMaskTagBase + base + 1);
    ASSERT_TRUE(lowerMask);
    ASSERT_TRUE(upperMask);
    auto colour = std::dynamic_pointer_cast<platform::LayerColor>(upperMask);
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->getColor4B(), platform::Color4B(0, 0, 0, 200));
    EXPECT_EQ(colour->getContentSize(), Size(640 * 200, 960 * 200));
    // The mask is 200 screens wide and high and starts 100 screens to the left and below, so x
    // runs from -64000 to 64000.
    EXPECT_EQ(colour->getPosition(), Vec2(-640 * 100, -960 * 100));
    // show sets the small starting scale itself, before any frame has passed.
    EXPECT_EQ(upper->getScale(), 0.1f);
    EXPECT_EQ(timesPlayed("OPEN_SOUND"), 2);

    // After the pop-in the masks belong to their views, where they cover the same screen.
    harness().advance(0.3);
    EXPECT_FLOAT_EQ(upper->getScale(), 1.0f);
    EXPECT_EQ(upperMask->getParent(), upper.get());
    // The move into the view must convert the position; keeping the old numbers under a new parent
    // would shift the mask by the view's own place.
    EXPECT_EQ(upperMask->convertToWorldSpace(Vec2(0, 0)), Vec2(-640 * 100, -960 * 100));

    c_Base::of(upper.get())->hide();
    EXPECT_EQ(timesPlayed("CLOSE_SOUND"), 1);  // at once, not after the shrink
    // Back beside the view before the shrink starts, since a child would be scaled down along with
    // it.
    EXPECT_EQ(upperMask->getParent(), parent.get());
    // The shrink is still under way after 0.05 s and over by 0.15 s; view and mask leave together.
    harness().advance(0.05);
    EXPECT_TRUE(upper->getParent());
    EXPECT_LT(upper->getScale(), 1.0f);
    harness().advance(0.1);
    EXPECT_FALSE(upper->getParent());
    EXPECT_FALSE(upperMask->getParent());
    EXPECT_EQ(c_Base::openMaskCount(), base + 1);
    // Hiding the upper popup must take its own mask only; the lower one stays covered by the mask
    // in its view.
    EXPECT_EQ(lowerMask->getParent(), lower.get());

    c_Base::of(lower.get())->hide();
    harness().advance(0.2);
    EXPECT_EQ(c_Base::openMaskCount(), base);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// The hide comes 0.1 s into the pop-in, before the mask has settled in the view. The long wait
// after it would bring out any leftover step that puts the mask back.
TEST_F(BinderTest, APopupHiddenDuringItsPopInLeavesNoMaskBehind) {
    const int base = c_Base::openMaskCount();
    auto parent = holder();
    auto view = c_Base::createNode_ccs("c_Probe");
    parent->addChild(view);
    c_Base::of(view.get())->show();
    harness().advance(0.1);
    c_Base::of(view.get())->hide();
    harness().advance(0.5);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(c_Base::openMaskCount(), base);
}

// Without animation nothing waits for a frame: the mask is inside the view as soon as show
// returns, and hide removes both with no time advanced.
TEST_F(BinderTest, APopupShownWithoutAnimationHasItsMaskAtOnceAndClosesAtOnce) {
    const int base = c_Base::openMaskCount();
    auto parent = holder();
    auto view = c_Base::createNode_ccs("c_Probe");
    parent->addChild(view);
    c_Base::of(view.get())->show(false);
    EXPECT_EQ(view->getScale(), 1.0f);
    auto mask = view->getChildByTag(c_Base::kMaskTagBase + base);
    ASSERT_TRUE(mask);
    c_Base::of(view.get())->hide();
    EXPECT_FALSE(view->getParent());
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(c_Base::openMaskCount(), base);

    // Without a parent there is no mask, and the view still pops in.
    auto loose = c_Base::createNode_ccs("c_Probe");
    c_Base::of(loose.get())->show();
    // The mask needs a parent to stand in, so the count must stay as it was; otherwise it would
    // never come down for this view.
    EXPECT_EQ(c_Base::openMaskCount(), base);
    EXPECT_EQ(loose->getScale(), 0.1f);
}

// The button is fed one touch event at a time and keeps its pressed state between calls. Unlike
// the tap on c_Icon, where the finger has been does not matter, only where it is released.
TEST_F(BinderTest, AnImageButtonClicksOnlyWhenReleasedOnIt) {
    auto view = c_Base::createNode_ccs("c_Probe");
    harness().scene()->addChild(view);
    view->setPosition(320, 480);
    auto* base = c_Base::of(view.get());
    auto picture = Node::create();
    picture->setContentSize(Size(100, 100));
    picture->setPosition(50, 50);
    harness().scene()->addChild(picture);
    const Vec2 inside(100, 100), outside(400, 400);
    int clicks = 0;
    // The click event is counted apart from the return value, because a click must both answer
    // true and be announced exactly once.
    auto counter = platform::Director::getInstance().getEventDispatcher().addCustomEventListener(
        GAudioManager::CLICKED_EVENT, [&](platform::EventCustom&) { ++clicks; });

    struct Step {
        TouchType type;
        Vec2 at;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool clicked;
    };
    const Case cases[] = {
        {"press and release", {{TouchType::BEGAN, inside}, {TouchType::ENDED, inside}}, true},
        {"dragged out and released",
         {{TouchType::BEGAN, inside}, {TouchType::MOVED, outside}, {TouchType::ENDED, outside}}, false},
        {"out and back in",
         {{TouchType::BEGAN, inside}, {TouchType::MOVED, outside}, {TouchType::MOVED, inside},
          {TouchType::ENDED, inside}},
         true},
        {"cancelled after a drag out",
         {{TouchType::BEGAN, inside}, {TouchType::MOVED, outside}, {TouchType::CANCELED, outside}}, false},
        {"cancelled on it", {{TouchType::BEGAN, inside}, {TouchType::CANCELED, inside}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        bool last = false;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // True has two meanings here: for BEGAN it says that the touch is taken, for ENDED
            // that it was a click. A caller must look at the type before acting on it.
            last = base->isImgButtonClicked(*picture, c.steps[i].type, c.steps[i].at);
            if (i == 0) {
                EXPECT_TRUE(last);  // the start claims the touch
                EXPECT_FLOAT_EQ(picture->getScale(), 1.1f);
            }
        }
        EXPECT_EQ(last, c.clicked);
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        // Every ending, a cancel included, must bring the scale back, as all cases share one
        // picture; the tolerance allows for rounding.
        EXPECT_NEAR(picture->getScaleX(), 1.0f, 1e-5);
        EXPECT_NEAR(picture->getScaleY(), 1.0f, 1e-5);
    }
}

}  // namespace
