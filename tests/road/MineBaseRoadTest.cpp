// The mine base from the adventure hub: its sites, the pet choice, the upgrades, the boards
// and the friends' bases.
#include "RoadFixture.h"

#include "app/components/SeleSpriteCell.h"
#include "app/components/SourceListView.h"
#include "app/views/mineBase/FriendMine.h"
#include "app/views/mineBase/MineBaseRank.h"
#include "app/views/mineBase/MineBaseSelectPet.h"
#include "app/views/mineBase/MineBaseShow.h"
#include "app/views/mineBase/MineBaseUpdate.h"
#include "app/views/mineBase/MineBaseView.h"
#include "app/views/mineBase/MineCell.h"
#include "app/views/risk/RiskCell.h"
#include "platform/ui/ScrollView.h"

namespace {

// The mine base as a player finds it: the adventure hub's mine cell opens the player's own
// base with its sites; an idle private site opens the site view, whose add button opens the
// pet choice, where a pet is chosen; the site's back button, the upgrade list and back, the
// boards and the friends' bases and their closing; the base's back button goes to the hub.
TEST_F(Road, TheMineBaseFromTheAdventureHub) {
    // The steps form a chain: one starts on the screen the one before it left open, so moving or
    // dropping a step breaks those after it. No view pointer is carried from step to step; the
    // lambdas ask for the current content again and assert it, which makes a step that starts on
    // the wrong screen fail there instead of reading a null pointer.
    auto steps = pastTheTutorial();
    steps.push_back({"i74-raised-role", [](RoadFixture& r) { r.raiseTheRole(40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i74-mine-base", [](RoadFixture& r) {
                         auto base = r.toMineBase();
                         ASSERT_TRUE(base) << "the mine cell did not open the mine base";
                         EXPECT_TRUE(base->isSelfMineBase());
                         // The cells are the pages of sites, not the sites themselves; a page
                         // holds its own sites() list.
                         EXPECT_EQ(base->cells().size(), 3u);
                         r.wait(0.5);
                     }});
    steps.push_back({"i74-mine-site", [](RoadFixture& r) {
                         auto base = r.content<MineBaseView>();
                         // An ASSERT, because the tap below indexes cells()[0] and an empty list
                         // would be read out of range. It leaves this lambda alone, not the whole
                         // test function.
                         ASSERT_TRUE(base && !base->cells().empty());
                         // The first page: private sites 1 (digging), 2 (idle) and 3.
                         r.tapNode(base->cells()[0]->sites()[1]->part("btnSite"), 2);
                         auto site = r.content<MineBaseShow>();
                         ASSERT_TRUE(site) << "the idle private site did not open the site view";
                         // The mode is what tells the two visits to this view apart: Idle before a
                         // pet is picked, Choice once the picker has come back.
                         EXPECT_EQ(site->mode(), MineBaseShow::Mode::Idle);
                     }});
    steps.push_back({"i74-mine-pet-choice", [](RoadFixture& r) {
                         auto site = r.content<MineBaseShow>();
                         ASSERT_TRUE(site);
                         r.tapNode(site->part("btnAdd"), 2);
                         auto picker = r.content<MineBaseSelectPet>();
                         ASSERT_TRUE(picker) << "the add button did not open the pet choice";
                         // The next step takes row 0 of this list, so an empty choice is reported
                         // here, where the picker was opened.
                         ASSERT_FALSE(picker->list().empty());
                     }});
    steps.push_back({"i74-mine-pet-chosen", [](RoadFixture& r) {
                         auto picker = r.content<MineBaseSelectPet>();
                         ASSERT_TRUE(picker);
                         // The cell to tap is the first child of the first row. The cast gives
                         // null for a child of another type, which the assert below catches. The
                         // raw pointer borrows the cell and is not used after the tap, when the
                         // picker has given way to the site view.
                         auto row = picker->listView()->rowAt(0);
                         ASSERT_TRUE(row && !row->getChildren().empty());
                         auto* cell = dynamic_cast<SeleSpriteCell*>(row->getChildren().front().get());
                         ASSERT_TRUE(cell);
                         // The list view goes along as the node that takes the touch, since the
                         // button lies inside a list.
                         r.tapNode(cell->part("btnOK"), 2, std::static_pointer_cast<platform::Node>(picker->listView()));
                         auto site = r.content<MineBaseShow>();
                         ASSERT_TRUE(site) << "choosing a pet did not go back to the site";
                         EXPECT_EQ(site->mode(), MineBaseShow::Mode::Choice);
                     }, false});
    steps.push_back({"i74-mine-site-back", [](RoadFixture& r) {
                         auto site = r.content<MineBaseShow>();
                         ASSERT_TRUE(site);
                         r.tapNode(site->part("btnBack"), 2);
                         ASSERT_TRUE(r.content<MineBaseView>()) << "the site's back button did not go to the base";
                         // The base can be the content again before its sites are filled in, so
                         // the step polls until there are cells. The lambda fetches the view anew
                         // at each poll instead of holding one pointer.
                         r.until([&] { return !r.content<MineBaseView>()->cells().empty(); }, "the mine sites", 10);
                     }, false});
    steps.push_back({"i74-mine-upgrades", [](RoadFixture& r) {
                         auto base = r.content<MineBaseView>();
                         ASSERT_TRUE(base);
                         r.tapNode(base->part("btnUpgrade"), 2);
                         auto upgrades = r.content<MineBaseUpdate>();
                         ASSERT_TRUE(upgrades) << "the upgrade button did not open the upgrades";
                         // An EXPECT, so a wrong number of upgrades is reported and the walk can
                         // still go on to the back button.
                         EXPECT_EQ(upgrades->cells().size(), 7u);
                     }});
    steps.push_back({"i74-mine-upgrades-back", [](RoadFixture& r) {
                         auto upgrades = r.content<MineBaseUpdate>();
                         ASSERT_TRUE(upgrades);
                         r.tapNode(upgrades->part("btnBack"), 2);
                         ASSERT_TRUE(r.content<MineBaseView>()) << "the upgrades' back button did not go to the base";
                         // The same wait as after the site's back button: the dialogs that follow
                         // start from a base whose sites have come.
                         r.until([&] { return !r.content<MineBaseView>()->cells().empty(); }, "the mine sites", 10);
                     }, false});
    // The boards open as a tip over the base, so they are looked for with tipOn and not with
    // content. The lambda holds the opening alone; the step after the dialog again finds
    // MineBaseView as the content.
    dialogSteps(steps, "i74-mine-ranks", [](RoadFixture& r) {
        auto base = r.content<MineBaseView>();
        ASSERT_TRUE(base);
        r.tapNode(base->part("btnRank"), 1.5);
        EXPECT_TRUE(r.tipOn<MineBaseRank>()) << "the rank button did not open the boards";
    });
    dialogSteps(steps, "i74-mine-friends", [](RoadFixture& r) {
        auto base = r.content<MineBaseView>();
        ASSERT_TRUE(base);
        r.tapNode(base->part("btnGo"), 1.5);
        EXPECT_TRUE(r.tipOn<FriendMine>()) << "the friends button did not open the friends' bases";
    });
    // Leaving works from the base itself, so both dialogs must be gone by now.
    steps.push_back({"i74-mine-base-back", [](RoadFixture& r) {
                         auto base = r.content<MineBaseView>();
                         ASSERT_TRUE(base);
                         r.tapNode(base->part("btnBack"), 3);
                         EXPECT_TRUE(r.adventureHub()) << "the base's back button did not go to the adventure hub";
                     }, false});
    steps.push_back({"i74-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    // Up to here the steps were merely collected; the taps happen when walk goes through them.
    walk(steps);
}

}  // namespace
