// The detail and result dialogs after a replay, against the sample world: the detail's
// lines slide in at k x 0.1 s, its marks stamp at 1 s by the winner, and a touch counts
// only from 1.2 s; the result asks for the sacred status, shows the win or greys the
// banner and flag, counts score and honour from 2 s, shows the bonus parts, the names of
// three kills and the challenges left, and a touch after 2 s goes back to the lobby,
// with the status refused too.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/sacred/SacredBattleDetail.h"
#include "app/views/sacred/SacredBattleResult.h"
#include "app/views/sacred/SacredWorld.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/ui/ImageView.h"

namespace {

using platform::Json;

// Each test opens a dialog through the tip manager with a sample script, edited where the case
// needs it, then moves the harness clock and reads the dialog's parts by name. The detail runs on
// the clock alone, while the result stays unfilled until the world is pumped and its status
// request is answered or refused, so its texts are read only after that. Clock steps are relative
// and add up within a test. A touch on the detail leads to the result, and a touch on the result
// leads to a lobby request.
class SacredBattleDialogsTest : public SacredWorld {
protected:
    // The script travels as the single element of the parameter list. A tip of another type, or
    // none, comes back as null from the cast, so callers assert before they use it.
    std::shared_ptr<SacredBattleDetail> openDetail(const Json& data) {
        return std::dynamic_pointer_cast<SacredBattleDetail>(
            g_tipManager->showTipLayerWithParams(SacredBattleDetail::NAME, Json::array({data})));
    }
    std::shared_ptr<SacredBattleResult> openResult(const Json& data) {
        return std::dynamic_pointer_cast<SacredBattleResult>(
            g_tipManager->showTipLayerWithParams(SacredBattleResult::NAME, Json::array({data})));
    }
    // Taps a fixed point, not a part, so the same call serves both dialogs.
    void touch() { harness().tap(platform::Vec2(320, 480)); }
    // A null node or one that is not an image gives an empty string, so a wrong part fails the
    // comparison instead of crashing the test.
    static std::string image(const std::shared_ptr<platform::Node>& node) {
        auto picture = std::dynamic_pointer_cast<platform::ui::ImageView>(node);
        return picture ? picture->getRenderFile() : "";
    }
};

TEST_F(SacredBattleDialogsTest, TheDetailSlidesItsLinesInAndStampsTheMarks) {
    auto detail = openDetail(script("three_duels"));
    ASSERT_TRUE(detail);
    auto first = detail->part("lblNameOwn1");
    auto sixth = detail->part("lblNameOther1");
    // The x at which both name labels come to rest; before the slide the first stands more than
    // 300 to the left of it.
    const float firstPlace = 150;
    EXPECT_EQ(textOf(first), "Wanderer");
    EXPECT_EQ(textOf(detail->part("lblNameOther3")), "Hale");
    EXPECT_EQ(textOf(detail->part("lblKillsOwn1")), "3");
    EXPECT_EQ(textOf(detail->part("lblTitleOwn1")).front(), '[');
    EXPECT_LT(first->getPositionX(), firstPlace - 300);
    harness().advance(0.12);
    EXPECT_FLOAT_EQ(first->getPositionX(), firstPlace) << "line 1 in 0.1 s";
    EXPECT_LT(sixth->getPositionX(), firstPlace) << "line 6 takes 0.6 s";
    harness().advance(0.5);
    EXPECT_FLOAT_EQ(sixth->getPositionX(), firstPlace);
    EXPECT_FALSE(detail->part("imgMarkOwn")->isVisible());
    touch();
    EXPECT_FALSE(tipOf<SacredBattleResult>()) << "no touch before 1.2 s";
    harness().advance(0.45);  // 1.07 s
    EXPECT_TRUE(detail->part("imgMarkOwn")->isVisible());
    EXPECT_TRUE(detail->ownSideWon());
    EXPECT_EQ(image(detail->part("imgMarkOwn")), SacredBattleDetail::kWinMark);
    EXPECT_EQ(image(detail->part("imgMarkOther")), SacredBattleDetail::kLossMark);
    EXPECT_FALSE(detail->accepting());
    // 1.07 + 0.2 = 1.27 s, past the point from which a touch counts.
    harness().advance(0.2);
    EXPECT_TRUE(detail->accepting());
    EXPECT_TRUE(detail->part("clickContinue")->isVisible());
    touch();
    EXPECT_TRUE(tipOf<SacredBattleResult>());
    EXPECT_FALSE(tipOf<SacredBattleDetail>()) << "closed at once";

    // The other side won: the marks change places.
    Json lost = script("three_duels");
    // The winner is given as a number that is matched to a side, not as a flag; 32 is not the own
    // side.
    lost["result"]["win"] = 32;
    auto other = openDetail(lost);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->ownSideWon());
    EXPECT_EQ(image(other->part("imgMarkOwn")), SacredBattleDetail::kLossMark);
}

TEST_F(SacredBattleDialogsTest, TheResultCountsFromTheRefreshedStatusAndGoesBackToTheLobby) {
    auto result = openResult(script("three_duels"));
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->filled()) << "filled when the status answers";
    // The answer comes through the server, so the world has to be pumped here; just after opening,
    // the dialog is still unfilled.
    ASSERT_TRUE(world.pumpUntil([&] { return result->filled(); }));
    EXPECT_EQ(received("wonderqueryInfo"), 1u);
    EXPECT_TRUE(result->won());
    EXPECT_FALSE(result->part("nodeEffect")->getChildren().empty()) << "the win effect";
    EXPECT_NE(result->part("imgBanner")->getProgram(), platform::Program::Grey);
    // Every listed name is followed by a space, the last one too.
    EXPECT_EQ(textOf(result->part("lblNames")), "Wanderer ");
    EXPECT_EQ(textOf(result->part("lblScoreBonus")), texts::get(125025, 9, 8)) << "135 at 8 %";
    EXPECT_EQ(textOf(result->part("lblHonorBonus")), texts::get(125025, 8, 8));
    EXPECT_EQ(textOf(result->part("lblChallenges")), texts::get(125026, 4)) << "from the world's record";
    EXPECT_FALSE(result->part("lblScore")->isVisible());
    harness().advance(1.9);
    touch();
    EXPECT_EQ(lobbyRequests(), 0u) << "no touch before 2 s";
    // 2.1 s in all: the score is visible but may still be counting, so its final text is read a
    // second later.
    harness().advance(0.2);
    EXPECT_TRUE(result->part("lblScore")->isVisible());
    harness().advance(1);
    EXPECT_EQ(textOf(result->part("lblScore")), "x135");
    EXPECT_EQ(textOf(result->part("lblHonor")), "x110");
    touch();
    EXPECT_EQ(lobbyRequests(), 1u);
    touch();
    EXPECT_EQ(lobbyRequests(), 1u) << "once";
}

TEST_F(SacredBattleDialogsTest, TheBonusPartsOfATable) {
    struct Case {
        int64_t value, percent, part;
    };
    // The value already contains its bonus: 110 at 10 % is 100 plus 10, so the part is 10 and not
    // 11; likewise 115 at 15 % gives 15. A zero value or a zero percentage gives 0.
    for (const Case c : {Case{135, 8, 9}, Case{110, 10, 10}, Case{500, 0, 0}, Case{0, 15, 0}, Case{115, 15, 15}})
        EXPECT_EQ(SacredBattleResult::bonusPart(c.value, c.percent), c.part) << c.value << " at " << c.percent;

    // The dialog shows the part of each value at the room's bonus.
    Json data = script("three_duels");
    // Rewards are looked up by the player's id and the bonus percentage under "31", so both
    // entries must change for the dialog to show 10 at 10 %.
    data["result"]["rewards"]["10001"] = {{"score", 110}, {"honor", 0}};
    data["result"]["addbuff"]["31"] = 10;
    auto result = openResult(data);
    ASSERT_TRUE(world.pumpUntil([&] { return result->filled(); }));
    EXPECT_EQ(textOf(result->part("lblScoreBonus")), texts::get(125025, 10, 10));
    EXPECT_EQ(textOf(result->part("lblHonorBonus")), texts::get(125025, 0, 10));
}

TEST_F(SacredBattleDialogsTest, TheThreeKillNamesListTheOwnRoomFirstEachBySlot) {
    Json data = script("three_duels");
    // Slots against the ids' order, and another room's player whose id sorts first.
    data["roleDB"]["10001"]["slot"] = 4;
    data["roleDB"]["10004"]["slot"] = 1;
    data["roleDB"]["10004"]["kills"] = 4;
    // The entry moves to a new key with its other fields kept, and the old key is erased below so
    // the player stands in the script once.
    data["roleDB"]["10000"] = data["roleDB"]["20005"];
    data["roleDB"]["10000"]["kills"] = 3;
    data["roleDB"].erase("20005");
    auto result = openResult(data);
    ASSERT_TRUE(world.pumpUntil([&] { return result->filled(); }));
    // By id the order would be Juno, Wanderer, Dora. The own room comes first, with Dora in slot 1
    // before Wanderer in slot 4, then Juno. Dora's four kills show that three is a minimum, not an
    // exact count.
    EXPECT_EQ(textOf(result->part("lblNames")), "Dora Wanderer Juno ");
}

TEST_F(SacredBattleDialogsTest, ALossWithoutRewardsOrKillsAndARefusedStatus) {
    // Set before the dialog opens, because opening it sends the request.
    world.server().onAct("wonderqueryInfo",
                         [](const Json&, const devserver::Request&) { return Reply::error("common_game_praram"); });
    // With the status refused, the challenges left come from this stored record, hence the 0
    // expected below.
    g_sacredManager->setValue("wonderDB", {{"room", kOwnRoom}, {"challenge_num", 0}});
    Json data = script("three_duels");
    data["result"]["win"] = 32;
    data["result"]["rewards"].erase("10001");
    // One kill short of the three that put a name on the list.
    data["roleDB"]["10001"]["kills"] = 2;
    auto result = openResult(data);
    ASSERT_TRUE(result);
    ASSERT_TRUE(world.pumpUntil([&] { return result->filled(); })) << "filled when the status is refused";
    EXPECT_FALSE(result->won());
    EXPECT_EQ(result->part("imgBanner")->getProgram(), platform::Program::Grey);
    EXPECT_EQ(result->part("imgFlag")->getProgram(), platform::Program::Grey);
    EXPECT_TRUE(result->part("nodeEffect")->getChildren().empty()) << "no effect for a loss";
    EXPECT_EQ(textOf(result->part("lblNames")), "");
    // Without a reward entry the value counts as 0, while the percentage still comes from the
    // script.
    EXPECT_EQ(textOf(result->part("lblScoreBonus")), texts::get(125025, 0, 8));
    EXPECT_EQ(textOf(result->part("lblChallenges")), texts::get(125026, 0));
    harness().advance(3);
    EXPECT_EQ(textOf(result->part("lblScore")), "x0");
    EXPECT_EQ(textOf(result->part("lblHonor")), "x0");
    touch();
    EXPECT_EQ(lobbyRequests(), 1u) << "nobody is held on the replay";
}

}  // namespace
