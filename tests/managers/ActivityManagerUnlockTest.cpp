// The unlock manager's activity questions, answered by the store from the moment it is
// made: each entrance opens and lights by the store's answer, and says no once the store
// has gone.
#include <string>
#include <vector>

#include "ActivityManagerFixture.h"

namespace {

using platform::Json;

class ActivityUnlockTest : public ActivityStoreFixture {
protected:
    // A store whose every entrance has something: each open test and red point holds.
    void fillStore() {
        const int64_t yesterday = now() - 86400;
        g_activityManager->setData(
            {{"activityControlConfig",
              {{"a", entry(107, 8027)},
               {"b", entry(108, 1080)},
               {"c", entry(109, 1090)},
               {"d", entry(1, 1)},
               {"e", entry(3, 60, {{"activitystyle", 1}})},
               {"f", entry(110, 7001, {{"activitystyle", 2}})},
               {"g", entry(200, 9000)},
               {"h", entry(201, 9001)},
               {"i", entry(202, 9002)}}},
             {"activityCaseConfig", {{"1", {{"1", {{"Display", 1}, {"number_days", 1}}}}}}},
             {"activityDB",
              {{"1", {{"checkNormal", 0}, {"normalTime", yesterday}}},
               {"8027", {{"day", 2}, {"take", {{"2", {{"s", 1}}}}}}},
               {"1080", {{"accu", 0}, {"awardNum", Json::object()}}}}},
             {"registerDay", 9},
             {"topupRebate", {{"money", 6}}},
             {"dailyDB", {{"fund", 0}}},
             // The first recharge taken: its entrance closes and the fund's opens.
             {"topupDB", {{"10207", {{"s", 2}}}}}});
        g_activityManager->setFirstGiftConfig(Json(10207));
    }
    bool open(int64_t id) const { return g_systemModelManager->isSystemOpen(id).value_or(false); }
    bool red(int64_t id) const { return g_systemModelManager->isRedPoint(id); }
};

TEST_F(ActivityUnlockTest, EachEntranceFollowsTheStoresAnswer) {
    setLevel(99);
    struct Case {
        int64_t id;
        bool openEmpty, openFilled;
    };
    const Case entrances[] = {
        {1802, true, false}, {1803, false, true}, {1804, false, true}, {1805, false, true},
        {1806, false, true}, {1820, false, true}, {1830, false, true}, {1841, false, true},
        {1842, false, true}, {1843, false, true}, {3500, false, true}, {4200, false, true},
    };
    for (const Case& c : entrances) EXPECT_EQ(open(c.id), c.openEmpty) << "empty store, system " << c.id;
    for (int64_t id : {1800, 1804, 1805, 1806}) EXPECT_FALSE(red(id)) << "empty store, system " << id;

    fillStore();
    g_activityManager->getActivityConfig();  // the hub list finds the level login gift
    for (const Case& c : entrances) EXPECT_EQ(open(c.id), c.openFilled) << "filled store, system " << c.id;
    for (int64_t id : {1800, 1804, 1805, 1806}) EXPECT_TRUE(red(id)) << "filled store, system " << id;

    // The fund closes once every rebate row is taken.
    listTable("activitydailyfundrebate", Json::array({{{"ID", 1}, {"level", 1}}}));
    g_activityManager->setData({{"dailyDB", {{"fund", 1}, {"fundRebate", {1}}}}});
    EXPECT_FALSE(open(1803));
}

TEST_F(ActivityUnlockTest, AnAnswerLeftByAGoneStoreSaysNo) {
    setLevel(99);
    fillStore();
    EXPECT_TRUE(open(1806));
    g_activityManager.reset();
    EXPECT_FALSE(open(1806));
    EXPECT_FALSE(red(1800));
}

}  // namespace
