// The lucky draws' replies through the client's link, answered by the local world's own
// acts: the turntable's query, draws (credited without the panel, diamonds as the world
// took them), ranking and rank award; the magic clock's query (its top list filled to
// three rows), deal, single and one-key draws, refresh, shop, award and ranking; a refused
// request changes nothing.
#include <gtest/gtest.h>

#include "app/network/RichWorldFixture.h"
#include "managers/RichManager.h"

namespace {

using platform::Json;

// The item kind the magic clock's shop takes as payment; the fixture's role starts with 20 of it.
constexpr int64_t kSpirit = 45071;

// The tests walk through long sequences in which later numbers build on earlier ones, so inserting
// or moving a request changes the expected diamonds, ranks and panel counts after it. `refused`
// compares a `snapshot` taken before and after a request that must fail.
class RichRepliesTest : public RichWorldFixture {
protected:
    RichRepliesTest() {
        singletons.create({&g_richManager});
        logIn();
    }
    // Both currencies, the records of the two draws and the panel count: what a refused request
    // must leave untouched. A value that a new test wants guarded has to be added here.
    Json snapshot() const {
        return {{"diamond", g_selfModel->getDiamond()},        {"gold", g_selfModel->getGold()},
                {"turn", g_richManager->getCircleTurnDB()},    {"reward", g_richManager->getRankReward()},
                {"clock", g_richManager->getMagicClockInfo()}, {"panels", rewardPanels}};
    }
    void refused(const std::string& key, const Json& params = Json::object()) {
        const Json before = snapshot();
        Heard heard = request(key, params);
        EXPECT_EQ(heard.failures, 1) << key;
        EXPECT_EQ(snapshot(), before) << key;
    }
};

TEST_F(RichRepliesTest, TheTurntableKeepsItsRecordAndItsDrawsAreCreditedSilently) {
    ASSERT_EQ(request("QueryLuck").replies, 1);
    EXPECT_EQ(g_richManager->getCircleTurnDB()["ordinaryFreeCount"], 1);
    EXPECT_EQ(g_richManager->getRewardCenterOrdinaryDiamond(), 500);
    EXPECT_EQ(g_richManager->getRankArrayAsSent().size(), 4u);
    EXPECT_EQ(g_richManager->getRankRewardConfig().size(), 3u);

    const int64_t gold = g_selfModel->getGold();
    ASSERT_EQ(request("LuckDraw", {{"ten", 1}, {"type", 1}}).replies, 1);
    // The ten draws cost 20 + 40 * 7 = 300 together, which leaves 1700 of the 2000 diamonds.
    EXPECT_EQ(g_selfModel->getDiamond(), 2000 - (20 + 40 * 7)) << "one free, then the tiers";
    EXPECT_EQ(g_richManager->getDropList().size(), 10u);
    // Ten draws walk the eight slots in order and start over, ending on slots 1 and 2. With 500
    // gold times the slot number, that is 500 * 39 = 19500 gold.
    EXPECT_EQ(g_richManager->getOrdinaryTenReward(), (Json{1, 2, 3, 4, 5, 6, 7, 8, 1, 2}));
    EXPECT_EQ(g_selfModel->getGold(), gold + 500 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 1 + 2));
    EXPECT_EQ(g_richManager->getMyRank(), 4);
    EXPECT_EQ(g_richManager->getRewardCenterOrdinaryDiamond(), 530);
    EXPECT_EQ(rewardPanels, 0);

    ASSERT_EQ(request("LuckGetRank", {{"rankType", 1}}).replies, 1);
    EXPECT_EQ(g_richManager->getRankInfo()["myrank"], 4);
    const int64_t diamonds = g_selfModel->getDiamond();
    ASSERT_EQ(request("LuckGetRankAward").replies, 1);
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds + 50);
    EXPECT_EQ(rewardPanels, 1);
    EXPECT_EQ(g_richManager->getRankReward()["ordinary"]["state"], 1);
    // The rank award was just taken, so a second request must fail; so must a draw of type 3.
    refused("LuckGetRankAward");
    refused("LuckDraw", {{"ten", 1}, {"type", 3}});
    expectTheWorldAgrees({40531});
}

TEST_F(RichRepliesTest, TheMagicClockKeepsItsBoardAndOneKeyDrawsAreKeptForTheResultList) {
    ASSERT_EQ(request("QueryMagicClock").replies, 1);
    EXPECT_EQ(g_richManager->getEndTime(), 86400);
    const Json& list = g_richManager->getStoredClockList();
    ASSERT_EQ(list.size(), 3u) << "two ranked rows and one filled in";
    EXPECT_EQ(list[2], (Json{{"score", 0}, {"name", text(RichManager::kEmptyRankNameText)}, {"rank", 3}}));
    // No cards are dealt before `StartDraw`, so a draw at this point is refused.
    refused("Draw", {{"type", 1}, {"slot", 1}});

    ASSERT_EQ(request("StartDraw", {{"type", 1}}).replies, 1);
    EXPECT_NE(g_richManager->getMagicClockInfo()["truntable"]["rand"], 0);
    ASSERT_EQ(request("Draw", {{"type", 1}, {"slot", 1}}).replies, 1);
    EXPECT_EQ(rewardPanels, 1) << "a single card shows its drops";
    EXPECT_EQ(g_richManager->getTimerScore(), 30);
    EXPECT_EQ(g_richManager->getMyMagicClockRank(), 3);
    EXPECT_EQ(g_selfModel->getDiamond(), 2000) << "the free card";

    // The flag must be on while the reply is handled, and `request` returns only after that. It is
    // switched off again at once so that later requests are not treated as one-key draws.
    g_richManager->setIsOneKey(true);
    ASSERT_EQ(request("Draw", {{"type", 2}, {"slot", 0}}).replies, 1);
    g_richManager->setIsOneKey(false);
    EXPECT_EQ(rewardPanels, 1);
    // The stored list now holds drops instead of the three board rows. One card was drawn before,
    // and the one-key draw brings seven more.
    EXPECT_EQ(g_richManager->getStoredClockList().size(), 7u) << "one drop list a card";
    // The seven cards cost 20 for the first and 40 for each of the other six, 260 in all, leaving
    // 1740.
    EXPECT_EQ(g_selfModel->getDiamond(), 2000 - (20 + 40 * 6));
    EXPECT_EQ(g_richManager->getRankAward(), 1);

    ASSERT_EQ(request("RefreshTurnTableData").replies, 1);
    EXPECT_EQ(g_selfModel->getDiamond(), 1740 - 20);
    const int64_t spirit = items(kSpirit);
    ASSERT_EQ(request("MagicClockShop", {{"slot", 1}, {"num", 2}}).replies, 1);
    // Two pieces cost four essences, so 2 each.
    EXPECT_EQ(items(kSpirit), spirit - 4);
    EXPECT_EQ(g_richManager->getShopLimit()["1"], 2);
    EXPECT_EQ(rewardPanels, 2);
    ASSERT_EQ(request("MagicClockTakeAward").replies, 1);
    EXPECT_EQ(g_selfModel->getDiamond(), 1720 + 100);
    // The award's state goes from 1, ready, to 2 once taken, which is why the repeated request is
    // refused.
    EXPECT_EQ(g_richManager->getRankAward(), 2);
    refused("MagicClockTakeAward");

    ASSERT_EQ(request("MagicClockRankinfo", {{"type", 1}}).replies, 1);
    EXPECT_EQ(g_richManager->getLastRankScore(), 180);
    EXPECT_EQ(g_richManager->getRankInfo().size(), 2u);
    expectTheWorldAgrees({kSpirit, 40531, 45061});
}

}  // namespace
