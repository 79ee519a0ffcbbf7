// The dungeon and daily-copy models over small fixture tables: the progress an empty, a
// partial and a finished record give, a passed level won again, the map list with its
// epics, the epic and box states, the daily page order, the open checks with `dc_time`
// and `weekday` sent as numbers or texts, the closed buttons' words and the first open map.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/ConfigFixture.h"
#include "config/Texts.h"
#include "engine/ConfigTable.h"
#include "managers/DailyCopyManager.h"
#include "managers/DungeonManager.h"
#include "platform/core/Registration.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

// Maps 1-4. Levels: map 1 101-103, map 2 201-202, map 3 301-306 (boxes of type 3 on 303
// and 306), map 4 401, whose `nextId` 999 stands above every level. Epic 1 after map 1
// (fought once 103 is won, shown once 201's previous level is won), epic 3 after map 3.
class DungeonModelsTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore();
        ConfigTable maps = ConfigTable::keyed("id");
        // The maps go in from 4 down to 1, so an ascending list in a test cannot be owed to the
        // order of insertion.
        for (int64_t m = 4; m >= 1; --m) maps.put(m, {{"id", m}, {"sort", m}, {"name", "map"}});
        ConfigTable levels = ConfigTable::keyed("id");
        const std::vector<int64_t> chain = {101, 102, 103, 201, 202, 301, 302, 303, 304, 305, 306, 401};
        // The neighbours in the chain give the links, across map borders too: 103 gets 102 as
        // lastID and 201 as nextId, and 101 has 0 before it. The map is the id divided by 100, so
        // 306 lies on map 3.
        for (size_t i = 0; i < chain.size(); ++i) {
            const int64_t id = chain[i];
            const bool box = id == 303 || id == 306;
            levels.put(id, {{"id", id},
                            {"nextId", i + 1 < chain.size() ? chain[i + 1] : 999},
                            {"lastID", i > 0 ? chain[i - 1] : 0},
                            {"biographyNum", id / 100},
                            {"type", box ? 3 : 1},
                            {"boxRewardShowIcon", box ? Json::array({43001}) : Json::array()}});
        }
        ConfigTable epics = ConfigTable::keyed("id");
        epics.put(1, {{"id", 1}, {"biographyNum", 1}, {"lastDataID", 103}, {"showLastDataID", 201}});
        epics.put(3, {{"id", 3}, {"biographyNum", 3}, {"lastDataID", 306}, {"showLastDataID", 401}});
        g_clientDB->setTable("biographyMapData", maps);
        g_clientDB->setTable("biographydata", levels);
        g_clientDB->setTable("biographyEpicData", epics);
        makeManagers();
        _singletons->create({&g_dungeonManager, &g_dailyCopyManager});
        // Collects the system id of each red point event, so the tests can count the refreshes as
        // well as see whom they are for.
        listening.push_back(
            g_gameContext->addEvt(CITY_MSG::RED_POINT, [this](Json& e) { redPoints.push_back(e["sysID"]); }));
    }
    void TearDown() override {
        // The registrations go first, while the fixture that the callback writes to is still
        // whole.
        listening.clear();
        ConfigFixture::TearDown();
    }

    // Builds a record in the server's shape: bio holds the levels won so far, tdbio those fought
    // today. No epic is won and no box is taken until a test says so through updateDungeonData.
    static Json record(std::vector<int64_t> bio, std::vector<int64_t> today = {}) {
        return {{"bio", bio}, {"tdbio", today}, {"epic", Json::array()}, {"box", Json::array()}};
    }

    // Each entry as "m<id>" for a map and "e<id>" for an epic.
    static std::vector<std::string> names(const std::vector<Json>& list) {
        std::vector<std::string> out;
        // Only a biographyType of 2 makes an entry an epic. Level rows carry no such field here
        // and get the letter of a map, as in m303.
        for (const Json& e : list)
            out.push_back((e.value("biographyType", 0) == 2 ? "e" : "m") + std::to_string(e.value("id", 0)));
        return out;
    }

    std::vector<platform::Registration> listening;
    std::vector<Json> redPoints;
};

TEST_F(DungeonModelsTest, TheRecordGivesHighestLevelNextLevelAndCurrentMap) {
    struct Case {
        std::vector<int64_t> bio;
        int64_t now, next, map;
    };
    // The highest id counts, not the last one listed: 101, 305, 302 gives 305 and the next level
    // 306. The current map is that of the next level, so winning 103, the last of map 1, already
    // moves it to 2. After 401 the next is 999, which has no row, and the map stays at 4.
    for (const Case& c : {Case{{}, 0, 101, 1}, Case{{101, 102}, 102, 103, 1}, Case{{101, 102, 103}, 103, 201, 2},
                          Case{{101, 305, 302}, 305, 306, 3}, Case{{101, 401}, 401, 999, 4}}) {
        SCOPED_TRACE(c.now);
        g_dungeonManager->setDungeonData(record(c.bio));
        EXPECT_EQ(g_dungeonManager->getNowLevel(), c.now);
        EXPECT_EQ(g_dungeonManager->getNextLevel(), c.next);
        EXPECT_EQ(g_dungeonManager->getLastScene(), c.map);
        EXPECT_TRUE(g_dungeonManager->getBiographyStatusByMapId(c.map));
        // The map after the current one is closed, and so is map 5, which has no row at all.
        EXPECT_FALSE(g_dungeonManager->getBiographyStatusByMapId(c.map + 1));
    }
    EXPECT_EQ(redPoints.size(), 5u) << "each new record refreshes the hub's red point";
    EXPECT_EQ(redPoints.front(), 600);
}

TEST_F(DungeonModelsTest, TheMapListHoldsMapsUpToTheCurrentEachWithItsEpicThenTheNextMap) {
    g_dungeonManager->setDungeonData(record({}));
    // Map 1 is current in an empty record, and its epic is listed although 103 is not won. One map
    // ahead is shown as well, which is m2.
    EXPECT_EQ(names(g_dungeonManager->getMapList()), (std::vector<std::string>{"m1", "e1", "m2"}));
    g_dungeonManager->setDungeonData(record({101, 102, 103, 201, 202}));
    ASSERT_EQ(g_dungeonManager->getLastScene(), 3);
    // Map 2 has no epic, so m3 follows it directly. Map 3 is current because 202 closes map 2, and
    // m4 is the one ahead.
    EXPECT_EQ(names(g_dungeonManager->getMapList()), (std::vector<std::string>{"m1", "e1", "m2", "m3", "e3", "m4"}));
    EXPECT_TRUE(g_dungeonManager->findInBio(2).is_null());
    // The first argument is the type, with 2 for an epic, and the second the id. Map rows have no
    // biographyNum, so the 3 shows that the epic's row was found. An unknown id gives an empty
    // object here, while findInBio gives null.
    EXPECT_EQ(g_dungeonManager->getFBInfo(2, 3).value("biographyNum", 0), 3);
    EXPECT_EQ(g_dungeonManager->getFBInfo(1, 9), Json::object());
    // The first list holds all levels of the map, the second only those of type 3, which carry a
    // box.
    const auto [all, boxes] = g_dungeonManager->getBiographyGuanKaDataByMapId(3);
    EXPECT_EQ(all.size(), 6u);
    EXPECT_EQ(names(boxes), (std::vector<std::string>{"m303", "m306"}));
}

TEST_F(DungeonModelsTest, APassedLevelWonAgainOnlyUsesAnAttemptAndStillRefreshesTheRedPoint) {
    g_dungeonManager->setDungeonData(record({101, 102}));
    // Setting the record has already sent one refresh; clearing the list leaves only those the
    // updates below cause.
    redPoints.clear();
    // Level 102 is already in bio, so the win is noted in tdbio alone and bio gets no duplicate.
    g_dungeonManager->updateDungeonData(102, DungeonManager::kLevelWon);
    EXPECT_EQ(g_dungeonManager->getDungeonData()["tdbio"], Json::array({102}));
    EXPECT_EQ(g_dungeonManager->getDungeonData()["bio"], Json::array({101, 102}));
    EXPECT_TRUE(g_dungeonManager->IsFightToday(102));
    EXPECT_EQ(redPoints.size(), 1u) << "the attempts left changed";
    g_dungeonManager->updateDungeonData(102, DungeonManager::kLevelWon);
    EXPECT_EQ(g_dungeonManager->getDungeonData()["tdbio"], Json::array({102}));
    EXPECT_EQ(redPoints.size(), 1u) << "a level already fought today changes nothing";
    // A first win enters bio, and the progress is worked out anew at once: the next level becomes
    // 201 and the current map 2.
    g_dungeonManager->updateDungeonData(103, DungeonManager::kLevelWon);
    EXPECT_EQ(g_dungeonManager->getDungeonData()["bio"], Json::array({101, 102, 103}));
    EXPECT_EQ(g_dungeonManager->getNextLevel(), 201);
    EXPECT_EQ(g_dungeonManager->getLastScene(), 2);
    EXPECT_EQ(redPoints.size(), 2u);
}

TEST_F(DungeonModelsTest, EpicAndBoxStatesFollowTheRecord) {
    g_dungeonManager->setDungeonData(record({101, 102}));
    // The status counts down: 2 while locked, 1 when the epic can be fought, 0 once it is won.
    // Epic 1 waits for level 103 through lastDataID, so a record ending at 102 leaves it at 2.
    EXPECT_EQ(g_dungeonManager->getEpicStatusByMapId(1), 2);
    EXPECT_FALSE(g_dungeonManager->getEpicOpenStatusByMapId(1));
    g_dungeonManager->updateDungeonData(103, DungeonManager::kLevelWon);
    EXPECT_EQ(g_dungeonManager->getEpicStatusByMapId(1), 1);
    EXPECT_TRUE(g_dungeonManager->getEpicOpenStatusByMapId(1)) << "opens with its fight";
    g_dungeonManager->updateDungeonData(1, DungeonManager::kEpicWon);
    EXPECT_EQ(g_dungeonManager->getEpicStatusByMapId(1), 0);
    EXPECT_EQ(g_dungeonManager->getEpicStatusByMapId(7), 2) << "an unknown epic stays locked";

    // A box is at 3 while its level is not won, at 2 when it waits to be taken and at 1 after
    // that. Only the 2 counts as a reward for the map.
    EXPECT_EQ(g_dungeonManager->getIsGetDungeonBox(303), 3);
    EXPECT_FALSE(g_dungeonManager->hasRewardBoxByMapID(3));
    g_dungeonManager->setDungeonData(record({101, 102, 103, 201, 202, 301, 302, 303}));
    EXPECT_EQ(g_dungeonManager->getIsGetDungeonBox(303), 2);
    EXPECT_TRUE(g_dungeonManager->hasRewardBoxByMapID(3));
    EXPECT_TRUE(g_dungeonManager->hasRewardBox());
    EXPECT_FALSE(g_dungeonManager->hasRewardBoxByMapID(2)) << "levels without a box";
    g_dungeonManager->updateDungeonData(303, DungeonManager::kBoxTaken);
    EXPECT_EQ(g_dungeonManager->getIsGetDungeonBox(303), 1);
    // The other box of map 3 belongs to 306, which is not won yet, so nothing is left to take.
    EXPECT_FALSE(g_dungeonManager->hasRewardBoxByMapID(3));
    // The counts match the levels won on each map: 301 to 303 out of six, and all three of map 1.
    EXPECT_EQ(g_dungeonManager->getXunZhangCount(3), 3);
    EXPECT_EQ(g_dungeonManager->getXunZhangCount(1), 3);
}

// Daily maps 1-6; difficulties 10*m+1, 10*m+2 with needLevel 10 and 20 (map 4: 30 and 40).
class DailyCopyModelTest : public DungeonModelsTest {
protected:
    void SetUp() override {
        // The base SetUp builds the store that the daily tables are put into, so it has to run
        // first.
        DungeonModelsTest::SetUp();
        ConfigTable maps = ConfigTable::keyed("id");
        ConfigTable levels = ConfigTable::keyed("id");
        for (int64_t m = 6; m >= 1; --m) {
            // The day lists mix texts and numbers, even within one list, so a comparison by form
            // alone would miss days. Maps 2 and 5 share days 3 and 6, which gives the tests two
            // maps open at once.
            Json days = m == 2 || m == 5 ? Json::array({"3", 6}) : Json::array({1});
            if (m == 3) days = Json::array({"2", "4", "6"});
            if (m == 6) days = Json::array({6, 7});
            if (m == 4) days = Json::array({1});
            maps.put(m, {{"id", m}, {"weekday", days}, {"hpExpend", 6}});
            for (int64_t d = 2; d >= 1; --d)
                levels.put(m * 10 + d, {{"id", m * 10 + d},
                                        {"groupId", m},
                                        {"needLevel", (m == 4 ? 20 : 0) + d * 10},
                                        {"rewardId", {43001}},
                                        {"rewardCount", {100}}});
        }
        g_clientDB->setTable("dailyMap", maps);
        g_clientDB->setTable("dailyMapData", levels);
        // Level 25 reaches both difficulties of every map but 4, whose first one wants 20 + 10 =
        // 30. Map 4 is therefore the one closed by level.
        g_selfModel->setLevel(25);
    }
    // The letters show where each word lands: L after the needed level, D before the days, S in
    // place of day 7.
    std::string lock(int64_t map) const { return g_dailyCopyManager->lockText(map, "L", "D", "S"); }
};

TEST_F(DailyCopyModelTest, PagesPutTodaysMapsFirstWhateverTheFormOfTheDay) {
    for (const Json day : {Json(3), Json("3")}) {
        g_dailyCopyManager->setSvrDailyMapData({{"dc_time", day}, {"dc_record", Json::array()}});
        // Today's maps 2 and 5 lead, and the others follow, each group in ascending order. Pages
        // count from 1, so map 5 is on page 2.
        EXPECT_EQ(g_dailyCopyManager->sortDailyMapId(), (std::vector<int64_t>{2, 5, 1, 3, 4, 6}));
        EXPECT_EQ(g_dailyCopyManager->getPosInPageView(5), 2);
        EXPECT_TRUE(g_dailyCopyManager->isCopyOpen(2));
        EXPECT_FALSE(g_dailyCopyManager->isCopyOpen(1));
    }
    // This record has no dc_record, and the order and the open checks work without it.
    g_dailyCopyManager->setSvrDailyMapData({{"dc_time", 1}});
    EXPECT_EQ(g_dailyCopyManager->sortDailyMapId().front(), 1);
    EXPECT_EQ(g_dailyCopyManager->sortDailyMapId()[1], 4) << "today's, though locked by level";
    EXPECT_TRUE(g_dailyCopyManager->isCopyOpen(1));
    EXPECT_FALSE(g_dailyCopyManager->isCopyOpen(4)) << "today's, but its first difficulty wants 30";
    // A map that has no row falls back to the first page.
    EXPECT_EQ(g_dailyCopyManager->getPosInPageView(77), 1);
    EXPECT_EQ(g_dailyCopyManager->getConfigMapNum(), 6);
    EXPECT_EQ(g_dailyCopyManager->getConfigDailyMapById(77), Json::object());
    // The rows went in with 42 before 41, yet the list starts with 41, the easier one, whose
    // needLevel is also the map's minimum.
    const auto levels = g_dailyCopyManager->getConfigInfoByGroupId(4);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].value("id", 0), 41);
    EXPECT_EQ(g_dailyCopyManager->getTypeMinLevel(4), 30);
}

TEST_F(DailyCopyModelTest, AClosedMapsButtonNamesTheLevelOrItsWeekdays) {
    g_dailyCopyManager->setSvrDailyMapData({{"dc_time", 5}});
    // Map 3 runs on days 2, 4 and 6 and level 25 is enough for it, so on day 5 only the weekdays
    // can be named.
    EXPECT_EQ(lock(3), "D246") << "without a list separator in the texts";
    ConfigTable words = ConfigTable::keyed("id");
    words.put(texts::kTextListSeparator, {{"id", texts::kTextListSeparator}, {"value", ", "}});
    g_clientDB->setTable("textNode", words);
    EXPECT_EQ(lock(3), "D2, 4, 6") << "each day a word of its own";
    EXPECT_EQ(lock(6), "D6, S");
    // Map 4 is closed on both counts, since it runs on day 1 and wants level 30, but the text
    // names only the level.
    EXPECT_EQ(lock(4), "30L") << "the level first";
    g_dailyCopyManager->setSvrDailyMapData({{"dc_time", "4"}});
    EXPECT_TRUE(g_dailyCopyManager->isCopyOpen(3)) << "weekday texts against a text day";
}

TEST_F(DailyCopyModelTest, TheFirstOpenMapPrefersOneNotPassedToday) {
    struct Case {
        Json day, passed;
        std::optional<int64_t> want;
    };
    // On day 3 maps 2 and 5 are open. With 2 passed the answer is 5; with both passed, one of them
    // sent as text, it falls back to the first open one, 2. Day 2 finds map 3 through its text
    // days, and on day 8 no map runs, so the answer is nullopt.
    for (const Case& c : {Case{3, Json::array(), 2}, Case{3, Json::array({2}), 5}, Case{3, Json::array({"2", 5}), 2},
                          Case{7, Json::array(), 6}, Case{2, Json::array(), 3}, Case{8, Json::array(), std::nullopt}}) {
        SCOPED_TRACE(c.day.dump() + c.passed.dump());
        g_dailyCopyManager->setSvrDailyMapData({{"dc_time", c.day}, {"dc_record", c.passed}});
        EXPECT_EQ(g_dailyCopyManager->getFirstOpenMap(), c.want);
    }
}

TEST_F(DailyCopyModelTest, TheRedPointWantsAnOpenMapNotPassed) {
    // Here the first open map would still fall back to 2, but the red point has no such fallback
    // and goes out once both open maps are passed.
    g_dailyCopyManager->setSvrDailyMapData({{"dc_time", 3}, {"dc_record", Json::array({2, 5})}});
    EXPECT_FALSE(g_dailyCopyManager->isRedPoint()) << "every open map passed";
    g_dailyCopyManager->setSvrDailyMapData({{"dc_time", 1}, {"dc_record", Json::array({1})}});
    EXPECT_FALSE(g_dailyCopyManager->isRedPoint()) << "map 4 is today's but locked by level";
    // Map 5 is open on day 3 and not in the passed list, so it alone is enough.
    g_dailyCopyManager->setSvrDailyMapData({{"dc_time", "3"}, {"dc_record", Json::array({2})}});
    EXPECT_TRUE(g_dailyCopyManager->isRedPoint());
}

}  // namespace
