// The activity store: the configuration sorted into its maps with its texts resolved, the
// hub list in its order, the refresh rule on the device clock, the latched flag, and the
// lookups its callers (header, summon tip, rich draws, adventure hub) keep relying on.
#include <string>
#include <vector>

#include "ActivityManagerFixture.h"

namespace {

using platform::Json;

// Feeds the activity store reply-shaped JSON through setData and reads it back through the lists
// and lookups of the global g_activityManager. Blocks accumulate: a field missing from a later
// block keeps its earlier value, while a new control configuration replaces all the sorted maps.
// Several answers also depend on state outside the configuration, namely the player's level, the
// device clock, the table rows and the progress records, so a test sets these before it asks. The
// level login gift goes further and answers from what the last walk of the hub list found.
class ActivityManagerTest : public ActivityStoreFixture {
protected:
    // The activity ids of the hub list, in order.
    static std::vector<int64_t> ids(const Json& list) {
        std::vector<int64_t> out;
        // An entry without an activity id appears as -1, so it fails the comparison instead of
        // dropping out unnoticed.
        for (const Json& e : list) out.push_back(e.value("activity", int64_t(-1)));
        return out;
    }
    static Json control(std::initializer_list<Json> entries) {
        Json map = Json::object();
        int n = 0;
        // Keys are k1, k2 and so on in argument order, which lets a test address a given entry by
        // its key after sorting.
        for (const Json& e : entries) map["k" + std::to_string(++n)] = e;
        return {{"activityControlConfig", map}};
    }
};

TEST_F(ActivityManagerTest, TheConfigurationIsSortedIntoItsFourMapsAndNamesTheFirstRechargeStep) {
    // The seven entries take every route: style 1 goes to the festival map, style 2 to the rich
    // map, types 200 and 201 to the rank map, and the rest, style 3 included, to the hub's map.
    // Entry 9001 has style 1 and would land with the festivals if the style were looked at before
    // the type.
    g_activityManager->setData(control({entry(2, 20), entry(105, 10207), entry(3, 30, {{"activitystyle", 3}}),
                                        entry(60, 60, {{"activitystyle", 1}, {"tapstyle", 2}}),
                                        entry(110, 7001, {{"activitystyle", 2}}),
                                        entry(201, 9001, {{"activitystyle", 1}}), entry(200, 9002)}));
    auto actsOf = [](const char* map) {
        std::vector<int64_t> out;
        for (const Json& e : g_activityManager->getValue(map)) out.push_back(e["activity"].get<int64_t>());
        // The maps are walked by key, not by activity: 10207 sits under k2, between 20 and 30.
        // Sorting keeps the expected lists independent of the keys.
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(actsOf("activityControlConfig"), (std::vector<int64_t>{20, 30, 10207}));
    EXPECT_EQ(actsOf("festvalControlConfig"), (std::vector<int64_t>{60}));
    EXPECT_EQ(actsOf("richControlConfig"), (std::vector<int64_t>{7001}));
    // A contest goes to its own map whatever its style says.
    EXPECT_EQ(actsOf("rankControlConfig"), (std::vector<int64_t>{9001, 9002}));
    EXPECT_EQ(g_activityManager->getValue("firstGiftConfig"), 10207);
    EXPECT_EQ(g_activityManager->getValue("activityControlConfig")["k1"]["activity"], 20) << "each under its key";

    // Style 3 is kept with the hub's entries and found, but never listed.
    EXPECT_TRUE(g_activityManager->getActivityConfigByID(30).has_value());
    EXPECT_TRUE(g_activityManager->isActivityOpen(3));
    // The first-recharge step 10207 leads although it was passed after 20, and 30 is missing
    // because of its style.
    EXPECT_EQ(ids(g_activityManager->getActivityConfig()), (std::vector<int64_t>{10207, 20}));

    // A block without the configuration leaves the maps; a new one without a tp-105 entry
    // leaves no first-recharge step.
    g_activityManager->setData({{"openDay", 4}});
    EXPECT_EQ(g_activityManager->getValue("firstGiftConfig"), 10207);
    EXPECT_EQ(g_activityManager->getOpenSvrDay(), 4);
    // The new block holds one hub entry, and every map is rebuilt from it. The rich entry 7001
    // therefore disappears too, although nothing in the block mentions that map.
    g_activityManager->setData(control({entry(2, 20)}));
    EXPECT_FALSE(g_activityManager->getFirstGiftActivity().has_value());
    EXPECT_TRUE(g_activityManager->getValue("richControlConfig").empty());
}

TEST_F(ActivityManagerTest, TextIdsAreResolvedInTheConfigurationBlocksOnly) {
    // 300101 and 300102 are texts of the configuration text table.
    g_activityManager->setData(
        {{"activityControlConfig", {{"a", entry(2, 20, {{"name", "300101+300102"}, {"activity_icon", "act_01"}})}}},
         {"activityCaseConfig", {{"20", {{"1", {{"desc", "300102"}}}}}}},
         {"activityExtraConfig", {{"magicClockShop", {{{"name", "300101"}}}}}},
         {"promotionDB", {{"code", "300101"}, {"friendCode", ""}}},
         {"activityDB", {{"20", {{"note", "300102"}}}}}});
    const Json& hub = g_activityManager->getValue("activityControlConfig")["a"];
    // A plus sign joins text ids: 300101 gives Emberfox, 300102 gives Tidecat, and the two are run
    // together without a separator.
    EXPECT_EQ(hub["name"], "EmberfoxTidecat");
    // A string that is no text id passes through unchanged.
    EXPECT_EQ(hub["activity_icon"], "act_01");
    EXPECT_EQ(g_activityManager->getActivityCaseConfig(20)["1"]["desc"], "Tidecat");
    // Resolution reaches down through nested objects and into the elements of arrays.
    EXPECT_EQ(g_activityManager->getValue("activityExtraConfig")["magicClockShop"][0]["name"], "Emberfox");
    // A promoter code that happens to equal a text id stays the code.
    EXPECT_EQ(g_activityManager->getRecommandActivityDB()["code"], "300101");
    // Progress records are left alone as well: the same 300102 became Tidecat in the case block
    // above.
    EXPECT_EQ(g_activityManager->getActivityDB()["20"]["note"], "300102");
}

TEST_F(ActivityManagerTest, TheHubListKeepsItsOrder) {
    struct Case {
        const char* name;
        std::vector<Json> entries;
        int64_t level;
        std::vector<int64_t> expected;
    };
    // With a row that asks for 60, an accu of 100 is enough, and the empty awardNum says that
    // nothing has been taken yet. Together they make the entry claimable.
    const Json claimable4 = {{"accu", 100}, {"awardNum", Json::object()}};
    // bianhao decides only between entries of equal standing. In the third case 501 with 9 still
    // comes before 120 with 1, because 501 is ranked and 120 is not; among the unranked, 120 with
    // 1 precedes 112 with 2.
    const std::vector<Case> cases = {
        {"needLevel as text: listed at 15",
         {entry(2, 20, {{"needLevel", "15"}}), entry(3, 30, {{"needLevel", 14}})}, 15, {20, 30}},
        {"needLevel as text: not at 14", {entry(2, 20, {{"needLevel", "15"}}), entry(3, 30, {{"needLevel", 14}})}, 14,
         {30}},
        {"time type 5 of tp 8 between tp 1 and tp 2",
         {entry(2, 20), entry(8, 80, {{"time_type", 5}}), entry(1, 10)}, 30, {10, 80, 20}},
        {"unranked 112 and 120 after the ranked, by bianhao",
         {entry(120, 120, {{"bianhao", 1}}), entry(112, 112, {{"bianhao", 2}}), entry(501, 501, {{"bianhao", 9}}),
          entry(2, 20, {{"bianhao", 5}})},
         30, {20, 501, 120, 112}},
        {"the first step first, the login gift second, another tp 105 sorted like any",
         {entry(2, 20), entry(105, 10208), entry(107, 8027, {{"bianhao", 50}}), entry(105, 10207, {{"bianhao", 99}})},
         30, {10207, 8027, 20, 10208}},
        {"same rank: bianhao", {entry(2, 22, {{"bianhao", 3}}), entry(2, 21, {{"bianhao", 1}})}, 30, {21, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json map = Json::object();
        for (size_t i = 0; i < c.entries.size(); ++i) map["e" + std::to_string(i)] = c.entries[i];
        // Each case replaces the whole configuration, so no entry of an earlier case can leak into
        // the next list.
        g_activityManager->setData({{"activityControlConfig", map}});
        setLevel(c.level);
        EXPECT_EQ(ids(g_activityManager->getActivityConfig()), c.expected);
    }

    // A claimable type-4 entry goes ahead of the check-in that has nothing to take.
    setLevel(30);
    g_activityManager->setData(control({entry(1, 10), entry(4, 40)}));
    // Nothing is claimable yet, so the normal order holds, with type 1 ahead of type 4.
    EXPECT_EQ(ids(g_activityManager->getActivityConfig()), (std::vector<int64_t>{10, 40}));
    rows(40, Json::array({{{"Recharge_number", 60}, {"number_1", 1}}}));
    progress(40, claimable4);
    // No control block was sent in between. The order follows the rows and the progress at the
    // time of the call, so a caller must not keep an old list and expect it to stay right.
    EXPECT_EQ(ids(g_activityManager->getActivityConfig()), (std::vector<int64_t>{40, 10}));
}

// The answer is a record left by the last walk of the hub list, not a fresh test of the level.
// Whoever asks must have had the list built since the level changed.
TEST_F(ActivityManagerTest, TheLevelLoginGiftIsOpenOnceAHubListListedIt) {
    g_activityManager->setData(control({entry(107, 8027, {{"needLevel", 20}})}));
    setLevel(10);
    EXPECT_FALSE(g_activityManager->isActivity107Open()) << "no list built yet";
    g_activityManager->getActivityConfig();
    EXPECT_FALSE(g_activityManager->isActivity107Open()) << "not listed below its level";
    setLevel(20);
    // The level now suffices, but the last list was built at level 10, so the record still says
    // no.
    EXPECT_FALSE(g_activityManager->isActivity107Open());
    g_activityManager->getActivityConfig();
    EXPECT_TRUE(g_activityManager->isActivity107Open());
    // The hub's red point walks the same list and keeps the record current.
    setLevel(10);
    g_activityManager->isActivityPrize();
    // The walk also withdraws the record: at level 10 the gift is no longer listed, and the
    // earlier yes does not stick.
    EXPECT_FALSE(g_activityManager->isActivity107Open());
    setLevel(20);
    g_activityManager->isActivityPrize();
    EXPECT_TRUE(g_activityManager->isActivity107Open());
}

TEST_F(ActivityManagerTest, TheConfigurationIsAskedAgainOnANewDayOrAfterTwoHours) {
    EXPECT_TRUE(g_activityManager->needRefreshQueryActivityConfig()) << "before any reply";
    // 23:30, then 00:10 the next day: 40 minutes, but another date.
    setNow(at(2026, 3, 10, 23, 30));
    g_activityManager->setQueryActivityConfigTimestamp(static_cast<double>(now()));
    EXPECT_FALSE(g_activityManager->needRefreshQueryActivityConfig());
    // 2400 seconds are far below the two-hour limit, so only the change of date can turn the
    // answer to true.
    harness().clock().advance(40 * 60);
    EXPECT_TRUE(g_activityManager->needRefreshQueryActivityConfig());

    // Starting at 09:00 keeps the whole check on one date: 7201 seconds later it is 11:00:01, so
    // the date rule cannot interfere with the two-hour rule.
    setNow(at(2026, 3, 11, 9, 0));
    g_activityManager->setQueryActivityConfigTimestamp(static_cast<double>(now()));
    harness().clock().advance(7199);
    EXPECT_FALSE(g_activityManager->needRefreshQueryActivityConfig());
    harness().clock().advance(1);
    EXPECT_FALSE(g_activityManager->needRefreshQueryActivityConfig()) << "exactly 7200 s is not more";
    // The advances add up: 7199, 7200 and now 7201 seconds since the timestamp, the first value
    // over the limit.
    harness().clock().advance(1);
    EXPECT_TRUE(g_activityManager->needRefreshQueryActivityConfig());
}

TEST_F(ActivityManagerTest, TheDayBoundaryOfTheRefreshIsLocal) {
    // The zone has to be pinned before the times are made, since they are local. In this notation
    // the sign is reversed: -1 means one hour ahead of UTC.
    pinZone("CET-1");  // one hour east of UTC: 22:30 UTC is 23:30 here
    setNow(at(2026, 3, 10, 23, 30));
    g_activityManager->setQueryActivityConfigTimestamp(static_cast<double>(now()));
    harness().clock().advance(29 * 60);
    EXPECT_FALSE(g_activityManager->needRefreshQueryActivityConfig()) << "23:59 local";
    // Only 31 minutes have passed and the UTC date is still 10 March, so neither the two-hour rule
    // nor a comparison of UTC dates would give true here.
    harness().clock().advance(2 * 60);
    EXPECT_TRUE(g_activityManager->needRefreshQueryActivityConfig()) << "00:01 local, 23:01 UTC";
}

TEST_F(ActivityManagerTest, SuperGiftLoginTakesTheServersValueOnceThenLatchesFalse) {
    EXPECT_EQ(g_activityManager->getValue("superGiftLogin"), 0);
    EXPECT_EQ(g_activityManager->getValue("epicSuitAd"), 0);
    g_activityManager->setData({{"superGiftLogin", 1}});
    EXPECT_EQ(g_activityManager->getValue("superGiftLogin"), 1);
    g_activityManager->setData({{"superGiftLogin", 1}});
    // The second block that carries the field no longer sets it, even with the same 1: the value
    // becomes a boolean false.
    EXPECT_EQ(g_activityManager->getValue("superGiftLogin"), false);
    g_activityManager->setData({{"superGiftLogin", 0}});
    // A JSON false does not equal a JSON 0, so this also shows that the 0 just sent was not stored
    // over the latch.
    EXPECT_EQ(g_activityManager->getValue("superGiftLogin"), false);
}

TEST_F(ActivityManagerTest, AnActivityEventReplacesEveryProgressRecord) {
    g_activityManager->setData({{"activityDB", {{"20", {{"day", 3}}}, {"30", {{"accu", 6}}}}}});
    // Every reply's status blocks are stored the way the server link stores them.
    g_activityManager->setValue("activityDB", Json{{"30", {{"accu", 12}}}});
    // The block is replaced whole, not merged: activity 20 is gone because the event names only
    // 30.
    EXPECT_EQ(g_activityManager->getActivityDB(), (Json{{"30", {{"accu", 12}}}}));
}

TEST_F(ActivityManagerTest, TheLookupsKeepTheirCallersResultsOnTheSortedMaps) {
    g_activityManager->setData(
        control({entry(108, 1080, {{"needLevel", 99}}), entry(7, 70), entry(110, 7001, {{"activitystyle", 2}}),
                 entry(7, 71, {{"activitystyle", 1}}), entry(109, 0, {{"activity", "1090"}})}));
    // This block has no control configuration, so the sorted entries from the call before stay in
    // place.
    g_activityManager->setData({{"activityCaseConfig",
                                 {{"70", {{"1", {{"type", 2}, {"multiple", 9}}}, {"2", {{"type", 5}, {"multiple", 0.75}}}}},
                                  {"71", {{"1", {{"type", 5}, {"multiple", 0.5}}}}}}}});
    // The register-day activity whatever its level; the header opens the hub on it.
    EXPECT_EQ(g_activityManager->getActivity108ActID(), Json(1080));
    EXPECT_TRUE(g_activityManager->isActivity108Open());
    // The id comes back in the form it was sent in, here a text, so callers cannot count on a
    // number.
    EXPECT_EQ(g_activityManager->getActivityActID(109), Json("1090"));
    EXPECT_FALSE(g_activityManager->getActivityActID(5).has_value());
    // The summon rebate of the listed tp-7 entry; the festival's tp 7 is no hub entry.
    EXPECT_DOUBLE_EQ(g_activityManager->getCallRebate(), 0.75);
    setLevel(0);
    // Without a listed entry the rebate is 1, a factor that leaves a price as it is, and not 0.
    EXPECT_DOUBLE_EQ(g_activityManager->getCallRebate(), 1) << "not listed below its level";
    // An assertion that ends the test, because the next line indexes element 0.
    ASSERT_EQ(g_activityManager->getRichControlConfig().size(), 1u);
    EXPECT_EQ(g_activityManager->getRichControlConfig()[0]["activity"], 7001);
    EXPECT_FALSE(g_activityManager->getActivityConfigByID(7001).has_value()) << "a rich entry is not the hub's";
    EXPECT_TRUE(g_activityManager->getActivityConfigByID(1090).has_value()) << "ids compared as numbers";
    EXPECT_TRUE(g_activityManager->getActivityCaseConfig(99).is_null());
}

TEST_F(ActivityManagerTest, TheFundRecordAndTheRewardSlotsOfARow) {
    g_activityManager->setData({{"dailyDB", {{"fund", 1}, {"fundRebate", {1}}, {"fundAward", Json::array()},
                                             {"hpTime", 5}}},
                                {"fundNum", 120}});
    // fundNum arrives beside dailyDB but is merged into the record, while hpTime, which is not the
    // fund's, is left out.
    EXPECT_EQ(g_activityManager->getFundDB(),
              (Json{{"fund", 1}, {"fundRebate", {1}}, {"fundAward", Json::array()}, {"fundNum", 120}}));
    rows(50, Json::array({{{"rewardid1", {0, 40001}}, {"rewardid2", Json::array({0})}, {"rewardid3", 43001},
                           {"rewardid31", 43001}}}));
    // Four keys begin with rewardid but only two of them count, so the presence of such a key is
    // not enough to make a slot.
    EXPECT_EQ(g_activityManager->getLeftNumByActIDAndTopupID(50, 1), 2);
    // Only one row was given, so the second id finds none and yields 0.
    EXPECT_EQ(g_activityManager->getLeftNumByActIDAndTopupID(50, 2), 0);
}

TEST_F(ActivityManagerTest, ActivityTimesAreFourteenDigitsOfLocalTime) {
    pinZone("CET-1");
    // The fallback is local midnight, which in this zone is 23:00 UTC on the day before, or -3600.
    // A plain 0 would therefore fail the last three cases.
    const int64_t epochMidnight = at(1970, 1, 1);
    struct Case {
        const char* name;
        Json value;
        int64_t expected;
    };
    // The text and the number of the same fourteen digits must give the same time. The dashed text
    // is fourteen characters long too, so a test of length alone would let it through.
    const Case cases[] = {
        {"text", "20260310120000", at(2026, 3, 10, 12)},
        {"number", 20260310120000LL, at(2026, 3, 10, 12)},
        {"twelve digits", "202603101200", epochMidnight},
        {"fourteen characters, not all digits", "2026-03-10 12:", epochMidnight},
        {"missing", Json(), epochMidnight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ActivityManager::activityTime(c.value), c.expected);
    }
}

}  // namespace
