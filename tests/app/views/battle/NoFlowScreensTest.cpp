// The result screens that no flow opens: the star panel and the card reveal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/layer/LevelUpLayer.h"
#include "app/views/battle/CardView.h"
#include "app/views/battle/ResultViewsFixture.h"
#include "app/views/battle/l_Star.h"

namespace {
using Json = platform::Json;
using NoFlowScreensTest = ResultViewsFixture;

Json cardRecord() {
    return {{"cardDrop",
             {{{{"objectID", 43001}, {"objectCount", 500}}},
              {{{"objectID", 0}, {"objectCount", 120}}},
              {{{"objectID", 43501}, {"objectCount", 3}}}}}};
}
}  // namespace

TEST_F(NoFlowScreensTest, TheStarPanelLightsTheRecordsStarsThenItsCaption) {
    struct Case {
        int type;
        Json record;
        int stars;
        const char* caption;
    };
    const std::vector<Case> cases{
        {BT::BattleLevel, {{"star", 2}}, 2, "Two stars won"},
        {BT::BattleLevel, Json::object(), 1, "One star won"},
        {BT::BattleElite, {{"star", 3}}, 3, "Elite: three stars"},
        {BT::BattleLevel, {{"star", 0}}, 0, "No star won"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.dump());
        enterBattle(c.type);
        auto panel = c_Base::createNode_ccs(l_Star::NAME);
        ASSERT_TRUE(panel);
        platform::Director::getInstance().getRunningScene()->addChild(panel);
        auto* stars = c_Base::viewOf<l_Star>(panel.get());
        const int played = timesPlayed("WAR_STAR_SOUND");
        stars->setData(c.record);
        EXPECT_FALSE(stars->getUI("lblStarDesc")->isVisible() && c.stars > 0);
        harness().advance(0.3 * 3 + 0.2);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(stars->getUI("star" + std::to_string(i))->isVisible(), i <= c.stars) << i;
        EXPECT_EQ(timesPlayed("WAR_STAR_SOUND") - played, c.stars);
        EXPECT_TRUE(stars->getUI("lblStarDesc")->isVisible());
        EXPECT_EQ(textOf(stars, "lblStarDesc"), c.caption);
    }
}

TEST_F(NoFlowScreensTest, TheCardRevealTurnsTheChosenCardFirstAndGoesOnOnce) {
    auto* view = open<CardView>(BT::BattleArena, cardRecord());
    ASSERT_TRUE(view);
    harness().advance(0.75);
    EXPECT_EQ(view->pulsingCard(), 1);
    harness().advance(1.4);
    EXPECT_EQ(view->pulsingCard(), 3);
    harness().advance(0.7);
    EXPECT_EQ(view->pulsingCard(), 1);

    view->onCard(2);
    view->onCard(3);  // a second pick counts for nothing
    harness().advance(1.0);
    EXPECT_EQ(view->pulsingCard(), 1);  // the pulse stopped
    EXPECT_EQ(textOf(view, "lblDesc"), "Your reward");
    EXPECT_EQ(textOf(view, "lblPrize"), "Gold  x500");
    EXPECT_TRUE(view->getUI("nodeIcon2")->isVisible());
    EXPECT_FALSE(view->getUI("nodeIcon1")->isVisible());  // the others turn a second later
    harness().advance(0.6);
    EXPECT_EQ(textOf(view, "lblCnt1"), "x120");  // the second list: experience for id 0
    EXPECT_EQ(textOf(view, "lblCnt3"), "x3");
    auto turned = std::dynamic_pointer_cast<platform::ui::ImageView>(view->getUI("imgCard1"));
    EXPECT_EQ(turned->getRenderFile(), CardView::kTurnedCard);
    EXPECT_FALSE(view->canContinue());
    harness().advance(0.5);
    EXPECT_TRUE(view->canContinue());
    EXPECT_TRUE(shown(view, "imgGo"));
    view->onContinue();
    view->onContinue();
    harness().advance(0.1);
    EXPECT_EQ(cityEntries(), 1);
}

TEST_F(NoFlowScreensTest, ACardRevealWithALevelGoesOnToTheLevelUpScreen) {
    setRole(12, 10);
    Json record = cardRecord();
    record["levelEvent"] = {{{"level", 12}, {"hp", 10}, {"mp", 5}}};
    record["curAttr"] = {{"level", 12}, {"hp", 90}, {"mp", 45}};
    auto* view = open<CardView>(BT::BattleArena, record);
    ASSERT_TRUE(view);
    view->onCard(1);
    harness().advance(2.1);
    view->onContinue();
    harness().step();
    EXPECT_EQ(cityEntries(), 0);
    EXPECT_TRUE(platform::Director::getInstance().getRunningScene()->getChildByName("LevelUpLayer"));
}

TEST_F(NoFlowScreensTest, TheCardRevealLooksRight) {
    auto* view = open<CardView>(BT::BattleArena, cardRecord());
    ASSERT_TRUE(view);
    view->onCard(2);
    harness().advance(2.5);
    EXPECT_TRUE(looksLike("battle_card_reveal"));
}
