// The expedition from the adventure hub: its screen, dialogs and fight.
#include "RoadFixture.h"

#include "app/battleflow/BattleManager.h"
#include "app/views/expedition/ExpeditionChooseDifficulty.h"
#include "app/views/expedition/ExpeditionRank.h"
#include "app/views/expedition/ExpeditionRewardPreview.h"
#include "app/views/expedition/ExpeditionView.h"
#include "app/views/risk/RiskCell.h"
#include "config/GlobalConstants.h"

namespace {

// The expedition from the adventure hub's expedition cell, for a role raised past the
// expedition's level: the screen of a fresh run (the first camp's defender to tap, the
// other two grey), the defender's difficulty choice, the chest's reward preview and the
// rank, each closed by its own button, the return button back to the hub, and the city.
std::shared_ptr<ExpeditionView> expedition(RoadFixture& r) { return r.content<ExpeditionView>(); }

TEST_F(Road, TheExpedition) {
    auto steps = pastTheTutorial();
    steps.push_back({"i67-raised-role", [](RoadFixture& r) { r.raiseTheRole(40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i67-adventure-hub", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toAdventureHub()) << "the adventure button did not open the hub";
                     }, false});
    steps.push_back({"i67-expedition", [](RoadFixture& r) {
                         ASSERT_TRUE(r.adventureHub());
                         ASSERT_TRUE(r.tapHubCell(1300)) << "no expedition cell";
                         ASSERT_TRUE(expedition(r)) << "the expedition did not open";
                         r.until([&] { return expedition(r) && expedition(r)->isDrawn(); }, "the expedition's camps", 10);
                         r.wait(1);
                         EXPECT_EQ(expedition(r)->placeShows(1), ExpeditionView::Place::Defender);
                         EXPECT_EQ(expedition(r)->placeShows(2), ExpeditionView::Place::Grey);
                         EXPECT_EQ(expedition(r)->placeShows(3), ExpeditionView::Place::Grey);
                     }});
    // The current defender opens the difficulty choice, the chest the group's reward tiers
    // and the rank button the rank (none ranked yet in a fresh world); each is pictured
    // and shut by its close button.
    steps.push_back({"i67-difficulty", [](RoadFixture& r) {
                         ASSERT_TRUE(expedition(r) && expedition(r)->defenderButton());
                         r.tapNode(expedition(r)->defenderButton(), 1);
                         ASSERT_TRUE(r.tipOn<ExpeditionChooseDifficulty>()) << "the difficulty choice did not open";
                         EXPECT_TRUE(r.shots->matches(r.picture("i67-difficulty")));
                         r.tap("btnClose", 0.8, r.tips());
                         EXPECT_FALSE(r.tipOn<ExpeditionChooseDifficulty>()) << "the close button left it open";
                     }, false});
    steps.push_back({"i67-reward-preview", [](RoadFixture& r) {
                         r.tap("btnChest", 1);
                         ASSERT_TRUE(r.tipOn<ExpeditionRewardPreview>()) << "the reward preview did not open";
                         EXPECT_TRUE(r.shots->matches(r.picture("i67-reward-preview")));
                         r.tap("btnClose", 0.8, r.tips());
                         EXPECT_FALSE(r.tipOn<ExpeditionRewardPreview>()) << "the close button left it open";
                     }, false});
    steps.push_back({"i67-rank", [](RoadFixture& r) {
                         r.tap("btnRank", 1);
                         auto rank = r.tipOn<ExpeditionRank>();
                         ASSERT_TRUE(rank) << "the rank did not open";
                         r.until([&] { return rank->hasRank(); }, "the rank's reply", 10);
                         r.wait(0.5);
                         EXPECT_TRUE(r.shots->matches(r.picture("i67-rank")));
                         r.tap("btnClose", 0.8, r.tips());
                         EXPECT_FALSE(r.tipOn<ExpeditionRank>()) << "the close button left it open";
                     }, false});
    steps.push_back({"i67-expedition-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 2);
                         EXPECT_TRUE(r.adventureHub()) << "the return button did not come back to the hub";
                     }, false});
    steps.push_back({"i67-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}

// The expedition's fight: the first camp's easy difficulty from its dialog, the fight in
// the battle scene to its end, and the expedition screen again with what the fight
// changed (a win leaves the first camp a tombstone and the second to fight).
TEST_F(Road, TheExpeditionsFightAndTheWayBackToItsScreen) {
    auto steps = pastTheTutorial();
    steps.push_back({"i67-fight-raised-role", [](RoadFixture& r) { r.raiseTheRole(40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i67-fight-expedition", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toAdventureHub());
                         ASSERT_TRUE(r.tapHubCell(1300));
                         r.until([&] { return expedition(r) && expedition(r)->isDrawn(); }, "the expedition's camps", 10);
                         ASSERT_TRUE(expedition(r)->defenderButton());
                         r.tapNode(expedition(r)->defenderButton(), 1);
                         ASSERT_TRUE(r.tipOn<ExpeditionChooseDifficulty>());
                         r.tap("btnFight1", 0.5, r.tips());
                         r.until([&] { return r.running() == "BattleScene"; }, "the battle scene", 10);
                         EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleExpedition);
                     }, false});
    steps.push_back({"i67-fight-back", [](RoadFixture& r) {
                         r.fightToItsEnd();
                         r.until([&] { return expedition(r) && expedition(r)->isDrawn(); }, "the expedition again", 10);
                         r.wait(2);  // the stars fall in
                         auto view = expedition(r);
                         ASSERT_TRUE(view) << "the fight did not come back to the expedition";
                         if (view->placeShows(1) == ExpeditionView::Place::Tombstone) {
                             EXPECT_EQ(view->placeShows(2), ExpeditionView::Place::Defender);
                         } else {
                             EXPECT_EQ(view->placeShows(1), ExpeditionView::Place::Card) << "neither a win nor a loss";
                         }
                         r.closeDialogs();
                     }});
    steps.push_back({"i67-fight-city-home", [](RoadFixture& r) {
                         r.tap("btnReturn", 2);
                         r.toCity();
                     }, false});
    walk(steps);
}

}  // namespace
