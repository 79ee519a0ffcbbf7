// The seven-day and half-month items of the activity store over the shipped
// "activityseven" (each day d holds d0101 and d0102 of tag 1, d0201 of tag 2 with a
// campaign-barrier condition, d0401 of tag 3 and the half-price offer d0901 of tag 4), in a
// zone eight hours east of UTC so that the event day is the local calendar day.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/ClientDB.h"
#include "managers/ActivityManager.h"
#include "managers/LevelManager.h"
#include "managers/ModelBinding.h"
#include "managers/SvrManager.h"
#include "platform/core/LocalTime.h"
#include "platform/fs/FileUtils.h"
#include "serviceModel/SelfModel.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"

namespace {

using platform::Json;

class ActivityEventsSevenDay : public ::testing::Test {
protected:
    // The zone is set before any time is computed, because toEpoch reads local time. The tables
    // are loaded and the model binding is installed before the role data arrives, and the clock is
    // set last.
    ActivityEventsSevenDay() {
        // The earlier zone is kept for the destructor, as the variable belongs to the whole test
        // process. In the value set below, the sign follows the POSIX rule and is the reverse of
        // the usual one: -8 means eight hours east of UTC.
        const char* zone = std::getenv("TZ");
        _zone = zone ? zone : "";
        ::setenv("TZ", "CST-8", 1);
        // The resource root points at the source tree, so the items come from the shipped tables
        // and the ids and texts expected below depend on them.
        platform::FileUtils::getInstance().setResourceRoot(
            platform::test::sourceFolder().empty() ? "." : platform::test::sourceFolder());
        singletons.create({&g_clientDB, &g_svrManager, &g_selfModel, &g_levelManager, &g_activityManager});
        g_clientDB->loadAll();
        ModelBinding::install();
        // Registered at 23:30 local time on 1 March 2027.
        g_selfModel->setRoleData(
            {{"roleID", 1}, {"level", 20}, {"registerTime", platform::LocalTime::toEpoch(2027, 3, 1, 23, 30)}});
        onDay(1);
    }
    // The body of a destructor runs before the members are destroyed, so the binding is removed
    // while the singletons still exist.
    ~ActivityEventsSevenDay() override {
        ModelBinding::uninstall();
        if (_zone.empty()) ::unsetenv("TZ");
        else ::setenv("TZ", _zone.c_str(), 1);
    }

    // The last reply came at 23:45 local time of the event day `day`.
    static void onDay(int64_t day) { at(static_cast<int>(day), 23, 45); }
    static void at(int marchDay, int hour, int minute) {
        g_svrManager->setServerTime(platform::LocalTime::toEpoch(2027, 3, marchDay, hour, minute));
    }
    // Returned by value, so a test has to fetch an item again after each change instead of keeping
    // an old one.
    static Json item(int64_t id) { return g_activityManager->getOneSevenActivity(id); }
    static Json half(int64_t id) { return g_activityManager->getOneHalfMonthActivity(id); }
    // Keeps the order of the list, which lets the tests compare the sorting as well as the
    // content.
    static std::vector<int64_t> ids(const Json& items) {
        std::vector<int64_t> out;
        for (const Json& i : items) out.push_back(i["_base"]["ID"].get<int64_t>());
        return out;
    }

    platform::test::SingletonScope singletons;
    std::string _zone;
};

TEST_F(ActivityEventsSevenDay, TheEventDayIsTheLocalCalendarDayFromRegistration) {
    // This counts the local midnights passed since registration and so starts at 0, while the
    // "day" in the information starts at 1.
    EXPECT_EQ(g_activityManager->getSevenActivityDay(), 0) << "a quarter of an hour after registration";
    g_activityManager->setSeverActivity(Json::object());
    EXPECT_EQ(g_activityManager->getSevenActivityInfo()["day"], 1);
    // Only one hour has passed since registration, and in UTC it is 16:30 on 1 March. Counting in
    // full 24 hours or in UTC days would both still give 0.
    at(2, 0, 30);  // still 1 March in UTC
    EXPECT_EQ(g_activityManager->getSevenActivityDay(), 1) << "the local midnight starts day 2";
    // A day counts as expired once the event day has moved past it: on event day 2, day 2 is still
    // open and day 1 is over.
    EXPECT_FALSE(g_activityManager->isHalfMonthActivityExpired(2));
    EXPECT_TRUE(g_activityManager->isHalfMonthActivityExpired(1));
}

TEST_F(ActivityEventsSevenDay, TheDaysAreBuiltAtTheFirstStateMapWithTagsCategoriesAndOrder) {
    EXPECT_TRUE(g_activityManager->getSevenDayActivity(1).is_null()) << "nothing before a state map";
    EXPECT_TRUE(g_activityManager->getValue("sevenData1").is_null());
    // An empty map is enough to build the days, and the items then show their starting states.
    g_activityManager->setSevenDB(Json::object());
    EXPECT_EQ(ids(g_activityManager->getSevenDayActivity(2)), (std::vector<int64_t>{20101, 20102, 20201, 20401, 20901}));
    EXPECT_EQ(item(20901)["state"], 1) << "a half-price offer starts buyable";
    EXPECT_EQ(item(20101)["state"], 0);
    EXPECT_EQ(item(20101)["curCount"], 0);
    EXPECT_TRUE(g_activityManager->getValue("sevenData8").is_null()) << "the half-month days wait for their own map";
    EXPECT_TRUE(g_activityManager->getSevenDayActivity(8).is_null());
    // No day and an unknown id both give null instead of an error, so callers have to test for it.
    EXPECT_TRUE(g_activityManager->getSevenDayActivity(std::nullopt).is_null());
    EXPECT_TRUE(item(99999).is_null());

    // Tags 1 to 4 name the categories of their last rows: 1, 2, 4 and 9.
    EXPECT_EQ(g_activityManager->getSevenDayActivityName(3),
              (std::vector<std::string>{"Login gifts", "Campaign", "Growth", "Half price"}));
    EXPECT_TRUE(g_activityManager->getHalfMonthActivityName(9).empty());

    // One tag's items: claimable first, then open, then taken.
    g_activityManager->setSevenDB({{"30101", {{"s", 2}}}, {"30102", {{"s", 1}}}});
    // Item 30102 is claimable with state 1 and 30101 is taken with state 2, so the higher id comes
    // first.
    EXPECT_EQ(ids(g_activityManager->getSevenDayActivity(3, 1)), (std::vector<int64_t>{30102, 30101}));
    // The map names 30102 alone, and 30101 keeps its state 2 from the map before. Maps are merged
    // into the store, so the open item still stands ahead of the taken one.
    g_activityManager->setSevenDB({{"30102", {{"s", 0}}}});
    EXPECT_EQ(ids(g_activityManager->getSevenDayActivity(3, 1)), (std::vector<int64_t>{30102, 30101}));
    g_activityManager->setSevenDB({{"30101", {{"s", 0}}}, {"30102", {{"s", 2}}}});
    EXPECT_EQ(ids(g_activityManager->getSevenDayActivity(3, 1)), (std::vector<int64_t>{30101, 30102}));
}

TEST_F(ActivityEventsSevenDay, AStateMapSetsStatesAndCountsAndABarrierCountsAsItsMap) {
    // The state may arrive as text, as in the first entry. A key that is no number, an id that is
    // in no table and an item of the half-month are passed over without disturbing the rest.
    g_activityManager->setSevenDB({{"10101", {{"s", "1"}, {"v", 3}}},
                                   {"10201", {{"v", 201}}},
                                   {"80101", {{"s", 1}}},
                                   {"nonsense", {{"s", 1}}},
                                   {"55555", {{"s", 1}}}});
    EXPECT_EQ(item(10101)["state"], 1);
    EXPECT_EQ(item(10101)["curCount"], 3);
    // The server sends the barrier reached, but the item counts maps, so the 201 is translated
    // before it is stored.
    EXPECT_EQ(item(10201)["curCount"], 6) << "barrier 201 lies in map 6";
    EXPECT_EQ(item(10201)["state"], 0) << "a value without `s` keeps the state";
    EXPECT_TRUE(half(80101).is_null()) << "a half-month item is not the seven-day map's";

    g_activityManager->setSevenState(10901, 2, 1);
    EXPECT_EQ(item(10901)["state"], 2);
    EXPECT_EQ(item(10901)["curCount"], 1) << "a bought offer counts one";
    // The state changes while the count stays at the 3 that the map brought.
    g_activityManager->setSevenState(10101, 2, 0);
    EXPECT_EQ(item(10101)["curCount"], 3);
    g_activityManager->setSevenState(10102, 1);
    EXPECT_EQ(item(10102)["curCount"], 0);
}

TEST_F(ActivityEventsSevenDay, TheInformationIsAppliedUntilDayTenAndTheRedPointFollowsTheDay) {
    const Json info = {{"sevenDB", {{"20101", {{"s", 1}}}}}, {"shopValue", {{"20901", 1}}}, {"actRemainTime", 5}};
    g_activityManager->setSeverActivity(info);
    // One call applies both parts of the information: the state map lights 20101, and the shop
    // values fill the bought counts.
    EXPECT_EQ(item(20101)["state"], 1);
    EXPECT_EQ(item(20901)["curCount"], 1) << "the bought count of a half-price offer";
    EXPECT_EQ(g_activityManager->getSevenActivityInfo()["actRemainTime"], 5);
    // Without a day the question covers the days that have come, here just day 1, whose offer
    // 10901 starts buyable.
    EXPECT_TRUE(g_activityManager->isSevenDayPrize()) << "day 1's offers are buyable";
    // Item 20101 is already claimable, so it is the day alone that keeps this dark.
    EXPECT_FALSE(g_activityManager->isSevenDayPrize(2)) << "day 2 has not come on event day 1";

    onDay(3);
    g_activityManager->setSeverActivity(info);
    struct Case {
        const char* what;
        std::optional<int64_t> day, tag;
        bool lit;
    };
    // The rows are evaluated after 20901 is marked as taken. That leaves 20101 as the one
    // claimable item of day 2, so the day and its tag 1 are lit while tags 2 and 4 are dark.
    const Case cases[] = {
        {"any day", std::nullopt, std::nullopt, true},
        {"day 2", 2, std::nullopt, true},
        {"day 2, tag 1", 2, 1, true},
        {"day 2, tag 2", 2, 2, false},
        {"day 2, the bought tag 4 offer", 2, 4, false},
        {"a tag without a day counts as none", std::nullopt, 2, true},
        {"day 4 has not come", 4, std::nullopt, false},
    };
    g_activityManager->setSevenDB({{"20901", {{"s", 2}}}});
    for (const Case& c : cases) EXPECT_EQ(g_activityManager->isSevenDayPrize(c.day, c.tag), c.lit) << c.what;

    // On day 11 the information is kept but no longer applied, and nothing is lit.
    onDay(11);
    g_activityManager->setSeverActivity({{"sevenDB", {{"30101", {{"s", 1}}}}}});
    EXPECT_EQ(g_activityManager->getSevenActivityInfo()["day"], 11);
    // Had the map been applied, this would be 1.
    EXPECT_EQ(item(30101)["state"], 0);
    EXPECT_FALSE(g_activityManager->isSevenDayPrize());
    // Item 20101 still has state 1 from the earlier information, so the dark point follows from
    // the event day and not from the items.
    EXPECT_FALSE(g_activityManager->isSevenDayPrize(2));
}

TEST_F(ActivityEventsSevenDay, TheHalfMonthIsAppliedFromDaySevenAndAPassedConditionZeroItemIsDark) {
    const Json info = {{"halfMonthDB", {{"90101", {{"s", 1}}}}}};
    onDay(6);
    g_activityManager->setHalfMonthActivity(info);
    EXPECT_TRUE(g_activityManager->getValue("sevenData8").is_null()) << "too early: nothing built";
    EXPECT_FALSE(g_activityManager->isHalfMonthPrize());
    onDay(7);
    // From day 7 the days are built even when the information has no map in it, and 90101 then
    // shows its starting state 0.
    g_activityManager->setHalfMonthActivity(Json::object());
    EXPECT_FALSE(g_activityManager->getValue("sevenData8").is_null()) << "built without a map";
    EXPECT_EQ(half(90101)["state"], 0);

    onDay(12);
    g_activityManager->setHalfMonthActivity(info);
    // The half-price offers start buyable and would light the red point by themselves. Marking
    // those of days 8 to 12 as taken leaves 90101 as the item under test.
    g_activityManager->setHalfMonthDB({{"90901", {{"s", 2}}}, {"100901", {{"s", 2}}}, {"110901", {{"s", 2}}},
                                       {"120901", {{"s", 2}}}, {"80901", {{"s", 2}}}});
    EXPECT_EQ(half(90101)["state"], 1);
    // Item 90101 is claimable, as checked just above, but an item with condition 0 counts on its
    // own day only, and day 9 has passed on event day 12.
    EXPECT_FALSE(g_activityManager->isHalfMonthPrize(9)) << "a condition-0 item of a passed day";
    EXPECT_FALSE(g_activityManager->isHalfMonthPrize());
    g_activityManager->setHalfMonthDB({{"90201", {{"s", 1}}}});
    EXPECT_TRUE(g_activityManager->isHalfMonthPrize(9)) << "another condition on the same day";
    // The tag narrows the question: 90201 lights tag 2, while tag 1 holds only the passed 90101 as
    // claimable and stays dark.
    EXPECT_TRUE(g_activityManager->isHalfMonthPrize(9, 2));
    EXPECT_FALSE(g_activityManager->isHalfMonthPrize(9, 1));
    EXPECT_FALSE(g_activityManager->isHalfMonthPrize(13)) << "day 13 has not come";

    // Taking 90201 puts day 9 out again, so the next check rests on 120101 alone, whose own day is
    // the current one.
    g_activityManager->setHalfMonthState(90201, 2, 0);
    g_activityManager->setHalfMonthDB({{"120101", {{"s", 1}}}});
    EXPECT_TRUE(g_activityManager->isHalfMonthPrize(12)) << "today's condition-0 item";

    onDay(18);
    g_activityManager->setHalfMonthActivity(info);
    // Item 120101 still has state 1, but by day 18 the question without a day is answered with no,
    // even after the information is sent again.
    EXPECT_FALSE(g_activityManager->isHalfMonthPrize());
}

}  // namespace
