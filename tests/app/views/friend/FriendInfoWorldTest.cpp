// The player card against the world: add or delete by friendship (add while no friend
// list came yet), blocking with its confirmation and its texts, whispering only to a
// friend (the list asked first when none came yet), the mail's notice, the opponent
// dialog, and the duel with the face turned into its head code. Blocking the last friend
// from the card leaves the friend view's empty panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FriendWorld.h"
#include "app/battleflow/BattleManager.h"
#include "app/tips/OpponentInfo.h"
#include "app/views/friend/FriendBottom.h"
#include "app/views/friend/FriendCell1.h"
#include "app/views/friend/FriendEmpty.h"
#include "app/views/friend/FriendInfo.h"
#include "app/views/friend/FriendView.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;
using platform::JsonField;
using namespace friendtest;

// The card is opened with this JSON. Only Aldo has an alliance, and the face numbers differ so
// that the duel can be checked against Cyr's 4.
Json aldo() { return {{"ID", kAldo}, {"name", "Aldo"}, {"lvl", 60}, {"face", 2}, {"alliance_name", "Tide"}}; }
Json cyr() { return {{"ID", kCyr}, {"name", "Cyr"}, {"lvl", 35}, {"face", 4}}; }

// Listens from the start to the four events a card can send, so a test can check both what was
// sent and how often. The friend list is left unloaded here, because some tests need the card
// before it came.
class FriendCard : public FriendWorld {
protected:
    FriendCard() : FriendWorld(block()) {
        for (const char* name : {FRIEND_MSG::ADD_FRIEND, FRIEND_MSG::DEL_FRIEND, FRIEND_MSG::ADD_BLACKLIST,
                                 CHAT_MSG::WHISPER})
            listeners.push_back(g_gameContext->addEvt(name, [this, name](Json& event) {
                // The copy is marked with the event's name, not the event itself, so other
                // listeners see it unchanged.
                heard.push_back(event);
                heard.back()["heardAs"] = name;
            }));
    }
    // Aldo is the one friend; Bea is blocked.
    static Json block() {
        Json b = friendBlock({kAldo});
        b["blacklistDB"] = {kBea};
        return b;
    }
    // Called by the tests that need to know who is a friend. It waits for the answer, since before
    // it every player looks like a stranger.
    void loadFriends() {
        Heard list;
        send("QueryFriend", list);
        ASSERT_TRUE(world.pumpUntil([&] { return list.replies == 1; }));
    }
    // Waits out the 0.35 s of the pop-in, then returns the card on show, or null when there is
    // none.
    std::shared_ptr<FriendInfo> card(const Json& player) {
        g_tipManager->showPlayerInfo(player);
        harness().advance(0.35);
        return tipOf<FriendInfo>();
    }
    // Lets 0.2 s pass first, so a card that is closing no longer counts as open.
    bool cardOpen() {
        harness().advance(0.2);
        return tipOf<FriendInfo>() != nullptr;
    }
    // Members are destroyed in reverse order, so the registrations declared after this list go
    // before it, and no listener is left to write into a list that is gone.
    std::vector<Json> heard;
    std::vector<platform::Registration> listeners;
};

// The same player is shown twice, so only the loaded list can account for the change from add to
// delete.
TEST_F(FriendCard, AFriendShowsDeleteOnceTheListCameAndAddBefore) {
    auto before = card(aldo());
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->part("btnAdd")->isVisible()) << "no friend list yet: add";
    EXPECT_FALSE(before->part("btnDelete")->isVisible());
    EXPECT_EQ(ViewWorldFixture::textOf(before->part("lblName")), "Aldo");
    EXPECT_EQ(ViewWorldFixture::textOf(before->part("lblCorpsName")), "Tide");
    before->hide();
    // Gives the first card time to leave, so that the next lookup finds the new one.
    harness().advance(0.3);
    loadFriends();
    auto after = card(aldo());
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->part("btnAdd")->isVisible());
    EXPECT_TRUE(after->part("btnDelete")->isVisible());
}

TEST_F(FriendCard, AddingAsksThePlayerNamesItAndCloses) {
    loadFriends();
    auto shown = card(cyr());
    ASSERT_TRUE(shown);
    press(shown->part("btnAdd"));
    ASSERT_EQ(sentOf("askForFriend").size(), 1u);
    EXPECT_EQ(sentOf("askForFriend")[0]["targetID"], kCyr);
    EXPECT_TRUE(showsText(texts::get(111013, "Cyr")));
    EXPECT_FALSE(cardOpen());
    // Exactly one event: adding must not also send a delete, block or whisper event.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]["heardAs"], FRIEND_MSG::ADD_FRIEND);
    EXPECT_EQ(heard[0]["targetID"], kCyr);
}

// The press alone only opens the confirmation; the request, the event and the closing of the card
// all follow from its second button.
TEST_F(FriendCard, DeletingAFriendIsConfirmedFirst) {
    loadFriends();
    auto shown = card(aldo());
    press(shown->part("btnDelete"));
    ASSERT_TRUE(tipOf<TipConfirm>());
    confirm(2);
    ASSERT_EQ(sentOf("delFriend").size(), 1u);
    EXPECT_EQ(sentOf("delFriend")[0]["friendID"], kAldo);
    EXPECT_FALSE(g_friendManager->isFriend(kAldo));
    EXPECT_FALSE(cardOpen());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]["heardAs"], FRIEND_MSG::DEL_FRIEND);
    EXPECT_EQ(heard[0]["friendID"], kAldo);
}

// Bea is blocked already, so her card only floats a text with her name and asks nothing. Aldo and
// Cyr are asked first, and both take the same path after the second button.
TEST_F(FriendCard, BlockingNamesABlockedPlayerAndConfirmsTheOthers) {
    loadFriends();
    auto blocked = card({{"ID", kBea}, {"name", "Bea"}, {"lvl", 48}, {"face", 3}});
    press(blocked->part("btnBlackList"));
    EXPECT_EQ(floated(), texts::get(111036, "Bea"));
    EXPECT_FALSE(tipOf<TipConfirm>());
    blocked->hide();
    harness().advance(0.3);

    // Blocking a friend says the friend leaves the friends; another player is asked plainly.
    for (const auto& [player, why] : {std::pair{aldo(), texts::get(111035)}, std::pair{cyr(), std::string()}}) {
        auto shown = card(player);
        ASSERT_TRUE(shown);
        press(shown->part("btnBlackList"));
        auto ask = tipOf<TipConfirm>();
        ASSERT_TRUE(ask);
        std::vector<std::string> shownTexts;
        collect(ask, shownTexts);
        // Text 111034 takes two arguments. For Aldo the first is text 111035 and for Cyr it is
        // left empty; the second is the player's name.
        const std::string expected = texts::get(111034, why, player["name"].get<std::string>());
        EXPECT_NE(std::find(shownTexts.begin(), shownTexts.end(), expected), shownTexts.end()) << expected;
        confirm(2);
        // The last request is read because the loop sends one for each player: on the second round
        // the first entry is still Aldo's.
        EXPECT_EQ(sentOf("addBlacklist").back()["friendID"], player["ID"]);
        EXPECT_TRUE(showsText(texts::get(111039, player["name"].get<std::string>())));
        EXPECT_FALSE(cardOpen());
        EXPECT_EQ(heard.back()["heardAs"], FRIEND_MSG::ADD_BLACKLIST);
        EXPECT_EQ(heard.back()["friendID"], player["ID"]);
    }
    EXPECT_TRUE(g_friendManager->isPlayerInBlacklist(kAldo));
}

TEST_F(FriendCard, WhisperGoesOnlyToAFriendAndAsksTheListFirstWhenNoneCame) {
    // Later counts are compared with this one, so queries made before the press do not matter.
    const size_t queries = received("queryFriend");
    auto shown = card(aldo());
    press(shown->part("btnWhisper"));
    EXPECT_EQ(received("queryFriend"), queries + 1) << "the list is asked first";
    EXPECT_FALSE(cardOpen());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]["heardAs"], CHAT_MSG::WHISPER);
    EXPECT_EQ(heard[0]["data"]["ID"], kAldo);
    EXPECT_EQ(heard[0]["data"]["name"], "Aldo");

    // The first whisper has loaded the list by now, so Cyr is refused without a new query. The
    // card stays and the event count stays at one.
    auto stranger = card(cyr());
    press(stranger->part("btnWhisper"));
    EXPECT_EQ(received("queryFriend"), queries + 1) << "a loaded list is not asked again";
    EXPECT_EQ(floated(), texts::get(111037));
    EXPECT_TRUE(cardOpen());
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(FriendCard, MailOnlySaysItIsNotOpen) {
    auto shown = card(cyr());
    // Taken after the card has opened, so that only the mail button could raise it.
    const size_t before = world.server().requestCount();
    press(shown->part("btnSendMail"));
    EXPECT_EQ(floated(), texts::get(111038));
    EXPECT_EQ(world.server().requestCount(), before);
    EXPECT_TRUE(cardOpen());
}

// Unlike adding or blocking, checking does not close the card: both dialogs must be found at the
// same time.
TEST_F(FriendCard, CheckOpensTheOpponentDialogOverTheCard) {
    auto shown = card(cyr());
    press(shown->part("btnCheck"));
    ASSERT_EQ(sentOf("queryRoleDetailInfo").size(), 1u);
    EXPECT_EQ(sentOf("queryRoleDetailInfo")[0]["targetID"], kCyr);
    EXPECT_TRUE(tipOf<OpponentInfo>());
    EXPECT_TRUE(tipOf<FriendInfo>());
}

TEST_F(FriendCard, FightStartsAFriendDuelWithTheFaceAsItsHeadCode) {
    auto shown = card(cyr());
    press(shown->part("btnFight"));
    ASSERT_EQ(sentOf("queryRoleDetailInfo").size(), 1u);
    EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattlePlayer);
    // The card gives face 4 as a number, but the battle needs the head's code. Comparing with the
    // helper shows that the duel uses it, and the literal pet10004 catches a change in the helper
    // itself.
    const Json& face = g_battleManager->getEnemyData()["baseInfo"]["face"];
    EXPECT_EQ(face, g_uiHelper->getFaceResByID(Json(4)));
    EXPECT_EQ(face, "pet10004");
}

// The view stays open behind the card and gets no tab switch, so it has to drop the row, show the
// empty panel and lower its count to 0/20 by itself when the block succeeds.
TEST_F(FriendCard, BlockingTheLastFriendLeavesTheFriendViewEmpty) {
    auto view = openView<FriendView>();
    settle();
    ASSERT_EQ(view->rows().size(), 1u);
    press(view->rows()[0]->part("btnBg"));
    auto shown = tipOf<FriendInfo>();
    ASSERT_TRUE(shown) << "the head opens the card";
    // The row must hand its own player to the card, or the block below would hit someone else.
    EXPECT_EQ(shown->player()["ID"], kAldo);
    press(shown->part("btnBlackList"));
    confirm(2);
    EXPECT_TRUE(view->rows().empty());
    EXPECT_TRUE(view->emptyPanel()->isVisible());
    EXPECT_EQ(ViewWorldFixture::textOf(view->bottom()->part("lblCount")), "0/20");
}

}  // namespace
