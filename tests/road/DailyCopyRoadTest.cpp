// The daily copies from the level hub: the daily tab and its difficulty dialog.
#include "RoadFixture.h"

#include "app/views/dailycopy/DailyEasyLayer.h"
#include "app/views/level/LevelMainView.h"
#include "app/views/level/missionBtn.h"

namespace {

using platform::Json;

// The daily copies as a player finds them: the adventure hub's daily cell opens the level
// hub's daily tab on a day both sample maps are open, its fight button opens the difficulty
// dialog, whose close button closes it, and the hub's return goes back to the adventure hub.
TEST_F(Road, TheDailyCopiesFromTheLevelHub) {
    auto steps = pastTheTutorial();
    steps.push_back({"i65b-daily-raised-role", [](RoadFixture& r) {
                         r.raiseTheRole(40, [](Json& role) {
                             role["roleInfoEx"]["dailyCopyDB"] = {{"dc_time", 7}, {"dc_record", Json::array()}};
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i65b-daily-level-hub", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toLevelHub()) << "the daily-copy cell did not open the level hub";
                     }, false});
    steps.push_back({"i65b-daily-tab", [](RoadFixture& r) {
                         auto view = r.levelHub();
                         ASSERT_TRUE(view);
                         if (view->currentTab().value_or("") != "daily")
                             if (auto daily = r.levelHubTab("daily")) r.tapNode(daily->part("Frame"), 2);
                         ASSERT_EQ(view->currentTab().value_or(""), "daily");
                         ASSERT_TRUE(view->dailyPages()) << "the daily tab has no pages";
                         r.wait(1);
                     }});
    steps.push_back({"i65b-daily-difficulties", [](RoadFixture& r) {
                         r.tap("fightbtn", 1.5);
                         ASSERT_TRUE(r.tipOn<DailyEasyLayer>()) << "the fight button did not open the difficulties";
                         EXPECT_TRUE(r.shots->matches(r.picture("i65b-daily-difficulties")));
                         r.tap("btnClose", 1);
                         EXPECT_FALSE(r.tipOn<DailyEasyLayer>()) << "the close button left it open";
                     }, false});
    steps.push_back({"i65b-daily-hub-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 3);
                         EXPECT_TRUE(r.adventureHub()) << "the hub's return button did not go to the adventure hub";
                     }, false});
    steps.push_back({"i65b-daily-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}

}  // namespace
