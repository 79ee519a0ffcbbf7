// The sacred lobby from the adventure hub.
#include "RoadFixture.h"

#include "app/scenes/CityScene.h"
#include "app/views/risk/RiskCell.h"
#include "app/views/sacred/SacredView.h"
#include "platform/ui/ScrollView.h"

namespace {

// The sacred lobby as a player of team level 50 without a room finds it: the adventure
// hub's sacred cell opens the lobby, which asks the world for the status and shows the
// player's panel with the city's footer; its back button goes back to the hub.
TEST_F(Road, TheSacredLobbyFromTheAdventureHub) {
    auto steps = pastTheTutorial();
    steps.push_back({"i70b-sacred-raised-role", [](RoadFixture& r) { r.raiseTheRole(50); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i70b-sacred-lobby", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toAdventureHub()) << "the adventure button did not open the hub";
                         ASSERT_TRUE(r.tapHubCell(5400, true)) << "no sacred cell";
                         auto lobby = r.content<SacredView>();
                         ASSERT_TRUE(lobby) << "the sacred cell did not open the lobby";
                         r.until([&] { return !lobby->flow().statusOut(); }, "the sacred status", 10);
                         EXPECT_EQ(lobby->state(), SacredView::State::NoRoom);
                         EXPECT_TRUE(lobby->part("panelPlayer")->isVisible());
                         EXPECT_TRUE(r.city()->foot()) << "without a room the footer shows";
                     }, false});
    steps.push_back({"i70b-sacred-lobby-back", [](RoadFixture& r) {
                         r.tap("btnBack", 2);
                         EXPECT_TRUE(r.adventureHub()) << "the lobby's back button did not go to the hub";
                     }, false});
    walk(steps);
}

}  // namespace
