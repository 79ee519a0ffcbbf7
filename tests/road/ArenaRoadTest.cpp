// The arena from the adventure hub: the ladder, an opponent's team, the top list and the
// five-fold challenge.
#include "RoadFixture.h"

#include "app/tips/OpponentInfo.h"
#include "app/views/ArenaIcon.h"
#include "app/views/arena/ArenaMopup.h"
#include "app/views/arena/ArenaPlayerCell.h"
#include "app/views/arena/ArenaRank.h"
#include "app/views/arena/ArenaView.h"
#include "app/views/risk/RiskCell.h"
#include "platform/ui/ScrollView.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// The arena from the adventure hub's first cell, for a role raised past the arena's
// level: the world's ladder with the newcomer's own row last (the list shows its last
// page), then the frame's return button back to the hub, and the city.
std::shared_ptr<ArenaView> arena(RoadFixture& r) { return r.content<ArenaView>(); }

TEST_F(Road, TheArenaFromTheAdventureHub) {
    auto steps = pastTheTutorial();
    steps.push_back({"i68-raised-role", [](RoadFixture& r) { r.raiseTheRole(40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i68-adventure-hub", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toAdventureHub()) << "the adventure button did not open the hub";
                     }, false});
    steps.push_back({"i68-arena", [](RoadFixture& r) {
                         ASSERT_TRUE(r.adventureHub());
                         ASSERT_TRUE(r.tapHubCell(1200)) << "no arena cell";
                         ASSERT_TRUE(arena(r)) << "the arena did not open";
                         r.until([&] { return arena(r) && arena(r)->isBuilt(); }, "the arena's list", 10);
                         r.wait(1);
                         ASSERT_FALSE(arena(r)->cells().empty());
                         EXPECT_EQ(arena(r)->cells().back()->player().type, ArenaPlayer::ArenaSelf)
                             << "the newcomer stands below the ladder";
                     }});
    // The head of the row just above the player's: that robot's team, closed by its button.
    steps.push_back({"i68-opponent-team", [](RoadFixture& r) {
                         std::shared_ptr<ArenaPlayerCell> above;
                         for (const auto& cell : arena(r)->cells())
                             if (cell->player().rank == 2000) above = cell;
                         ASSERT_TRUE(above) << "no row at place 2000";
                         r.tapNode(above->icon()->part("headFrame"), 1.5, arena(r)->listView());
                         std::shared_ptr<OpponentInfo> team;
                         r.until([&] {
                             team = r.tipOn<OpponentInfo>();
                             return team != nullptr;
                         }, "the opponent's team", 10);
                         r.wait(1);
                         ASSERT_TRUE(team);
                         EXPECT_EQ(team->petPages(), 3);
                         EXPECT_FALSE(team->hasBattlePetSlot()) << "place 2000 stands below the battle pets' level";
                         EXPECT_TRUE(r.shots->matches(r.picture("i68-opponent-team")));
                         r.tap("btnClose", 0.8, r.tips());
                         EXPECT_FALSE(r.tipOn<OpponentInfo>()) << "the close button left the team open";
                     }, false});
    // The top list from the bottom bar's rank button: the bands' rewards over the first
    // twenty places, closed by its own button.
    steps.push_back({"i68-top-list", [](RoadFixture& r) {
                         r.tap("btnRank", 1);
                         std::shared_ptr<ArenaRank> list;
                         r.until([&] {
                             list = r.tipOn<ArenaRank>();
                             return list && list->isFilled();
                         }, "the top list", 10);
                         r.wait(1);
                         ASSERT_TRUE(list);
                         EXPECT_EQ(list->cells().size(), 20u);
                         EXPECT_TRUE(r.shots->matches(r.picture("i68-top-list")));
                         r.tap("btnClose", 0.8, r.tips());
                         EXPECT_FALSE(r.tipOn<ArenaRank>()) << "the close button left the top list open";
                     }, false});
    steps.push_back({"i68-arena-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 2);
                         EXPECT_TRUE(r.adventureHub()) << "the return button did not come back to the hub";
                     }, false});
    steps.push_back({"i68-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    // Placed at 15 with energy for five fights: the Fight button of the row below asks
    // once or five times; five times reveals the results, and the done button closes them.
    steps.push_back({"i68-ranked-role", [](RoadFixture& r) {
                         r.raiseTheRole(40, [](Json& role) {
                             role["arenaDB"] = {{"rank", 15}, {"topRank", 15}};
                             role["roleDB"]["mp"] = 20;
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i68-arena-ranked", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toAdventureHub());
                         ASSERT_TRUE(r.tapHubCell(1200));
                         r.until([&] { return arena(r) && arena(r)->isBuilt(); }, "the arena's list", 10);
                         r.wait(1);
                     }, false});
    steps.push_back({"i68-mass-challenge", [](RoadFixture& r) {
                         std::shared_ptr<ArenaPlayerCell> below;
                         for (const auto& cell : arena(r)->cells())
                             if (cell->player().rank == 16) below = cell;
                         ASSERT_TRUE(below) << "no row at place 16";
                         const int64_t honour = g_selfModel->getHonor();
                         r.tapNode(below->part("btnAction"), 1, arena(r)->listView());
                         r.tap("btn2", 1, r.tips());
                         std::shared_ptr<ArenaMopup> sweep;
                         r.until([&] {
                             sweep = r.tipOn<ArenaMopup>();
                             return sweep && sweep->buttonsEnabled();
                         }, "the five results", 10);
                         r.wait(0.5);
                         ASSERT_TRUE(sweep);
                         EXPECT_EQ(sweep->cells().size(), 5u);
                         EXPECT_TRUE(r.shots->matches(r.picture("i68-mass-challenge")));
                         r.tap("btnDone", 0.8, r.tips());
                         EXPECT_FALSE(r.tipOn<ArenaMopup>()) << "the done button left the results open";
                         EXPECT_EQ(g_selfModel->getHonor(), honour + 5 * 20) << "five fights of 20 honour";
                     }, false});
    steps.push_back({"i68-ranked-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 2);
                         EXPECT_TRUE(r.adventureHub());
                         r.toCity();
                     }, false});
    walk(steps);
}

}  // namespace
