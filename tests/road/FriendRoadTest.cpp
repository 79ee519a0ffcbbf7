// The friends from the city's more menu: the friend view with the world's players as
// friends, its add dialog opened and closed by its own control, and the city again; and
// the player card from a guild member's head over the members screen, closed by its own
// control.
#include "RoadFixture.h"

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/views/friend/FriendAdd.h"
#include "app/views/friend/FriendBottom.h"
#include "app/views/friend/FriendCell1.h"
#include "app/views/friend/FriendInfo.h"
#include "app/views/friend/FriendView.h"
#include "app/views/guild/GuildInfoView.h"
#include "app/views/guild/GuildMainView.h"
#include "app/views/guild/GuildMemberCell.h"
#include "app/views/main/MainView.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"

namespace {

using platform::Json;

// Aldo (900001) and Bea (900002), players of the world, as friends; Cyr asks.
Json twoFriends() {
    // Nested braces become JSON by shape: a list of pairs that start with a string turns into an
    // object, while {900001, 900002} and the single {900003} turn into arrays. The empty lists
    // need Json::array(), since bare braces cannot express an empty array.
    return {{"listDB", {900001, 900002}},
            {"blacklistDB", Json::array()},
            {"askDB", {900003}},
            {"mpDB", {{"mpNum", 0}, {"mpRecv", Json::array()}, {"mpSend", Json::array()}}},
            {"mpGiven", Json::array()},
            {"hots", Json::object()}};
}

TEST_F(Road, TheFriendsFromTheMoreMenuWithTheAddDialog) {
    auto steps = pastTheTutorial();
    steps.push_back({"f99-friend-raised-role", [](RoadFixture& r) {
                         // The callback edits the role's JSON as part of the raise, so the friends
                         // are in place before the later steps open the view that lists them.
                         r.raiseTheRole(30, [](Json& role) { role["friendDB"] = twoFriends(); });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"f99-friend-view", [](RoadFixture& r) {
                         r.toCity();
                         auto home = r.home();
                         ASSERT_TRUE(home) << "not on the city's home";
                         // The menu button is a toggle, so it is tapped just when the menu is
                         // closed; a tap on an open menu would fold it away and hide the friends
                         // button needed next.
                         if (!home->isOpen(MainView::Menu::More)) r.tapNode(home->toggle(MainView::Menu::More), 0.8);
                         r.tapNode(r.home()->btn(1500), 1);
                         auto view = r.content<FriendView>();
                         ASSERT_TRUE(view) << "the more menu's friends did not open the friend view";
                         EXPECT_EQ(view->getCurrentCheckBox(), 1);
                         // Two rows match the two IDs in listDB; 900003 stands in askDB and must
                         // not add a third, because the wait wants exactly 2. The lambda
                         // dereferences the view on each poll, which relies on the ASSERT above
                         // having found it.
                         r.until([&] { return r.content<FriendView>()->rows().size() == 2; }, "the world's friends", 10);
                         r.wait(0.5);  // the rows have slid in
                     }});
    steps.push_back({"f99-friend-add-dialog", [](RoadFixture& r) {
                         auto view = r.content<FriendView>();
                         ASSERT_TRUE(view);
                         r.tapNode(view->bottom()->part("btnAdd"), 0.6);
                         auto dialog = r.tipOn<FriendAdd>();
                         ASSERT_TRUE(dialog) << "the bar's add button did not open the add dialog";
                         EXPECT_TRUE(dialog->field()) << "the name field stands once the dialog popped in";
                         r.dumpNow();
                         // Compared while the dialog is up, since the cancel tap that follows
                         // removes it.
                         EXPECT_TRUE(r.shots->matches(r.picture("f99-friend-add-dialog")));
                         r.tapNode(dialog->part("btnCancel"), 0.6);
                         EXPECT_FALSE(r.tipOn<FriendAdd>()) << "the cancel button did not close the dialog";
                     }, false});
    steps.push_back({"f99-friend-back", [](RoadFixture& r) {
                         r.toCity();
                         EXPECT_TRUE(r.atHome()) << "the footer's City did not lead home";
                     }, false});
    walk(steps);
}

// The way in goes from the city to the guild hall, its members building, the second tab of the
// members screen and the leader's head. The way out unwinds the same screens in reverse, so a card
// that replaced or closed the screen beneath it would break the last step.
TEST_F(Road, AGuildMembersHeadOpensThePlayerCard) {
    auto steps = pastTheTutorial();
    steps.push_back({"f99-card-raised-role", [](RoadFixture& r) {
                         r.raiseTheRole(30, [](Json& role) {
                             // The double braces around Oren's record matter: the inner pair
                             // builds one object and the outer pair wraps it in an array, so
                             // membersDB is a list with one member. With a single pair it would be
                             // the object itself.
                             role["guildDB"] = {
                                 {"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"exp", 2500}, {"alliance_name", "Tide"},
                                                 {"member_num", 2}, {"leader_name", "Oren"}}},
                                 {"memberDB", {{"rank", 1}, {"honor", 40}}},
                                 {"membersDB", {{{"roleID", 9}, {"name", "Oren"}, {"rank", 2}, {"lvl", 40}, {"face", 3},
                                                 {"power", 64000}, {"heartbeat", 0}}}},
                                 {"applyNum", 0},
                                 {"signal", Json::object()},
                                 {"cityDB", Json::object()}};
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"f99-card-members", [](RoadFixture& r) {
                         r.toCity();
                         r.tapNode(r.home()->btn(2900), 3);
                         auto hall = r.content<GuildMainView>();
                         ASSERT_TRUE(hall) << "the guild building did not open the hall";
                         // The image is searched for beneath the members building rather than the
                         // whole hall, which ties the tap to that building.
                         r.tapNode(platform::ui::LayoutReader::find(hall->building(GuildMainView::kMembers), "imgBuild"), 3);
                         auto members = r.content<GuildInfoView>();
                         // Both the screen and its tab group are checked here because the next
                         // line dereferences them.
                         ASSERT_TRUE(members && members->getGroup());
                         r.tapNode(members->getGroup()->getButtonByIndex(2), 3);
                         // The seeded membersDB holds one record, Oren's, so a list of two rows
                         // cannot come from that record alone; waiting for exactly 2 keeps the
                         // next step from searching a list that is still incomplete.
                         r.until([&] { return r.content<GuildInfoView>()->memberCells().size() == 2; }, "the world's members",
                                 10);
                     }, false});
    steps.push_back({"f99-card-from-member-head", [](RoadFixture& r) {
                         auto members = r.content<GuildInfoView>();
                         ASSERT_TRUE(members);
                         std::shared_ptr<GuildMemberCell> oren;
                         // Oren's row is picked by role ID, so the order of the rows does not
                         // matter. The pointer stays null when no row has ID 9, and the ASSERT
                         // after the loop catches that before the row is used.
                         for (const auto& cell : members->memberCells())
                             if (cell->roleID() == 9) oren = cell;
                         ASSERT_TRUE(oren) << "no row of the leader";
                         r.tapNode(platform::ui::LayoutReader::find(oren->part("headPanel"), "bg"), 0.6);
                         auto card = r.tipOn<FriendInfo>();
                         ASSERT_TRUE(card) << "the member's head did not open the player card";
                         // The card keeps the ID under "ID", while the seeded record has it under
                         // "roleID". If the key is absent, value returns a JSON null, which
                         // differs from 9 and fails the check without throwing.
                         EXPECT_EQ(card->player().value("ID", Json()), 9);
                         // The card is looked up among the tips and the members screen as content,
                         // so both can be present at once; opening the card must not replace the
                         // content.
                         EXPECT_TRUE(r.content<GuildInfoView>()) << "the card stands over the members screen";
                         r.dumpNow();
                         EXPECT_TRUE(r.shots->matches(r.picture("f99-card-from-member-head")));
                         r.tapNode(card->part("btnClose"), 0.6);
                         EXPECT_FALSE(r.tipOn<FriendInfo>()) << "the close button did not close the card";
                     }, false});
    steps.push_back({"f99-card-back", [](RoadFixture& r) {
                         auto members = r.content<GuildInfoView>();
                         ASSERT_TRUE(members) << "closing the card left the members screen";
                         // The members screen has to be left first: its return leads to the hall,
                         // and the hall's own return button then leads to the city. The ASSERT
                         // between the two taps stops the step if the hall is not there.
                         r.tapNode(members->returnButton(), 2);
                         auto hall = r.content<GuildMainView>();
                         ASSERT_TRUE(hall) << "the members screen's return did not go to the hall";
                         r.tapNode(hall->part("btnReturn"), 1.5);
                         EXPECT_TRUE(r.atHome()) << "the hall's return did not go to the city's home";
                     }, false});
    walk(steps);
}

}  // namespace
