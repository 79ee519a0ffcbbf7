// The empty-list notice: its text and links by list type, where its links stand, where
// it goes on a panel, and how a player sees it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/layer/LayerFixture.h"
#include "app/layer/l_ObtainCell.h"
#include "app/views/EmptyBag.h"
#include "launcher/LauncherConfig.h"
#include "platform/scene/Label.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {

// Drives the notice through its list types, its layout and its place on a panel, reading back the
// text, way ids, visibility and positions. The plain tests make a notice in the fixture's scene
// with bag() and then give it a type; the panel tests let showOnPanel attach it instead. The last
// test draws the notice and checks the picture.
std::string labelText(const EmptyBag& bag) {
    auto text = std::dynamic_pointer_cast<platform::ui::Text>(bag.label());
    return text ? text->getString() : std::string();
}

class EmptyBagTest : public LayerFixture {
protected:
    // The panel test changes this global height, so it goes back to 0 lest later tests in the
    // process place things differently.
    void TearDown() override {
        g_launcherConfig.ADPAT_SUB_HEIGHT = 0;
        LayerFixture::TearDown();
    }
    std::shared_ptr<EmptyBag> bag() {
        auto made = platform::ui::create<EmptyBag>();
        _scene->addChild(made);
        return made;
    }
};

TEST_F(EmptyBagTest, EachListTypeNamesItsTextAndItsLinks) {
    g_selfModel->setLevel(10);  // the expedition opens at 22: a forced link shows it anyway
    struct Case {
        int type, text;
        int64_t first, second;  // 0: the second link is hidden
    };
    const Case cases[] = {{1, 102039, 101000000, 361000000},
                          {2, 102040, 101000000, 361000000},
                          {3, 103016, 131000000, 0},
                          {4, 101071, 381000000, 0},
                          {5, 101072, 381000000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto notice = bag();
        notice->setType(c.type);
        EXPECT_EQ(labelText(*notice), text(c.text));
        // A failed assert returns from the whole test, so a missing first link also ends the
        // remaining types; a failed expect lets the loop go on.
        ASSERT_TRUE(notice->linkView(1));
        EXPECT_EQ(notice->linkView(1)->getWayID(), c.first);
        EXPECT_TRUE(notice->linkView(1)->getUI("btGo")->isVisible());
        EXPECT_EQ(notice->link(2)->isVisible(), c.second != 0);
        if (c.second != 0) {
            EXPECT_EQ(notice->linkView(2)->getWayID(), c.second);
            EXPECT_TRUE(notice->linkView(2)->getUI("btGo")->isVisible()) << "a closed way still shows its go button";
            // At level 10 this way is closed, so the visible button above cannot be explained by
            // an open way.
            EXPECT_FALSE(notice->linkView(2)->isOpen);
        }
    }
}

TEST_F(EmptyBagTest, AnUnknownTypeChangesNothing) {
    auto notice = bag();
    notice->setType(3);
    // Types 0 and 6 lie just outside the range 1 to 5 used above, and -1 is below zero. Type 3 is
    // set first so that there is a known text and link for them to leave alone.
    for (int type : {0, 6, -1}) notice->setType(type);
    EXPECT_EQ(labelText(*notice), text(103016));
    EXPECT_EQ(notice->linkView(1)->getWayID(), 131000000);
    EXPECT_FALSE(notice->link(2)->isVisible());
}

TEST_F(EmptyBagTest, TheLinksAreCentredAndMovedFromTheirLayoutPlaces) {
    auto layout = platform::ui::LayoutReader::load(EmptyBag::kLayout);
    ASSERT_TRUE(layout);
    auto notice = bag();
    for (int n : {1, 2}) {
        auto link = notice->link(n);
        ASSERT_TRUE(link) << n;
        const auto laidOut = layout->findByName(n == 1 ? "ProjectNode_2" : "ProjectNode_3")->getPosition();
        // The expected place is worked out from a freshly loaded copy of the layout plus the
        // shift, so moving a link in the layout does not break the test.
        EXPECT_EQ(link->getPosition(), laidOut + EmptyBag::kLinkShift) << n;
        EXPECT_EQ(link->getAnchorPoint(), platform::Vec2(0.5f, 0.5f)) << n;
    }
    auto text = std::dynamic_pointer_cast<platform::ui::Text>(notice->label());
    ASSERT_TRUE(text);
    EXPECT_FLOAT_EQ(text->getVirtualRenderer()->getMaxLineWidth(), EmptyBag::kTextWidth);
}

TEST_F(EmptyBagTest, OnAPanelItStandsCentredAboveHalfTheExtraHeight) {
    // Set before the notice is made and placed, so that the position checked below is worked out
    // with the extra height in force.
    g_launcherConfig.ADPAT_SUB_HEIGHT = 100;
    auto panel = platform::Node::create();
    _scene->addChild(panel);
    auto notice = platform::ui::create<EmptyBag>();
    notice->showOnPanel(panel);
    EXPECT_EQ(notice->getParent(), panel.get());
    EXPECT_EQ(notice->getLocalZOrder(), EmptyBag::kPanelZOrder);
    EXPECT_EQ(notice->getAnchorPoint(), platform::Vec2(0.5f, 0.5f));
    EXPECT_EQ(notice->getPosition(), platform::Vec2(320, 419));
}

// Gives the drawn test a suite name of its own while keeping the icon sheets and the fixed seed
// from CityScreens. The test never calls openCity, so the notice is drawn without the city behind
// it.
class EmptyBagScreenTest : public CityScreens {};

TEST_F(EmptyBagScreenTest, AnEmptyEquipmentListWithItsTwoLinks) {
    auto panel = platform::Node::create();
    panel->setContentSize(platform::Size(640, 960));
    _scene->addChild(panel);
    auto notice = platform::ui::create<EmptyBag>();
    notice->setType(1);
    notice->showOnPanel(panel);
    harness().advance(0.1);
    EXPECT_TRUE(looksLike("EmptyBag_equipment"));
}

}  // namespace
