// Which lucky draw the city's entrance opens on: the turntable while it has reward rows,
// else the magic clock while it has, else the turntable's slot; the clock's top list is
// sorted by rank and filled to three rows, and the draw records bring their results.
#include "managers/RichManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "support/SingletonScope.h"

using platform::Json;

namespace {

// The rich manager works out the open draws from the activity manager's data, so both have to
// exist. With both draws open the turntable wins slot 1; slot 5 is given only when the clock is
// open alone.
TEST(RichManagerEntrance, TheEntranceSlotFollowsTheOpenDraw) {
    platform::test::SingletonScope singletons{&g_activityManager, &g_richManager};
    struct Case {
        const char* name;
        Json control;  // the activity control entries
        Json cases;    // the reward rows by activity id
        bool turntable;
        bool clock;
        int index;
    };
    // A single row is enough for a draw to count as open.
    const Json row = Json::array({{{"id", 1}}});
    // Without lucky-draw entries the turntable is activity 9200 and the clock 9100. An entry with
    // activitystyle 2 replaces the default id: tp 110 names 7001 for the turntable, so the rows
    // under 9200 no longer open it, while tp 111 names 7002, whose rows open the clock. In the
    // last case the entry has no activitystyle and is passed over, so 9200 counts again.
    const std::vector<Case> cases = {
        {"nothing open", Json::array(), Json::object(), false, false, 1},
        {"default clock id", Json::array(), {{"9100", row}}, false, true, 5},
        {"default turntable id", Json::array(), {{"9200", row}, {"9100", row}}, true, true, 1},
        {"ids from the lucky-draw entries",
         Json::array({{{"tp", 110}, {"activity", 7001}, {"activitystyle", 2}},
                      {{"tp", 111}, {"activity", 7002}, {"activitystyle", 2}}}),
         {{"7002", row}, {"9200", row}}, false, true, 5},
        {"a hub entry of the same kind is no draw",
         Json::array({{{"tp", 110}, {"activity", 7001}}}), {{"9200", row}}, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_activityManager->setData({{"activityControlConfig", c.control}, {"activityCaseConfig", c.cases}});
        EXPECT_EQ(g_richManager->isTurnTableOpen(), c.turntable);
        EXPECT_EQ(g_richManager->isClockOpen(), c.clock);
        EXPECT_EQ(g_richManager->getRichIndex(), c.index);
    }
}

}  // namespace

namespace {

TEST(RichManagerClock, TheTopListIsSortedByRankAndFilledToThreeRows) {
    platform::test::SingletonScope singletons{&g_richManager};
    // The expected name is looked up by the same text key the manager uses, so the test holds
    // whatever the wording is.
    const std::string empty = texts::get(RichManager::kEmptyRankNameText);
    struct Case {
        const char* name;
        Json list;
        Json expected;
    };
    const Json a = {{"rank", 1}, {"name", "a"}, {"score", 9}}, b = {{"rank", 2}, {"name", "b"}, {"score", 5}};
    const Json c = {{"rank", 3}, {"name", "c"}, {"score", 1}}, d = {{"rank", 4}, {"name", "d"}, {"score", 0}};
    // A filler's rank continues the list: after one real row the fillers are ranks 2 and 3.
    auto filler = [&](int64_t rank) { return Json{{"score", 0}, {"name", empty}, {"rank", rank}}; };
    // Three is the least number of rows, not the most, so a list of four is sorted but not cut.
    const std::vector<Case> cases = {
        {"none", Json(), Json::array({filler(1), filler(2), filler(3)})},
        {"one", Json::array({a}), Json::array({a, filler(2), filler(3)})},
        {"two out of order", Json::array({b, a}), Json::array({a, b, filler(3)})},
        {"four stay whole", Json::array({d, c, b, a}), Json::array({a, b, c, d})},
    };
    // The same manager takes each list in turn, so rows or fillers kept from the case before would
    // show up here.
    for (const Case& k : cases) {
        g_richManager->setList(k.list);
        EXPECT_EQ(g_richManager->getStoredClockList(), k.expected) << k.name;
    }
}

TEST(RichManagerClock, TheRecordsBringTheirResultsAndScores) {
    platform::test::SingletonScope singletons{&g_richManager};
    // The luxury record has no "ten" result, and its getter has to answer null and not the single
    // result.
    g_richManager->setCircleTurnDB({{"ordinaryReward", {{"one", 3}, {"ten", {1, 2}}}}, {"luxuryReward", {{"one", 9}}}});
    EXPECT_EQ(g_richManager->getOrdinaryReward(), 3);
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(g_richManager->getOrdinaryTenReward(), (Json{1, 2}));
    EXPECT_EQ(g_richManager->getLuxuryReward(), 9);
    EXPECT_TRUE(g_richManager->getLuxuryTenReward().is_null());
    // The score comes as text and has to read back as the number 40.
    g_richManager->setMagicClockInfo({{"score", "40"}, {"shop_limit", {{"1", 2}}}, {"rank_award", 1}});
    EXPECT_EQ(g_richManager->getTimerScore(), 40);
    EXPECT_EQ(g_richManager->getShopLimit(), (Json{{"1", 2}}));
    EXPECT_EQ(g_richManager->getRankAward(), 1);
    // This data has neither a ranking nor a draw record: the ranking reads as an empty array, and
    // the draw record given earlier no longer reads back.
    g_richManager->setData({{"myrank", 2}});
    EXPECT_EQ(g_richManager->getRankArrayAsSent(), Json::array()) << "a query without a ranking";
    EXPECT_TRUE(g_richManager->getCircleTurnDB().is_null());
}

}  // namespace
