/*
 * Checks how timed reward events rewrite the client's tables, and when. The fixture writes three
 * small tables to a temporary folder and sets the server clock to noon local time on 1 March 2026.
 * Event lists go in through setExtReward and the results are read back from the stored rows. Two
 * of the tables are loaded again when a new list arrives, while mapdata keeps what was written to
 * it, and several expectations depend on that difference.
 */
#include "config/ExtReward.h"

#include <cstdlib>

#include "ConfigFixture.h"
#include "platform/core/LocalTime.h"

namespace {

// Timed extra rewards, in a time zone one hour east of UTC.
class ExtRewardTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // The sign in a POSIX zone is reversed, so CET-1 is one hour ahead of UTC, and without a
        // summer rule it stays so all year. It must be set before the clock line below turns a
        // local date into seconds.
        setenv("TZ", "CET-1", 1);
        useTempFolder();
        writeTable("mapData.json", Json::parse(R"([
            {"id": 1, "mapdataID": 10101, "type": 1, "circleRewardShowIcon": [1, 2, 3, 4], "circleRewardShowCount": [1, 1, 1, 1]},
            {"id": 2, "mapdataID": 10102, "type": 1, "circleRewardShowIcon": [1, 2, 3], "circleRewardShowCount": [1, 1, 1]},
            {"id": 3, "mapdataID": 10103, "type": 2, "circleRewardShowIcon": [], "circleRewardShowCount": []}])"));
        writeTable("pirateFeatsReward.json", Json::parse(R"([{"id": 1, "needFeats": 100}])"));
        writeTable("expeditionGroup.json", Json::parse(R"([{"ID": 2, "startReward1ShowIcon": [43001],
            "startReward1ShowCount": [2000]}])"));
        ClientDB& db = makeStore();
        db.loadTable("mapdata", "mapData.json");
        db.reloadTable("pirateFeatsReward.json");
        db.reloadTable("expeditionGroup.json");
        _singletons->create({&g_svrManager, &g_levelManager});
        g_svrManager->setServerTime(platform::LocalTime::toEpoch(2026, 3, 1, 12, 0, 0));
    }
    void TearDown() override {
        ConfigFixture::TearDown();
        setenv("TZ", "UTC", 1);
    }
    // What param holds depends on type: a map type for 1, the level range and needed feats for 4,
    // the group id and reward number for 5. A braced list such as {1} arrives as the JSON array
    // [1].
    static Json event(int id, int type, const char* start, const char* end, Json param, Json objId, Json objNum) {
        return {{"id", id}, {"type", type}, {"startTime", start}, {"endTime", end},
                {"param", std::move(param)}, {"ObjId", std::move(objId)}, {"ObjNum", std::move(objNum)}};
    }
    const Json& mapRow(int id) const { return *g_clientDB->table("mapdata").findById(id); }
    bool hasFeat(int id) const { return g_clientDB->table("piratefeatsreward").findById(id) != nullptr; }
};

TEST_F(ExtRewardTest, TimesAreFourteenDigitsOfLocalTime) {
    EXPECT_EQ(ExtReward::parseTime("20260301120000"), 1772362800);  // 11:00 UTC
    EXPECT_EQ(ExtReward::parseTime("2026-03-01"), -3600);           // 1 January 1970, local midnight
    // The digits must come as text: a JSON number falls back to the same local midnight as a
    // malformed string.
    EXPECT_EQ(ExtReward::parseTime(Json(20260301120000)), -3600);
    EXPECT_EQ(ExtReward::parseTime("2026030112000"), -3600);
}

TEST_F(ExtRewardTest, RunningEventsWriteTheirRewardsIntoTheTables) {
    // Noon on 1 March lies inside the windows of 50, 51, 52 and 55. Both dates of 53 parse to
    // -3600, so its window closed in 1970.
    g_clientDB->setExtReward(Json::array({
        event(50, 1, "20260301000000", "20260302000000", {1}, {45001}, {3}),
        event(51, 4, "20260301000000", "20260302000000", {10, 20, 500}, {43001, 43501}, {1000, 10}),
        event(52, 5, "20260301000000", "20260302000000", {2, 1}, {44001}, {7}),
        event(53, 4, "2026-03-01", "2026-03-02", {1, 2, 3}, {43001}, {1}),               // never counts
        event(54, 4, "20260201000000", "20260228235959", {1, 2, 3}, {43001}, {1}),       // over
        event(55, 2, "20260301000000", "20260302000000", {1}, {43001}, {1}),             // changes nothing here
    }));
    EXPECT_EQ(mapRow(1)["circleRewardShowIcon"], Json::parse("[1, 2, 3, 45001]"));  // the fourth entry replaced
    EXPECT_EQ(mapRow(1)["circleRewardShowCount"], Json::parse("[1, 1, 1, 3]"));
    EXPECT_EQ(mapRow(2)["circleRewardShowIcon"], Json::parse("[1, 2, 3, 45001]"));  // appended
    EXPECT_TRUE(mapRow(3)["circleRewardShowIcon"].empty());                          // another type
    const Json* feat = g_clientDB->table("piratefeatsreward").findById(51);
    ASSERT_TRUE(feat);
    EXPECT_EQ(*feat, Json::parse(R"({"id": 51, "levelMin": 10, "levelMax": 20, "needFeats": 500,
        "objID": [43001, 43501], "objNum": [1000, 10]})"));
    EXPECT_FALSE(hasFeat(53));
    EXPECT_FALSE(hasFeat(54));
    const Json& group = *g_clientDB->table("expeditiongroup").findById(2);
    EXPECT_EQ(group["startReward1ShowIcon"], Json::parse("[43001, 44001]"));
    EXPECT_EQ(group["startReward1ShowCount"], Json::parse("[2000, 7]"));

    // A new list reloads the two tables, dropping what the old one added.
    g_clientDB->setExtReward(Json::array());
    EXPECT_FALSE(hasFeat(51));
    EXPECT_TRUE(hasFeat(1));
    EXPECT_EQ((*g_clientDB->table("expeditiongroup").findById(2))["startReward1ShowIcon"], Json::parse("[43001]"));
    EXPECT_EQ(mapRow(1)["circleRewardShowIcon"][3], 45001);  // mapdata is not reloaded
}

TEST_F(ExtRewardTest, AnEventThatHasNotStartedIsAppliedAtItsStart) {
    g_clientDB->setExtReward(Json::array({event(60, 4, "20260301121000", "20260301122000", {1, 2, 3}, {43001}, {1})}));
    EXPECT_FALSE(hasFeat(60));
    // The start lies 600 seconds ahead and the end 1200. The four advances leave 599, 600.5,
    // 1199.5 and 1201.5 seconds elapsed, and setExtReward is not called again, so the row comes
    // and goes by the timer alone.
    harness().advance(599);
    EXPECT_FALSE(hasFeat(60));
    harness().advance(1.5);
    EXPECT_TRUE(hasFeat(60));
    harness().advance(599);
    EXPECT_TRUE(hasFeat(60));  // its end second still counts
    harness().advance(2);  // and the second after it, it is withdrawn
    EXPECT_FALSE(hasFeat(60));
}

TEST_F(ExtRewardTest, OneReapplicationIsPendingWhateverTheNumberOfCalls) {
    // Each application appends to the empty circle list of the type-2 row, so its length
    // counts the applications.
    Json events = Json::array({event(70, 1, "20260301000000", "20260302000000", {2}, {45001}, {1}),
                               event(71, 4, "20260301121000", "20260301235959", {1, 2, 3}, {43001}, {1})});
    // Event 70 runs throughout and adds one entry per application; event 71 only gives the timer a
    // start to wait for, at 600 seconds. Two timers left by the two calls would make the length 4
    // after the advance, not 3. The count works up to four entries, since a fourth entry is
    // replaced rather than followed by a fifth.
    g_clientDB->setExtReward(events);
    g_clientDB->setExtReward(events);  // a second login
    EXPECT_EQ(mapRow(3)["circleRewardShowIcon"].size(), 2u);
    harness().advance(601);
    EXPECT_EQ(mapRow(3)["circleRewardShowIcon"].size(), 3u);
    EXPECT_TRUE(hasFeat(71));
    // Called with nothing, the stored list is applied again.
    g_clientDB->setExtReward();
    EXPECT_EQ(mapRow(3)["circleRewardShowIcon"].size(), 4u);
}

TEST_F(ExtRewardTest, WithNothingStoredNothingHappens) {
    g_clientDB->setExtReward();
    EXPECT_TRUE(hasFeat(1));
    EXPECT_EQ(mapRow(2)["circleRewardShowIcon"].size(), 3u);
}

}  // namespace
