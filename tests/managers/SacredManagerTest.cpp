// The sacred manager over the shipped tables: nothing before a status reply, the target
// rank and title at the ends of their tables, the room's bonuses and their sum, the price
// of several challenges bought at once from the purchases already made today, the rank
// bands' rewards, and the sacred score as the count of its currency item.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/ConfigFixture.h"
#include "data/BaseData.h"
#include "managers/SacredManager.h"

namespace {

using platform::Json;

class SacredManagerTest : public ConfigFixture {
protected:
    // The tables are loaded before the managers are made, because the sacred manager reads its
    // rules from the control table at that moment; made earlier, it would not find them.
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore().loadAll();
        makeManagers();
    }
};

TEST_F(SacredManagerTest, BeforeAnyReplyEverythingReadsZero) {
    const SacredManager& sacred = *g_sacredManager;
    EXPECT_EQ(sacred.getScore(), 0);
    EXPECT_EQ(sacred.getHonor(), 0);
    EXPECT_EQ(sacred.getOwnRoom(), 0);
    EXPECT_FALSE(sacred.getTitleID());
    EXPECT_FALSE(sacred.getTitleNameAndColor());
    for (int kind : {0, 1, 2, 3}) EXPECT_EQ(sacred.getRewardAdd(kind), 0) << kind;
    // The three flags start as true, without waiting for a reply.
    EXPECT_TRUE(sacred.showRecieveInivte && sacred.showAllTeam && sacred.showRewardNumTips);
    EXPECT_EQ(sacred.rules().fierce_level, 45) << "read from the control table when made";
    EXPECT_EQ(sacred.rules().fierce_challengenum_buy, 10);
    EXPECT_EQ(sacred.rules().fierce_reward_fight_win_honor, 30);
}

TEST_F(SacredManagerTest, TargetRanksAndTitlesAtTheEndsOfTheirTables) {
    // The target is the last rank of the band above: 11 lies in 11-50 and aims for 10, 300 lies in
    // 201-300 and aims for 200. Rank 0 and ranks past the last band aim for 300, the last rank
    // that has a band.
    struct Case {
        int64_t rank;
        // Empty for rank 1, which has nothing above it.
        std::optional<int64_t> target;
    };
    // Bands: 1, 2-3, 4-10, 11-50, 51-100, 101-200, 201-300.
    for (const Case c : {Case{0, 300}, Case{301, 300}, Case{5000, 300}, Case{1, std::nullopt}, Case{2, 1},
                         Case{3, 1}, Case{10, 3}, Case{11, 10}, Case{300, 200}, Case{201, 200}})
        EXPECT_EQ(SacredManager::getTargetRank(c.rank), c.target) << c.rank;

    // A better title has the lower id, so 1005 aims for 1004 and the first title, 1001, has no
    // target.
    EXPECT_EQ(SacredManager::getTargetTitleID(1001), std::nullopt);
    EXPECT_EQ(SacredManager::getTargetTitleID(1005), 1004);

    // Called without an id, the look is that of the stored title; a given id is looked up in its
    // place.
    g_sacredManager->setValue("titleID", 1002);
    auto look = g_sacredManager->getTitleNameAndColor();
    ASSERT_TRUE(look);
    EXPECT_FALSE(look->name.empty());
    EXPECT_EQ(look->color.r, 230) << "quality 2";
    EXPECT_FALSE(g_sacredManager->getTitleNameAndColor(999)) << "no such row";
}

TEST_F(SacredManagerTest, TheRankBandsGiveTwoRewardsAndNoneOutsideThem) {
    const auto first = SacredManager::getRankReward(1);
    // Both entries are read by index below, so the count has to hold first.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].objID, 43558);
    EXPECT_EQ(first[0].objNum, 2000);
    EXPECT_EQ(first[1].objID, 43501);
    EXPECT_EQ(first[1].objNum, 500);
    ASSERT_EQ(SacredManager::getRankReward(300).size(), 2u);
    EXPECT_EQ(SacredManager::getRankReward(300)[0].objNum, 200);
    // Below, just past and far from the bands the list is empty, so a caller has to check it
    // before taking the first reward.
    for (int64_t outside : {0, 301, -3}) EXPECT_TRUE(SacredManager::getRankReward(outside).empty()) << outside;
}

TEST_F(SacredManagerTest, TheRoomBonusesSumAndAReplyWithoutARoomClearsThem) {
    // The sum without a kind is 10 + 5 + 0 = 15.
    g_sacredManager->setValue("roomInfo", {{"activeAdd", 10}, {"friendAdd", 5}, {"allianceAdd", 0}});
    EXPECT_EQ(g_sacredManager->getRewardAdd(SacredManager::kActiveAdd), 10);
    EXPECT_EQ(g_sacredManager->getRewardAdd(SacredManager::kFriendAdd), 5);
    EXPECT_EQ(g_sacredManager->getRewardAdd(SacredManager::kAllianceAdd), 0);
    EXPECT_EQ(g_sacredManager->getRewardAdd(), 15);
    // The new room replaces the old one whole: the earlier bonus of 10 is gone, so the sum is 7
    // and not 17.
    g_sacredManager->setValue("roomInfo", {{"friendAdd", 7}});
    EXPECT_EQ(g_sacredManager->getRewardAdd(), 7) << "missing bonuses count 0";
    g_sacredManager->setValue("roomInfo", Json());
    EXPECT_EQ(g_sacredManager->getRewardAdd(), 0);
}

TEST_F(SacredManagerTest, SeveralChallengesCostThePurchasesAfterThoseMadeToday) {
    // 30, 60, 90, 120, 150, 200 for the day's first to sixth purchase.
    EXPECT_EQ(SacredManager::getBuyChallengeCost(1), 30);
    EXPECT_EQ(SacredManager::getBuyChallengeCost(40), 0) << "no row";
    // buy_challenge_num counts the purchases still left today. The rules allow 10, so 8 left means
    // 2 made, and the next three cost the third to fifth price, 360 together.
    g_sacredManager->setValue("wonderDB", {{"buy_challenge_num", 8}});
    EXPECT_EQ(g_sacredManager->getBuyChallengesPrice(3), 90 + 120 + 150) << "two bought: the 3rd to 5th";
    EXPECT_EQ(g_sacredManager->getBuyChallengesPrice(0), 0);
    // All 10 are left, so none has been made and the price starts again at the first row.
    g_sacredManager->setValue("wonderDB", {{"buy_challenge_num", 10}});
    EXPECT_EQ(g_sacredManager->getBuyChallengesPrice(1), 30);
}

TEST_F(SacredManagerTest, TheScoreIsTheCountOfItsCurrencyItem) {
    // Taking the status reply also writes its score to the record of item 43558, so the bag and
    // the sacred screens show the same number.
    g_sacredManager->setValue("wonderDB", {{"score", 120}, {"honor", 35}, {"room", 7}});
    EXPECT_EQ(g_sacredManager->getScore(), 120);
    EXPECT_EQ(g_sacredManager->getHonor(), 35);
    EXPECT_EQ(g_sacredManager->getOwnRoom(), 7);
    auto record = g_clientDB->getDataByID(43558);
    // The record is dereferenced next, so it has to be there; no test step adds the item by hand.
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getCount(), 120);
}

}  // namespace
