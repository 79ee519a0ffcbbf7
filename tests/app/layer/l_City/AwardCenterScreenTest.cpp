// The award centre as a player sees it: two awards, one from a source of the table and
// one with the server's own title and text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/layer/l_City/awardCenter.h"
#include "app/network/Http.h"
#include "managers/SvrManager.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "support/ScreenGeometry.h"

namespace {

using platform::Json;

class AwardCenterScreen : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        _singletons->create({&g_http, &g_svrManager});
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
    }
    void TearDown() override {
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        LayerFixtureOn<ScreenFixture>::TearDown();
    }
};

TEST_F(AwardCenterScreen, TwoAwardsWaiting) {
    ::setenv("TZ", "UTC", 1);  // the times read in the player's zone
    ::tzset();
    const int64_t now = 1798733400;
    g_svrManager->setServerTime(now);
    g_selfModel->setAwardCenterDB(Json::array(
        {{{"awardID", 1}, {"awardFrom", 1}, {"awardTime", now - 3 * 3600}, {"objs", {{"43001", 5000}, {"43501", 50}}},
          {"params", {{"rank", "3"}}}},
         {{"awardID", 2}, {"awardFrom", 6}, {"awardTime", now - 120}, {"objs", {{"43001", 200}}},
          {"params", {{"awardTitle", "Season%20gift%20%5Bgold%5D"}, {"awardString", "For%20%3Cevery%3E%20player."}}}}}));
    auto node = g_sceneManager->showCCSView(awardCenter::NAME, tips());
    ASSERT_TRUE(node);
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("award_center"));
}

// Every text of a cell stays on the cell, the title and the time of a long title stand
// apart, the panel lies on the screen, and the title banner is drawn for its size (a
// smaller picture stretched over it shows its drawing blown up behind the title).
TEST_F(AwardCenterScreen, EachCellKeepsItsTextsOnItAndTheBannerIsDrawnForItsSize) {
    using platform::test::ScreenGeometry;
    const int64_t now = 1798733400;
    g_svrManager->setServerTime(now);
    g_selfModel->setAwardCenterDB(Json::array(
        {{{"awardID", 1}, {"awardFrom", 1}, {"awardTime", now - 366 * 86400}, {"objs", {{"43001", 5000}}},
          {"params", {{"rank", "3"}}}},
         {{"awardID", 2}, {"awardFrom", 6}, {"awardTime", now - 120}, {"objs", {{"43001", 200}}},
          {"params", {{"awardTitle", "Compensation%20for%20the%20long%20maintenance%20of%20the%20servers"},
                      {"awardString", "For%20every%20player."}}}}}));
    auto node = g_sceneManager->showCCSView(awardCenter::NAME, tips());
    ASSERT_TRUE(node);
    harness().advance(0.5);
    EXPECT_TRUE(ScreenGeometry::inside(ScreenGeometry::worldRect(*node), ScreenGeometry::screen()))
        << ScreenGeometry::describe(ScreenGeometry::worldRect(*node));
    auto banner = std::dynamic_pointer_cast<platform::ui::ImageView>(node->findByName("imgTitleBg"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->getVirtualRendererSize(), banner->getContentSize()) << banner->getRenderFile();

    std::vector<platform::NodePtr> cells;
    std::function<void(const platform::NodePtr&)> walk = [&](const platform::NodePtr& at) {
        if (at->getName() == "imgCellBg") cells.push_back(at->getParentPtr());
        for (const auto& child : at->getChildren()) walk(child);
    };
    walk(node);
    ASSERT_EQ(cells.size(), 2u);
    for (const auto& cell : cells) {
        const platform::Rect back = ScreenGeometry::worldRect(*cell->getChildByName("imgCellBg"));
        auto title = std::dynamic_pointer_cast<platform::ui::Text>(cell->getChildByName("lblTitle"));
        auto time = std::dynamic_pointer_cast<platform::ui::Text>(cell->getChildByName("lblTime"));
        ASSERT_TRUE(title && time);
        const platform::Rect a = ScreenGeometry::textRect(*title->getVirtualRenderer());
        const platform::Rect b = ScreenGeometry::textRect(*time->getVirtualRenderer());
        EXPECT_FALSE(ScreenGeometry::overlaps(a, b)) << title->getString() << " " << ScreenGeometry::describe(a)
                                                     << " over " << time->getString() << " " << ScreenGeometry::describe(b);
        // Nor does the title reach the rewards or the button below it.
        for (const auto& child : cell->getChildren())
            if (std::dynamic_pointer_cast<platform::ui::ListView>(child) || child->getName() == "btnGet")
                EXPECT_FALSE(ScreenGeometry::overlaps(a, ScreenGeometry::worldRect(*child)))
                    << title->getString() << " " << ScreenGeometry::describe(a) << " over " << child->getName() << " "
                    << ScreenGeometry::describe(ScreenGeometry::worldRect(*child));
        for (const platform::Rect& words : {a, b})
            EXPECT_TRUE(ScreenGeometry::inside(words, back))
                << ScreenGeometry::describe(words) << " off the cell " << ScreenGeometry::describe(back);
    }
}

}  // namespace
