// The friend view against the world: each tab asks its list and keeps the old rows until
// the answer; the online mark at 299 s and 300 s; a gift sent; gifts received one by one
// and all at once up to the day's limit, with the refusals that send nothing; unblocking;
// accepting and refusing requests with the tabs' red points; the city's friend red point
// following both counts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FriendWorld.h"
#include "app/views/friend/FriendBottom.h"
#include "app/views/friend/FriendCell1.h"
#include "app/views/friend/FriendEmpty.h"
#include "app/views/friend/FriendView.h"
#include "app/views/main/MainView.h"
#include "config/Texts.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;
using platform::JsonField;
using namespace friendtest;

// The role has 29 mp unless a test asks for more or less. That is one below the 30 at which gifts
// are refused, so by default receiving is allowed.
class FriendViewWorld : public FriendWorld {
protected:
    explicit FriendViewWorld(const Json& block, int64_t mp = 29) : FriendWorld(block, mp) {}
    // Settles after opening, so the first tab's query has been answered and its rows are there.
    std::shared_ptr<FriendView> open() {
        auto view = openView<FriendView>();
        settle();
        return view;
    }
    static std::vector<int64_t> shownIds(const FriendView& view) {
        std::vector<int64_t> ids;
        for (const auto& row : view.rows()) ids.push_back(JsonField::wholeOr(row->data(), "ID", 0));
        return ids;
    }
    // Finds a row by player, since places shift when rows are sorted or removed. Null when the
    // player has no row, which the tests also use to show that one is gone.
    static std::shared_ptr<FriendCell1> rowOf(const FriendView& view, int64_t id) {
        for (const auto& row : view.rows())
            if (JsonField::wholeOr(row->data(), "ID", 0) == id) return row;
        return nullptr;
    }
    // Tab 1 holds the friends, 2 the gifts, 3 the blocked players and 4 the requests. The rows
    // change only with the answer, hence the settling.
    void tab(FriendView& view, int index) {
        view.setCurrentCheckBox(index);
        settle();
    }
};

// Two friends of the world and one the world keeps for the role; Cyr asks.
Json someFriends() {
    // Aldo and Bea need no more than their ids because the world has them; 77 is not one of its
    // players, so Kit's data comes along in the hots.
    Json block = friendBlock({kAldo, kBea, 77}, {{"77", keptPlayer("Kit", 4000)}});
    block["askDB"] = {kCyr};
    return block;
}

class FriendViewTabs : public FriendViewWorld {
protected:
    FriendViewTabs() : FriendViewWorld(someFriends()) {}
};

TEST_F(FriendViewTabs, EachTabAsksItsListAndKeepsTheOldRowsUntilTheAnswer) {
    // Built by hand and not with open(), which settles: the view has to be seen empty before its
    // first answer.
    auto view = makeView<FriendView>();
    ASSERT_TRUE(view);
    platform::Director::getInstance().getRunningScene()->addChild(view);
    _view = view;
    EXPECT_TRUE(view->rows().empty()) << "no row before the friend list came";
    settle();
    EXPECT_EQ(received("queryFriend"), 1u) << "the first tab asks when the view opens";
    EXPECT_EQ(shownIds(*view).size(), 3u);
    EXPECT_FALSE(view->emptyPanel()->isVisible());
    EXPECT_TRUE(view->bottom()->isVisible());
    EXPECT_EQ(ViewWorldFixture::textOf(view->bottom()->part("lblCount")), "3/20");

    const size_t asks = received("friendQueryAskDB");
    // Switched without tab() for the same reason: the bar must be gone and the three friends still
    // shown while the answer is on its way.
    view->setCurrentCheckBox(4);
    EXPECT_FALSE(view->bottom()->isVisible()) << "the bar goes at once";
    EXPECT_EQ(shownIds(*view).size(), 3u) << "the friends stay until the requests come";
    settle();
    EXPECT_EQ(received("friendQueryAskDB"), asks + 1);
    EXPECT_EQ(shownIds(*view), std::vector<int64_t>{kCyr});
    EXPECT_TRUE(rowOf(*view, kCyr)->part("btnAccept")->isVisible());

    const size_t queries = received("queryFriend");
    tab(*view, 3);
    // The blocked players come with the same request as the friends, so this tab raises the
    // queryFriend count.
    EXPECT_EQ(received("queryFriend"), queries + 1);
    EXPECT_TRUE(view->rows().empty());
    EXPECT_FALSE(view->emptyPanel()->isVisible()) << "the empty panel belongs to the friends";
    tab(*view, 2);
    EXPECT_TRUE(view->bottom()->isVisible());
    // Nothing was received today, so all ten gifts of the day are left.
    EXPECT_EQ(ViewWorldFixture::textOf(view->bottom()->part("lblCount")), texts::get(111019, 10));
}

// The two sides of the online limit: 299 is the last second that counts as online, 300 the first
// that does not.
class FriendViewSeen : public FriendViewWorld {
protected:
    FriendViewSeen()
        : FriendViewWorld(friendBlock({77, 78}, {{"77", keptPlayer("Kit", 299)}, {"78", keptPlayer("Lux", 300)}})) {}
};

TEST_F(FriendViewSeen, APlayerSeen299SecondsAgoIsOnlineAnd300SecondsAgoFiveMinutesAway) {
    auto view = open();
    auto kit = rowOf(*view, 77), lux = rowOf(*view, 78);
    ASSERT_TRUE(kit && lux);
    EXPECT_TRUE(kit->part("lblOnline")->isVisible());
    EXPECT_FALSE(kit->part("lblOffline")->isVisible());
    EXPECT_FALSE(lux->part("lblOnline")->isVisible());
    EXPECT_TRUE(lux->part("lblOffline")->isVisible());
    // 300 seconds are 5 whole minutes.
    EXPECT_EQ(ViewWorldFixture::textOf(lux->part("lblOffline")), texts::get(200194, 5));
}

// Kit starts first and moves behind Lux once gifted. The row is then looked up again by id,
// because the one at the old place is now Lux's.
TEST_F(FriendViewSeen, AGiftSentMarksTheFriendAndSortsItAfterThoseNotGifted) {
    auto view = open();
    EXPECT_EQ(shownIds(*view), (std::vector<int64_t>{77, 78}));
    press(rowOf(*view, 77)->part("btnSendGift"));
    ASSERT_EQ(sentOf("sendMP").size(), 1u);
    EXPECT_EQ(sentOf("sendMP")[0]["friendID"], 77);
    EXPECT_EQ(floated(), texts::get(111050));
    EXPECT_EQ(shownIds(*view), (std::vector<int64_t>{78, 77}));
    auto kit = rowOf(*view, 77);
    EXPECT_FALSE(kit->part("btnSendGift")->isVisible());
    EXPECT_TRUE(kit->part("lblText")->isVisible());
}

// Five gifts wait, in the server's order Kit, Cyr, Aldo, Dana, Bea; seven were received
// today of the ten allowed.
Json fiveGifts() {
    // The waiting order differs from the friend list's order of Aldo, Bea, Cyr, Dana, Kit, so
    // taking the first three shows which of the two is followed.
    Json block = friendBlock({kAldo, kBea, kCyr, kDana, 77}, {{"77", keptPlayer("Kit", 10)}});
    block["mpDB"] = {{"mpNum", 7}, {"mpRecv", {77, kCyr, kAldo, kDana, kBea}}, {"mpSend", Json::array()}};
    return block;
}

class FriendViewGifts : public FriendViewWorld {
protected:
    explicit FriendViewGifts(int64_t mp = 29) : FriendViewWorld(fiveGifts(), mp) {}
    std::shared_ptr<FriendView> giftsTab() {
        auto view = open();
        tab(*view, 2);
        return view;
    }
};

// With seven of ten received, three places are left, so only Kit, Cyr and Aldo are asked for
// although five gifts wait.
TEST_F(FriendViewGifts, ReceivingAllTakesTheFirstThreeWaitingUpToTheLimit) {
    auto view = giftsTab();
    EXPECT_EQ(view->rows().size(), 5u);
    EXPECT_EQ(g_riskManager->getFriendMpNum(), 5);
    EXPECT_TRUE(view->redPoint(2)->isVisible());
    // A bare tap, without waiting for the answer, so that the count can be read while the request
    // is still open.
    ASSERT_TRUE(harness().tap(*view->bottom()->part("btnDraw")));
    EXPECT_EQ(g_riskManager->getFriendMpNum(), 0) << "set before the request goes";
    settle();
    const auto sent = sentOf("recvMP");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["friendArr"], Json({77, kCyr, kAldo}));
    EXPECT_EQ(floated(), texts::get(111051, 3));
    // Each gift brings one mp: 29 + 3 = 32. The 30 is checked only before receiving, so one
    // request may go past it.
    EXPECT_EQ(JsonField::wholeOr(g_selfModel->getRoleVo(), "mp", 0), 32);
    EXPECT_EQ(shownIds(*view), (std::vector<int64_t>{kDana, kBea}));
    // The press set the count to 0, and the answer lowers it by one more but stops at 0. The red
    // point therefore goes out although Dana's and Bea's gifts still wait.
    EXPECT_EQ(g_riskManager->getFriendMpNum(), 0) << "lowered by one, never below 0";
    EXPECT_FALSE(view->redPoint(2)->isVisible());
    // 7 received before and 3 now make 10, so none is left for today.
    EXPECT_EQ(ViewWorldFixture::textOf(view->bottom()->part("lblCount")), texts::get(111019, 0));
}

// Two gifts are received one after the other here. From 29 mp the first would reach 30 and the
// second be refused; from 20 they end at 22.
class FriendViewGiftsLowMp : public FriendViewGifts {
protected:
    FriendViewGiftsLowMp() : FriendViewGifts(20) {}
};

// A single gift lowers the count from 5 to 4, while receiving all sets it to 0.
TEST_F(FriendViewGiftsLowMp, OneGiftIsReceivedFromItsRowAndLowersTheCountByOne) {
    auto view = giftsTab();
    press(rowOf(*view, kBea)->part("btnDrawGift"));
    ASSERT_EQ(sentOf("recvMP").size(), 1u);
    EXPECT_EQ(sentOf("recvMP")[0]["friendArr"], Json({kBea}));
    EXPECT_EQ(floated(), texts::get(111051, 1));
    EXPECT_EQ(view->rows().size(), 4u);
    EXPECT_FALSE(rowOf(*view, kBea));
    EXPECT_EQ(g_riskManager->getFriendMpNum(), 4);
    // The rows after the removed one answer at their new places.
    auto second = view->rows()[1];
    // Read before the press, since receiving the gift takes this row away.
    const int64_t secondID = JsonField::wholeOr(second->data(), "ID", 0);
    // Tags count from 1, so the row at index 1 must carry 2. If the rows kept their tags after a
    // removal, this button would receive another friend's gift.
    EXPECT_EQ(second->part("btnDrawGift")->getTag(), 2);
    press(second->part("btnDrawGift"));
    ASSERT_EQ(sentOf("recvMP").size(), 2u);
    EXPECT_EQ(sentOf("recvMP").back()["friendArr"], Json({secondID}));
}

TEST_F(FriendViewGifts, ARefusedReceiveAllLeavesTheCountAtZeroUntilTheNextHeartbeat) {
    auto view = giftsTab();
    // Makes the world refuse the request, so this refusal comes only after it was sent, unlike the
    // ones the view makes itself.
    world.server().onAct("Friend.recvMP", [](const Json&, const devserver::Request&) {
        return devserver::Reply::error("friend_mp_limit");
    });
    press(view->bottom()->part("btnDraw"));
    EXPECT_EQ(view->rows().size(), 5u) << "a refusal removes no row";
    // The count was set to 0 before the request went and the error does not put it back, so it
    // disagrees with the five rows until the next heartbeat.
    EXPECT_EQ(g_riskManager->getFriendMpNum(), 0);
    EXPECT_EQ(JsonField::wholeOr(g_selfModel->getRoleVo(), "mp", 0), 29);
    world.server().onAct("Friend.recvMP", nullptr);
    // The heartbeat brings the world's own count, which is still 5 because no gift was received.
    heartbeat();
    EXPECT_EQ(g_riskManager->getFriendMpNum(), 5);
    harness().advance(0.1);
    EXPECT_TRUE(view->redPoint(2)->isVisible()) << "the heartbeat's event shows the red point again";
}

class FriendViewFullMp : public FriendViewGifts {
protected:
    FriendViewFullMp() : FriendViewGifts(30) {}
};

// Both the row's button and the receive-all button check the mp first. The second refuses before
// it touches the count, so that stays at 5 and not at 0 as after a refusal by the world.
TEST_F(FriendViewFullMp, At30MpNoGiftIsReceived) {
    auto view = giftsTab();
    press(rowOf(*view, kBea)->part("btnDrawGift"));
    EXPECT_EQ(floated(), texts::get(111045));
    press(view->bottom()->part("btnDraw"));
    EXPECT_EQ(floated(), texts::get(111045));
    EXPECT_TRUE(sentOf("recvMP").empty());
    EXPECT_EQ(g_riskManager->getFriendMpNum(), 5) << "a refused receive-all leaves the count";
}

// The day's limit reached, and no gift waiting: each refuses with its own text.
struct Refusal {
    const char* name;
    const char* why;
    // Gifts already received today, out of ten.
    int64_t mpNum;
    // Goes into mpRecv as it is: the ids of the friends whose gifts wait.
    Json waiting;
    int text;
};

// gtest sets the parameter before it builds the fixture, so GetParam can be used in the
// constructor. blockOf is static because it runs for the base class's argument, before the object
// exists.
class FriendViewRefusals : public FriendViewWorld, public ::testing::WithParamInterface<Refusal> {
protected:
    static Json blockOf(const Refusal& r) {
        Json block = friendBlock({kAldo, kBea});
        block["mpDB"] = {{"mpNum", r.mpNum}, {"mpRecv", r.waiting}, {"mpSend", Json::array()}};
        return block;
    }
    FriendViewRefusals() : FriendViewWorld(blockOf(GetParam())) {}
};

// Each case has just one ground for a refusal: 10 of 10 received with a gift waiting, or 3 of 10
// with none. The role has 29 mp, so the mp check is not what stops it.
TEST_P(FriendViewRefusals, ReceiveAllSendsNothing) {
    auto view = open();
    tab(*view, 2);
    press(view->bottom()->part("btnDraw"));
    EXPECT_EQ(floated(), texts::get(GetParam().text)) << GetParam().why;
    EXPECT_TRUE(sentOf("recvMP").empty()) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(Gifts, FriendViewRefusals,
                         ::testing::Values(Refusal{"LimitReached", "the day's limit reached", 10, Json({kAldo}), 111044},
                                           Refusal{"NoneWaiting", "no gift waiting", 3, Json::array(), 111046}),
                         [](const auto& info) { return std::string(info.param.name); });

class FriendViewBlocked : public FriendViewWorld {
protected:
    static Json block() {
        Json b = friendBlock({kAldo});
        b["blacklistDB"] = {kBea, 77};
        // Replaces the whole of the hots with Kit alone, as 77 is the id the world has no player
        // for.
        b["hots"] = {{"77", keptPlayer("Kit", 50)}};
        return b;
    }
    FriendViewBlocked() : FriendViewWorld(block()) {}
};

// Both buttons of the confirmation are tried on the same player. After the first the row must
// still be there to be pressed again; only the second sends the request and takes the row away.
TEST_F(FriendViewBlocked, UnblockingAsksFirstAndTakesTheRowAway) {
    auto view = open();
    tab(*view, 3);
    ASSERT_EQ(view->rows().size(), 2u);
    press(rowOf(*view, kBea)->part("btnUnlock"));
    confirm(1);
    EXPECT_TRUE(sentOf("delBlacklist").empty()) << "the left button only closes";
    press(rowOf(*view, kBea)->part("btnUnlock"));
    confirm(2);
    ASSERT_EQ(sentOf("delBlacklist").size(), 1u);
    EXPECT_EQ(sentOf("delBlacklist")[0]["friendID"], kBea);
    EXPECT_EQ(shownIds(*view), std::vector<int64_t>{77});
    EXPECT_FALSE(g_friendManager->isPlayerInBlacklist(kBea));
}

class FriendViewRequests : public FriendViewWorld {
protected:
    static Json block() {
        Json b = friendBlock({kAldo});
        b["askDB"] = {kCyr, kDana};
        return b;
    }
    FriendViewRequests() : FriendViewWorld(block()) {}
};

// Accepting takes the count from 2 to 1, so both red points stay lit; they may go out only when it
// reaches 0.
TEST_F(FriendViewRequests, AcceptingAndRefusingLowerTheRequestCountAndItsRedPoints) {
    auto view = open();
    EXPECT_EQ(g_riskManager->getFriendAskNum(), 2);
    EXPECT_TRUE(view->redPoint(4)->isVisible());
    EXPECT_TRUE(g_systemModelManager->isRedPoint(1500)) << "the city's friend button";
    tab(*view, 4);
    press(rowOf(*view, kCyr)->part("btnAccept"));
    EXPECT_EQ(sentOf("agreeAskFor").back()["targetID"], kCyr);
    EXPECT_TRUE(g_friendManager->isFriend(kCyr));
    EXPECT_EQ(shownIds(*view), std::vector<int64_t>{kDana});
    EXPECT_EQ(g_riskManager->getFriendAskNum(), 1);
    EXPECT_TRUE(view->redPoint(4)->isVisible());

    // Dana's row is still shown while the count is 0 already. Refusing her would bring it to -1 if
    // it were lowered without a check.
    g_riskManager->setFriendAskNum(0);  // an earlier change already put it out
    press(rowOf(*view, kDana)->part("btnRefuse"));
    EXPECT_EQ(sentOf("refuseAskFor").back()["targetID"], kDana);
    EXPECT_TRUE(view->rows().empty());
    EXPECT_EQ(g_riskManager->getFriendAskNum(), 0) << "a count at 0 stays 0";
    EXPECT_FALSE(view->redPoint(4)->isVisible());
    EXPECT_FALSE(g_systemModelManager->isRedPoint(1500));
}

TEST_F(FriendViewRequests, TheCitysFriendButtonFollowsEitherCount) {
    // Takes the last view off the scene and builds the city anew for each look, so this tests what
    // a fresh view shows for the counts. A city without the button's red point counts as not
    // shown.
    auto pointShown = [this] {
        if (_view) _view->removeFromParent();
        auto home = makeView<MainView>();
        platform::Director::getInstance().getRunningScene()->addChild(home);
        _view = home;
        harness().advance(0.35);
        return home && home->redPointOf(1500) && home->redPointOf(1500)->isVisible();
    };
    EXPECT_TRUE(pointShown()) << "two requests wait";
    g_riskManager->setFriendAskNum(0);
    EXPECT_FALSE(pointShown());
    // The request count is still 0 here, so the gift alone must light the point.
    g_riskManager->setFriendMpNum(1);
    EXPECT_TRUE(pointShown()) << "a gift waits";
    g_riskManager->setFriendMpNum(0);
    EXPECT_FALSE(pointShown());
    // Setting the counts above changed only the client. The world still has Cyr's and Dana's
    // requests and sends their number again.
    heartbeat();
    EXPECT_TRUE(pointShown()) << "the heartbeat brings the two requests back";
}

}  // namespace
