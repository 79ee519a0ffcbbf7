// The local world's dungeon and daily-copy fights over a small role and the sample tables:
// a biography level is fought in chain order within the day's attempts, its first win pays
// its diamonds once, an epic follows its level and is won once, a daily difficulty is
// passed once a day on its weekdays; every refusal names its code and changes nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/DungeonAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::DungeonAnswers;
using devserver::Reply;
using platform::Json;

// Thursday 1 January 1970 + 4 days: a Monday (weekday 1).
constexpr int64_t kMonday = 4 * 86400 + 3600;

// Runs biography, epic and daily-copy fights against a small hand-built role and compares the
// reply with what the state then holds. The biography record ties the first two together: `bio`
// keeps the levels won, which unlock the next level and the epics, while `tdbio` keeps those
// fought today and limits attempts. Daily copies keep their own weekday and list of passed maps,
// and take the time as an argument. The answers change the passed state in place, so each refusal
// is compared with an untouched copy.
class DungeonAnswersTest : public ::testing::Test {
protected:
    DungeonAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}

    // Vectors and Json::array() keep empty lists as arrays; a bare {} would become null. There is
    // no `dailyCopyDB` here, so the daily tests add one or rely on its absence.
    static Json role(std::vector<int64_t> bio = {}, std::vector<int64_t> today = {}) {
        return {{"roleDB", {{"level", 30}, {"hp", 20}, {"diamond", 0}, {"gold", 0}}},
                {"vipDB", {{"vipLevel", 0}}},
                {"roleInfoEx",
                 {{"bioDB", {{"bio", bio}, {"tdbio", today}, {"epic", Json::array()}, {"box", Json::array()}}}}}};
    }
    // The report and check fields go with a loss as well as a win; a fight without its check
    // fields is refused as a bad parameter.
    static Json fight(const char* idName, int64_t id, int win = 1) {
        return {{"params",
                 {{idName, id}, {"win", win}, {"battleReport", "battle"}, {"checkList", Json::object()}, {"checkFP", 1}}}};
    }
    // With exceptions off, unreadable text gives a discarded value instead of a parse error.
    static Json dataOf(const Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }
    // Const indexing inserts nothing, so the state must already hold `bioDB`, as role() provides.
    static const Json& bio(const Json& state) { return state["roleInfoEx"]["bioDB"]; }

    DungeonAnswers answers;
};

TEST_F(DungeonAnswersTest, ABiographyLevelIsFoughtInOrderWithinTheDaysAttemptsAndPaysItsDiamondsOnce) {
    struct Refusal {
        Json state, params;
        const char* code;
    };
    Json low = role();
    low["roleDB"]["level"] = 10;
    Json tired = role();
    tired["roleDB"]["hp"] = 2;
    // Each row breaks one condition: 102 needs 101 won first, three entries in `tdbio` use up the
    // day's three attempts at VIP 0, and 2 stamina is less than the 6 a fight costs.
    for (const Refusal& r : std::vector<Refusal>{
             {role(), fight("bioID", 999), "common_game_praram"},
             {role(), {{"params", {{"bioID", 101}, {"win", 1}}}}, "common_game_praram"},  // no check list
             {low, fight("bioID", 101), "level_dungeon_locked"},                          // biography_level 20
             {role(), fight("bioID", 102), "dungeon_level_locked"},
             {role({101}, {101}), fight("bioID", 101), "dungeon_fought_today"},
             {role({101, 102, 103}, {101, 102, 103}), fight("bioID", 201), "dungeon_no_attempt"},  // VIP 0: 3
             {tired, fight("bioID", 101), "dungeon_hp_short"},
         }) {
        Json state = r.state;
        EXPECT_EQ(answers.bioChallenge(state, r.params).code, r.code) << r.params.dump();
        EXPECT_EQ(state, r.state);
    }

    Json state = role();
    const Reply first = answers.bioChallenge(state, fight("bioID", 101));
    ASSERT_EQ(first.code, "success");
    EXPECT_EQ(dataOf(first)["diamond"], 30);
    EXPECT_EQ(dataOf(first)["hpExpend"], 6);
    EXPECT_EQ(state["roleDB"]["diamond"], 30);
    // 20 stamina less the 6 reported as spent.
    EXPECT_EQ(state["roleDB"]["hp"], 14);
    EXPECT_EQ(bio(state)["bio"], Json::array({101}));
    EXPECT_EQ(bio(state)["tdbio"], Json::array({101}));

    // The next day (a new `tdbio`) the same level wins no diamonds again.
    state["roleInfoEx"]["bioDB"]["tdbio"] = Json::array();
    const Reply again = answers.bioChallenge(state, fight("bioID", 101));
    ASSERT_EQ(again.code, "success");
    EXPECT_FALSE(dataOf(again).contains("diamond"));
    EXPECT_EQ(state["roleDB"]["diamond"], 30);
    // A repeated win does not add the level to `bio` a second time.
    EXPECT_EQ(bio(state)["bio"], Json::array({101}));

    // A loss stores nothing and spends nothing.
    const Json before = state;
    // 102 is open because 101 is won. A loss is still a valid request, so the code is success and
    // only battleResult tells it apart.
    const Reply lost = answers.bioChallenge(state, fight("bioID", 102, 0));
    ASSERT_EQ(lost.code, "success");
    EXPECT_EQ(dataOf(lost)["battleResult"], 0);
    EXPECT_EQ(state["roleInfoEx"], before["roleInfoEx"]);
    EXPECT_EQ(state["roleDB"]["hp"], before["roleDB"]["hp"]);
}

TEST_F(DungeonAnswersTest, AnEpicFollowsItsLevelAndIsWonOnce) {
    Json state = role({101, 102});
    EXPECT_EQ(answers.epicChallenge(state, fight("epicID", 1)).code, "dungeon_epic_locked");
    EXPECT_EQ(answers.epicChallenge(state, fight("epicID", 9)).code, "common_game_praram");
    // Level 103 was the missing one: the same epic was refused with only 101 and 102 won.
    state["roleInfoEx"]["bioDB"]["bio"].push_back(103);
    const Reply won = answers.epicChallenge(state, fight("epicID", 1));
    ASSERT_EQ(won.code, "success");
    EXPECT_EQ(dataOf(won)["epicID"], 1);
    EXPECT_EQ(bio(state)["epic"], Json::array({1}));
    EXPECT_EQ(bio(state)["tdbio"], Json::array()) << "an epic takes no attempt";
    EXPECT_EQ(state["roleDB"]["hp"], 20) << "nor stamina";
    EXPECT_EQ(answers.epicChallenge(state, fight("epicID", 1)).code, "dungeon_epic_passed");
}

TEST_F(DungeonAnswersTest, ADailyDifficultyIsPassedOnceADayOnItsWeekdays) {
    struct Refusal {
        Json record;
        int64_t mapID;
        const char* code;
    };
    // The second row's weekday is the string "2", and it is refused although the clock says
    // Monday, when map 1 is open: a stored day takes precedence over the clock, and text is read
    // as a number.
    for (const Refusal& r : std::vector<Refusal>{
             {{{"dc_time", 1}, {"dc_record", Json::array()}}, 99, "common_game_praram"},
             {{{"dc_time", "2"}, {"dc_record", Json::array()}}, 11, "daily_copy_closed"},  // map 1: 1, 3, 5, 7
             {{{"dc_time", 1}, {"dc_record", {1}}}, 12, "daily_copy_passed"},
         }) {
        Json state = role();
        state["roleInfoEx"]["dailyCopyDB"] = r.record;
        const Json before = state;
        EXPECT_EQ(answers.dailyCopyBegin(state, {{"mapID", r.mapID}}, kMonday).code, r.code) << r.mapID;
        // Beginning and finishing must agree on the code, as a result can arrive without a new
        // begin; the first refusal left the state fit for the second call.
        EXPECT_EQ(answers.dailyCopyChallenge(state, fight("mapID", r.mapID), kMonday).code, r.code) << r.mapID;
        EXPECT_EQ(state, before);
    }
    Json low = role();
    low["roleDB"]["level"] = 15;
    EXPECT_EQ(answers.dailyCopyBegin(low, {{"mapID", 12}}, kMonday).code, "daily_copy_level");  // needs 20

    // No record yet: today is the world clock's weekday, a Monday.
    Json state = role();
    // The map id is read from inside `params` here and from the top level in the calls above; both
    // forms are accepted.
    ASSERT_EQ(answers.dailyCopyBegin(state, {{"params", {{"mapID", 11}}}}, kMonday).code, "success");
    const Reply won = answers.dailyCopyChallenge(state, fight("mapID", 11), kMonday);
    ASSERT_EQ(won.code, "success");
    const Json data = dataOf(won);
    EXPECT_EQ(data["mapDB"]["dc_time"], 1);
    // The record stores map 1, not the id 11, which is why difficulty 12 of the same map is
    // refused at the end.
    EXPECT_EQ(data["mapDB"]["dc_record"], Json::array({1}));
    EXPECT_EQ(data["hpExpend"], 6);
    EXPECT_EQ(data["dropData"][0]["objectID"], 43001);
    // The role started with no gold, so the whole 10000 comes from this win.
    EXPECT_EQ(state["roleDB"]["gold"], 10000);
    EXPECT_EQ(state["roleDB"]["hp"], 14);
    EXPECT_EQ(answers.dailyCopyBegin(state, {{"mapID", 12}}, kMonday).code, "daily_copy_passed");
}

}  // namespace
