// The sacred lobby's three dialogs against the local world: the room match
// asking every third second (never while an ask is out) and giving up at 60 s,
// closing on a room or on the world's "no room"; the opponent match's rows and
// the captain's start into the replay, a refused start or a give-up reported to
// the lobby; the no-reward warning's choices, its close mark and its check.
#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "app/views/sacred/SacredMatchChallenger.h"
#include "app/views/sacred/SacredMatchTeam.h"
#include "app/views/sacred/SacredNoRewardTips.h"
#include "app/views/sacred/SacredWorld.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {

using devserver::Reply;
using platform::Json;

// Runs the lobby's dialogs on the harness clock while the world answers in real time, so the tests
// move the clock and wait for replies in turns. The room match's request goes to one handler,
// which answers with the reply last given to setJoin or, while hold is on, keeps the request
// waiting. Both settings are shared between the test and the handler under one mutex. Callbacks
// passed in through TipArgs count what the dialog reports to its lobby.
class SacredMatchDialogsTest : public SacredWorld {
protected:
    SacredMatchDialogsTest() {
        // The settings are read when a request arrives, so a test has to call setJoin or hold
        // before the clock reaches the ask it means to change.
        world.server().onAct("Wonder.wonderjoin", [this](const Json&, const devserver::Request&) {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_hold) {
                Reply held;
                held.neverAnswer = true;
                return held;
            }
            return _join;
        });
        // The default is a success without a seat: room 0 leaves the dialog running and asking.
        setJoin(Reply::success({{"wonderDB", {{"room", 0}, {"captain", 0}}}, {"roomInfo", Json::object()}}));
    }
    // This body runs before the base class is torn down, so a request still held when a test ends,
    // also after a failed assertion, is let go while the world still exists.
    ~SacredMatchDialogsTest() override { world.server().releaseHeld(); }
    void setJoin(Reply reply) {
        std::lock_guard<std::mutex> lock(_mutex);
        _join = std::move(reply);
    }
    void hold(bool on) {
        std::lock_guard<std::mutex> lock(_mutex);
        _hold = on;
    }
    // The arguments are moved in, so a caller fills in its callback and data before the call. The
    // result is null when the layer is not a T.
    template <class T>
    std::shared_ptr<T> openTip(const std::string& name, TipManager::TipArgs args) {
        auto tip = std::dynamic_pointer_cast<T>(g_tipManager->showTipLayer(name, std::move(args)));
        harness().advance(0.3);
        return tip;
    }
    // Seconds on the clock.
    void seconds(int n) { harness().advance(n); }
    // The room match's clock run to `target` seconds, each placement answered
    // before the clock goes on (the world answers in real time).
    void runTo(const std::shared_ptr<SacredMatchTeam>& dialog, int target) {
        // The second condition is needed because the dialog closes itself at the give-up; with
        // elapsed alone the loop could go on forever.
        while (dialog->elapsed() < target && dialog->isRunning()) {
            // Steps of 0.05 s are far shorter than the 3 s between asks, so an ask is noticed
            // before the next one is due.
            harness().advance(0.05);
            // An ask still out when the next is due would make the dialog skip that one, and the
            // count of 19 would then depend on how fast the world answers.
            if (dialog->asking()) world.pumpUntil([&] { return !dialog->asking(); }, 5);
        }
    }
    static std::string text(const std::shared_ptr<platform::Node>& node) { return textOf(node); }

private:
    std::mutex _mutex;
    Reply _join;
    bool _hold = false;
};

// Follows one match from opening to give-up with replies that never seat the player. The callback
// counts rooms found, so it has to stay at 0.
TEST_F(SacredMatchDialogsTest, TheRoomMatchAsksEveryThirdSecondAndGivesUpAtSixty) {
    int rooms = 0;
    TipManager::TipArgs args;
    args.action = [&rooms] { ++rooms; };
    auto dialog = openTip<SacredMatchTeam>(SacredMatchTeam::NAME, std::move(args));
    ASSERT_TRUE(dialog);
    runTo(dialog, 2);
    EXPECT_EQ(received("wonderjoin"), 0u);
    // One dot for each second so far, two at 2 s, and no request yet.
    EXPECT_EQ(text(dialog->part("lblMatching")), texts::get(125068) + "..");
    EXPECT_EQ(text(dialog->part("lblSeconds")), texts::get(125069, 2));
    runTo(dialog, 3);
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderjoin") == 1; }, 5));
    EXPECT_NE(world.server().lastRequest("wonderjoin")->paramsText.find("\"type\":0"), std::string::npos);
    runTo(dialog, 59);
    // Gives a surplus request time to arrive before the count is read: 57 / 3 = 19 asks by now.
    world.pumpFor(0.3);
    EXPECT_EQ(received("wonderjoin"), 19u) << "at 3, 6, ... 57 s; a reply with room 0 changes nothing";
    EXPECT_TRUE(dialog->isRunning());
    // 60 is a multiple of 3 as well, but the give-up comes first, so no twentieth ask is sent.
    runTo(dialog, 60);
    world.pumpFor(0.3);
    EXPECT_EQ(received("wonderjoin"), 19u) << "none at 60 s";
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_TRUE(showsText(texts::get(125067)));
    EXPECT_EQ(rooms, 0);
}

TEST_F(SacredMatchDialogsTest, TheRoomMatchAsksOnceAtATimeAndClosesOnARoom) {
    int rooms = 0;
    TipManager::TipArgs args;
    args.action = [&rooms] { ++rooms; };
    auto dialog = openTip<SacredMatchTeam>(SacredMatchTeam::NAME, std::move(args));
    ASSERT_TRUE(dialog);
    // Switched on before the clock moves, so that the very first ask at 3 s is the one held.
    hold(true);
    seconds(3);
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderjoin") == 1; }, 5));
    // The clock is now past 10 s and so beyond the marks at 6 and 9 s; both are passed over
    // because the first ask is still out.
    seconds(7);
    world.pumpFor(0.3);
    EXPECT_EQ(received("wonderjoin"), 1u) << "the held placement is not asked for again";
    // The seat is set before the hold ends, so whatever is answered from here on brings room 9001.
    setJoin(Reply::success({{"wonderDB", {{"room", 9001}, {"captain", 0}}}, {"roomInfo", {{"data", Json::array()}}}}));
    hold(false);
    world.server().releaseHeld();
    ASSERT_TRUE(world.pumpUntil([&] { return rooms == 1; }, 5));
    harness().advance(0.3);
    EXPECT_FALSE(dialog->isRunning()) << "seated: the lobby called back and the dialog closed";
}

TEST_F(SacredMatchDialogsTest, TheWorldsNoRoomClosesTheRoomMatch) {
    setJoin(Reply::error("wonder_not_auto_room"));
    // Opened without a callback, so the dialog also has to close when there is no lobby to call.
    auto dialog = openTip<SacredMatchTeam>(SacredMatchTeam::NAME, {});
    ASSERT_TRUE(dialog);
    seconds(3);
    ASSERT_TRUE(world.pumpUntil([&] { return !dialog->isRunning(); }, 5));
    // The refusal ends the match at its first ask; with an ordinary reply without a room it would
    // have gone on to 60 s.
    EXPECT_EQ(received("wonderjoin"), 1u);
}

// Seats a room for the opponent match before any dialog opens: the player as captain in slot 1,
// three ready members and an empty fifth seat. open() then chooses the side through isCaptain and
// counts the dialog's calls to the lobby in stops.
class OpponentMatch : public SacredMatchDialogsTest {
protected:
    OpponentMatch() {
        const int64_t self = g_selfModel->getRoleID();
        Json slots = Json::array();
        // The seat says 9 while the player's own record below says 3. The two differ on purpose,
        // so the row shows which one was used.
        slots.push_back({{"roleID", self}, {"name", "Wanderer"}, {"symbol", 1}, {"challenge_num", 9}});
        slots.push_back({{"roleID", 9002}, {"name", "<i>Coral</i>"}, {"ready", 1}, {"challenge_num", 0}});
        slots.push_back({{"roleID", 9003}, {"name", "Dune"}, {"ready", 1}, {"challenge_num", 2}});
        // No challenge_num at all, which has to read like a 0.
        slots.push_back({{"roleID", 9004}, {"name", "Ember"}, {"ready", 1}});
        slots.push_back(Json::object());
        g_sacredManager->setValue("wonderDB", {{"room", 31}, {"captain", 1}, {"challenge_num", 3}});
        g_sacredManager->setValue("roomInfo", {{"data", slots}, {"script", 1}});
    }
    std::shared_ptr<SacredMatchChallenger> open(bool captain, int* stops) {
        TipManager::TipArgs args;
        args.data = std::make_shared<const Json>(Json{{"isCaptain", captain ? 1 : 0}});
        // The dialog writes through this pointer until it closes, so the counter has to outlive
        // it; the tests keep it as a local declared before the dialog.
        args.action = [stops] { ++*stops; };
        return openTip<SacredMatchChallenger>(SacredMatchChallenger::NAME, std::move(args));
    }
};

TEST_F(OpponentMatch, TheRowsShowEachSeatsChallengesInBrownOrRed) {
    int stops = 0;
    auto dialog = open(false, &stops);
    ASSERT_TRUE(dialog);
    struct Row {
        int seat;
        const char* name;
        const char* count;
        bool red;
    };
    // Row 1 shows the 3 of the player's record and not the seat's 9. Rows 2 and 4 are red, one
    // with a count of 0 and one with none given, and row 5 stays blank.
    for (const Row& r : {Row{1, "Wanderer", "3", false}, Row{2, "<i>Coral</i>", "0", true}, Row{3, "Dune", "2", false},
                         Row{4, "Ember", "0", true}, Row{5, "", "", false}}) {
        const std::string n = std::to_string(r.seat);
        EXPECT_EQ(text(dialog->part(("lblName" + n).c_str())), r.name) << r.seat;
        auto count = std::dynamic_pointer_cast<platform::ui::Text>(dialog->part(("lblNum" + n).c_str()));
        ASSERT_TRUE(count);
        EXPECT_EQ(count->getString(), r.count) << r.seat << ": the player's own seat counts the player's record";
        // Only the red channel is compared, and the empty seat is skipped because it has no count
        // to colour.
        if (*r.count) EXPECT_EQ(count->getTextColor().r, r.red ? 176 : 55) << r.seat;
    }
    seconds(4);
    EXPECT_EQ(received("wonderstartBattle"), 0u) << "a member's dialog only counts";
    EXPECT_EQ(text(dialog->part("lblSeconds")), texts::get(125069, 4));
    // 4 + 56 = 60 s, the same limit as the room match. A member's dialog gives up without calling
    // the lobby.
    seconds(56);
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_TRUE(showsText(texts::get(125067)));
    EXPECT_EQ(stops, 0) << "the member's lobby polls on by itself";
}

TEST_F(OpponentMatch, TheCaptainsStartOpensTheReplay) {
    const Json battle = script("three_duels");
    world.server().onAct("Wonder.wonderstartBattle", [battle](const Json&, const devserver::Request&) {
        return Reply::success({{"battlescript", battle}});
    });
    int stops = 0;
    auto dialog = open(true, &stops);
    ASSERT_TRUE(dialog);
    // Nothing is tapped: a captain's dialog sends the start by itself when it opens.
    ASSERT_TRUE(world.pumpUntil([&] { return !views.empty(); }, 5));
    EXPECT_EQ(received("wonderstartBattle"), 1u);
    EXPECT_EQ(views.back().value("view", std::string()), "SacredBattleView");
    // The battle has to reach the view unchanged, nested under data twice.
    EXPECT_EQ(views.back()["data"]["data"], battle);
    harness().advance(0.3);
    EXPECT_FALSE(dialog->isRunning());
    // A start that succeeds leaves the lobby uncalled; only a refusal or a give-up is reported.
    EXPECT_EQ(stops, 0);
}

TEST_F(OpponentMatch, ARefusedStartTellsTheLobbyAndTheDialogWaitsForItsGiveUp) {
    world.server().onAct("Wonder.wonderstartBattle", [](const Json&, const devserver::Request&) {
        return Reply::error("wonder_member_not_ready");
    });
    int stops = 0;
    auto dialog = open(true, &stops);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(world.pumpUntil([&] { return stops == 1; }, 5)) << "the lobby polls again";
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_TRUE(views.empty());
    // The refusal did not end the dialog's count, so the give-up still comes and makes the second
    // call.
    seconds(60);
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_EQ(stops, 2) << "the give-up tells the lobby too";
}

TEST_F(SacredMatchDialogsTest, TheNoRewardWarningsChoicesCloseMarkAndCheck) {
    struct Case {
        const char* press;
        int answer;  // 0: none
    };
    for (const Case& c : {Case{"btnGoOn", 1}, Case{"btnBuy", 2}, Case{"btnClose", 0}}) {
        // Reset for each button, so the 0 expected from the close mark means that no choice
        // reached the callback.
        int answered = 0;
        TipManager::TipArgs args;
        args.callback = [&answered](int choice) { answered = choice; };
        auto dialog = openTip<SacredNoRewardTips>(SacredNoRewardTips::NAME, std::move(args));
        ASSERT_TRUE(dialog) << c.press;
        EXPECT_EQ(text(dialog->part("lblWinScore")), "x20");
        EXPECT_EQ(text(dialog->part("lblLoseHonor")), texts::get(125013, "10"));
        harness().tap(*platform::ui::LayoutReader::find(dialog->contentNode(), c.press));
        harness().advance(0.3);
        EXPECT_EQ(answered, c.answer) << c.press;
        EXPECT_FALSE(dialog->isRunning()) << c.press;
    }
    // Opened again without a callback, because the check only switches the flag and closes
    // nothing.
    auto dialog = openTip<SacredNoRewardTips>(SacredNoRewardTips::NAME, {});
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->part("imgCheck")->isVisible());
    harness().tap(*dialog->part("btnCheck"));
    // Flag and mark run opposite ways: the first tap turns the warning off and shows the mark, and
    // the second turns the warning on again, which also leaves the flag as it was found.
    EXPECT_FALSE(g_sacredManager->showRewardNumTips);
    EXPECT_TRUE(dialog->part("imgCheck")->isVisible()) << "the mark shows while the warning is off";
    harness().tap(*dialog->part("btnCheck"));
    EXPECT_TRUE(g_sacredManager->showRewardNumTips);
}

}  // namespace
