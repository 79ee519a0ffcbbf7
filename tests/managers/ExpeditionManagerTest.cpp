// The expedition's model over the sample tables: where a run stands from the barriers it
// passed, the buffs summed by type, what the last fight changed, the reward tiers, the
// readers of a cleared climb, the stored record's merge and the player's rank place.
#include "managers/ExpeditionManager.h"

#include <string>
#include <vector>

#include "config/ConfigFixture.h"

namespace {

using platform::Json;

// A `barrier` map of the first `count` barriers of the climb, each won at `star`.
Json passed(int64_t count, int64_t star = 3) {
    Json map = Json::object();
    for (int64_t i = 0; i < count; ++i) map[std::to_string(ExpeditionManager::barrierIdOf(i / 3 + 1, i % 3 + 1))] = star;
    return map;
}

class ExpeditionManagerTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore();
        g_clientDB->loadAll();
        _singletons->create({&g_selfModel, &g_expeditionManager});
    }
    ExpeditionManager& climb() { return *g_expeditionManager; }
};

TEST_F(ExpeditionManagerTest, ThePassedBarriersSayWhereTheRunStands) {
    const struct {
        int64_t passed, group, scene, current, number, previous;
    } cases[] = {{0, 1, 1, 101, 1, 3}, {2, 1, 3, 103, 3, 102}, {3, 2, 1, 201, 4, 103}, {7, 3, 2, 302, 8, 301},
                 {28, 10, 2, 1002, 29, 1001}};
    for (const auto& c : cases) {
        climb().setData({{"barrier", passed(c.passed)}});
        EXPECT_EQ(climb().getCurrentBarrierGroupNum(), c.group) << c.passed;
        EXPECT_EQ(climb().getCurrentBarrierSceneNum(), c.scene) << c.passed;
        EXPECT_EQ(climb().getCurrentBarrierID(), c.current) << c.passed;
        EXPECT_EQ(climb().getCurrentBarrierNum(), c.number) << c.passed;
        auto [group, scene] = climb().getLastGroupNumAndSceneNum();
        EXPECT_EQ(ExpeditionManager::barrierIdOf(group, scene), c.previous) << c.passed;
    }
}

TEST_F(ExpeditionManagerTest, GroupStarsListTheGroupAndGiveItsRewardTier) {
    climb().setData({{"barrier", {{"101", 3}, {"102", 1}, {"103", 1}, {"201", 2}}}, {"starCurr", 7}, {"starUse", 3}});
    EXPECT_EQ(climb().getBarrierGroupStar(1), 5);
    EXPECT_EQ(climb().getBarrierGroupStar(2), 2);  // scenes not passed count nothing
    EXPECT_EQ(climb().getAvaliableStarNum(), 4);
    EXPECT_EQ(climb().getPassedBarrierStar(201), 2);
    EXPECT_FALSE(climb().getPassedBarrierStar(202).has_value());
    auto list = climb().getCurrentBarrierList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].ID, 201);
    EXPECT_EQ(list[0].star, 2);
    EXPECT_EQ(list[2].ID, 203);
    EXPECT_EQ(list[2].star, 0);
    const struct {
        int64_t stars, tier;
    } tiers[] = {{3, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 3}};
    for (const auto& t : tiers) EXPECT_EQ(ExpeditionManager::rewardTierOf(t.stars), t.tier) << t.stars;
}

TEST_F(ExpeditionManagerTest, OwnedBuffsSumByEffectType) {
    // Rows 2 and 8 are type 101 (300 and 200), row 1 is type 52 (1000); an unknown id adds nothing.
    climb().setData({{"buff", {2, 8, 1, 999}}});
    auto owned = climb().getBuff();
    ASSERT_EQ(owned.size(), 2u);
    int64_t of101 = 0, of52 = 0;
    for (const auto& b : owned) {
        if (b.type == 101) of101 = b.value;
        if (b.type == 52) of52 = b.value;
    }
    EXPECT_EQ(of101, 500);
    EXPECT_EQ(of52, 1000);
}

TEST_F(ExpeditionManagerTest, OnlyAWonFightNamesWhatItPassed) {
    struct Case {
        int64_t passedAfter;
        std::optional<bool> won;
        std::optional<int64_t> group, barrier;
    };
    const std::vector<Case> cases{{6, true, 2, std::nullopt},
                                  {5, true, std::nullopt, 202},
                                  {5, false, std::nullopt, std::nullopt},
                                  {5, std::nullopt, std::nullopt, std::nullopt}};
    for (const auto& c : cases) {
        climb().setData({{"barrier", passed(c.passedAfter)}});
        climb().forgetLastFight();
        if (c.won) climb().noteLastFight(*c.won);
        EXPECT_EQ(climb().getLastPassedGroupNum(), c.group) << c.passedAfter;
        EXPECT_EQ(climb().getLastPassedBarrierID(), c.barrier) << c.passedAfter;
    }
    // The screen forgets the fight after drawing it once.
    climb().setData({{"barrier", passed(6)}});
    climb().noteLastFight(true);
    climb().forgetLastFight();
    EXPECT_FALSE(climb().getLastPassedGroupNum().has_value());
}

TEST_F(ExpeditionManagerTest, AClearedClimbReadsItsLastGroupsRows) {
    // Every one of the four sample groups passed: the current group is the fifth, which has
    // no row, so the group's readers use the fourth.
    climb().setData({{"barrier", passed(12)}, {"completed", 2}});
    EXPECT_EQ(climb().getCurrentBarrierGroupNum(), 5);
    EXPECT_EQ(climb().getShownGroupNum(), 4);
    EXPECT_EQ(climb().getCurrentBarrierPassCondition(), "No more than 1 of your soldiers may fall");
    EXPECT_EQ(climb().getCurrentBarrierPassConditionTypeAndValue(), (std::pair<int64_t, int64_t>{1, 1}));
    EXPECT_EQ(climb().getCurrentBarrierLoseDescription(), "The fourth camp held out: strengthen your team and try again");
    EXPECT_EQ(climb().getCurrentBarrierList().front().ID, 401);
    EXPECT_EQ(climb().getCurrentBarrierList().front().star, 3);
    EXPECT_EQ(climb().getLastBarrierWinDescription(), "The fourth camp of the expedition is yours");
    // A run under way reads its own group; a win reads the group of the barrier just won.
    climb().setData({{"barrier", passed(4)}, {"completed", 0}});
    EXPECT_EQ(climb().getCurrentBarrierPassConditionTypeAndValue(), (std::pair<int64_t, int64_t>{2, 5000}));
    EXPECT_EQ(climb().getLastBarrierWinDescription(), "The second camp of the expedition is yours");
    climb().setData({{"barrier", passed(3)}});
    EXPECT_EQ(climb().getLastBarrierWinDescription(), "The first camp of the expedition is yours");
    EXPECT_EQ(climb().getLastBarrierPassCondition(), "No more than 2 of your soldiers may fall");
}

TEST_F(ExpeditionManagerTest, ARecordKeepsWhatItLacksAndNamesItsTreasure) {
    EXPECT_EQ(climb().getValue("completed"), 0);
    EXPECT_TRUE(climb().getValue("barrier").empty());
    EXPECT_FALSE(climb().getBuyItem().has_value());  // no treasure offered yet
    climb().setData({{"treasureID", 1}, {"treasureTake", 1}, {"starMax", 20}});
    climb().setData({{"treasureID", 3}, {"completed", 1}});
    EXPECT_EQ(climb().getValue("treasureTake"), 1);
    EXPECT_EQ(climb().getValue("starMax"), 20);
    auto item = climb().getBuyItem();
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ((*item)["itemId"], 44001);
    EXPECT_EQ((*item)["itemDiamondBefore"], 500);
    climb().setData({{"treasureID", 77}});
    EXPECT_FALSE(climb().getBuyItem().has_value());
}

TEST_F(ExpeditionManagerTest, TheFreeResetComesBeforeThePaidLimit) {
    using Step = ExpeditionManager::ResetStep;
    const struct {
        int64_t freeUsed, paid, limit;
        Step step;
        int64_t price;
    } cases[] = {
        {0, 0, 0, Step::Free, 50},          // a VIP level without paid resets still has the free one
        {0, 2, 2, Step::Free, 0},           // the free one even when the paid ones are used up
        {1, 0, 2, Step::Paid, 50},          // cost type 106, count 1
        {1, 1, 2, Step::Paid, 100},         // count 2
        {1, 2, 2, Step::LimitReached, 0},   // no row for count 3
        {1, 0, 0, Step::LimitReached, 50},
    };
    for (const auto& c : cases) {
        climb().setData({{"freeResetNum", c.freeUsed}, {"payResetNum", c.paid}});
        EXPECT_EQ(climb().getResetStep(c.limit), c.step) << c.freeUsed << " " << c.paid << " " << c.limit;
        EXPECT_EQ(climb().getNextResetPrice(), c.price) << c.paid;
    }
}

TEST_F(ExpeditionManagerTest, TheRankPlaceIsThePlayersFirstEntry) {
    g_selfModel->getRoleVo()["roleID"] = 5002;
    EXPECT_FALSE(climb().getRank().has_value());  // nothing fetched
    climb().setValue("rank", Json::parse(R"([{"memberID": 5001, "name": "A", "star": 60},
        {"memberID": 5002, "name": "B", "star": 50}, {"memberID": 5002, "name": "B", "star": 40}])"));
    EXPECT_EQ(climb().getRank(), 2);
    g_selfModel->getRoleVo()["roleID"] = 9;
    EXPECT_FALSE(climb().getRank().has_value());
}

}  // namespace
