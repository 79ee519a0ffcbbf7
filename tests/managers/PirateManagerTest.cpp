// The pirate model over the sample tables: the level factor and full life the battle
// gives its stations, time left and fled, the fifteen enemies of a fight, the full
// attack's cheap hours in the server's zone, the fight record named by `pID`, the
// attack values per occupied station, the own and friends' pirates and today's feats.
#include "managers/PirateManager.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "config/ConfigFixture.h"
#include "platform/core/JsonField.h"

namespace {

using platform::Json;
using platform::JsonField;

// The role ID SetUp gives the player. The ownership test sends it as text, so "5001" and 5001 must
// be taken as the same finder.
constexpr int64_t kSelf = 5001;

class PirateManagerTest : public ConfigFixture {
protected:
    // The tables are loaded before the models are created, and the role ID is written last because
    // g_selfModel has to exist to hold it.
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore();
        g_clientDB->loadAll();
        _singletons->create({&g_selfModel, &g_pirateManager});
        g_selfModel->getRoleVo()["roleID"] = kSelf;
    }
    PirateManager& pirates() { return *g_pirateManager; }
};

// Row 4 holds monsters 401 (attr2 1000) at station 2, 403 at 5 and 402 (attr2 3000) at 9,
// with hpMultiple [2, 0.5, 0.01, 0.001].
TEST_F(PirateManagerTest, LevelFactorAndFullLifeFollowTheRowsPolynomialPerStation) {
    // The row's four numbers multiply rising powers of the level: 2 + 0.5*L + 0.01*L*L +
    // 0.001*L*L*L. Level 1 gives 2.511 and level 10 gives 2 + 5 + 1 + 1 = 9.
    const auto row = g_clientDB->getBaseVoById("pirateData", 4);
    ASSERT_TRUE(row);
    const auto m403 = g_clientDB->getBaseVoById("monster", 403);
    ASSERT_TRUE(m403);
    // Station 5's base life is read from the table, while the 1000 and 3000 of monsters 401 and
    // 402 are written out below and must follow the sample data.
    const double hp403 = JsonField::numberOr(*m403, "attr2", 0);
    const struct {
        double level, factor;
    } cases[] = {{1, 2 + 0.5 + 0.01 + 0.001}, {10, 2 + 5 + 1 + 1}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(PirateManager::levelFactor(*row, c.level), c.factor) << c.level;
        const auto stations = PirateManager::stationsOf({{"id", 4}, {"level", c.level}});
        ASSERT_EQ(stations.size(), 3u);
        EXPECT_EQ(stations[0].station, 2);
        EXPECT_EQ(stations[1].station, 5);
        EXPECT_EQ(stations[2].station, 9);
        EXPECT_EQ(stations[2].monsterID, 402);
        // Rounding up happens per station, and the full life is the sum of these rounded values
        // rather than one rounded total.
        const double expected[] = {std::ceil(1000 * c.factor), std::ceil(hp403 * c.factor), std::ceil(3000 * c.factor)};
        for (size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(stations[i].fullHp, expected[i]) << c.level << " " << i;
        EXPECT_DOUBLE_EQ(PirateManager::getFullHp({{"id", 4}, {"level", c.level}}),
                         expected[0] + expected[1] + expected[2]);
    }
    // Level 1 rounds up: 1000 * 2.511 = 2511, exact; 3000 * 2.511 = 7533.
    EXPECT_DOUBLE_EQ(PirateManager::stationsOf({{"id", 4}, {"level", 1}})[2].fullHp, 7533);
    // Missing polynomial numbers count as 0; an unknown row has no stations.
    EXPECT_DOUBLE_EQ(PirateManager::levelFactor({{"hpMultiple", {1, 0.5}}}, 10), 6);
    EXPECT_TRUE(PirateManager::stationsOf({{"id", 99}, {"level", 1}}).empty());
}

TEST_F(PirateManagerTest, TimeLeftKilledAndTheFifteenEnemies) {
    // The `hp` list runs in the order of the occupied stations, so 5 belongs to station 2, 0 to
    // station 5 and 7 to station 9. A stay lasts 3600 seconds from `time`.
    const Json pirate{{"id", 4}, {"level", 1}, {"time", 1000}, {"hp", {5, 0, 7}}};
    EXPECT_EQ(PirateManager::getTimeLeft(pirate, 1000), 3600);
    EXPECT_FALSE(PirateManager::isFled(pirate, 4599));
    // 1000 + 3600 = 4600 is already fled: the second in which no time is left no longer counts as
    // present.
    EXPECT_TRUE(PirateManager::isFled(pirate, 4600));
    EXPECT_DOUBLE_EQ(PirateManager::getCurrentHp(pirate), 12);
    EXPECT_FALSE(PirateManager::isKilled(pirate));
    // A list of zeros, an empty list and no list at the top level of the pirate at all read the
    // same, as no life left.
    EXPECT_TRUE(PirateManager::isKilled({{"id", 4}, {"hp", {0, 0, 0}}}));
    EXPECT_TRUE(PirateManager::isKilled({{"id", 4}, {"hp", Json::array()}}));
    EXPECT_TRUE(PirateManager::isKilled({{"id", 4}}));

    const struct {
        Json hp;
        std::vector<int64_t> living;  // stations 2, 5, 9
    } cases[] = {{{5, 0, 7}, {401, 0, 402}},
                 {{5, 6, 7}, {401, 403, 402}},
                 {{5}, {401, 0, 0}},  // a short list leaves the missing stations dead
                 {Json::array(), {0, 0, 0}}};
    for (const auto& c : cases) {
        const auto ids = PirateManager::enemyIds({{"id", 4}, {"level", 1}, {"hp", c.hp}});
        ASSERT_EQ(ids.size(), 15u);
        for (size_t i = 0; i < 15; ++i) {
            // The list has a slot for each of the 15 stations, at index station - 1: monster 401
            // at station 2 lands at index 1 and 402 at station 9 at index 8. Empty and dead
            // stations both hold 0.
            const int64_t want = i == 1 ? c.living[0] : i == 4 ? c.living[1] : i == 8 ? c.living[2] : 0;
            EXPECT_EQ(ids[i], want) << c.hp.dump() << " station " << i + 1;
        }
    }
}

// The cheap hours are the server's (UTC+8 by default), whatever the device's zone.
TEST_F(PirateManagerTest, TheFullAttackIsCheapFromNoonToTwoOnTheServersClock) {
    const char* before = std::getenv("TZ");
    // The value is copied because a later setenv may invalidate the pointer getenv returned. After
    // that the pointer serves just to tell a set zone from an unset one.
    const std::string saved = before ? before : "";
    // 2026-06-01 12:00:00 at UTC+8 is 04:00:00 UTC.
    const int64_t noon = 1780286400;
    // One zone lies west of UTC+8 and one east. In Tokyo the device shows 12:59:59 at noon - 1, so
    // reading the device's hour would wrongly give the cheap price there.
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        setenv("TZ", zone, 1);
        // The C library takes up a changed TZ for certain only after tzset, so the call belongs
        // inside the loop.
        tzset();
        // Both ends are included: 12:00:00 and 14:00:00 cost 1, while 11:59:59 and 14:00:01 cost
        // 2.
        const struct {
            int64_t at;
            int cost;
        } cases[] = {{noon - 1, 2}, {noon, 1}, {noon + 7200, 1}, {noon + 7201, 2}};
        for (const auto& c : cases) EXPECT_EQ(PirateManager::fullAttackCost(c.at), c.cost) << zone << " " << c.at;
    }
    // An unset TZ is not the same as an empty one, so it is removed again rather than set to "".
    // Later tests in the process see what is left here.
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(PirateManagerTest, TheFightRecordNamesThePirateByItsPIDAndKeepsItsOwnCopy) {
    EXPECT_TRUE(pirates().getFightPirateID().is_null());
    pirates().setData({{"pirateArr",
                        {{"71", {{"id", 4}, {"level", 1}, {"finder", "6001"}, {"hp", {5, 6, 7}}}},
                         {"72", {{"id", 1}, {"level", 1}, {"finder", 6002}, {"hp", {9}}}}}},
                       {"hots", {{"6001", {{"name", "Mara"}}}}}});
    pirates().dealWithPirateData();
    pirates().setFightPirateID("71");
    pirates().setFightType(1);
    EXPECT_EQ(pirates().getFightPirateID(), "71");
    // The row ID is the pirate's `id` in the table, 4, not the key 71 it has in `pirateArr`. The
    // founder's name comes from looking its finder, 6001, up in `hots`.
    EXPECT_EQ(pirates().getFightPirateRowID(), 4);
    EXPECT_EQ(pirates().getFightFounder(), "Mara");
    EXPECT_EQ(pirates().getFightType(), 1);
    // The list changes under the battle; the record does not.
    pirates().setData({{"pirateArr", Json::object()}});
    EXPECT_EQ(pirates().getFightPirate()["pID"], "71");

    // One value per occupied station in order, rounded up, 0 for one never hit, a heal negative.
    pirates().addMonsterHurt(PirateManager::kEnemyPositionBase + 2, 10.2);
    // A hit is addressed by kEnemyPositionBase plus the station number, not by the index in the
    // list of occupied stations.
    pirates().addMonsterHurt(PirateManager::kEnemyPositionBase + 9, 40);
    pirates().addMonsterHurt(PirateManager::kEnemyPositionBase + 9, -55);
    // The list follows stations 2, 5 and 9: 10.2 rounds up to 11, station 5 was not hit, and 40 -
    // 55 leaves -15. It still has three values although `pirateArr` is now empty.
    EXPECT_EQ(pirates().getAttackValues(), Json({11, 0, -15}));

    // A finder without a `hots` entry has no founder; none clears the record.
    pirates().setData({{"pirateArr", {{"72", {{"id", 1}, {"finder", 6002}}}}}});
    // The ID is a number here and text above. Both find their text key, and getFightPirateID
    // returns the form that was passed in.
    pirates().setFightPirateID(72);
    EXPECT_EQ(pirates().getFightPirateID(), 72);
    EXPECT_EQ(pirates().getFightFounder(), "");
    EXPECT_EQ(pirates().getAttackValues(), Json({0})) << "a new choice starts the damage afresh";
    pirates().setFightPirateID(nullptr);
    EXPECT_TRUE(pirates().getFightPirateID().is_null());
    EXPECT_EQ(pirates().getFightPirateRowID(), 0);
}

TEST_F(PirateManagerTest, OwnAndFriendsPiratesAndTodaysFeats) {
    EXPECT_FALSE(pirates().getSelfMonster());
    EXPECT_TRUE(pirates().getFriendMonster().empty());
    EXPECT_EQ(pirates().getFeatToday(), 0);
    EXPECT_FALSE(pirates().isAwardHasGet(1));
    // Until a reply brings `featDB` there is no award list, so a caller has to test the result
    // before using it.
    EXPECT_FALSE(pirates().getFeatAwardIDs());

    pirates().setData({{"pirateArr",
                        {{"10", {{"id", 1}, {"finder", 6001}}},
                         {"11", {{"id", 2}, {"finder", std::to_string(kSelf)}}},
                         {"12", {{"id", 3}, {"finder", "6003"}}}}},
                       {"featDB", {{"feat", 250}, {"award", {"2"}}}}});
    pirates().dealWithPirateData();
    const auto self = pirates().getSelfMonster();
    ASSERT_TRUE(self) << "a finder sent as text still matches the player";
    EXPECT_EQ((*self)["pID"], "11");
    // The other pirates keep the order of their keys, with the player's own, 11, left out.
    const auto friends = pirates().getFriendMonster();
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0]["pID"], "10");
    EXPECT_EQ(friends[1]["pID"], "12");
    EXPECT_EQ(pirates().getFeatToday(), 250);
    EXPECT_TRUE(pirates().isAwardHasGet(2)) << "ids compare as numbers";
    EXPECT_FALSE(pirates().isAwardHasGet(1));
    // This checks the opposite mix from above: the ID is stored as a number and asked for as text.
    pirates().updateFeatsReward(1);
    EXPECT_TRUE(pirates().isAwardHasGet("1"));
}

// Feat rows 1 (100 feats), 2 (200), 3 (300) and 5 (120) hold levels 1 to 60; row 4 (50)
// holds 61 to 100.
TEST_F(PirateManagerTest, FeatRewardsCountDailyLevelTwentyAsThirtyFiveAndSortUnclaimedFirst) {
    EXPECT_EQ(pirates().countWaitingFeatRewards(20), 0) << "no feats before any reply";
    pirates().setData({{"featDB", {{"feat", 150}, {"award", {1}}}}});
    auto ids = [](const std::vector<Json>& rows) {
        std::vector<int64_t> out;
        for (const Json& r : rows) out.push_back(JsonField::wholeOr(r, "id", 0));
        return out;
    };
    // The unclaimed rows go by the feats they need, 120, 200, 300, so row 5 stands before 2 and 3.
    // Row 1 needs least but is taken, so it comes last.
    EXPECT_EQ(ids(pirates().getFeatRewardRows(20)), (std::vector<int64_t>{5, 2, 3, 1}));
    EXPECT_EQ(ids(pirates().getFeatRewardRows(70)), (std::vector<int64_t>{4}));
    EXPECT_EQ(pirates().countWaitingFeatRewards(20), 1) << "row 5 reached; row 1 taken";
    EXPECT_EQ(pirates().countWaitingFeatRewards(70), 1);
    // With row 5 taken as well, rows 2 and 3 remain, and 150 feats reach neither 200 nor 300.
    pirates().updateFeatsReward(5);
    EXPECT_EQ(pirates().countWaitingFeatRewards(20), 0);
}

// Feat bands 1-10, 11-20, 21-30 (rows 1 to 3); damage bands the same (rows 4 to 6).
TEST_F(PirateManagerTest, RankTargetsAimAtTheNextBetterBand) {
    // Place 25 lies in band 21-30, so it aims at 20, the last place of row 2. Inside the first
    // band the target is place 1 of the same row. Place 201 is in no band and aims at 30, the end
    // of the last one. Place 0 gives zeros throughout.
    const struct {
        int type;
        int64_t place, current, targetPlace, target;  // row ids, 0 for none
    } cases[] = {{1, 1, 1, 1, 1},   {1, 10, 1, 1, 1},  {1, 11, 2, 10, 1}, {1, 25, 3, 20, 2},
                 {2, 15, 5, 10, 4}, {1, 201, 0, 30, 3}, {2, 31, 0, 30, 6}, {1, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        const auto t = PirateManager::rankTarget(c.type, c.place);
        EXPECT_EQ(t.currentID, c.current) << c.type << " " << c.place;
        EXPECT_EQ(t.targetPlace, c.targetPlace) << c.type << " " << c.place;
        EXPECT_EQ(t.targetID, c.target) << c.type << " " << c.place;
    }
}

// The server's day ends at 23:59:59 UTC+8, 15:59:59 UTC.
TEST_F(PirateManagerTest, TheDayEndRefreshHappensOnceEvenWhenTheClockJumpsPastIt) {
    // 1780315200 is 12:00:00 UTC; four hours less a second later is 15:59:59.
    const int64_t end = 1780315200 + 4 * 3600 - 1;  // 2026-06-01 15:59:59 UTC
    {
        PirateManager::DayEndLatch latch(end - 1);
        EXPECT_FALSE(latch.passed(end - 1));
        // The latch asks whether the day end was crossed, not whether the clock equals it. A true
        // answer also uses it up, so the order of these calls matters.
        EXPECT_TRUE(latch.passed(end + 2)) << "23:59:58 straight to 00:00:01";
        EXPECT_FALSE(latch.passed(end + 3));
        // The next day end is counted from the last one, not from the moment it was noticed: seen
        // two seconds late, it is still due at end + 86400.
        EXPECT_FALSE(latch.passed(end + 86399));
        EXPECT_TRUE(latch.passed(end + 86400));
    }
    {
        PirateManager::DayEndLatch latch(end - 5);
        EXPECT_TRUE(latch.passed(end));
        // A second question within the same second gets false, so several ticks in one second
        // bring one refresh.
        EXPECT_FALSE(latch.passed(end));
        EXPECT_FALSE(latch.passed(end + 1));
    }
    {
        PirateManager::DayEndLatch latch(end + 1);
        EXPECT_FALSE(latch.passed(end + 100)) << "a day end before the start is not owed";
    }
}

}  // namespace
