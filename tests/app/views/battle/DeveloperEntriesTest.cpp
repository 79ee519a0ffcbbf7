// The developers' test scene reaches the result screens no flow opens, and the live win
// and failure views for a chosen battle type and sample record, through the entries the
// result views register with it (debug build only, like the scene).
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/scenes/TestScene.h"
#include "app/views/battle/BattleFailed.h"
#include "app/views/battle/BattleResult.h"
#include "app/views/battle/CardView.h"
#include "app/views/battle/DropLayer.h"
#include "app/views/battle/FailedView.h"
#include "app/views/battle/ResultPicker.h"
#include "app/views/battle/ResultViewsFixture.h"
#include "app/views/battle/WinView.h"
#include "app/views/battle/l_Star.h"
#include "platform/ui/ListView.h"

#ifndef NDEBUG
namespace {
// Opens screens through the test scene's named entries, by tapping a button or calling
// `openEntry`, and checks them once they have run for a while. An entry's maker builds a node that
// becomes a child of the scene, where `opened` finds it by its type or its view's class name. The
// "Result views" entry opens a picker instead, which hands the chosen battle type to the battle
// manager and gives way to a win or failure view. The table tests remove each screen before the
// next row, since a leftover of the same kind would be found in place of the new one.
class DeveloperEntriesTest : public ResultViewsFixture {
protected:
    void SetUp() override {
        ResultViewsFixture::SetUp();
        setRole(9, 10);
        _scene = platform::ui::create<TestScene>();
        harness().runScene(_scene);
        harness().step();
    }
    // The scene's child the entry opened, found by what it is.
    std::shared_ptr<platform::Node> opened(const std::function<bool(platform::Node&)>& is) const {
        // Looks at direct children only, and the first match wins.
        for (const auto& child : _scene->getChildren())
            if (is(*child)) return child;
        // Null also serves as an answer: the entry test uses it to show that a screen is not open
        // before the tap.
        return nullptr;
    }
    // Null if the scene has no entries node or no button of that name, so the caller's assertion
    // fails before the button is used.
    platform::NodePtr entryButton(const std::string& name) const {
        return _scene->entries() ? _scene->entries()->findByName(name) : nullptr;
    }

    std::shared_ptr<TestScene> _scene;
};

// Casts a pointer, not a reference, so a node of another type gives false instead of throwing.
template <class T>
bool isA(platform::Node& n) {
    return dynamic_cast<T*>(&n) != nullptr;
}
// For screens whose class is a view attached to a node rather than the node's own type. A node
// without a view does not match.
bool isView(platform::Node& n, const char* name) {
    auto* view = c_Base::of(&n);
    return view && view->getClassName() == name;
}
}  // namespace

TEST_F(DeveloperEntriesTest, EachEntryButtonOpensItsScreenOverTheScene) {
    struct Case {
        const char* entry;
        double seconds;  // how long the screen runs before the check
        std::function<bool(platform::Node&)> is;
        // What shows once the screen has run a while.
        std::function<void(platform::Node&)> check;
    };
    // Each wait is long enough for the state its check reads: 1.2 seconds until the third star and
    // its description show, 3 until the money reads 300. The picker needs neither wait nor check
    // here, as a test below works through it.
    const std::vector<Case> cases{
        {"l_Star", 1.2, [](platform::Node& n) { return c_Base::viewOf<l_Star>(&n) != nullptr; },
         [](platform::Node& n) {
             auto* stars = c_Base::viewOf<l_Star>(&n);
             EXPECT_TRUE(stars->getUI("star3")->isVisible());
             EXPECT_TRUE(stars->getUI("lblStarDesc")->isVisible());
         }},
        {"CardView", 1.5, [](platform::Node& n) { return isView(n, CardView::NAME); },
         [](platform::Node& n) { EXPECT_EQ(c_Base::viewOf<CardView>(&n)->pulsingCard(), 2); }},
        {"BattleFailed", 0.6, isA<BattleFailed>,
         [](platform::Node& n) { EXPECT_FALSE(n.findByName("starh3")->isVisible()); }},
        {"BattleResult", 3, isA<BattleResult>,
         [](platform::Node& n) { EXPECT_EQ(textOf(n.findByName("lblMoney")), "300"); }},
        {"DropLayer", 2.5, isA<DropLayer>, [](platform::Node& n) { EXPECT_TRUE(static_cast<DropLayer&>(n).canContinue()); }},
        {"Result views", 0, isA<ResultPicker>, [](platform::Node&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        auto button = entryButton(c.entry);
        ASSERT_TRUE(button);
        // With no match before the tap, the screen found afterwards must come from this button.
        EXPECT_FALSE(opened(c.is));
        EXPECT_TRUE(harness().tap(*button));
        auto screen = opened(c.is);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->getLocalZOrder(), TestScene::kEntryZ);
        harness().advance(c.seconds);
        c.check(*screen);
        // `screen` keeps the node alive until the end of the pass, though the scene has let go of
        // it.
        screen->removeFromParent();
    }
    EXPECT_EQ(cityEntries(), 0);  // nothing left the scene by itself
}

TEST_F(DeveloperEntriesTest, AnEntryNoLayerRegisteredOpensNothing) {
    // The count shows that an unknown name also leaves no node behind, which the empty result
    // alone would not tell.
    const size_t children = _scene->getChildrenCount();
    EXPECT_FALSE(_scene->openEntry("NoSuchScreen"));
    EXPECT_EQ(_scene->getChildrenCount(), children);
}

TEST_F(DeveloperEntriesTest, AnEntryWhoseMakerRegistersAgainStillOpensItsScreen) {
    // The maker runs from a copy: replacing the entry while it runs frees nothing in use.
    TestScene::registerEntry("BattleFailed", [] {
        TestScene::registerEntry("BattleFailed", [] { return std::shared_ptr<platform::Node>(platform::ui::create<BattleFailed>()); });
        return std::shared_ptr<platform::Node>(platform::ui::create<BattleFailed>());
    });
    // The first call runs the maker that replaces itself, the second runs the replacement. The
    // replacement captures nothing and still makes a `BattleFailed`, so it can stay registered
    // after this test.
    EXPECT_TRUE(std::dynamic_pointer_cast<BattleFailed>(_scene->openEntry("BattleFailed")));
    EXPECT_TRUE(std::dynamic_pointer_cast<BattleFailed>(_scene->openEntry("BattleFailed")));
}

TEST_F(DeveloperEntriesTest, ThePickerOpensTheLiveViewOfTheChosenTypeAndSample) {
    struct Case {
        int typeSteps;    // from the first type, the campaign
        int sampleSteps;  // from the first sample
        int type;
        const char* view;
        double seconds;
        std::function<void(platform::Node&)> check;
    };
    // Steps below zero go past the first item and come round from the other end: one step back
    // from the campaign is the guild fight. In these rows samples 0 and 2 open the win view,
    // samples -2 and 4 the failure view.
    const std::vector<Case> cases{
        {1, 0, BT::BattleArena, WinView::NAME, 2.2,
         [](platform::Node& n) { EXPECT_TRUE(n.findByName("nodeDesc1")->isVisible()); }},
        {-14, 2, BT::BattleCorsair, WinView::NAME, 0.8,
         [](platform::Node& n) {
             auto title = std::dynamic_pointer_cast<platform::ui::ImageView>(n.findByName("imgTitle"));
             // A failed ASSERT returns from this lambda only, so the loop still removes the view
             // and goes on to the next row.
             ASSERT_TRUE(title);
             EXPECT_EQ(title->getRenderFile(), "ui/public/public_667.png");
         }},
        {0, -2, BT::BattleLevel, FailedView::NAME, 3.1,
         [](platform::Node& n) { EXPECT_TRUE(n.findByName("nodeUpFight")->isVisible()); }},
        {-1, 4, BT::BattleGuildFight, FailedView::NAME, 3.1,
         [](platform::Node& n) { EXPECT_FALSE(n.findByName("nodeUpFight")->isVisible()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.view);
        // A new picker for each row, since opening a view removes the old one and the steps are
        // counted from the first type and sample.
        auto node = _scene->openEntry("Result views");
        auto picker = std::dynamic_pointer_cast<ResultPicker>(node);
        ASSERT_TRUE(picker);
        // One step by each arrow, the rest at once.
        if (c.typeSteps) harness().tap(*picker->getChildByName(c.typeSteps > 0 ? "typeNext" : "typeBack"));
        if (c.sampleSteps) harness().tap(*picker->getChildByName(c.sampleSteps > 0 ? "sampleNext" : "sampleBack"));
        // Takes off the step the tap already made, moving toward zero: -14 becomes -13, 1 becomes
        // 0, and 0 stays 0 because no arrow was tapped.
        picker->stepType(c.typeSteps - (c.typeSteps > 0) + (c.typeSteps < 0));
        // The same for samples: 4 leaves 3 and -2 leaves -1.
        picker->stepSample(c.sampleSteps - (c.sampleSteps > 0) + (c.sampleSteps < 0));
        // Checked before opening, so a wrong step is told apart from a wrong view.
        EXPECT_EQ(picker->battleType(), c.type);
        EXPECT_TRUE(harness().tap(*picker->getChildByName("open")));
        // The picker takes itself off the scene; only the test's own pointers still hold it.
        EXPECT_FALSE(picker->getParent());
        EXPECT_EQ(g_battleManager->getBattleType(), c.type);
        auto view = opened([&](platform::Node& n) { return isView(n, c.view); });
        ASSERT_TRUE(view);
        EXPECT_EQ(view->getLocalZOrder(), ResultPicker::kViewZ);
        harness().advance(c.seconds);
        c.check(*view);
        // Neighbouring rows expect the same view class, two wins and then two failures, so a view
        // left here would be taken for the next row's.
        view->removeFromParent();
    }
}

TEST_F(DeveloperEntriesTest, TheEntriesAndThePickerLookRight) {
    // Taken before the picker opens, so the picture shows the entries alone.
    EXPECT_TRUE(looksLike("developer_scene_entries"));
    _scene->openEntry("Result views");
    harness().step();
    EXPECT_TRUE(looksLike("developer_result_picker"));
}
#endif
