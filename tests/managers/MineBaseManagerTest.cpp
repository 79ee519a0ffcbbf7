// The mine base's rules over the sample tables: the tech row ids, the level limit that
// site 1 alone sets, the opening score, the rank rewards, the reward cool-down with its
// VIP reduction, the pet slots and counts, the order of the pets that may dig and the
// digging clock with its strict protection time.
#include "managers/MineBaseManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigFixture.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"
#include "support/RosterPet.h"

namespace {

using platform::Json;
using platform::JsonField;

// The player's role id. The ownership test gives it both as a number and as text, and both must
// match.
constexpr int64_t kSelf = 5001;

class MineBaseManagerTest : public ConfigFixture {
protected:
    // The tables are loaded before the managers are created, so a manager that reads a row while
    // being built finds it there.
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore();
        g_clientDB->loadAll();
        _singletons->create({&g_selfModel, &g_petManager, &g_mineBaseManager});
        g_selfModel->getRoleVo()["roleID"] = kSelf;
    }
    MineBaseManager& mines() { return *g_mineBaseManager; }
    // Places a base record straight into the manager, under the key its pet counts are read from.
    void store(const Json& record) { mines().setValue("mineBaseData", record); }
};

TEST_F(MineBaseManagerTest, TechRowsFollowTheSiteAndLevelAndSiteOneSetsTheLimit) {
    // A row id is the site times 1000 plus the level plus 1: site 2 at level 0 gives 2001, site 12
    // at level 5 gives 12006. Levels start at 0, so the lowest row ends in 1.
    const auto low = mines().getMineBaseTechVo(2, 0);
    ASSERT_TRUE(low);
    EXPECT_EQ(JsonField::wholeOr(*low, "id", 0), 2001);
    const auto high = mines().getMineBaseTechVo(12, 5);
    ASSERT_TRUE(high);
    EXPECT_EQ(JsonField::wholeOr(*high, "id", 0), 12006);
    EXPECT_FALSE(mines().getMineBaseTechVo(99, 0));
    EXPECT_FALSE(mines().getMineBaseTechVo(2, -1));

    // Site 12 carries a row at level 6; the limit is still site 1's top level.
    ASSERT_TRUE(mines().getMineBaseTechVo(12, 6));
    EXPECT_EQ(mines().getMineBaseMaxLevel(), 5);

    EXPECT_DOUBLE_EQ(mines().getMoreRewardRate(12, 2), 500);
    // A site without a row gives a rate of 0, so callers need no check of their own.
    EXPECT_DOUBLE_EQ(mines().getMoreRewardRate(99, 2), 0);
}

TEST_F(MineBaseManagerTest, OpeningScoresAndRankRewards) {
    EXPECT_EQ(mines().getMineOpenNeedExp(12), 500);   // level 2
    EXPECT_EQ(mines().getMineOpenNeedExp(14), 4000);  // level 4
    EXPECT_FALSE(mines().getMineOpenNeedExp(99));

    const auto list = mines().getRankRewardList();
    ASSERT_EQ(list.size(), 3u);
    // The comparison is strict, so a repeated id fails as well as a wrong order.
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_LT(JsonField::wholeOr(list[i - 1], "id", 0), JsonField::wholeOr(list[i], "id", 0));
    // Both edges of each band are tried: row 1 is rank 1 alone, row 2 covers ranks 2 to 10, row 3
    // covers 11 to 50. Ranks 0 and 51 lie outside, and the 0 in their row column means that no
    // reward is found.
    const struct {
        int64_t rank, row;
    } cases[] = {{1, 1}, {2, 2}, {10, 2}, {11, 3}, {50, 3}, {51, 0}, {0, 0}};
    for (const auto& c : cases) {
        const auto row = mines().getRankReward(c.rank);
        EXPECT_EQ(row ? JsonField::wholeOr(*row, "id", 0) : 0, c.row) << c.rank;
    }
}

TEST_F(MineBaseManagerTest, RewardCoolDownKeepsFractionsAfterTheVipReduction) {
    // This field is in seconds while getRewardCD answers in minutes: 1830 / 60 = 30.5.
    // Whole-number division would lose the half minute and give 25 for VIP 5.
    EXPECT_DOUBLE_EQ(mines().minebase_reward_cd, 1830);
    EXPECT_DOUBLE_EQ(mines().getRewardCD(5), 25.5);  // 30.5 minutes less 5
    EXPECT_DOUBLE_EQ(mines().getRewardCD(0), 30.5);
    EXPECT_DOUBLE_EQ(mines().getRewardCD(77), 30.5);  // no row, no reduction
}

TEST_F(MineBaseManagerTest, PetSlotsCountsAndTheAddRefusals) {
    // The total score alone sets the slots: 99 gives 0, 100 gives 2, 500 gives 3 and 100000 gives
    // 6. State 0 counts as free and state 1 as digging. Refusal 121023 means the digging pets
    // already fill the slots, which holds for 0 of 0 too; 121022 means a slot is left but no pet
    // is free. No case meets both conditions, so their precedence is not pinned here.
    const struct {
        const char* name;
        int64_t allScore;
        Json pets;
        int64_t slots, free, mining;
        int64_t refusal;  // 0: a pet may be added
    } cases[] = {
        {"below every level: no slot", 99, {{"1", {{"state", 0}}}}, 0, 1, 0, 121023},
        {"level 1 with a free pet", 100, {{"1", {{"state", 0}}}, {"2", {{"state", 1}}}}, 2, 1, 1, 0},
        {"no free pet", 100000, {{"2", {{"state", 1}}}}, 6, 0, 1, 121022},
        {"all slots digging", 500, {{"1", {{"state", 0}}}, {"2", {{"state", 1}}}, {"3", {{"state", 1}}}, {"4", {{"state", 1}}}},
         3, 1, 3, 121023},
    };
    for (const auto& c : cases) {
        store({{"allScore", c.allScore}, {"petArray", c.pets}});
        EXPECT_EQ(mines().getMaxAvaliabelPetNum(), c.slots) << c.name;
        EXPECT_EQ(mines().getAvaliabelPetNum(), c.free) << c.name;
        EXPECT_EQ(mines().getMiningPetNum(), c.mining) << c.name;
        EXPECT_EQ(mines().addPetRefusal().value_or(0), c.refusal) << c.name;
    }
    // A state sent as text is accepted, and a pet without an entry counts as not digging.
    store({{"petArray", {{"7", {{"state", 1}}}, {"8", {{"state", "0"}}}}}});
    EXPECT_TRUE(mines().isPetMining(7));
    EXPECT_FALSE(mines().isPetMining(8));
    EXPECT_FALSE(mines().isPetMining(9));
}

// Pet 11 leads on grade 3 in spite of the lowest quality. Of the three at grade 1, pet 12 has
// quality 4 and goes first. Pets 13 and 14 tie on quality 3, and the lower config id 10001 puts 14
// ahead of 13, so the last key is the config id and not the server id.
TEST_F(MineBaseManagerTest, PetsThatMayDigComeFreeFirstThenByGradeQualityAndId) {
    // 10003 quality 4, 10001 quality 3, 10002 quality 3, 10005 quality 2.
    addPet(10005, 11, {{"grade", 3}});
    addPet(10003, 12, {{"grade", 1}});
    addPet(10002, 13, {{"grade", 1}});
    addPet(10001, 14, {{"grade", 1}});
    addPet(10001, 15, {{"grade", 9}});
    store({{"petArray",
            {{"11", {{"state", 0}}}, {"12", {{"state", 0}}}, {"13", {{"state", 0}}}, {"14", {{"state", 0}}},
             {"15", {{"state", 1}}}, {"99", {{"state", 0}}}}}});
    std::vector<int64_t> order;
    for (const auto& pet : mines().getAvaliablePets()) order.push_back(pet->getID());
    // The digging pet comes last despite its grade; pet 99 is not the player's.
    EXPECT_EQ(order, (std::vector<int64_t>{11, 12, 14, 13, 15}));
}

TEST_F(MineBaseManagerTest, TheDiggingClockAndItsStrictProtectionTime) {
    // achieveTime is what was left at timestamp: at 1010 ten seconds have passed, so 500 - 10 =
    // 490 remain. The elapsed time is dig_time less that, 600 - 490 = 110, and this is what the
    // protection time is compared with.
    const Json site{{"state", 2}, {"dig_time", 600}, {"achieveTime", 500}, {"timestamp", 1000}};
    EXPECT_DOUBLE_EQ(MineBaseManager::remainingSeconds(site, 1010), 490);
    mines().minebase_protect_time = 100;
    EXPECT_TRUE(mines().isRewardReady(site, 1010));  // elapsed 110
    mines().minebase_protect_time = 110;
    EXPECT_FALSE(mines().isRewardReady(site, 1010));  // 110 is not above 110
    EXPECT_TRUE(mines().isRewardReady(site, 1011));
}

TEST_F(MineBaseManagerTest, OwnerSortingAndOpenSites) {
    // The sites are listed out of order on purpose. Neither the order written (1, 12, 11, 2) nor
    // the text order of the keys (1, 11, 12, 2) gives the expected result, so the sort has to
    // compare the ids as numbers.
    const Json own{{"1", {{"mine_id", 1}, {"isself", 1}, {"state", 1}, {"role_id", std::to_string(kSelf)}}},
                   {"12", {{"mine_id", 12}, {"isself", 0}, {"state", 0}, {"role_id", kSelf}}},
                   {"11", {{"mine_id", 11}, {"isself", 0}, {"state", 3}, {"role_id", kSelf}}},
                   {"2", {{"mine_id", 2}, {"isself", 1}, {"state", 2}, {"role_id", kSelf}}}};
    EXPECT_TRUE(MineBaseManager::isOwnBase(own));  // the owner's id came as text
    EXPECT_FALSE(MineBaseManager::isOwnBase({{"1", {{"role_id", 7}}}}));
    // A base without sites belongs to nobody, so the empty object must answer false and not fail
    // on a missing first site.
    EXPECT_FALSE(MineBaseManager::isOwnBase(Json::object()));
    std::vector<int64_t> ids;
    for (const auto& site : MineBaseManager::sortedSites(own)) ids.push_back(JsonField::wholeOr(site, "mine_id", 0));
    EXPECT_EQ(ids, (std::vector<int64_t>{1, 2, 11, 12}));
    mines().setMineDB(own);
    // States 1, 2 and 3 all count as open; site 12 with state 0 is left out.
    EXPECT_EQ(mines().getOpenMineNum(), 3);
}

}  // namespace
