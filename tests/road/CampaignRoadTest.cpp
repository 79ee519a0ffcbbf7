// The campaign: the battle tab's barrier and its fight, the level hub from the adventure hub
// and its elite chapters.
#include "RoadFixture.h"

#include "app/battleflow/BattleManager.h"
#include "app/scenes/CityScene.h"
#include "app/tips/SweepCell.h"
#include "app/tips/SweepInfoTip.h"
#include "app/views/elite/EliteTip.h"
#include "app/views/level/EliteView.h"
#include "app/views/level/LevelMainView.h"
#include "app/views/level/LevelView.h"
#include "app/views/level/MissionCell.h"
#include "app/views/level/c_LevelIcon.h"
#include "app/views/level/missionBtn.h"
#include "config/GlobalConstants.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "platform/scene/Director.h"
#include "platform/ui/ScrollView.h"

namespace {

// The battle tab's fight button: the dialog of the next campaign barrier, its fight in the
// battle scene, and the battle tab again once the fight is over.
TEST_F(Road, TheBattleTabsFightButtonTheBarrierDialogAndItsFight) {
    // Each step starts on the screen the one before it left, so the order of the pushes is part of
    // the test: the second step plays out a fight that the first one started.
    auto steps = pastTheTutorial();
    steps.push_back({"100-barrier-dialog-and-fight", [](RoadFixture& r) {
                         // Read before any tap and kept by value, because the check at the end of
                         // this step compares it with the barrier the level manager noted for the
                         // fight.
                         const int64_t next = g_levelManager->getLastSceneID();
                         r.tap("Bt_Fight", 0.6);
                         // A failed ASSERT returns from this lambda, so the dialog's button is not
                         // tapped when there is no dialog to hold it.
                         ASSERT_TRUE(g_sceneManager->getTipsLayer()->getChildByName("LevelTip"))
                             << "the barrier dialog did not open";
                         r.tap("Button_18", 0.5);
                         // Waits on the running scene's name instead of a fixed pause, since both
                         // checks below read state that belongs to the fight.
                         r.until([&] { return r.running() == "BattleScene"; }, "the battle scene", 10);
                         EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleLevel);
                         EXPECT_EQ(g_levelManager->getBarrierIDBeforeFight(), next);
                     }, false});
    steps.push_back({"101-back-on-the-battle-tab", [](RoadFixture& r) {
                         // The fight runs to its end; the result view's continue leaves for the city.
                         r.fightToItsEnd();
                         r.wait(1.5);
                         // The cast gives null for a scene of another type as well as for no
                         // scene, so the one ASSERT below covers both before city is used.
                         auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
                         ASSERT_TRUE(city);
                         EXPECT_EQ(city->curContent(), CityScene::BATTLE_VIEW);
                         r.closeDialogs();
                     }, true, RoadFixture::kBattleTab});
    // The pushes above just store the lambdas; none of them has run before this call.
    walk(steps);
}

// The level hub as a player finds it: the adventure hub's daily-copy cell opens it on its
// daily tab, its campaign tab button shows the chapter pages, and its return button goes
// back to the adventure hub.
TEST_F(Road, TheLevelHubFromTheAdventureHub) {
    auto steps = pastTheTutorial();
    // Comes ahead of the hub steps, so that the hub is opened with the role already raised.
    steps.push_back({"i63-a0-raised-role", [](RoadFixture& r) { r.raiseTheRole(40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i63-a1-level-hub-daily-tab", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toLevelHub()) << "the daily-copy cell did not open the level hub";
                         // The current tab is an optional: with no tab chosen, value_or gives an
                         // empty string, which fails as a plain mismatch with "daily" instead of
                         // reading an empty optional.
                         EXPECT_EQ(r.levelHub()->currentTab().value_or(""), "daily");
                     }});
    steps.push_back({"i63-a2-level-hub-campaign-tab", [](RoadFixture& r) {
                         // Steps share no locals, so each one fetches the hub again and checks it
                         // before use.
                         auto view = r.levelHub();
                         ASSERT_TRUE(view);
                         auto campaign = r.levelHubTab("level");
                         ASSERT_TRUE(campaign);
                         r.tapNode(campaign->part("Frame"), 1.5);
                         // The view was fetched before the tap, so this expects the same hub
                         // object to switch its tab, not a new hub to replace it.
                         EXPECT_EQ(view->currentTab().value_or(""), "level");
                         EXPECT_FALSE(view->cells().empty()) << "the campaign tab shows no chapter";
                     }});
    steps.push_back({"i63-a3-chapter-view", [](RoadFixture& r) {
                         auto view = r.levelHub();
                         // The order matters: a null view stops the test before cells() is called,
                         // and the empty check keeps front() below off an empty list, which would
                         // be undefined behaviour. The EXPECT in the step before does not stop
                         // anything by itself.
                         ASSERT_TRUE(view && !view->cells().empty());
                         auto first = view->cells().front();
                         // A chapter that is still closed fails here, under its own cause, and not
                         // later as a chapter view that never appeared.
                         ASSERT_TRUE(first->isOpen());
                         r.tapNode(first->part("Frame"), 1.5);
                         auto chapter = r.content<LevelView>();
                         ASSERT_TRUE(chapter) << "the chapter cell did not open the chapter view";
                         // The view can be there before its map is, so finding it is not enough;
                         // the chapter is checked once it reports itself built.
                         r.until([&] { return chapter->isBuilt(); }, "the chapter's map", 10);
                         // Ties the list to the view: the front cell must lead to chapter 1.
                         EXPECT_EQ(chapter->chapterID(), 1);
                         r.wait(0.5);
                     }});
    steps.push_back({"i63-a4-chapter-back-to-hub", [](RoadFixture& r) {
                         // The chapter view and the hub both name their return button btnReturn,
                         // so what this tap leaves depends on the screen shown: here the chapter,
                         // in the next step the hub.
                         r.tap("btnReturn", 1.5);
                         auto view = r.levelHub();
                         ASSERT_TRUE(view) << "the chapter view's return did not come back to the hub";
                         // The hub was first opened on "daily", so finding "level" shows that the
                         // choice of tab outlived the visit to the chapter.
                         EXPECT_EQ(view->currentTab().value_or(""), "level");
                     }, false});
    steps.push_back({"i63-a9-level-hub-back", [](RoadFixture& r) {
                         // The longer pause leaves time for the adventure hub's cells to slide in.
                         r.tap("btnReturn", 3);
                         EXPECT_TRUE(r.adventureHub()) << "the hub's return button did not go to the adventure hub";
                     }, false});
    steps.push_back({"i63-a9-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}

// Taps the first barrier of the elite chapter's map, which takes the touch and hands it to
// the icon under it.
void openFirstEliteBarrier(RoadFixture& r) {
    auto chapter = r.content<EliteView>();
    // Checked from left to right, so nothing is read through a null view or an empty list. A
    // failure returns from this helper alone and the calling step carries on, which is why both
    // callers assert that the dialog opened.
    ASSERT_TRUE(chapter && !chapter->items().empty() && chapter->items().front().barrier);
    r.tapNode(chapter->items().front().barrier, 1.5, chapter->map());
}

// The elite chapters as a player finds them: the level hub's elite tab lists them, a cell
// opens its chapter's map, and the return buttons go back to the hub's elite tab and on.
TEST_F(Road, TheEliteChapterFromTheLevelHub) {
    auto steps = pastTheTutorial();
    steps.push_back({"i64-raised-role", [](RoadFixture& r) { r.raiseTheRole(40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i64-level-hub", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toLevelHub()) << "the daily-copy cell did not open the level hub";
                     }, false});
    steps.push_back({"i64-elite-tab", [](RoadFixture& r) {
                         auto view = r.levelHub();
                         ASSERT_TRUE(view);
                         auto elite = r.levelHubTab("elite");
                         ASSERT_TRUE(elite);
                         r.tapNode(elite->part("Frame"), 2);
                         EXPECT_EQ(view->currentTab().value_or(""), "elite");
                         // An ASSERT, unlike the campaign tab's EXPECT, because the next line
                         // calls front() in this same step.
                         ASSERT_FALSE(view->cells().empty()) << "the elite tab shows no chapter";
                         // Both tabs fill the same cells(), so the kind shows that the elite list
                         // replaced the other; STREQ compares the characters, not the pointers.
                         EXPECT_STREQ(view->cells().front()->kind(), "EliteCell");
                     }});
    steps.push_back({"i64-elite-view", [](RoadFixture& r) {
                         auto view = r.levelHub();
                         ASSERT_TRUE(view && !view->cells().empty());
                         auto first = view->cells().front();
                         ASSERT_TRUE(first->isOpen());
                         r.tapNode(first->part("Frame"), 1.5);
                         auto chapter = r.content<EliteView>();
                         ASSERT_TRUE(chapter) << "the elite cell did not open the elite chapter view";
                         r.until([&] { return chapter->isBuilt(); }, "the elite chapter's map", 10);
                         EXPECT_EQ(chapter->chapterID(), 1);
                         r.wait(0.5);
                     }});
    steps.push_back({"i64-elite-tip", [](RoadFixture& r) {
                         openFirstEliteBarrier(r);
                         ASSERT_TRUE(r.tipOn<EliteTip>()) << "the barrier did not open the elite dialog";
                         // The picture is taken inside the step, while the dialog is still up,
                         // because the step closes it before it ends.
                         EXPECT_TRUE(r.shots->matches(r.picture("i64-elite-tip")));
                         r.tap("btnClose", 1);
                         // The sweep step taps the same barrier again, so the dialog must be gone
                         // from over the map by then.
                         EXPECT_FALSE(r.tipOn<EliteTip>()) << "the close button left it open";
                     }, false});
    // A beaten three-star barrier sweeps from its dialog: the results, then their continue.
    steps.push_back({"i64b-elite-sweep", [](RoadFixture& r) {
                         openFirstEliteBarrier(r);
                         ASSERT_TRUE(r.tipOn<EliteTip>()) << "the barrier did not open the elite dialog";
                         r.tap("btnSweep", 1);
                         auto results = r.tipOn<SweepInfoTip>();
                         ASSERT_TRUE(results) << "the sweep button did not open the sweep results";
                         // The results tip is found before its results are done; the continue
                         // button turning visible is the sign that they are, so the cells and the
                         // picture are checked after it.
                         r.until([&] { return results->part("btn_continue")->isVisible(); }, "the sweep's results", 10);
                         r.wait(0.5);
                         EXPECT_FALSE(results->cells().empty());
                         EXPECT_TRUE(r.shots->matches(r.picture("i64b-elite-sweep")));
                         r.tap("btn_continue", 1);
                         EXPECT_FALSE(r.tipOn<SweepInfoTip>()) << "the continue button left the results open";
                     }, false});
    steps.push_back({"i64-elite-back-to-hub", [](RoadFixture& r) {
                         r.tap("btnReturn", 1.5);
                         auto view = r.levelHub();
                         ASSERT_TRUE(view) << "the elite view's return did not come back to the hub";
                         // As with the campaign, the hub must come back on the tab the chapter was
                         // opened from.
                         EXPECT_EQ(view->currentTab().value_or(""), "elite");
                     }, false});
    steps.push_back({"i64-level-hub-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 3);
                         EXPECT_TRUE(r.adventureHub()) << "the hub's return button did not go to the adventure hub";
                     }, false});
    steps.push_back({"i64-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}

}  // namespace
