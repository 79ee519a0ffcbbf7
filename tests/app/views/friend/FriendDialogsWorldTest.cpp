// The add dialog and the recommendation dialog against the world: the add dialog's
// refusals in their order, a blocked player's name asked by id and any other name sent as
// typed; the recommendation's rows, its ten-second cool-down, a request from a row and
// one from the card taking their rows away.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FriendWorld.h"
#include "app/views/friend/FriendAdd.h"
#include "app/views/friend/FriendCell2.h"
#include "app/views/friend/FriendRecommend.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;
using platform::JsonField;
using namespace friendtest;

// Twenty friends or fewer; Bea blocked, and Nox, a player the world keeps, blocked too.
Json blockWith(int friends) {
    // Ids run up from 100, each going into the list as a number and into the hots under the same
    // id as a string. Only the first friend is called Kit, the name the friend's-name refusal
    // needs: two friends give 100 Kit and 101 Pal.
    Json list = Json::array();
    Json hots = Json::object();
    for (int i = 0; i < friends; ++i) {
        list.push_back(100 + i);
        hots[std::to_string(100 + i)] = keptPlayer(i == 0 ? "Kit" : "Pal", 30);
    }
    Json b = friendBlock(list, hots);
    b["blacklistDB"] = {kBea};
    return b;
}

// Starts each test with the friend list already loaded, since the refusals for a friend's name and
// for a full list depend on it. The default of two friends leaves room in the list and lets TEST_F
// build the fixture without arguments.
class FriendAddWorld : public FriendWorld {
protected:
    explicit FriendAddWorld(int friends = 2) : FriendWorld(blockWith(friends)) {
        Heard list;
        send("QueryFriend", list);
        // EXPECT and not ASSERT, because ASSERT returns from the function and gtest does not allow
        // that in a constructor.
        EXPECT_TRUE(world.pumpUntil([&] { return list.replies == 1; }));
    }
    // The 0.35 s let the pop-in finish; the edit box is there only after it.
    std::shared_ptr<FriendAdd> open() {
        g_tipManager->showAddFriend();
        harness().advance(0.35);
        return tipOf<FriendAdd>();
    }
    // The ASSERT leaves only this helper, so a missing field fails the test but the caller's next
    // lines still run.
    void typeAndAdd(FriendAdd& dialog, const std::string& text) {
        ASSERT_TRUE(dialog.field()) << "the field comes once the dialog has popped in";
        dialog.field()->setText(text);
        press(dialog.part("btnAdd"));
    }
    // Moves time on by 0.2 s before looking, so that a dialog on its way out is gone by then.
    bool dialogOpen() {
        harness().advance(0.2);
        return tipOf<FriendAdd>() != nullptr;
    }
};

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// or underscores. The field closes tells whether the refusal takes the dialog away.
struct AddCase {
    const char* name;
    const char* why;
    const char* typed;
    int text;
    bool closes;
};

class FriendAddRefusals : public FriendAddWorld, public ::testing::WithParamInterface<AddCase> {};

TEST_P(FriendAddRefusals, RefusesWithoutARequest) {
    const AddCase& c = GetParam();
    auto dialog = open();
    ASSERT_TRUE(dialog);
    // Counted after the dialog has opened, so that only a request made by adding could change it.
    const size_t before = world.server().requestCount();
    typeAndAdd(*dialog, c.typed);
    EXPECT_EQ(world.server().requestCount(), before) << c.why;
    // Of the three texts only 111012 takes a name; Kit is friend 100 of the block.
    EXPECT_TRUE(showsText(c.text == 111012 ? texts::get(c.text, "Kit") : texts::get(c.text))) << c.why;
    EXPECT_EQ(dialogOpen(), !c.closes) << c.why;
}

// The blanks around the own name show that the text is trimmed before it is compared, and three
// blanks alone count as empty. Only the friend's name closes the dialog.
INSTANTIATE_TEST_SUITE_P(
    InOrder, FriendAddRefusals,
    ::testing::Values(AddCase{"Blanks", "blanks only", "   ", 111009, false},
                      AddCase{"OwnName", "the own name", " Wanderer ", 111011, false},
                      AddCase{"FriendsName", "a friend's name", "Kit", 111012, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Twenty friends reach the limit, the number the friend view shows after the slash in its count.
class FriendAddFull : public FriendAddWorld {
protected:
    FriendAddFull() : FriendAddWorld(20) {}
};

// One dialog takes all three entries, so each refusal must leave it open. Together they fix the
// order: empty text first, then the full list, then the own name or the blocked player.
TEST_F(FriendAddFull, AFullListRefusesEvenABlockedPlayersNameButNotAnEmptyOne) {
    auto dialog = open();
    typeAndAdd(*dialog, "Bea");
    EXPECT_EQ(floated(), texts::get(111010));
    typeAndAdd(*dialog, "Wanderer");
    EXPECT_EQ(floated(), texts::get(111010)) << "the full list comes before the own name";
    typeAndAdd(*dialog, "");
    EXPECT_EQ(floated(), texts::get(111009));
    EXPECT_TRUE(sentOf("askForFriend").empty());
    EXPECT_TRUE(sentOf("askForFriendEx").empty());
}

TEST_F(FriendAddWorld, ABlockedPlayersNameIsAskedByIdAndClosesOnTheAnswer) {
    auto dialog = open();
    typeAndAdd(*dialog, "  Bea ");
    // Stops the test when nothing was sent, since the next line reads the first request.
    ASSERT_EQ(sentOf("askForFriend").size(), 1u);
    EXPECT_EQ(sentOf("askForFriend")[0]["targetID"], kBea);
    EXPECT_TRUE(sentOf("askForFriendEx").empty());
    EXPECT_TRUE(showsText(texts::get(111013, "Bea")));
    EXPECT_FALSE(dialogOpen());
}

TEST_F(FriendAddWorld, AnyOtherNameGoesAsTypedAndARefusalKeepsTheDialog) {
    auto dialog = open();
    // The ampersand, plus sign, %d and the non-ASCII letter would come out changed if the name
    // were escaped, used as a format or re-encoded on its way.
    typeAndAdd(*dialog, "A&b+c%d 名");
    ASSERT_EQ(sentOf("askForFriendEx").size(), 1u);
    EXPECT_EQ(sentOf("askForFriendEx")[0]["nickname"], "A&b+c%d 名") << "byte-exact";
    EXPECT_TRUE(dialogOpen()) << "the world knows no such player";
    // The same dialog is used again after the refusal; this time the world knows the name, so the
    // answer closes it.
    typeAndAdd(*dialog, "Cyr");
    EXPECT_EQ(sentOf("askForFriendEx").back()["nickname"], "Cyr");
    EXPECT_TRUE(showsText(texts::get(111013, "Cyr")));
    EXPECT_FALSE(dialogOpen());
    EXPECT_TRUE(g_friendManager->getFriendNum() >= 2);
}

TEST_F(FriendAddWorld, CancelClosesAndTheFieldGoesFirst) {
    auto dialog = open();
    ASSERT_TRUE(dialog->field());
    press(dialog->part("btnCancel"));
    // Checked before any time passes: the field hides on the press itself, while the dialog needs
    // the 0.2 s of dialogOpen to go.
    EXPECT_FALSE(dialog->field()->isVisible());
    EXPECT_FALSE(dialogOpen());
}

// Aldo is the only friend, which leaves Dana, Bea and Cyr to be recommended.
class FriendRecommendWorld : public FriendWorld {
protected:
    FriendRecommendWorld() : FriendWorld(friendBlock({kAldo})) {}
    std::shared_ptr<FriendRecommend> open() {
        g_tipManager->showRecommendFriend();
        harness().advance(0.35);
        // The rows come with the world's answer, so the dialog is handed out only after it.
        settle();
        return tipOf<FriendRecommend>();
    }
    // Ids in the order of the rows; a row without an ID gives 0.
    static std::vector<int64_t> shownIds(const FriendRecommend& dialog) {
        std::vector<int64_t> ids;
        for (const auto& row : dialog.rows()) ids.push_back(JsonField::wholeOr(row->data(), "ID", 0));
        return ids;
    }
};

TEST_F(FriendRecommendWorld, ListsThePlayersTheWorldRecommendsAndCoolsDownForTenSeconds) {
    auto dialog = open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(received("recommend"), 1u);
    // Bea, Dana and Cyr by how recently they were seen; Aldo is a friend already.
    EXPECT_EQ(shownIds(*dialog), (std::vector<int64_t>{kDana, kBea, kCyr}));
    auto refresh = dialog->part<platform::ui::Button>("btnRefresh");
    std::vector<std::string> counted;
    // The label is read before each second passes: the first round sees 10, the tenth sees 1, and
    // the button comes back only after the tenth second.
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(refresh->isEnabled());
        counted.push_back(ViewWorldFixture::textOf(dialog->part("lblCD")));
        harness().advance(1.0);
    }
    EXPECT_EQ(counted.front(), texts::get(111041, 10));
    EXPECT_EQ(counted.back(), texts::get(111041, 1));
    EXPECT_TRUE(refresh->isEnabled());
    EXPECT_FALSE(dialog->part("lblCD")->isVisible());
    press(refresh);
    EXPECT_EQ(received("recommend"), 2u);
    EXPECT_FALSE(refresh->isEnabled()) << "a refresh cools down again";
    EXPECT_EQ(dialog->secondsLeft(), 10);
}

TEST_F(FriendRecommendWorld, ARowsRequestAndTheCardsTakeTheirRowsAway) {
    auto dialog = open();
    ASSERT_EQ(dialog->rows().size(), 3u);
    press(dialog->rows()[0]->part("btnAdd"));
    EXPECT_EQ(sentOf("askForFriend").back()["targetID"], kDana);
    EXPECT_TRUE(showsText(texts::get(111013, "Dana")));
    EXPECT_EQ(shownIds(*dialog), (std::vector<int64_t>{kBea, kCyr}));
    // Cyr was the third row and is now the second, so the tag of its button must have moved from 3
    // to 2. An old tag would point past the two rows left.
    EXPECT_EQ(dialog->rows()[1]->part("btnAdd")->getTag(), 2);

    // These are the events the player card sends. A request carries the player as targetID, a
    // block as friendID, and the dialog has to read the right key for each.
    Json asked = {{"name", FRIEND_MSG::ADD_FRIEND}, {"targetID", kCyr}};
    g_gameContext->dispatchEvt(asked);
    EXPECT_EQ(shownIds(*dialog), std::vector<int64_t>{kBea});
    // No row has id 5, so Bea's row must outlast this event and go only with the block that
    // follows.
    Json ignored = {{"name", FRIEND_MSG::ADD_FRIEND}, {"targetID", 5}};
    g_gameContext->dispatchEvt(ignored);
    Json blocked = {{"name", FRIEND_MSG::ADD_BLACKLIST}, {"friendID", kBea}};
    g_gameContext->dispatchEvt(blocked);
    EXPECT_TRUE(dialog->rows().empty());
}

}  // namespace
