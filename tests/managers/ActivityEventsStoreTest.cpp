// The activity store's event data beside the day events: the daily tasks and their score
// boxes (the shipped "activitymission" and "activitymissionscore": band 1 for daily levels
// 1 to 29 with missions 1 to 3 and boxes 1 to 4 of 30 to 120 points, band 2 from 30), the
// turntable, the festival tabs, the lucky-draw entries and the first-recharge steps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "config/ClientDB.h"
#include "data/Item.h"
#include "managers/ActivityManager.h"
#include "managers/ItemManager.h"
#include "managers/ModelBinding.h"
#include "managers/SvrManager.h"
#include "platform/core/LocalTime.h"
#include "platform/fs/FileUtils.h"
#include "serviceModel/SelfModel.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"

namespace {

using platform::Json;

// Drives the activity store by sending it raw records through its setters or setValue, then
// reading back its answers: red points, merged state and entry ids. The constructor builds the
// singletons, loads the tables and enters a role, and gtest constructs the fixture anew for each
// test, so the tests share no store. Inside a test the state does carry over: later expectations
// build on earlier writes, and moving a step changes what the steps after it prove.
class ActivityEventsStore : public ::testing::Test {
protected:
    // The order matters. The resource root is set before loadAll reads the tables, with "."
    // standing in when the source folder is empty, and the scope must fill the g_ pointers before
    // the lines below go through them.
    ActivityEventsStore() {
        platform::FileUtils::getInstance().setResourceRoot(
            platform::test::sourceFolder().empty() ? "." : platform::test::sourceFolder());
        singletons.create({&g_clientDB, &g_svrManager, &g_selfModel, &g_itemManager, &g_activityManager});
        g_clientDB->loadAll();
        ModelBinding::install();
        // It is daily_level 5, not level 20, that puts the role in band 1 of the missions and
        // score boxes.
        g_selfModel->setRoleData({{"roleID", 1}, {"level", 20}, {"daily_level", 5}});
    }
    // The body runs before the members are destroyed, so the binding is removed while the scope in
    // singletons still holds the managers.
    ~ActivityEventsStore() override { ModelBinding::uninstall(); }

    static void missions(const Json& missionDB) { g_activityManager->setDailyMissonData(missionDB); }
    static void own(int64_t typeID, int64_t count) { g_itemManager->addItemByID(typeID, count); }

    platform::test::SingletonScope singletons;
};

// Argument 1 asks for the daily missions with their boxes, 2 for the achievements, and no argument
// for either of them.
TEST_F(ActivityEventsStore, ScoreBoxesAndMissionsOfTheBandLightTheMissionPoint) {
    EXPECT_FALSE(g_activityManager->isDailyTaskPrize()) << "no record";
    EXPECT_TRUE(g_activityManager->getDailyData().is_object());
    struct Case {
        const char* what;
        Json missionDB;
        bool lit;
    };
    // In missionDB, box lists the ids of the boxes taken, and data maps a mission id to its state
    // s, 1 claimable and 2 taken. At 65 points the 30 and 60 boxes are reached: with box 1 taken,
    // box 2 still lights the point, and with both taken it goes dark. At 89 the third box is one
    // point away, at 90 it lights.
    const Case cases[] = {
        {"65 points, the 30-point box taken: the 60-point box waits", {{"score", 65}, {"box", {1}}}, true},
        {"65 points, both reached boxes taken", {{"score", 65}, {"box", {1, 2}}}, false},
        {"89 points: the 90-point box is not reached", {{"score", 89}, {"box", {1, 2}}}, false},
        {"90 points", {{"score", 90}, {"box", {1, 2}}}, true},
        {"a box of the other band's 30 points does not count", {{"score", 30}, {"box", {11}}}, false},
        {"a claimable mission of the band", {{"score", 0}, {"data", {{"2", {{"s", 1}}}}}}, true},
        {"a taken mission", {{"score", 0}, {"data", {{"2", {{"s", 2}}}}}}, false},
        {"a claimable mission of another band", {{"score", 0}, {"data", {{"101", {{"s", 1}}}}}}, false},
    };
    // No achievements are set yet, so kind 2 stays dark throughout and the call without an
    // argument must agree with kind 1.
    for (const Case& c : cases) {
        missions(c.missionDB);
        EXPECT_EQ(g_activityManager->isDailyTaskPrize(1), c.lit) << c.what;
        EXPECT_EQ(g_activityManager->isDailyTaskPrize(), c.lit) << c.what;
        EXPECT_FALSE(g_activityManager->isDailyTaskPrize(2)) << c.what;
    }
    // The 30-point box of band 1 is box 1 only when the boxes of the band say so.
    missions({{"score", 30}, {"box", Json::array()}});
    EXPECT_TRUE(g_activityManager->isDailyTaskPrize(1));

    // The missions are cleared with a null record because the 30 points set above would still
    // light kind 1. What remains lit then comes from the achievements alone.
    g_activityManager->setDailyAchieve({{"data", {{"7", {{"s", 1}}}}}});
    missions(Json());
    EXPECT_TRUE(g_activityManager->isDailyTaskPrize(2));
    EXPECT_TRUE(g_activityManager->isDailyTaskPrize());
    EXPECT_FALSE(g_activityManager->isDailyTaskPrize(1));
    // The achievement record is kept inside the daily data, under achieveDB.
    EXPECT_EQ(g_activityManager->getDailyData()["achieveDB"]["data"]["7"]["s"], 1);
}

TEST_F(ActivityEventsStore, TheTurntableTurnsItsTimesIntoSecondsAndMergesItsState) {
    // Noon on 10 March lies inside period 1, which runs from 1 to 20 March.
    g_svrManager->setServerTime(platform::LocalTime::toEpoch(2027, 3, 10, 12));
    EXPECT_FALSE(g_activityManager->isInTurntableTime()) << "no periods";
    // A time is read only when it has exactly 14 digits, year down to seconds, whether it arrives
    // as text or as a number. Period 1 mixes both forms. Period 2 is two digits short and period 3
    // ends in a letter, so their ends fall back to the start of 1970.
    g_activityManager->setTurnTableConfig({
        {"1", {{"id", 1}, {"start_time", "20270301000000"}, {"to_end_time", 20270320235959}, {"condType", 1302}}},
        {"2", {{"id", 2}, {"start_time", "202703010000"}, {"to_end_time", "202703202359"}}},  // 12 digits: 1970
        {"3", {{"id", 3}, {"start_time", "20270301000000"}, {"to_end_time", "2027032023595x"}}},
    });
    const Json& periods = g_activityManager->getTurnTableConfig();
    EXPECT_EQ(periods["1"]["start_time"], platform::LocalTime::toEpoch(2027, 3, 1));
    EXPECT_EQ(periods["1"]["to_end_time"], platform::LocalTime::toEpoch(2027, 3, 20, 23, 59, 59)) << "a number too";
    EXPECT_EQ(periods["2"]["to_end_time"], platform::LocalTime::toEpoch(1970, 1, 1));
    EXPECT_EQ(periods["3"]["to_end_time"], platform::LocalTime::toEpoch(1970, 1, 1)) << "14 characters, not all digits";
    EXPECT_TRUE(g_activityManager->isInTurntableTime());
    // Periods 2 and 3 ended in 1970 by the fallback, which leaves period 1 as the only one
    // running.
    const Json running = g_activityManager->getTotalChanceOnActivity();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0]["id"], 1);
    // Midnight of the 21st is one second after the period's last second, 23:59:59 on the 20th.
    g_svrManager->setServerTime(platform::LocalTime::toEpoch(2027, 3, 21));
    EXPECT_FALSE(g_activityManager->isInTurntableTime());
    g_activityManager->setTurnTableConfig(Json());
    EXPECT_TRUE(g_activityManager->getTurnTableConfig().is_null());

    // The second update brings only data: s goes from 1 to 2, while actual keeps its 1 from the
    // first.
    g_activityManager->setTurnTableDB({{"data", {{"1", {{"s", 1}}}}}, {"actual", 1}});
    g_activityManager->setTurnTableDB({{"data", {{"1", {{"s", 2}}}}}});
    EXPECT_EQ(g_activityManager->getTurnTableDB(), (Json{{"data", {{"1", {{"s", 2}}}}}, {"actual", 1}}))
        << "keys the state lacks are kept";
    // A null record resets the state to an empty object, whereas a null config above stays null.
    g_activityManager->setTurnTableDB(Json());
    EXPECT_EQ(g_activityManager->getTurnTableDB(), Json::object());

    EXPECT_EQ(g_activityManager->getTurnTablePersonInfo(), Json::object());
    g_activityManager->setTurnTablePersonInfo({{"name", "Ann"}, {"address", "1 Road"}});
    EXPECT_EQ(g_activityManager->getTurnTablePersonInfo()["name"], "Ann");
    g_activityManager->setTurnTablePersonInfo(Json());
    EXPECT_EQ(g_activityManager->getTurnTablePersonInfo(), Json::object());
}

// These helpers are static: an insert function writes the progress into a config row, and the
// prize functions then judge a list of such prepared rows without asking the store.
TEST_F(ActivityEventsStore, FestivalRowsArePreparedFromTheirProgressAndLightTheirTabs) {
    // The row asks for day 3. With days 1 and 2 taken it can still be drawn, and once 3 is in take
    // the row goes dark.
    Json login = {{"number_days", 3}};
    ActivityManager::insertFestivalDBToData1(login, {{"day", 3}, {"take", {1, 2}}});
    EXPECT_EQ(login["isDraw"], false);
    EXPECT_TRUE(ActivityManager::isFestivalActivity1Prize(Json::array({login})));
    ActivityManager::insertFestivalDBToData1(login, {{"day", 3}, {"take", {1, 2, 3}}});
    EXPECT_FALSE(ActivityManager::isFestivalActivity1Prize(Json::array({login})));
    // The row still carries day 3 from the call before, so null progress has to overwrite it with
    // 0 rather than leave it alone.
    ActivityManager::insertFestivalDBToData1(login, Json());
    EXPECT_EQ(login["day"], 0);
    EXPECT_FALSE(ActivityManager::isFestivalActivity1Prize(Json::array({login}))) << "day 0 of 3";

    // Single top-ups: a row lights while it may still be taken.
    struct Case {
        const char* what;
        Json row, record;
        bool lit;
    };
    // In the record, complete counts top-ups by the row's Recharge_number, and awardNum counts
    // takes by its number_1. With number 0 two top-ups and one take leave one more, as long as
    // number_of_times allows it: a limit of 3 lights, a limit of 1 does not. With number 2 the two
    // top-ups together earn the take, and a record without awardNum counts as nothing taken.
    const Case topups[] = {
        {"number 0, two top-ups, one taken", {{"number", 0}, {"number_of_times", 3}, {"Recharge_number", 60}, {"number_1", 1}},
         {{"complete", {{"60", 2}}}, {"awardNum", {{"1", 1}}}}, true},
        {"number 0, taken as often as allowed", {{"number", 0}, {"number_of_times", 1}, {"Recharge_number", 60}, {"number_1", 1}},
         {{"complete", {{"60", 2}}}, {"awardNum", {{"1", 1}}}}, false},
        {"number 2 reached, taken as often as allowed", {{"number", 2}, {"number_of_times", 1}, {"Recharge_number", 60}, {"number_1", 1}},
         {{"complete", {{"60", 2}}}, {"awardNum", {{"1", 1}}}}, false},
        {"number 2 reached, not taken", {{"number", 2}, {"number_of_times", 1}, {"Recharge_number", 60}, {"number_1", 1}},
         {{"complete", {{"60", 2}}}}, true},
        {"no progress", {{"number", 2}, {"number_of_times", 1}, {"Recharge_number", 60}, {"number_1", 1}}, Json(), false},
    };
    for (const Case& c : topups) {
        // Works on a copy, because the insert function writes into the row and the case is const.
        Json row = c.row;
        ActivityManager::insertFestivalDBToData2(row, c.record);
        EXPECT_EQ(ActivityManager::isFestivalActivity1Prize(Json::array({row})), c.lit) << c.what;
    }

    // The row finds its progress under its number_1, here "4". The sum of 120 covers the 100
    // asked, so awardNum alone decides between the two calls.
    Json accumulated = {{"number", 100}, {"number_1", 4}};
    ActivityManager::insertFestivalDBToData3(accumulated, {{"4", {{"accu", 120}, {"awardNum", 0}}}});
    EXPECT_EQ(accumulated["isDraw"], false);
    EXPECT_TRUE(ActivityManager::isFestivalActivity2Prize(Json::array({accumulated})));
    ActivityManager::insertFestivalDBToData3(accumulated, {{"4", {{"accu", 120}, {"awardNum", 1}}}});
    EXPECT_EQ(accumulated["isDraw"], true);
    EXPECT_FALSE(ActivityManager::isFestivalActivity3Prize(Json::array({accumulated})));
    EXPECT_FALSE(ActivityManager::isFestivalActivity2Prize(Json::array()));
}

// The store now finds the tabs, their rows and their progress itself, from three raw fields joined
// by the activity id.
TEST_F(ActivityEventsStore, TheFestivalEntranceAsksItsTabsAndTheExchange) {
    EXPECT_FALSE(g_activityManager->isFestivalPrize());
    EXPECT_FALSE(g_activityManager->isFestivalActivity5Prize());
    EXPECT_FALSE(g_activityManager->isFestivalActivity6Prize());
    // Entry c has tp 2 but tapstyle 1 and is expected under "1", so the tabs are grouped by
    // tapstyle and not by type.
    g_activityManager->setValue("festvalControlConfig", {
        {"a", {{"activity", 801}, {"tp", 5}, {"tapstyle", 5}, {"activitystyle", 1}}},
        {"b", {{"activity", 802}, {"tp", 6}, {"tapstyle", 6}, {"activitystyle", 1}}},
        {"c", {{"activity", 803}, {"tp", 2}, {"tapstyle", 1}, {"activitystyle", 1}}},
    });
    const Json tabs = g_activityManager->getFestivalControlConfig();
    EXPECT_EQ(tabs["5"].size(), 1u);
    EXPECT_EQ(tabs["1"][0]["activity"], 803);
    // Rows are keyed by activity id, then by row. Activity 801 trades two of 45071 up to three
    // times, 802 asks for one 45061 on top of those two, and 803 is a login row for day 2.
    g_activityManager->setValue("activityCaseConfig", {
        {"801", {{"1", {{"number_1", 1}, {"number_of_times", 3}, {"conditionID", {45071}}, {"Condition_number", {2}}}}}},
        {"802", {{"1", {{"number_1", 1}, {"conditionID", {45071}}, {"Condition_number", {2}},
                        {"conditionID1", {45061}}, {"Condition_number1", {1}}}}}},
        {"803", {{"1", {{"number_days", 2}}}}},
    });
    // All three exchanges of 801 are used up and the login stands at day 1 of 2, so the five items
    // added next must not light anything.
    g_activityManager->setValue("activityDB", {{"801", {{"1", 3}}}, {"803", {{"day", 1}, {"take", Json::array()}}}});
    own(45071, 5);
    EXPECT_FALSE(g_activityManager->isFestivalActivity5Prize()) << "three exchanges of three";
    EXPECT_FALSE(g_activityManager->isFestivalPrize());
    // One exchange is left and the five 45071 in the bag cover its price of two.
    g_activityManager->setValue("activityDB", {{"801", {{"1", 2}}}, {"803", {{"day", 1}, {"take", Json::array()}}}});
    EXPECT_TRUE(g_activityManager->isFestivalActivity5Prize());
    EXPECT_TRUE(g_activityManager->isFestivalPrize());

    EXPECT_FALSE(g_activityManager->isFestivalActivity6Prize()) << "no 45061 in the bag";
    own(45061, 1);
    EXPECT_TRUE(g_activityManager->isFestivalActivity6Prize());

    // The login tab lights the entrance once its day has come.
    g_activityManager->setValue("activityDB", {{"801", {{"1", 3}}}, {"803", {{"day", 2}, {"take", Json::array()}}}});
    EXPECT_TRUE(g_activityManager->isFestivalPrize());
}

// Without a control entry the two lucky draws answer with the fixed ids 9200 and 9100.
TEST_F(ActivityEventsStore, TheLuckyDrawAndContestEntriesFallBackToTheirSlots) {
    EXPECT_EQ(g_activityManager->getTurnTableActivityId(), 9200);
    EXPECT_EQ(g_activityManager->getClockActivityId(), 9100);
    EXPECT_TRUE(g_activityManager->getRankControlConfig().empty());
    // Type 110 names the turntable's activity and 111 the clock's. The id may come as a number or
    // as text: "7002" is returned as 7002.
    g_activityManager->setValue("richControlConfig", {{"a", {{"tp", 110}, {"activity", 7001}}}, {"b", {{"tp", 111}, {"activity", "7002"}}}});
    g_activityManager->setValue("rankControlConfig", {{"r", {{"tp", 200}, {"activity", 300}}}});
    // Only the shop's part is present, so the rank reward's part reads as null instead of failing.
    g_activityManager->setValue("activityExtraConfig", {{"magicClockShop", {{"1", {{"id", 1}}}}}});
    EXPECT_EQ(g_activityManager->getTurnTableActivityId(), 7001);
    EXPECT_EQ(g_activityManager->getClockActivityId(), 7002);
    EXPECT_EQ(g_activityManager->getRankControlConfig()[0]["activity"], 300);
    EXPECT_EQ(g_activityManager->getClockShopExtraConfig()["1"]["id"], 1);
    EXPECT_TRUE(g_activityManager->getClockRankRewardExtraConfig().is_null());
}

TEST_F(ActivityEventsStore, TheFirstRechargeStepsMoveOnAndTheRecordFollowsTheStepsProgress) {
    EXPECT_FALSE(g_activityManager->getFirstGiftActivity());
    EXPECT_EQ(g_activityManager->getFirstGift(), false);
    g_clientDB->findTable("activitydailytopup")->put(10208, {{"id", 10208}, {"awardObjID", {43501, 45071}}, {"awardObjNum", {100, 2}}});
    // Step 10207 is already taken (s 2), so setting it moves the store on to 10208, whose s of 1
    // becomes the first gift's state.
    const Json db = {{"10207", {{"s", 2}}}, {"10208", {{"s", 1}}}};
    g_activityManager->setFirstGift(db, 10207);
    EXPECT_EQ(*g_activityManager->getFirstGiftActivity(), 10208);
    EXPECT_EQ(g_activityManager->getFirstGift(), 1);
    g_activityManager->setFirstGift(db, "10209");
    EXPECT_EQ(*g_activityManager->getFirstGiftActivity(), 10208) << "the last step stays";
    // Called without a step, the setter keeps the current one.
    g_activityManager->setFirstGift(db);
    EXPECT_EQ(*g_activityManager->getFirstGiftActivity(), 10208);

    Json record = g_activityManager->getFirstRechargeDB();
    EXPECT_EQ(record["reward"], Json::array()) << "no top-up progress yet";
    EXPECT_EQ(record["isRecharged"], false);
    struct Case {
        Json s;
        bool recharged, drawn;
    };
    // Only the exact values count: 1 is recharged, 2 is recharged and drawn, while null and 3 are
    // neither.
    for (const Case& c : {Case{Json(), false, false}, Case{1, true, false}, Case{2, true, true}, Case{3, false, false}}) {
        // The progress is looked up under 10208, the step the calls above left current.
        g_activityManager->setValue("topupDB", {{"10208", {{"s", c.s}}}});
        record = g_activityManager->getFirstRechargeDB();
        EXPECT_EQ(record["isRecharged"], c.recharged) << c.s;
        EXPECT_EQ(record["isDraw"], c.drawn) << c.s;
    }
    // Rewards pair awardObjID with awardObjNum by position, 43501 with 100 and 45071 with 2. The
    // last case had s 3, so the list is filled even when neither flag is set.
    EXPECT_EQ(record["reward"], (Json::array({{{"id", 43501}, {"num", 100}}, {{"id", 45071}, {"num", 2}}})));
}

}  // namespace
