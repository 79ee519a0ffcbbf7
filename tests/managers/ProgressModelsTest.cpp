// The campaign and elite progress models over small fixture tables: the records a new
// player, a chapter's end and the campaign's end bring, the barriers a chapter shows, the
// barrier boxes and star boxes, and the state an elite fight carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/ClientDB.h"
#include "data/EliteData.h"
#include "data/LevelData.h"
#include "engine/ConfigTable.h"
#include "managers/EliteManager.h"
#include "managers/LevelManager.h"
#include "managers/ModelBinding.h"
#include "managers/SystemFuncsManager.h"
#include "support/SingletonScope.h"

namespace {

using platform::Json;

// Chapters 1-5 with star needs 10, 20, 30. Barriers: chapter 1 101-103 (a box on 103);
// chapter 2 201-210 with boxes on `boxesOf2`; chapter 3 301-310 (a box on 305); chapter 4
// 401-403; chapter 5 501-502, the last.
class ProgressModelsTest : public ::testing::Test {
protected:
    ProgressModelsTest() { singletons.create({&g_clientDB, &g_levelManager, &g_eliteManager}); }

    // Campaign and elite get the same rows under their own table names, so any difference between
    // the two models comes from their code or their records, not from the data.
    void tables(std::vector<int64_t> boxesOf2 = {205, 210}) {
        ConfigTable map = ConfigTable::keyed("id");
        for (int64_t c = 1; c <= 5; ++c)
            map.put(c, {{"id", c}, {"startReward1Need", 10}, {"startReward2Need", 20}, {"startReward3Need", 30}});
        ConfigTable data = ConfigTable::keyed("id");
        for (int64_t c = 1; c <= 5; ++c)
            for (int64_t n = 1; n <= counts[c]; ++n) {
                // A barrier's ID is its chapter times 100 plus its place, so 205 is the fifth of
                // chapter 2. Many expected values in these tests are worked out from this rule.
                const int64_t id = c * 100 + n;
                // Just chapter 2's boxes can be moved by a test; the ones on 103 and 305 are
                // fixed.
                const bool box = (c == 2 && std::find(boxesOf2.begin(), boxesOf2.end(), id) != boxesOf2.end()) ||
                                 id == 305 || id == 103;
                data.put(id, {{"id", id},
                              {"mapdataID", id},
                              {"mapNum", c},
                              {"sceneNum", n},
                              {"boxRewardShowIcon", box ? Json::array({43001}) : Json::array()}});
            }
        g_clientDB->setTable("map", map);
        g_clientDB->setTable("mapdata", data);
        g_clientDB->setTable("mapelite", map);
        g_clientDB->setTable("mapelitedata", data);
    }

    // Indexed by chapter number, which starts at 1, so slot 0 is a filler.
    static constexpr int64_t counts[] = {0, 3, 10, 10, 3, 2};

    // A map record where every barrier below `upTo` (exclusive) is passed with `star`.
    static Json passedBelow(int64_t upTo, int64_t star = 3) {
        // The limit is compared as a plain ID, so it need not exist: 311 passes chapters 1 to 3 in
        // full, and 206 passes chapter 1 and 201 to 205. In the array, the first number is the
        // stars, the second the times fought and the fifth the mark of a taken box.
        Json map = Json::object();
        for (int64_t c = 1; c <= 5; ++c)
            for (int64_t n = 1; n <= counts[c]; ++n)
                if (c * 100 + n < upTo) map[std::to_string(c * 100 + n)] = Json::array({star, 1, 0, 0, 0, 0, 0});
        return {{"map", map}, {"box", Json::array()}, {"reward", Json::array()}};
    }

    static std::vector<int64_t> ids(const std::vector<std::shared_ptr<LevelData>>& records) {
        std::vector<int64_t> out;
        for (const auto& r : records) out.push_back(r->getId());
        return out;
    }
    // Keeps the records that may not be fought, so a test can compare the locked part of a chapter
    // apart from what is shown.
    static std::vector<int64_t> locked(const std::vector<std::shared_ptr<LevelData>>& records) {
        std::vector<int64_t> out;
        for (const auto& r : records)
            if (r->getForbidFight()) out.push_back(r->getId());
        return out;
    }
    // Writes the chapter list as text, "o" for open, "c" for closed and "f" for the one to fight
    // in. "1o 2of 3c " means chapter 1 open, 2 open and being fought, 3 closed; each entry ends in
    // a blank, which the expected strings must have too.
    template <class M>
    static std::string chapters(M& model) {
        std::string out;
        for (const auto& c : model.getChapterList(false))
            out += std::to_string(c.id) + (c.isOpen ? "o" : "c") + (c.isFight ? "f" : "") + " ";
        return out;
    }

    platform::test::SingletonScope singletons;
};

TEST_F(ProgressModelsTest, BothModelsFollowARecordFromTheFirstBarrierToTheEnd) {
    tables();
    struct Case {
        const char* what;
        Json record;
        int64_t current, next, nextChapter;
        std::string chapterList;
    };
    // The numbers are the last barrier won, the next one and the next one's chapter. A new player
    // has 1 as current barrier, which is no ID in the tables. Past the end, 502 leads to 601 in a
    // chapter 6 that does not exist, and no chapter carries the "f". The list stops after one
    // closed chapter.
    const std::vector<Case> cases = {
        {"a new player", {{"map", Json::object()}}, 1, 101, 1, "1of 2c "},
        {"the first barrier won", {{"map", {{"101", {3, 1, 0}}}}}, 101, 102, 1, "1of 2c "},
        {"chapter 1 done", passedBelow(104), 103, 201, 2, "1o 2of 3c "},
        {"the end of chapter 3", passedBelow(311), 310, 401, 4, "1o 2o 3o 4of 5c "},
        {"the end of the campaign", passedBelow(503), 502, 601, 6, "1o 2o 3o 4o 5o "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_levelManager->setLevelData(c.record);
        g_eliteManager->setEliteData(c.record);
        EXPECT_EQ(g_levelManager->getCurBarrierID(), c.current);
        EXPECT_EQ(g_levelManager->getLastSceneID(), c.next);
        EXPECT_EQ(g_levelManager->getLastScene(), c.nextChapter);
        // The level is the place within the chapter, the last two digits of the ID: 401 gives 1.
        EXPECT_EQ(g_levelManager->getLastLevel(), c.next % 100);
        EXPECT_EQ(chapters(*g_levelManager), c.chapterList);
        EXPECT_EQ(g_eliteManager->getLastSceneID(), c.next);
        EXPECT_EQ(g_eliteManager->getLastScene(), c.nextChapter);
        EXPECT_EQ(chapters(*g_eliteManager), c.chapterList);
        // The next barrier has a fresh record while the tables hold it, none past the end.
        const bool beyond = c.next > 502;
        EXPECT_EQ(g_levelManager->getBarrierData(c.next) == nullptr, beyond);
        EXPECT_EQ(g_eliteManager->getBarrierData(c.next) == nullptr, beyond);
        EXPECT_EQ(g_levelManager->getChapterData(c.nextChapter) == nullptr, c.nextChapter > 5);
    }
}

TEST_F(ProgressModelsTest, ANewPlayersStandInRecordIsTheCampaignsOnly) {
    tables();
    g_levelManager->setLevelData({{"map", Json::object()}});
    g_eliteManager->setEliteData({{"map", Json::object()}});
    for (int64_t id : {1, 101}) {
        auto record = g_levelManager->getBarrierData(id);
        ASSERT_TRUE(record) << id;
        EXPECT_EQ(record->getId(), 101);
        EXPECT_EQ(record->getStar(), 0);
        EXPECT_EQ(record->getTimes(), 0);
    }
    EXPECT_FALSE(g_eliteManager->getBarrierData(1));
    auto elite = g_eliteManager->getBarrierData(101);
    ASSERT_TRUE(elite);
    EXPECT_EQ(elite->getStar(), 0);
    // The elite model hands out its records through LevelData pointers; the cast shows that the
    // object behind is an EliteData.
    EXPECT_TRUE(std::dynamic_pointer_cast<EliteData>(elite));
    // Unpassed barriers have no record apart from the next one, so callers asking further ahead
    // must expect null.
    EXPECT_FALSE(g_levelManager->getBarrierData(102));
    EXPECT_EQ(g_levelManager->getLastScene() - 1, 0) << "no chapter completed";
    // Before any record the models answer as for an empty one.
    EXPECT_FALSE(g_eliteManager->haveStarPrize());
}

TEST_F(ProgressModelsTest, AFightResultChangesTheRecordTheScreensHold) {
    tables();
    // One star each leaves room for a replay to raise the stars; chapter 3 then holds 4 stars from
    // 301 to 304.
    g_levelManager->setLevelData(passedBelow(305, 1));
    auto held = g_levelManager->getBarrierData(302);
    ASSERT_TRUE(held);
    const int64_t starsBefore = g_levelManager->getChapterData(3)->curStar;

    // An older barrier won again: only its values change.
    g_levelManager->addCurFightLevel({{"302", {3, 4, 1}}});
    EXPECT_EQ(held->getStar(), 3) << "the record a screen holds is the model's own";
    EXPECT_EQ(held->getTimes(), 4);
    // This compares pointers: the replay must fill the existing object, since a new one would
    // leave a screen with old values.
    EXPECT_EQ(g_levelManager->getBarrierData(302), held);
    EXPECT_EQ(g_levelManager->getCurBarrierID(), 304);
    EXPECT_EQ(g_levelManager->getLastSceneID(), 305);
    // Barrier 302 rises from 1 star to 3, so the chapter gains the difference of 2, not another 3.
    EXPECT_EQ(g_levelManager->getChapterData(3)->curStar, starsBefore + 2);
    // The raw record takes the reply's array as it came: three numbers stand where seven stood
    // before.
    EXPECT_EQ(g_levelManager->getLevelData()["map"]["302"], Json::parse("[3, 4, 1]"));

    // The next barrier won: the progress moves on; the next barrier's record is kept.
    auto next = g_levelManager->getBarrierData(305);
    g_levelManager->addCurFightLevel({{"305", {2, 1, 0}}});
    // The record handed out while 305 was still the next barrier stays in use once it is won.
    EXPECT_EQ(g_levelManager->getBarrierData(305), next);
    EXPECT_EQ(next->getStar(), 2);
    EXPECT_EQ(g_levelManager->getLastSceneID(), 306);

    // The end of chapter 3 from its last barrier, as the battle flow sees it.
    g_levelManager->setLevelData(passedBelow(310, 1));
    // isLastLevel answers from the chapter and level saved here, not from the progress. Chapter 3
    // has ten barriers, so level 10 is its last and level 9 below is not, even though the progress
    // has by then reached 401.
    g_levelManager->setLevelDataBeforeFight({{"mapid", 3}, {"levelid", 10}});
    EXPECT_TRUE(g_levelManager->isLastLevel());
    g_levelManager->addCurFightLevel({{"310", {3, 1, 0}}});
    EXPECT_EQ(g_levelManager->getLastSceneID(), 401);
    EXPECT_EQ(chapters(*g_levelManager), "1o 2o 3o 4of 5c ");
    g_levelManager->setLevelDataBeforeFight({{"mapid", 3}, {"levelid", 9}});
    EXPECT_FALSE(g_levelManager->isLastLevel());
}

TEST_F(ProgressModelsTest, ServerRecordsAreReadWithCare) {
    tables();
    // Barriers 101 and 102 are passed first, so the next record has to replace this one: a merge
    // would keep 102 passed and make 103 the next.
    g_levelManager->setLevelData(passedBelow(103));
    // Entries with a key that is no number or a value that is no list are skipped; a short
    // array reads 0 where it ends.
    g_levelManager->setLevelData(
        {{"map", {{"101", {2}}, {"abc", {3}}, {"102", 3}, {"1.5", {3}}, {"", {3}}}}, {"box", 11}});
    EXPECT_EQ(g_levelManager->getCurBarrierID(), 101);
    // The entry for 102 is a bare 3 and is skipped, so 102 is again the barrier to win.
    EXPECT_EQ(g_levelManager->getLastSceneID(), 102);
    auto record = g_levelManager->getBarrierData(101);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getStar(), 2);
    EXPECT_EQ(record->getTimes(), 0);
    EXPECT_EQ(record->getResetTimes(), 0);
    EXPECT_FALSE(g_levelManager->isGetBoxReward(1, 1)) << "a box list that is no list holds nothing";
    // An empty array still yields a record, with 0 stars, rather than null.
    g_eliteManager->setEliteData({{"map", {{"101", Json::array()}}}});
    EXPECT_EQ(g_eliteManager->getBarrierData(101)->getStar(), 0);

    // A record without a map is kept, but the barriers stay as they were.
    g_levelManager->setLevelData({{"box", {11}}});
    // The raw record is replaced whole, so it now has no map while the barriers read before are
    // still in place. The two can therefore disagree.
    EXPECT_EQ(g_levelManager->getLevelData(), Json::parse(R"({"box": [11]})"));
    EXPECT_EQ(g_levelManager->getLastSceneID(), 102);
    // Rebuilding from a record that has no map must not wipe the barriers either.
    g_levelManager->resetMapData();
    EXPECT_EQ(g_levelManager->getLastSceneID(), 102);
}

TEST_F(ProgressModelsTest, AChapterShowsItsPassedBarriersThenTheNextUpToItsBox) {
    struct Case {
        const char* what;
        std::vector<int64_t> boxes;
        int64_t passedBelow;
        std::vector<int64_t> shown, locked;
    };
    // In the first case 203 is next and the box on 205 ends the list. In the second, five barriers
    // are shown although a box already sits on 203. The locked part starts with the next barrier
    // itself, and a finished chapter has none.
    const std::vector<Case> cases = {
        {"boxes after 205 and 210, up to 202 passed", {205, 210}, 203, {201, 202, 203, 204, 205}, {203, 204, 205}},
        {"boxes after 203 and 210, nothing passed", {203, 210}, 201, {201, 202, 203, 204, 205}, {201, 202, 203, 204, 205}},
        {"a box on 208, up to 206 passed", {208, 210}, 207, {201, 202, 203, 204, 205, 206, 207, 208}, {207, 208}},
        {"the chapter done", {205, 210}, 301, {201, 202, 203, 204, 205, 206, 207, 208, 209, 210}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tables change with each case and go in before the record, so that the model works
        // with this case's boxes.
        tables(c.boxes);
        g_levelManager->setLevelData(passedBelow(c.passedBelow));
        const auto list = g_levelManager->getBarrierList(2);
        EXPECT_EQ(ids(list), c.shown);
        EXPECT_EQ(locked(list), c.locked);
    }
    tables();
    g_levelManager->setLevelData(passedBelow(203));
    EXPECT_TRUE(g_levelManager->getBarrierList(4).empty()) << "a chapter not reached";
    // Chapter 2 stands at 203 with the box on 205 still ahead, while chapter 1 is finished.
    EXPECT_TRUE(g_levelManager->isBarrToBox(2));
    EXPECT_FALSE(g_levelManager->isBarrToBox(1));
}

TEST_F(ProgressModelsTest, ABarrierBoxIsTakenOnceAfterItsBarrierIsWon) {
    tables();
    // This passes 101 to 103 and 201 to 204, which makes 205, a barrier with a box, the next one.
    g_levelManager->setLevelData(passedBelow(205));
    g_eliteManager->setEliteData(passedBelow(205));
    // The status is 2 for a box that can be taken, 1 for one already taken and 3 for one whose
    // barrier is not yet won.
    EXPECT_EQ(g_levelManager->levelBoxStatus(103), 2) << "passed, with a box";
    EXPECT_EQ(g_levelManager->levelBoxStatus(205), 3) << "the next barrier's box waits for the win";
    EXPECT_EQ(g_levelManager->levelBoxStatus(305), 3) << "not reached";
    EXPECT_TRUE(g_levelManager->isGetGuanKaBox(1));
    EXPECT_FALSE(g_levelManager->isGetGuanKaBox(2));

    g_levelManager->updateBarrierBoxReward(103);
    EXPECT_EQ(g_levelManager->levelBoxStatus(103), 1);
    EXPECT_TRUE(g_levelManager->isGotBarrierBoxReward(103));
    // Taking a box also writes to the raw record, where index 4 of the barrier's array is the
    // mark.
    EXPECT_EQ(g_levelManager->getLevelData()["map"]["103"][4], 1);
    g_levelManager->updateBarrierBoxReward(103);  // a second take leaves it taken
    EXPECT_EQ(g_levelManager->levelBoxStatus(103), 1);
    EXPECT_FALSE(g_levelManager->isGetGuanKaBox(1));
    g_levelManager->updateBarrierBoxReward(305);  // no array: nothing to mark
    // Indexing a missing key of a non-const Json inserts it, so an unchecked write would leave an
    // entry for a barrier that was never won.
    EXPECT_FALSE(g_levelManager->getLevelData()["map"].contains("305"));

    // The elite boxes are the elite record's own.
    EXPECT_EQ(g_eliteManager->eliteBoxStatus(103), 2);
    g_eliteManager->updateBarrierBoxReward(103);
    EXPECT_EQ(g_eliteManager->eliteBoxStatus(103), 1);
    EXPECT_EQ(g_levelManager->levelBoxStatus(103), 1);
    // A new record brings its own marks: here the fifth number is 0 again, so the box can be taken
    // once more. The elite mark set above is untouched.
    g_levelManager->setLevelData(passedBelow(205));
    EXPECT_EQ(g_levelManager->levelBoxStatus(103), 2);
    EXPECT_EQ(g_eliteManager->eliteBoxStatus(103), 1);
}

TEST_F(ProgressModelsTest, StarBoxesFollowTheBoxValuesAndTheChapterStars) {
    tables();
    Json record = passedBelow(106, 3);  // chapter 1: three barriers of 3 stars
    record["map"]["101"] = {3, 0, 0};
    record["map"]["102"] = {3, 0, 0};
    record["map"]["103"] = {3, 0, 0};
    // A taken box is stored as chapter * 10 + box: 72 is box 2 of chapter 7 and 123 is box 3 of
    // chapter 12. The last digit is the box, so chapters of two digits work too.
    record["box"] = {72, 123};
    g_levelManager->setLevelData(record);
    EXPECT_TRUE(g_levelManager->isGetBoxReward(7, 2));
    EXPECT_TRUE(g_levelManager->isGetBoxReward(12, 3));
    EXPECT_FALSE(g_levelManager->isGetBoxReward(1, 2));
    EXPECT_FALSE(g_levelManager->isGetBoxReward(7, 3));
    EXPECT_EQ(g_levelManager->getChapterData(1)->curStar, 9);
    // The 30 equals the third star need in the table; the three barriers of this chapter could
    // give no more than 9.
    EXPECT_EQ(g_levelManager->getChapterData(1)->star, 30);
    EXPECT_FALSE(g_levelManager->haveStarPrize(1)) << "9 stars reach no need of 10";
    EXPECT_FALSE(g_levelManager->haveStarPrize(9)) << "a chapter not listed";

    // 15 stars in chapter 2 (five barriers of 3): box 1 until it is taken.
    g_levelManager->setLevelData(passedBelow(206, 3));
    EXPECT_EQ(g_levelManager->getChapterData(2)->curStar, 15);
    EXPECT_TRUE(g_levelManager->haveStarPrize(2));
    // Without a chapter the question covers the whole list. Chapter 1 has 9 stars and cannot
    // answer it, so the yes comes from chapter 2.
    EXPECT_TRUE(g_levelManager->haveStarPrize());
    // 21 is box 1 of chapter 2. With it taken, the next box needs 20 stars and 15 do not reach it,
    // so no prize is left.
    g_levelManager->addBoxReward(21);
    EXPECT_TRUE(g_levelManager->isGetBoxReward(2, 1));
    EXPECT_FALSE(g_levelManager->haveStarPrize(2));
    EXPECT_FALSE(g_levelManager->haveStarPrize());

    // Taken boxes are read from the list alone: the map is empty here, yet both boxes count as
    // taken.
    g_eliteManager->setEliteData({{"map", Json::object()}, {"box", {11, 23}}});
    EXPECT_TRUE(g_eliteManager->isGetBoxReward(1, 1));
    EXPECT_TRUE(g_eliteManager->isGetBoxReward(2, 3));
    EXPECT_FALSE(g_eliteManager->isGetBoxReward(2, 1));
    g_levelManager->addMapReward(2);
    EXPECT_EQ(g_levelManager->getLevelData()["reward"], Json::parse("[2]"));
}

TEST_F(ProgressModelsTest, CompletedChaptersAndTheEffectRule) {
    tables();
    struct Count {
        int64_t barrier, chapters;
    };
    // A chapter counts once its last barrier is the one given: 310 gives 3, while 305 in the
    // middle of chapter 3 gives 2. IDs outside the tables, 0 and 999, give 0. No record is set
    // yet, so the answer comes from the tables.
    for (const Count& c : std::vector<Count>{{310, 3}, {305, 2}, {103, 1}, {101, 0}, {0, 0}, {999, 0}}) {
        EXPECT_EQ(g_levelManager->getPassChapterCountByBarrireID(c.barrier), c.chapters) << c.barrier;
        EXPECT_EQ(g_eliteManager->getPassChapterCountByBarrireID(c.barrier), c.chapters) << c.barrier;
    }
    g_levelManager->setLevelData(passedBelow(201));
    EXPECT_FALSE(g_levelManager->getEffect(1, 101));
    EXPECT_FALSE(g_levelManager->getEffect(2, 201));
    EXPECT_TRUE(g_levelManager->getEffect(3, 0));
    g_levelManager->addCurFightLevel({{"201", {1, 1, 0}}});
    EXPECT_TRUE(g_levelManager->getEffect(2, 999));
    EXPECT_FALSE(g_levelManager->getEffect(1, 101));
    EXPECT_EQ(g_levelManager->getMaxConfigIdInMapData(), 502);
    // The step after a chapter's last barrier goes to the next chapter's first one, so adding 1 to
    // the ID would be wrong: there is no 104.
    EXPECT_EQ(g_levelManager->getNextBarrierID(103), 201);
    EXPECT_EQ(g_levelManager->getNextBarrierID(102), 103);
    EXPECT_EQ((*g_levelManager->getBaseVoByMapIdAndSceneID(3, 5))["id"], 305);
    // Chapter 3 has ten barriers, so an eleventh finds no row, and the result must be tested
    // before it is dereferenced as above.
    EXPECT_FALSE(g_levelManager->getBaseVoByMapIdAndSceneID(3, 11));
    EXPECT_FALSE(g_levelManager->getBaseBarrierData(311));
}

TEST_F(ProgressModelsTest, TheStateAroundAFight) {
    tables();
    // A lost elite fight after a 3-star win reports no stars: the start of a fight clears them.
    g_eliteManager->setStar(3);
    g_eliteManager->setLevelDataBeforeFight({{"mapid", 1}, {"levelid", 3}});
    EXPECT_EQ(g_eliteManager->getStar(), 0);
    // Chapter 1 has three barriers, so level 3 is its last. No elite record was set, so the tables
    // and the saved fight are enough for this answer.
    EXPECT_TRUE(g_eliteManager->isLastLevel());
    g_eliteManager->setStar(2);
    EXPECT_EQ(g_eliteManager->getStar(), 2);

    // The elite fight started above leaves the campaign's state unset: each model keeps its own.
    EXPECT_FALSE(g_levelManager->isSaveLevelDataBeforeFight());
    g_levelManager->setLevelDataBeforeFight({{"mapid", 1}, {"levelid", 2}});
    EXPECT_TRUE(g_levelManager->isSaveLevelDataBeforeFight());
    EXPECT_FALSE(g_levelManager->isLastLevel());

    // The saved data is kept per `selViewIndex`. The third call replaces the first, 40 by 80, and
    // leaves the elite entry at 10.
    g_levelManager->saveDataBeforeExitMainView({{"selViewIndex", "level"}, {"offset", 40}});
    g_levelManager->saveDataBeforeExitMainView({{"selViewIndex", "elite"}, {"offset", 10}});
    g_levelManager->saveDataBeforeExitMainView({{"selViewIndex", "level"}, {"offset", 80}});
    EXPECT_EQ(g_levelManager->getDataBeforeExitMainView("level")["offset"], 80);
    EXPECT_EQ(g_levelManager->getDataBeforeExitMainView("elite")["offset"], 10);
    EXPECT_TRUE(g_levelManager->getDataBeforeExitMainView(nullptr).is_null());
    g_levelManager->setStarAward(Json::object());
    EXPECT_EQ(g_levelManager->getStarAward(), 0) << "no number is no award";
    g_levelManager->setStarAward(1);
    EXPECT_EQ(g_levelManager->getStarAward(), 1);
}

TEST_F(ProgressModelsTest, TheStoresBoxListFollowsTheModel) {
    tables();
    // The reward list is built from the tables, so it has to come after they are set; the binding
    // then lets the store ask the model for the status of a box.
    g_clientDB->buildMapRewardData();
    ModelBinding::install();
    // The list is fetched anew on every call, so each check sees the status as the model has it at
    // that moment.
    auto listed = [] {
        std::vector<std::pair<int64_t, int64_t>> out;  // barrier, status
        for (const Json& row : g_clientDB->getMapRewardTenData())
            out.emplace_back(row["id"].get<int64_t>(), row["rewardBoxStatu"].get<int64_t>());
        return out;
    };
    using Rows = std::vector<std::pair<int64_t, int64_t>>;
    EXPECT_EQ(listed(), (Rows{{103, 3}, {205, 3}, {210, 3}, {305, 3}})) << "before the record every box waits";
    g_levelManager->setLevelData(passedBelow(306));
    EXPECT_EQ(listed(), (Rows{{103, 2}, {205, 2}, {210, 2}, {305, 2}}));
    g_levelManager->updateBarrierBoxReward(205);
    EXPECT_EQ(listed(), (Rows{{103, 2}, {210, 2}, {305, 2}})) << "a box taken is no longer listed";
    // The binding is taken off before the fixture goes, so the store is not left tied to models
    // that this test owned.
    ModelBinding::uninstall();
}

TEST_F(ProgressModelsTest, TheLevelHubsRedPointAsksBothModelsForStarBoxes) {
    tables();
    // The records are set after this call, so they go into the models it leaves in place.
    singletons.create({&g_systemModelManager, &g_levelManager, &g_eliteManager});
    g_levelManager->setLevelData({{"map", Json::object()}});
    g_eliteManager->setEliteData({{"map", Json::object()}});
    EXPECT_FALSE(g_systemModelManager->isRedPoint(601));
    g_levelManager->setLevelData(passedBelow(206, 3));  // chapter 2 holds 15 stars
    EXPECT_TRUE(g_systemModelManager->isRedPoint(601));
    // The campaign is emptied first, so that the red point can come from the elite chapters alone.
    g_levelManager->setLevelData({{"map", Json::object()}});
    g_eliteManager->setEliteData(passedBelow(206, 3));
    EXPECT_TRUE(g_systemModelManager->isRedPoint(601)) << "the elite chapters count too";
    // With the elite model gone and the campaign holding no star box, neither side can say yes;
    // the check has to cope with a null model.
    g_eliteManager.reset();
    EXPECT_FALSE(g_systemModelManager->isRedPoint(601)) << "a model gone says no";
}

}  // namespace
