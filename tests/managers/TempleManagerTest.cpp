// The temple model over fixture tables (the store never loads the temple's own): the
// believers give the level before the first row they do not reach, a count at or above
// every row keeps the level, a level below 1 is read as 1, and tasks are found by id as
// numbers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/ConfigFixture.h"
#include "engine/ConfigTable.h"
#include "managers/TempleManager.h"

namespace {

using platform::Json;

class TempleManagerTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // The base SetUp and the store come first because setTable below is called on g_clientDB.
        makeStore();
        ConfigTable levels = ConfigTable::keyed("lv");
        // The believers needed for levels 1 to 4, so the row of level 3 asks for 300 and, by the
        // formula below, rewards 300 gold.
        const int64_t exp[] = {0, 100, 300, 600};
        for (int64_t lv = 1; lv <= 4; ++lv)
            levels.put(lv, {{"lv", lv}, {"exp", exp[lv - 1]}, {"name", "Temple " + std::to_string(lv)},
                            {"rewardGold", lv * 100}, {"rewardExp", lv * 10}});
        ConfigTable tasks = ConfigTable::keyed("ID");
        tasks.put(7, {{"ID", 7}, {"taskType", 2}, {"taskQuestion", "Which pet swims?"}, {"cardID", 10001}});
        g_clientDB->setTable("templelv", levels);
        g_clientDB->setTable("templetask", tasks);
    }
};

TEST_F(TempleManagerTest, BelieversGiveTheLevelBeforeTheFirstRowTheyDoNotReach) {
    TempleManager temple;
    // Before any data arrives the level is already 1 and the rank reads 999999.
    EXPECT_EQ(temple.getTempleLevel(), 1);
    EXPECT_EQ(temple.getTempleRank(), 999999);
    struct Case {
        int64_t believers, level;
    };
    // 150 reaches the rows at 0 and 100 but not the one at 300, so it gives level 2. A count equal
    // to a row reaches it: 300 gives 3, while 99 stays at 1 and 599 at 3.
    for (const Case c : {Case{150, 2}, Case{0, 1}, Case{99, 1}, Case{300, 3}, Case{599, 3}}) {
        temple.setTempleDB({{"believer", c.believers}, {"mission", 7}});
        EXPECT_EQ(temple.getTempleLevel(), c.level) << c.believers;
    }
    // The last case left level 3, so the level is first moved to 2. That value can then be told
    // apart from the default 1 and the top row's 4.
    temple.setTempleDB({{"believer", 100}});
    ASSERT_EQ(temple.getTempleLevel(), 2);
    for (int64_t all : {600, 5000}) {
        temple.setTempleDB({{"believer", all}});
        EXPECT_EQ(temple.getTempleLevel(), 2) << all << ": every row reached keeps the level";
    }
    EXPECT_EQ(temple.getBeliever(), 5000);
    EXPECT_EQ(temple.getConfigDataByTempleLv(3).value_or(Json()).value("rewardGold", 0), 300);
    EXPECT_FALSE(temple.getConfigDataByTempleLv(9));
}

TEST_F(TempleManagerTest, ALevelBelowOneIsOneAndTasksAreFoundByNumber) {
    TempleManager temple;
    temple.setTempleLevel(3);
    EXPECT_EQ(temple.getTempleLevel(), 3);
    for (const std::optional<int64_t> level : {std::optional<int64_t>(0), std::optional<int64_t>(-4),
                                               std::optional<int64_t>()}) {
        // Back to 3 before each value, so the 1 checked below has to come from the call that
        // follows. An empty optional counts as a level below 1.
        temple.setTempleLevel(3);
        temple.setTempleLevel(level);
        EXPECT_EQ(temple.getTempleLevel(), 1);
    }
    temple.setTempleDB({{"mission", "7"}});
    EXPECT_EQ(temple.getMissionID(), 7);
    // Text and number find the same row. An id with no row and a text that is no number both give
    // an empty result.
    EXPECT_EQ(temple.getMissionDataByTypeID(Json("7")).value_or(Json()).value("taskType", 0), 2);
    EXPECT_EQ(temple.getMissionDataByTypeID(Json(7)).value_or(Json()).value("cardID", 0), 10001);
    EXPECT_FALSE(temple.getMissionDataByTypeID(Json(8)));
    EXPECT_FALSE(temple.getMissionDataByTypeID(Json("x")));
}

TEST_F(TempleManagerTest, WithoutItsTablesTheLevelStaysOne) {
    // An empty table replaces the four rows from SetUp before the manager is made, so even level 1
    // has no row to return.
    g_clientDB->setTable("templelv", ConfigTable::keyed("lv"));
    TempleManager temple;
    temple.setTempleDB({{"believer", 1000}});
    EXPECT_EQ(temple.getTempleLevel(), 1);
    EXPECT_FALSE(temple.getConfigDataByTempleLv(1));
}

}  // namespace
