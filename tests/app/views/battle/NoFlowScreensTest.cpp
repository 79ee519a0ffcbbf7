// The result screens that no flow opens: the star panel, the card reveal and the older
// failure, win and drop screens.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/layer/LevelUpLayer.h"
#include "app/views/battle/BattleFailed.h"
#include "app/views/battle/BattleResult.h"
#include "app/views/battle/CardView.h"
#include "app/views/battle/DropLayer.h"
#include "app/views/battle/ResultViewsFixture.h"
#include "app/views/battle/l_Star.h"

namespace {
using Json = platform::Json;
using NoFlowScreensTest = ResultViewsFixture;

// Three lists with one drop each, handed out by order and not by card number: the first goes to
// the card the player picks, the others to the remaining cards from left to right. If card 2 is
// picked it gets the 500 gold, card 1 the 120 and card 3 the 3.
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
    // A record without a star count is taken as one star, while a written 0 lights none. The elite
    // battle has captions of its own.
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
        // The count of played sounds runs on over all the cases, so only the difference from here
        // says how many stars sounded for this one.
        const int played = timesPlayed("WAR_STAR_SOUND");
        stars->setData(c.record);
        // With stars to come the caption has to wait for them. With none it may show at once, and
        // the check then passes either way.
        EXPECT_FALSE(stars->getUI("lblStarDesc")->isVisible() && c.stars > 0);
        // Allows 0.3 seconds for each of the three stars and 0.2 for the caption, 1.1 in all; a
        // case with fewer stars is simply done sooner.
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
    // The times fit a pulse that moves on every 0.7 seconds: card 1 at 0.75, card 3 two steps
    // later at 2.15, and round again to card 1 at 2.85.
    EXPECT_EQ(view->pulsingCard(), 1);
    harness().advance(1.4);
    EXPECT_EQ(view->pulsingCard(), 3);
    harness().advance(0.7);
    EXPECT_EQ(view->pulsingCard(), 1);

    view->onCard(2);
    view->onCard(3);  // a second pick counts for nothing
    harness().advance(1.0);
    // A second has passed, in which a running pulse would have moved to another card.
    EXPECT_EQ(view->pulsingCard(), 1);  // the pulse stopped
    EXPECT_EQ(textOf(view, "lblDesc"), "Your reward");
    // The first list of the record lands on the chosen card 2, although it would be card 1's by
    // position.
    EXPECT_EQ(textOf(view, "lblPrize"), "Gold  x500");
    EXPECT_TRUE(view->getUI("nodeIcon2")->isVisible());
    EXPECT_FALSE(view->getUI("nodeIcon1")->isVisible());  // the others turn a second later
    harness().advance(0.6);
    EXPECT_EQ(textOf(view, "lblCnt1"), "x120");  // the second list: experience for id 0
    EXPECT_EQ(textOf(view, "lblCnt3"), "x3");
    auto turned = std::dynamic_pointer_cast<platform::ui::ImageView>(view->getUI("imgCard1"));
    EXPECT_EQ(turned->getRenderFile(), CardView::kTurnedCard);
    // The way on opens in steps after the pick: at 1.6 seconds all the cards are turned but the
    // continue is still refused, and at 2.1 it is allowed and its marker shows.
    EXPECT_FALSE(view->canContinue());
    harness().advance(0.5);
    EXPECT_TRUE(view->canContinue());
    EXPECT_TRUE(shown(view, "imgGo"));
    view->onContinue();
    // The second call must change nothing, so a double tap enters the city once.
    view->onContinue();
    harness().advance(0.1);
    EXPECT_EQ(cityEntries(), 1);
}

TEST_F(NoFlowScreensTest, ACardRevealWithALevelGoesOnToTheLevelUpScreen) {
    setRole(12, 10);
    Json record = cardRecord();
    // The level event in the record is what turns the way on: with it the continue opens the
    // level-up screen on the same scene, without it the city, as in the test before.
    record["levelEvent"] = {{{"level", 12}, {"hp", 10}, {"mp", 5}}};
    record["curAttr"] = {{"level", 12}, {"hp", 90}, {"mp", 45}};
    auto* view = open<CardView>(BT::BattleArena, record);
    ASSERT_TRUE(view);
    view->onCard(1);
    // The same 2.1 seconds after the pick at which the test above finds the continue allowed.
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
    // Past the turning of all three cards and the marker, so the picture shows the finished
    // reveal.
    harness().advance(2.5);
    EXPECT_TRUE(looksLike("battle_card_reveal"));
}

TEST_F(NoFlowScreensTest, TheOlderFailureScreenBreaksItsStarsAndLeavesByWhereTheTapWas) {
    struct Case {
        int type;
        int button;  // 0: a tap beside the buttons
        const char* folder;
        const char* view;
    };
    // A tap beside the buttons leads back to where the battle was started from, the arena or the
    // campaign; a button leads to its own view whatever the battle was.
    const std::vector<Case> cases{{BT::BattleArena, 0, "pk", "PkView"},
                                  {BT::BattleLevel, 0, "level", "LevelView"},
                                  {BT::BattleLevel, 3, "equip", "EquipView"}};
    for (const auto& c : cases) {
        setRole(9, 10);
        enterBattle(c.type);
        auto screen = platform::ui::create<BattleFailed>();
        platform::Director::getInstance().getRunningScene()->addChild(screen, 10);
        EXPECT_EQ(textOf(screen->findByName("Text_1")), "(Your team was defeated)");
        EXPECT_EQ(textOf(screen->findByName("lblLV_1")), "Level: 9");
        EXPECT_EQ(textOf(screen->findByName("lblMoney")), "0");
        // Caught halfway on purpose: after a quarter of a second two stars have broken and the
        // third still stands.
        harness().advance(0.25);
        EXPECT_FALSE(screen->findByName("starh1")->isVisible());
        EXPECT_FALSE(screen->findByName("starh2")->isVisible());
        EXPECT_TRUE(screen->findByName("starh3")->isVisible());
        if (c.button)
            screen->onButton(c.button);
        else
            screen->onTap();
        // Leaving counts once. After button 3 this extra tap must not send the player to LevelView
        // instead, which the checks on folder and view would show.
        screen->onTap();
        harness().step();
        ASSERT_EQ(cityEntries(), 1);
        EXPECT_EQ(entered.back().second.value("folder", ""), c.folder);
        EXPECT_EQ(entered.back().second.value("view", ""), c.view);
        if (c.button == 3) EXPECT_EQ(entered.back().second.value("force", ""), "force");
    }
}

// The layout has columns 120 apart from x -20 and rows 120 apart from y -60. The single piece of
// equipment takes the first row alone, four gold drops fill the second from -20 to 340, and the
// fifth wraps to the start of the third at y -300.
TEST_F(NoFlowScreensTest, DropsGoFourToARowEachKindOnRowsOfItsOwn) {
    Json drops = Json::array();
    for (int i = 0; i < 5; ++i) drops.push_back({{"objectID", 43001}, {"objectCount", 10 + i}});
    drops.push_back({{"objectID", 30001}, {"objectCount", 1}});  // equipment, kind 3: before the items
    const auto places = DropLayer::dropPlaces(drops);
    // Checked with ASSERT, because the loop below reads places by the index of the expected list.
    ASSERT_EQ(places.size(), 6u);
    struct Expect {
        int64_t id;
        float x, y;
        bool count;
    };
    const std::vector<Expect> expected{{30001, -20, -60, false}, {43001, -20, -180, true}, {43001, 100, -180, true},
                                       {43001, 220, -180, true}, {43001, 340, -180, true}, {43001, -20, -300, true}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(places[i].objectID, expected[i].id) << i;
        EXPECT_FLOAT_EQ(places[i].at.x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(places[i].at.y, expected[i].y) << i;
        EXPECT_EQ(places[i].withCount, expected[i].count) << i;
    }
}

TEST_F(NoFlowScreensTest, TheOlderWinScreenGoesOnToTheDropsThenTheCampaign) {
    // The share is held between 0 and 1, so 500 of 100 gives 1 and -5 of 100 gives 0. A need of 0
    // counts as full and is never divided by.
    EXPECT_DOUBLE_EQ(BattleResult::finalShare(50, 100), 0.5);
    EXPECT_DOUBLE_EQ(BattleResult::finalShare(500, 100), 1);
    EXPECT_DOUBLE_EQ(BattleResult::finalShare(-5, 100), 0);
    EXPECT_DOUBLE_EQ(BattleResult::finalShare(5, 0), 1);

    enterBattle(BT::BattleLevel);
    auto scene = platform::Director::getInstance().getRunningScene();
    const Json record = {{"starNum", 2}, {"preExp", 100}, {"preLevel", 5}, {"level", 5}, {"gold", 300}, {"exp", 40},
                         {"dropData", {{{"objectID", 43001}, {"objectCount", 300}}}}};
    auto screen = platform::ui::create<BattleResult>(record);
    scene->addChild(screen, 10);
    // The gold row comes in only after a moment: hidden at 0.1 seconds, shown at 0.4, and counted
    // up to the full 300 by 2.9.
    harness().advance(0.1);
    EXPECT_FALSE(screen->findByName("lblMoney")->isVisible());
    harness().advance(0.3);
    EXPECT_TRUE(screen->findByName("lblMoney")->isVisible());
    EXPECT_EQ(textOf(screen->findByName("lbl1")), "Gold: ");
    harness().advance(2.5);
    EXPECT_EQ(textOf(screen->findByName("lblMoney")), "300");
    // 100 of 1800 is about 0.056 of the bar's full scale; the 100 is the record's preExp, and the
    // level stays at 5 throughout.
    EXPECT_NEAR(screen->findByName("imgExpBar")->getScaleX(), 100.0 / 1800 * BattleResult::kBarScale, 0.01);
    screen->onContinue();
    // Without a parent the win screen is off the scene, so the drops take its place and do not lie
    // on top of it.
    EXPECT_FALSE(screen->getParent());
    std::shared_ptr<DropLayer> drop;
    // The win screen does not hand out the layer it opens, so it is found among the scene's
    // children by its type.
    for (const auto& child : scene->getChildren())
        if (auto d = std::dynamic_pointer_cast<DropLayer>(child)) drop = d;
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->getLocalZOrder(), 10);
    EXPECT_FALSE(drop->canContinue());
    harness().advance(1);
    EXPECT_TRUE(drop->canContinue());
    // The drops hold their continue back at first, and here too a second call must not enter the
    // city twice.
    drop->onContinue();
    drop->onContinue();
    harness().step();
    ASSERT_EQ(cityEntries(), 1);
    EXPECT_EQ(entered.back().second.value("view", ""), "LevelView");
}

TEST_F(NoFlowScreensTest, TheOlderScreensLookRight) {
    setRole(9, 10);
    enterBattle(BT::BattleLevel);
    auto scene = platform::Director::getInstance().getRunningScene();
    auto failed = platform::ui::create<BattleFailed>();
    scene->addChild(failed, 10);
    harness().advance(1);
    EXPECT_TRUE(looksLike("battle_older_failed"));
    // All three screens share one scene, so each is taken off before the next is added, or it
    // would show in the next picture.
    failed->removeFromParent();
    auto win = platform::ui::create<BattleResult>(platform::Json{{"starNum", 3}, {"preExp", 900}, {"preLevel", 5}, {"level", 5}, {"gold", 300}, {"exp", 40}});
    scene->addChild(win, 10);
    // This screen gets more time than the failure screen, since its rows come in one after the
    // other and its gold is counted up.
    harness().advance(3.5);
    EXPECT_TRUE(looksLike("battle_older_win"));
    win->removeFromParent();
    Json drops = Json::array();
    for (int i = 0; i < 5; ++i) drops.push_back({{"objectID", 43001}, {"objectCount", 10 + i}});
    auto drop = platform::ui::create<DropLayer>(platform::Json{{"dropData", drops}});
    scene->addChild(drop, 10);
    harness().advance(2.5);
    EXPECT_TRUE(looksLike("battle_older_drops"));
}
