// The sacred invitation dialogs against the local world: the friend list with who is
// online and each invite button's rest after an invitation; the team dialog's tabs for a
// captain, a member and a player without a room, its filters, the room list's full rooms
// and refresh rest, and what agreeing and refusing send and leave on screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/sacred/SacredInviteFriend.h"
#include "app/views/sacred/SacredInviteFriendCell.h"
#include "app/views/sacred/SacredInviteTeam.h"
#include "app/views/sacred/SacredWorld.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"

namespace {

using devserver::Reply;
using platform::Json;

// Runs the invitation dialogs against the local world's server. A test scripts the replies it
// needs, puts the player's room into g_sacredManager, opens a dialog through openTip and pumps
// until a request or a cell arrives. The order matters: the room has to be set before the dialog
// opens, because the tabs follow it. This constant is the moment the server clock is pinned to,
// and the friend test writes its timestamps as offsets back from it.
constexpr int64_t kNow = 1800000000;

class SacredInviteTest : public SacredWorld {
protected:
    SacredInviteTest() {
        world.server().setServerTime(kNow);
        // A reply that carries the pinned clock, so the client's server time is kNow.
        Heard heard;
        // The answer is counted into the local heard, so the constructor waits below until a reply
        // or a failure has landed and does not leave while the request is still out.
        send("WonderqueryInfo", heard);
        world.pumpUntil([&] { return heard.replies + heard.failures > 0; });
    }
    // Opens the named dialog on an emptied tips layer, so a test that opens several in turn has
    // one at a time. The cast gives null when the layer is of another type, which is why callers
    // assert the result before using it.
    template <class T>
    std::shared_ptr<T> openTip(const std::string& name) {
        TipManager::clearLayer(*g_tipManager->getTipsLayer());
        harness().advance(0.3);
        auto tip = std::dynamic_pointer_cast<T>(g_tipManager->showTipLayer(name));
        harness().advance(0.3);
        return tip;
    }
    static std::string text(const std::shared_ptr<platform::Node>& node) { return textOf(node); }
    // Gives null for a null root, an unknown name or a node that is not a Button. Callers
    // dereference the result at once, so a wrong name stops the test there.
    static std::shared_ptr<platform::ui::Button> button(const std::shared_ptr<platform::Node>& root, const char* name) {
        return std::dynamic_pointer_cast<platform::ui::Button>(root ? root->findByName(name) : nullptr);
    }
    // One row for both the invitation and the application list. Level and title each stand under
    // two keys, lvl and level, titleID and title, so a cell finds its value under either spelling.
    static Json entry(int64_t id, const char* name, int64_t num = 0) {
        return {{"roleID", id}, {"face", 2},       {"vip", 1},      {"name", name},   {"lvl", 41},
                {"level", 42},  {"titleID", 1003}, {"title", 1003}, {"power", 30500}, {"num", num}};
    }
};

// Both limits are tested from their two sides: a heartbeat 299 s old against one of 300 s, and an
// invitation 20 s old against one of 61 s.
TEST_F(SacredInviteTest, FriendsShowWhoIsOnlineAndEachInviteRestsSixtySeconds) {
    Json list = Json::object();
    // heartbeat and invited are ages in seconds, turned into timestamps before kNow. An invited of
    // 0 stays 0 and means never invited; subtracting it would give kNow, an invitation sent this
    // second.
    auto friendOf = [](const char* name, int64_t heartbeat, int64_t invited) {
        return Json{{"face", 3},
                    {"name", name},
                    {"lvl", 40},
                    {"titleID", 1003},
                    {"power", 12000},
                    {"heartbeat", kNow - heartbeat},
                    {"invite_time", invited ? kNow - invited : 0}};
    };
    // Online by one second, and 60 - 20 = 40 s of rest left. The tags in the name show whether the
    // label prints them as plain characters.
    list["9001"] = friendOf("<b>Brisk</b>", 299, 20);
    list["9002"] = friendOf("Coral", 300, 61);
    list["9003"] = friendOf("Dune", 10, 0);
    // Only this friend has a guild key, so the other two go through the text for a player without
    // one.
    list["9003"]["alliance_name"] = "Harbour";
    world.server().onAct("Wonder.wonderfriendList", [list](const Json&, const devserver::Request&) {
        return Reply::success({{"list", list}});
    });
    // The reply has an empty body, so the 60 s rest expected after the tap cannot come from a time
    // sent by the server.
    world.server().onAct("Wonder.wonderinvite",
                         [](const Json&, const devserver::Request&) { return Reply::success(Json::object()); });
    auto dialog = openTip<SacredInviteFriend>(SacredInviteFriend::NAME);
    ASSERT_TRUE(dialog);
    // The cells are built from the reply, so they are waited for and not expected right after
    // opening.
    ASSERT_TRUE(world.pumpUntil([&] { return dialog->cells().size() == 3; }, 5));
    std::shared_ptr<SacredInviteFriendCell> brisk, coral, dune;
    // Cells are picked by name, so the test does not depend on the order in which the dialog lists
    // the friends.
    for (const auto& c : dialog->cells()) {
        const std::string name = text(c->part("lblName"));
        if (name == "<b>Brisk</b>") brisk = c;
        if (name == "Coral") coral = c;
        if (name == "Dune") dune = c;
    }
    ASSERT_TRUE(brisk && coral && dune) << "names shown as they stand";
    EXPECT_EQ(text(brisk->part("lblOnline")), texts::get(125043)) << "299 s since the heartbeat: online";
    EXPECT_EQ(text(coral->part("lblOnline")), "") << "300 s: offline";
    EXPECT_EQ(text(brisk->part("lblLevel")), "Lv.40");
    EXPECT_EQ(text(brisk->part("lblGuild")), texts::get(125048));
    EXPECT_EQ(text(dune->part("lblGuild")), "Harbour");
    EXPECT_FALSE(dialog->part("lblEmpty")->isVisible());

    // Invited 20 s ago: 40 left, counting down; 61 s ago: free at once.
    EXPECT_EQ(brisk->restLeft(), 40);
    EXPECT_EQ(text(brisk->part("lblRest")), texts::get(125047, 40));
    EXPECT_FALSE(button(brisk, "btnInvite")->isEnabled());
    EXPECT_TRUE(button(coral, "btnInvite")->isEnabled());
    // The rest follows the harness clock: 40 - 1 = 39 here, and the 39 s further down bring it to
    // 0, where the text goes empty and the button works again.
    harness().advance(1);
    EXPECT_EQ(text(brisk->part("lblRest")), texts::get(125047, 39));
    harness().advance(39);
    EXPECT_EQ(text(brisk->part("lblRest")), "");
    EXPECT_TRUE(button(brisk, "btnInvite")->isEnabled());

    harness().tap(*button(coral, "btnInvite"));
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderinvite") == 1; }, 5));
    // The entries carry no id of their own, so the fID sent has to come from the key 9002 under
    // which the friend stood in the list.
    EXPECT_NE(world.server().lastRequest("wonderinvite")->paramsText.find("\"fID\":9002"), std::string::npos);
    // The rest starts again at its full 60 s, although this friend's last invitation was 61 s old
    // when the list came.
    ASSERT_TRUE(world.pumpUntil([&] { return coral->restLeft() == 60; }, 5));
    EXPECT_FALSE(button(coral, "btnInvite")->isEnabled());
}

TEST_F(SacredInviteTest, AFriendlessPlayerSeesTheEmptyText) {
    world.server().onAct("Wonder.wonderfriendList", [](const Json&, const devserver::Request&) {
        return Reply::success({{"list", Json::object()}});
    });
    auto dialog = openTip<SacredInviteFriend>(SacredInviteFriend::NAME);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderfriendList") == 1; }, 5));
    // The wait above ends when the server has the request, not when the client has the answer, so
    // the reply gets time to land before the label is read.
    world.pumpFor(0.3);
    EXPECT_TRUE(dialog->part("lblEmpty")->isVisible());
    EXPECT_EQ(text(dialog->part("lblEmpty")), texts::get(125041));
}

// Each case sets a room, opens the dialog afresh and checks the tab count, the list fetched at
// opening and, where there is a second tab, the list it asks for.
TEST_F(SacredInviteTest, TheTabsFollowTheRoomAsTheDialogOpens) {
    struct Case {
        const char* who;
        Json wonderDB;
        int tabs;
        // Empty for the member, who has no second tab; the block that reads it runs only for two
        // tabs.
        const char* second;  // the act tab 2 sends
    };
    const Case cases[] = {
        {"captain", {{"room", 31}, {"captain", 1}}, 2, "wonderapplyList"},
        {"member", {{"room", 9001}, {"captain", 0}}, 1, ""},
        {"no room", {{"room", 0}, {"captain", 0}}, 2, "wonderroomList"},
    };
    // Only the application list is scripted here; the invitation and room lists are left to the
    // world's own answers.
    world.server().onAct("Wonder.wonderapplyList", [](const Json&, const devserver::Request&) {
        return Reply::success({{"list", Json::array()}});
    });
    for (const Case& c : cases) {
        // Set before opening, since the dialog takes its tabs from this value.
        g_sacredManager->setValue("wonderDB", c.wonderDB);
        // Requests are counted from zero in each case. Without this the second case would already
        // find the first one's wonderinviteList and the check for exactly 1 would fail.
        world.server().clearRequests();
        auto dialog = openTip<SacredInviteTeam>(SacredInviteTeam::NAME);
        ASSERT_TRUE(dialog) << c.who;
        EXPECT_EQ(dialog->tabCount(), c.tabs) << c.who;
        EXPECT_EQ(dialog->part("btnTab2")->isVisible(), c.tabs == 2) << c.who;
        ASSERT_TRUE(world.pumpUntil([&] { return received("wonderinviteList") == 1; }, 5))
            << c.who << ": tab 1 at opening";
        if (c.tabs == 2) {
            dialog->chooseTab(2);
            ASSERT_TRUE(world.pumpUntil([&] { return received(c.second) == 1; }, 5)) << c.who;
            world.pumpFor(0.3);
            // Only the label's string is compared, not whether it shows. The room list has rooms
            // in it, so its empty text is set but not needed.
            EXPECT_EQ(text(dialog->part("lblEmpty")),
                      texts::get(std::string(c.second) == "wonderapplyList" ? 125058 : 125059))
                << c.who;
            // Refresh and check belong to the room list, so the captain's second tab has neither.
            EXPECT_EQ(dialog->part("btnRefresh")->isVisible(), std::string(c.second) == "wonderroomList") << c.who;
            EXPECT_EQ(dialog->part("btnCheck")->isVisible(), std::string(c.second) == "wonderroomList") << c.who;
        }
    }
}

TEST_F(SacredInviteTest, FullRoomsAreListedOnlyWhenAskedForAndRefreshRestsTenSeconds) {
    g_sacredManager->setValue("wonderDB", {{"room", 0}, {"captain", 0}});
    auto dialog = openTip<SacredInviteTeam>(SacredInviteTeam::NAME);
    ASSERT_TRUE(dialog);
    dialog->chooseTab(2);
    // The world's rooms: of three, five and two members.
    ASSERT_TRUE(world.pumpUntil([&] { return dialog->cellCount() == 3; }, 5));
    // The second cell is the room of five, so it is the one whose button must be off and carry the
    // full text.
    auto full = dialog->cell(1);
    EXPECT_EQ(text(full->findByName("lblNum")), "5/5");
    EXPECT_FALSE(button(full, "btnApply")->isEnabled());
    EXPECT_EQ(button(full, "btnApply")->getTitleText(), texts::get(125064));
    EXPECT_FALSE(dialog->part("imgCheck")->isVisible());

    // The flag is set outright so that the tap has a known start: true becomes false, the full
    // room drops out and 3 cells become 2. The mark shows while full rooms are hidden, the reverse
    // of the flag.
    g_sacredManager->showAllTeam = true;
    harness().tap(*dialog->part("btnCheck"));
    EXPECT_FALSE(g_sacredManager->showAllTeam);
    ASSERT_TRUE(world.pumpUntil([&] { return dialog->cellCount() == 2; }, 5)) << "the full room left out";
    EXPECT_TRUE(dialog->part("imgCheck")->isVisible());

    // Choosing the tab has already sent requests, so the refresh is measured as one more than the
    // count so far.
    const size_t asked = received("wonderroomList");
    harness().tap(*dialog->part("btnRefresh"));
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderroomList") == asked + 1; }, 5));
    auto refresh = button(dialog->contentNode(), "btnRefresh");
    EXPECT_FALSE(refresh->isEnabled());
    EXPECT_EQ(refresh->getTitleText(), texts::get(125047, 10));
    harness().advance(1);
    EXPECT_EQ(refresh->getTitleText(), texts::get(125047, 9));
    // With the 1 s above this makes 10.1 s, just past the 10 s rest, so the check does not sit
    // exactly on its end.
    harness().advance(9.1);
    EXPECT_TRUE(refresh->isEnabled());
    EXPECT_EQ(refresh->getTitleText(), texts::get(125060));
    // Puts the flag back to showing full rooms, as it stood before the tap on the check.
    g_sacredManager->showAllTeam = true;

    // Applying to a room with space closes the dialog (once every answer on its way has
    // landed, so no list redraws under the tap).
    ASSERT_TRUE(world.settle());
    harness().tap(*button(dialog->cell(0), "btnApply"));
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderapply") == 1; }, 5));
    // The id is that of the first cell, so the request names the room whose button was tapped.
    EXPECT_NE(world.server().lastRequest("wonderapply")->paramsText.find("\"room\":9001"), std::string::npos);
    ASSERT_TRUE(world.pumpUntil([&] { return !dialog->isRunning(); }, 5));
}

// Goes through refusing, hiding and agreeing in one dialog. The scripted list never changes, so
// each change in the cell count comes from the client.
TEST_F(SacredInviteTest, AgreeingToAnInvitationClosesRefusingFetchesAgain) {
    g_sacredManager->setValue("wonderDB", {{"room", 0}, {"captain", 0}});
    world.server().onAct("Wonder.wonderinviteList", [](const Json&, const devserver::Request&) {
        return Reply::success({{"list", Json::array({entry(9005, "Ember"), entry(9006, "Frost")})}});
    });
    world.server().onAct("Wonder.wonderjoin",
                         [](const Json&, const devserver::Request&) { return Reply::success(Json::object()); });
    world.server().onAct("Wonder.wonderreject",
                         [](const Json&, const devserver::Request&) { return Reply::success(Json::object()); });
    auto dialog = openTip<SacredInviteTeam>(SacredInviteTeam::NAME);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(world.pumpUntil([&] { return dialog->cellCount() == 2; }, 5));
    // The second row is refused, so the id 9006 in the request shows that a cell sends its own
    // entry and not the first one.
    harness().tap(*button(dialog->cell(1), "btnRefuse"));
    // The list has been asked for twice: once at opening and once more because the refusal
    // succeeded.
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderreject") == 1 && received("wonderinviteList") == 2; }, 5));
    EXPECT_NE(world.server().lastRequest("wonderreject")->paramsText.find("\"id\":9006"), std::string::npos);
    EXPECT_NE(world.server().lastRequest("wonderreject")->paramsText.find("\"type\":1"), std::string::npos);
    world.pumpFor(0.3);
    EXPECT_TRUE(dialog->isRunning()) << "refusing keeps it open";

    // Hidden invitations: the list shows empty.
    g_sacredManager->showRecieveInivte = true;
    harness().tap(*dialog->part("btnCheck"));
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderinviteList") == 3; }, 5));
    world.pumpFor(0.3);
    EXPECT_EQ(dialog->cellCount(), 0u);
    EXPECT_EQ(text(dialog->part("lblEmpty")), texts::get(125057));
    // A second tap turns them on again; the test needs the two cells back before it can agree to
    // one.
    harness().tap(*dialog->part("btnCheck"));
    ASSERT_TRUE(world.pumpUntil([&] { return dialog->cellCount() == 2; }, 5));

    harness().tap(*button(dialog->cell(0), "btnAgree"));
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderjoin") == 1; }, 5));
    // The same act serves several ways into a room, told apart by type: 1 here for an invitation,
    // 2 for the captain seating an applicant.
    EXPECT_NE(world.server().lastRequest("wonderjoin")->paramsText.find("\"type\":1"), std::string::npos);
    ASSERT_TRUE(world.pumpUntil([&] { return !dialog->isRunning(); }, 5)) << "agreeing closes it";
}

// The captain's side of the second tab: agreeing here seats somebody else, so the dialog stays
// open and loads its list again, where a player agreeing to an invitation closes it.
TEST_F(SacredInviteTest, TheCaptainSeatsOrDropsApplicants) {
    g_sacredManager->setValue("wonderDB", {{"room", 31}, {"captain", 1}});
    world.server().onAct("Wonder.wonderapplyList", [](const Json&, const devserver::Request&) {
        return Reply::success({{"list", Json::array({entry(9007, "Gale")})}});
    });
    world.server().onAct("Wonder.wonderjoin",
                         [](const Json&, const devserver::Request&) { return Reply::success(Json::object()); });
    auto dialog = openTip<SacredInviteTeam>(SacredInviteTeam::NAME);
    ASSERT_TRUE(dialog);
    dialog->chooseTab(2);
    ASSERT_TRUE(world.pumpUntil([&] { return dialog->cellCount() == 1; }, 5));
    EXPECT_FALSE(dialog->part("btnCheck")->isVisible());
    world.pumpFor(0.3);
    // The tap's own result is checked too, so a tap that misses the button fails here and not as a
    // timeout in the wait below.
    EXPECT_TRUE(harness().tap(*button(dialog->cell(0), "btnAgree")));
    // Two application requests: one from choosing the tab and one after the join succeeded. Both
    // counts are printed when the wait runs out.
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderjoin") == 1 && received("wonderapplyList") == 2; }, 5))
        << received("wonderjoin") << " " << received("wonderapplyList");
    EXPECT_NE(world.server().lastRequest("wonderjoin")->paramsText.find("\"type\":2"), std::string::npos);
    EXPECT_TRUE(dialog->isRunning()) << "the applications fetched again";
}

}  // namespace
