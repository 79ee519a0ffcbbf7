// The plunder contest's rules over the sample tables (period 60 s and 5 fixed energy a
// period, one challenge each 1800 s, rob rate 1500): the regains counted from the record's
// stamp and capped at the end of the open phase, the clock to the next regain, the phases of
// records received while open and after the close, the reward lookups and the purchases.
#include "managers/EnergyManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/ConfigFixture.h"
#include "engine/ConfigTable.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"

namespace {

using platform::Json;
using platform::JsonField;

// Every record is stored with this stamp and every clock setting is an offset from it, so the
// times in the tables below are seconds since the record arrived.
constexpr int64_t kStamp = 1000000;

class EnergyManagerTest : public ConfigFixture {
protected:
    // The tables are loaded before the managers are created, so whatever a manager reads from them
    // is already there.
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore();
        g_clientDB->loadAll();
        _singletons->create({&g_gameContext, &g_svrManager, &g_energyManager});
    }
    EnergyManager& energy() { return *g_energyManager; }
    // A record received open at the stamp: the Part's own example.
    static Json openRecord() {
        // Times are seconds from the stamp: the open phase ends at 360, and the reward phase lasts
        // 100 more, to 460. The first fixed regain is due at 12 and the first challenge at 300.
        // The score of 285 is the regular 40 plus the extra 245.
        return {{"isOpen", true},
                {"endTime", 360},
                {"rankRewardEndTime", 100},
                {"myScore", 285},
                {"myRank", 4},
                {"regularEnergyResetTime", 12},
                {"challengeResetTime", 300},
                {"energyRoleInfo",
                 {{"regular_energy", 40}, {"extra_energy", 245}, {"challenge_num", 3}, {"achieve", Json::object()}}}};
    }
    void store(const Json& record) { energy().setRecord(record, kStamp); }
    // The getters work from the server clock, so a test moves time by setting it and never waits.
    void at(int64_t elapsed) { g_svrManager->setServerTime(kStamp + elapsed); }
};

TEST_F(EnergyManagerTest, FixedEnergyAndChallengesRegainFromTheStampUpToTheEndOfTheOpenPhase) {
    EXPECT_EQ(energy().food_fixed_food_recover_time, 60);
    EXPECT_EQ(energy().food_fixed_food_recover_count, 5);
    EXPECT_EQ(energy().getChallengeResetTime(), 1800);
    EXPECT_EQ(energy().getFefreshEnemyTime(), 10);
    Json record = openRecord();
    record["endTime"] = 100000;  // the challenges' example runs past the first record's end
    store(openRecord());
    // Regains fall at 12, 72, 132 and so on. At 500 s counting stops at the end, 360: one at 12
    // plus (360 - 12) / 60 = 5 whole periods make 6, so 40 + 6 * 5 = 70. The countdown is not
    // capped: the next mark after 500 is 552, which leaves 52. On a mark itself it restarts at the
    // full 60.
    const struct {
        int64_t t, fixed, total, resetLeft;
    } fixed[] = {{10, 40, 285, 2}, {12, 45, 290, 60}, {71, 45, 290, 1}, {72, 50, 295, 60}, {500, 70, 315, 52}};
    for (const auto& c : fixed) {
        at(c.t);
        EXPECT_EQ(energy().getNowFixedEnergy(), c.fixed) << c.t << " s";
        EXPECT_EQ(energy().getNowTotalEnergy(), c.total) << c.t << " s";
        EXPECT_EQ(energy().getRegularEnergyResetTime(), c.resetLeft) << c.t << " s";
        EXPECT_EQ(energy().getNowExtraEnergy(), 245) << "flowing energy never regains";
    }
    // Read an hour later, a record received 10 s before the end regains only up to it.
    Json late = openRecord();
    // One regain at 5 s fits before the end at 10 s. The next, at 65 s, does not, so the result is
    // 40 + 5 whatever the reading time.
    late["endTime"] = 10;
    late["regularEnergyResetTime"] = 5;
    store(late);
    at(3600);
    EXPECT_EQ(energy().getNowFixedEnergy(), 45);

    store(record);
    // The first challenge comes at 300 s and the second one period later, at 300 + 1800 = 2100 s.
    // A regain counts in the very second it falls due.
    const struct {
        int64_t t, challenges;
    } challenges[] = {{299, 3}, {300, 4}, {2099, 4}, {2100, 5}};
    for (const auto& c : challenges) {
        at(c.t);
        EXPECT_EQ(energy().getNowChallengeNum(), c.challenges) << c.t << " s";
    }
    // 245 * 1500 / 10000 is 36.75, and the fraction is dropped.
    EXPECT_EQ(energy().getRobLostEnergy(245), 36);
}

TEST_F(EnergyManagerTest, APeriodOfZeroOrLessRegainsNothing) {
    for (double period : {0.0, -60.0}) {
        // The periods are public fields, so the test overwrites the table values directly. At 300
        // s the first regain of both kinds is already due by the record, yet a period that is not
        // positive cancels even that one and stops the countdown at 0.
        energy().food_fixed_food_recover_time = period;
        energy().food_challenge_recover = period;
        store(openRecord());
        at(300);
        EXPECT_EQ(energy().getNowFixedEnergy(), 40) << period;
        EXPECT_EQ(energy().getNowChallengeNum(), 3) << period;
        EXPECT_EQ(energy().getRegularEnergyResetTime(), 0) << period;
    }
    EXPECT_EQ(EnergyManager::regains(100, 10, 0), 0);
}

TEST_F(EnergyManagerTest, PhasesOfRecordsReceivedOpenAndAfterTheClose) {
    // Before the first record the getters answer with a closed phase and zeros. The fallback of -1
    // shows that getAchieve still returns an entry holding an "s" of 0.
    EXPECT_FALSE(energy().isOpen());
    EXPECT_FALSE(energy().isActive());
    EXPECT_EQ(energy().getNowTotalEnergy(), 0);
    EXPECT_EQ(energy().getNowChallengeNum(), 0);
    EXPECT_EQ(JsonField::wholeOr(energy().getAchieve(1), "s", -1), 0);

    // For a record received after the close the reward time runs from the stamp itself, so it ends
    // at 100. For an open record it is added to the end of the open phase: 360 + 100 = 460.
    Json closed = openRecord();
    closed["isOpen"] = false;
    closed["endTime"] = 0;
    closed["rankRewardEndTime"] = 100;
    // Both limits are inclusive: 360 still counts as open and 460 as active, and one second later
    // each has ended.
    const struct {
        const char* name;
        Json record;
        int64_t t;
        bool open, active;
    } cases[] = {
        {"open, before the end", openRecord(), 360, true, true},
        {"open, just past the end", openRecord(), 361, false, true},
        {"open, at the end of the reward phase", openRecord(), 460, false, true},
        {"open, past the reward phase", openRecord(), 461, false, false},
        {"closed, in the reward phase", closed, 100, false, true},
        {"closed, past the reward phase", closed, 101, false, false},
    };
    for (const auto& c : cases) {
        store(c.record);
        at(c.t);
        EXPECT_EQ(energy().isOpen(), c.open) << c.name;
        EXPECT_EQ(energy().isActive(), c.active) << c.name;
    }
}

TEST_F(EnergyManagerTest, RewardLookupsAndPurchases) {
    // Goals 50, 100, 300, 1000, 5000 (listed out of order).
    EXPECT_EQ(JsonField::wholeOr(*energy().getNextAchieveReward(60), "needfood", 0), 100);
    EXPECT_EQ(JsonField::wholeOr(*energy().getNextAchieveReward(0), "needfood", 0), 50);
    EXPECT_FALSE(energy().getNextAchieveReward(5000)) << "no next goal at the top";
    // Brackets 1-3, 4-10, 11-50.
    EXPECT_EQ(JsonField::wholeOr(*energy().getRankReward(4), "id", 0), 2);
    EXPECT_FALSE(energy().getRankReward(51));
    // The next reward is the bracket one better than the rank's own: 20 lies in 11-50, so the
    // answer is bracket 2, and 4 lies in 4-10, so it is bracket 1.
    EXPECT_EQ(JsonField::wholeOr(*energy().getNextRankReward(20), "id", 0), 2);
    EXPECT_EQ(JsonField::wholeOr(*energy().getNextRankReward(4), "id", 0), 1);
    EXPECT_FALSE(energy().getNextRankReward(2)) << "inside the best bracket";
    EXPECT_FALSE(energy().getNextRankReward(1));

    EXPECT_EQ(energy().getMaxBuyChallengeNum(), 5);
    EXPECT_EQ(energy().getMaxBuyRevengeNum(), 3);
    EXPECT_EQ(energy().getBuyChallengeCost(3), 100);
    EXPECT_EQ(energy().getBuyRevengeCost(2), 100);

    Json record = openRecord();
    // An award waits to be collected only while some entry has an "s" of 1. Values 2 and 0 do not
    // count, so the answer turns true only once entry 5 is added below.
    record["energyRoleInfo"]["achieve"] = {{"1", {{"s", 2}}}, {"3", {{"s", 0}}}};
    store(record);
    EXPECT_FALSE(energy().isEnergyAwardPrized());
    // Entry 4 is not in the record yet, so marking it has to create it.
    energy().markAwardTaken(4);
    EXPECT_EQ(JsonField::wholeOr(energy().getAchieve(4), "s", 0), 2);
    record["energyRoleInfo"]["achieve"]["5"] = {{"s", 1}};
    store(record);
    EXPECT_TRUE(energy().isEnergyAwardPrized());
    EXPECT_EQ(JsonField::wholeOr(energy().getAchieve(2), "s", -1), 0) << "a missing id counts as not reached";
}

TEST_F(EnergyManagerTest, NoRevengeCanBeBoughtWithoutItsCostRows) {
    ConfigTable* costs = g_clientDB->findTable("costCount");
    ASSERT_NE(costs, nullptr);
    // The rows are moved to an unused cost type in the loaded table. The manager already exists,
    // so its revenge limit must come from the rows as they stand now, and the challenge limit must
    // not depend on them.
    costs->forEachRow([](Json& row) {
        if (JsonField::wholeOr(row, "costType", 0) == EnergyManager::kRevengeCostType) row["costType"] = 999;
    });
    EXPECT_EQ(energy().getMaxBuyRevengeNum(), 0);
    EXPECT_EQ(energy().getMaxBuyChallengeNum(), 5);
}

TEST_F(EnergyManagerTest, RepliesReplaceTheirPartsOnlyWithARecord) {
    // With no record to put them in, both replies are dropped and do not start one.
    energy().setOpponents(Json::array({{{"roleID", 1}}}));
    energy().setRoleInfo({{"challenge_num", 9}});
    EXPECT_FALSE(energy().hasRecord());
    store(openRecord());
    energy().setOpponents(Json::array({{{"roleID", 7}}}));
    energy().setRoleInfo({{"challenge_num", 9}});
    EXPECT_EQ(energy().getRecord()["opponentInfo"][0]["roleID"], 7);
    EXPECT_EQ(energy().getRecord()["timestamp"], kStamp);
    // At the stamp itself no regain is due, so the 9 from the reply is read back unchanged.
    at(0);
    EXPECT_EQ(energy().getNowChallengeNum(), 9);
}

}  // namespace
