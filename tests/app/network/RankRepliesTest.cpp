// The ranking boards' and contests' replies through the client's link, answered by the
// local world's own acts: a board is rebuilt in board order with its places, a praise
// shows its reward, is counted and has the city refresh the board's red point after the
// caller heard, the slogan reaches the next board, a contest's award shows its reward;
// a refused request changes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "app/network/RichWorldFixture.h"
#include "managers/RankManager.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

// The logged-in role's own ID: it is expected last of the five on board 1, and is also praised by
// itself to produce a received praise.
constexpr int64_t kOwnID = 10001;

// Requests go to the world's own acts, so expected values follow from the sample world's state and
// not from a canned reply. The fixture also records the system ID of each red point event in
// `heard`, which lets a test check both that the refresh happened and when.
class RankRepliesTest : public RichWorldFixture {
protected:
    RankRepliesTest() {
        singletons.create({&g_rankManager});
        logIn();
        // Listening starts after the login, so red point events sent during it are not counted. An
        // event without `sysID` is recorded as 0.
        listening =
            g_gameContext->addEvt(CITY_MSG::RED_POINT, [this](Json& e) { heard.push_back(e.value("sysID", 0)); });
    }
    // The IDs of a stored board in their stored order. A board that was not fetched yet has no
    // list and gives an empty result.
    std::vector<int64_t> boardIDs(int64_t type) const {
        std::vector<int64_t> ids;
        if (const Json* list = g_rankManager->getRankByType(type))
            for (const Json& record : *list) ids.push_back(record["ID"].get<int64_t>());
        return ids;
    }

    platform::Registration listening;
    std::vector<int64_t> heard;
};

TEST_F(RankRepliesTest, ABoardIsRebuiltInBoardOrderWithThePlacesAndThePraisesLeft) {
    EXPECT_EQ(g_rankManager->getRankByType(1), nullptr);
    ASSERT_EQ(request("RankGetRank", {{"rankType", 1}}).replies, 1);
    EXPECT_EQ(boardIDs(1), (std::vector<int64_t>{900001, 900002, 900003, 900004, kOwnID}));
    // Places count from 1, so the record at index 1 has rank 2.
    EXPECT_EQ((*g_rankManager->getRankByType(1))[1]["rank"], 2);
    EXPECT_EQ(g_rankManager->getRole(1, kOwnID)->value("name", ""), "Wanderer");
    EXPECT_EQ(g_rankManager->getMyRank(), 5);
    EXPECT_EQ(g_rankManager->getPraiseCount(), 5);
    EXPECT_TRUE(g_rankManager->isLuckSeat(5));
    EXPECT_FALSE(g_rankManager->isLuckSeat(4));

    // The slogan and the praise are sent before board 3 is fetched, because the client is expected
    // to learn both from that reply.
    ASSERT_EQ(request("RankSetRankNotice", {{"notice", "Hello"}}).replies, 1);
    ASSERT_EQ(request("RankPraise", {{"rid", kOwnID}, {"rankType", 3}}).replies, 1);
    ASSERT_EQ(request("RankGetRank", {{"rankType", 3}}).replies, 1);
    EXPECT_EQ(g_rankManager->getMyPraise(), 1) << "the popularity board brings the praises received";
    EXPECT_EQ(g_rankManager->getRole(3, kOwnID)->value("notice", ""), "Hello");
    EXPECT_EQ(boardIDs(1).size(), 5u) << "each board keeps its own list";
}

TEST_F(RankRepliesTest, APraiseShowsItsRewardAndRefreshesTheRedPointAfterTheCaller) {
    const int64_t gold = g_selfModel->getGold();
    Heard praised;
    // The start value 99 cannot pass for a real count: if the callback did not set it, the
    // comparison with 0 below fails.
    size_t eventsWhenCalled = 99;
    // Sent directly instead of through `request`, so that the callback can note how many events
    // had been heard at the moment it ran. No failure callback is given, so a refused praise would
    // show as a pump that does not reach one reply.
    g_svrManager->s_httpRequest(
        "RankPraise", [&](const Json&, const std::string&) { eventsWhenCalled = heard.size(), ++praised.replies; },
        {{"rid", 900002}, {"rankType", 1}});
    ASSERT_TRUE(world.pumpUntil([&] { return praised.replies == 1; }));
    EXPECT_EQ(eventsWhenCalled, 0u);
    EXPECT_EQ(heard, (std::vector<int64_t>{2800}));
    EXPECT_EQ(g_selfModel->getGold(), gold + 1000);
    EXPECT_EQ(rewardPanels, 1);
    EXPECT_TRUE(g_rankManager->hasPraise(900002));
    EXPECT_EQ(g_rankManager->getPraiseCount(), 4);

    // The same role is praised through another board and still refused, so a praise counts for the
    // role and not per board. Gold, the praises left (4 after starting at 5) and the events stay
    // as they were.
    Heard again = request("RankPraise", {{"rid", 900002}, {"rankType", 2}});
    EXPECT_EQ(again.failures, 1);
    EXPECT_EQ(g_selfModel->getGold(), gold + 1000);
    EXPECT_EQ(g_rankManager->getPraiseCount(), 4);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(RankRepliesTest, AContestBoardReachesTheCallerWholeAndItsAwardShowsItsReward) {
    Heard board = request("GetLevelRank");
    ASSERT_EQ(board.replies, 1);
    EXPECT_EQ(board.result["myRank"], 4) << "level 30: behind 60, 48 and 35";
    EXPECT_EQ(board.result["awardState"], 1);
    const int64_t diamonds = g_selfModel->getDiamond();
    Heard taken = request("TakeLevelRankAward");
    ASSERT_EQ(taken.replies, 1);
    // Two drops arrive, yet the panel count checked below is 1: one panel serves the whole award.
    EXPECT_EQ(taken.result["dropData"].size(), 2u);
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds + 100);
    EXPECT_EQ(rewardPanels, 1);
    Heard again = request("TakeLevelRankAward");
    EXPECT_EQ(again.failures, 1);
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds + 100);
    EXPECT_EQ(rewardPanels, 1);
    // With no item kinds given, this compares diamonds and gold alone after a second login.
    expectTheWorldAgrees({});
}

}  // namespace
