// The dungeons from the level hub: the maps, a map's levels and a level's tip.
#include "RoadFixture.h"

#include "app/tips/DungeonOverViewTip.h"
#include "app/views/dungeon/DungeonCell.h"
#include "app/views/dungeon/DungeonGuanKaView.h"
#include "app/views/dungeon/DungeonLevelIcon.h"
#include "app/views/level/LevelMainView.h"
#include "app/views/level/missionBtn.h"
#include "platform/ui/ScrollView.h"

namespace {

// Walks a raised role from the level hub's dungeon tab into a map, opens and shuts one level's
// tip, then goes back out by the return buttons to the adventure hub and the city. The walk is a
// list of named steps whose lambdas get nothing but the fixture, so a step relies on the screen
// the previous one left open and looks its view up afresh. dungeonMap is that lookup for the level
// screen; the steps assert its result before using it and take null to mean that the screen is not
// up.
std::shared_ptr<DungeonGuanKaView> dungeonMap(RoadFixture& r) { return r.content<DungeonGuanKaView>(); }

// The dungeons as a player finds them: the level hub's dungeon tab lists the maps, the map
// being fought opens its level screen, a level opens its tip, and the return buttons go
// back to the hub's dungeon tab and on.
TEST_F(Road, TheDungeonFromTheLevelHub) {
    // pastTheTutorial supplies the opening steps and the pushes below append to them. The lambdas
    // are merely stored until walk gets the list, so the order of the pushes is the order of the
    // route.
    auto steps = pastTheTutorial();
    steps.push_back({"i65b-raised-role", [](RoadFixture& r) { r.raiseTheRole(40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i65b-level-hub", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toLevelHub()) << "the daily-copy cell did not open the level hub";
                     }, false});
    steps.push_back({"i65b-dungeon-tab", [](RoadFixture& r) {
                         auto view = r.levelHub();
                         ASSERT_TRUE(view);
                         auto dungeon = r.levelHubTab("dungeon");
                         ASSERT_TRUE(dungeon);
                         r.tapNode(dungeon->part("Frame"), 2);
                         // With no current tab the optional falls back to an empty string, which
                         // fails the comparison as an ordinary mismatch.
                         EXPECT_EQ(view->currentTab().value_or(""), "dungeon");
                         // This has to be an ASSERT: it leaves the lambda, and front() on an empty
                         // list in the next line would be undefined behaviour.
                         ASSERT_FALSE(view->dungeonCells().empty()) << "the dungeon tab shows no map";
                         EXPECT_STREQ(view->dungeonCells().front()->kind(), "DungeonCell");
                     }});
    steps.push_back({"i65b-dungeon-map", [](RoadFixture& r) {
                         auto view = r.levelHub();
                         ASSERT_TRUE(view && !view->dungeonCells().empty());
                         auto first = std::dynamic_pointer_cast<DungeonCell>(view->dungeonCells().front());
                         ASSERT_TRUE(first && first->isOpen());
                         r.tapNode(first->part("Frame"), 1.5);
                         auto map = dungeonMap(r);
                         ASSERT_TRUE(map) << "the map cell did not open the dungeon's level screen";
                         EXPECT_EQ(map->mapID(), 1);
                         ASSERT_FALSE(map->items().empty());
                         r.wait(0.5);
                     }});
    steps.push_back({"i65b-dungeon-level-tip", [](RoadFixture& r) {
                         auto map = dungeonMap(r);
                         ASSERT_TRUE(map && !map->items().empty() && map->items().front().level);
                         // The path takes the touch and hands it to the icon under it.
                         r.tapNode(map->items().front().level, 1.5, map->scroll());
                         ASSERT_TRUE(r.tipOn<DungeonOverViewTip>()) << "the level did not open its tip";
                         // The picture is compared inside the step because the tip is closed
                         // before the step ends.
                         EXPECT_TRUE(r.shots->matches(r.picture("i65b-dungeon-level-tip")));
                         r.tap("btnClose", 1);
                         EXPECT_FALSE(r.tipOn<DungeonOverViewTip>()) << "the close button left it open";
                     }, false});
    steps.push_back({"i65b-dungeon-back-to-hub", [](RoadFixture& r) {
                         r.tap("btnReturn", 1.5);
                         auto view = r.levelHub();
                         ASSERT_TRUE(view) << "the level screen's return did not come back to the hub";
                         // The hub must come back on the tab it was left from; landing on another
                         // tab fails here.
                         EXPECT_EQ(view->currentTab().value_or(""), "dungeon");
                     }, false});
    steps.push_back({"i65b-level-hub-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 3);
                         EXPECT_TRUE(r.adventureHub()) << "the hub's return button did not go to the adventure hub";
                     }, false});
    steps.push_back({"i65b-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}

}  // namespace
