// The local world's level-up and advance over a small role: the prices and what each
// request takes and gives, the refusals with their codes (the first unmet need deciding),
// and a refused request leaving the role as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/GrowthAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::GrowthAnswers;
using devserver::Reply;
using platform::Json;

// The fixture holds the tables only. Requests write into the role they are given, so a test builds
// its own role with role() and passes it in, and takes a fresh one when a second request must not
// see what the first changed.
class GrowthAnswersTest : public ::testing::Test {
protected:
    // The tables are the ones under res/config, so the prices and needs expected below follow that
    // data and move with it.
    GrowthAnswersTest() : growth(platform::test::sourceFolder() + "res/config/") {}

    // A pet at level 1 with no exp, no grade and no place in the team or on standby. In this state
    // a copy may be spent on an advance; the trained and standby pets below differ from it in one
    // field apiece, so a refusal can come from that field alone.
    static Json untouched(int64_t kind) { return {{"id", kind}, {"level", 1}, {"exp", 0}, {"grade", 0}}; }
    // Role level 12, 10000 gold, 3 of item 40531 and 1 of 40551. Pet 1 (10001, quality 3)
    // at level 10 in the team; pet 2 (10001) at level 20, grade 1; copies 3 and 4 (10001),
    // 5 (10001, trained), 6 (10001, on standby); pet 7 (10004) at grade 1, its next row closed.
    static Json role() {
        Json trained = untouched(10001);
        trained["exp"] = 5;
        Json standby = untouched(10001);
        standby["wait_for_battle"] = 1;
        // Pet ids are the text keys of petDB, while requests and answers carry them as numbers.
        // The result is a new value on each call, so a test may change it freely.
        return {{"roleDB", {{"level", 12}, {"gold", 10000}}},
                {"itemDB", {{"40531", 3}, {"40551", 1}}},
                {"petDB",
                 {{"1", {{"id", 10001}, {"level", 10}, {"exp", 0}, {"grade", 0}, {"formation", 1}}},
                  {"2", {{"id", 10001}, {"level", 20}, {"grade", 1}, {"formation", 2}}},
                  {"3", untouched(10001)},
                  {"4", untouched(10001)},
                  {"5", trained},
                  {"6", standby},
                  {"7", {{"id", 10004}, {"level", 30}, {"grade", 1}}}}}};
    }

    GrowthAnswers growth;
};

// Covers the price function first, then the same prices as they are charged by one request for a
// single level and one for two.
TEST_F(GrowthAnswersTest, ALevelUpBuysEachLevelAtThePriceOfTheLevelItLeaves) {
    // Quality 3: the level-up from level L costs the needExp3 of row L + 1.
    EXPECT_EQ(growth.levelPrice(10, 3), 880);
    EXPECT_EQ(growth.levelPrice(11, 3), 960);
    // The top level has no row after it to read a price from, so the price there stays that of the
    // last step, from topLevel() - 1 to topLevel().
    EXPECT_EQ(growth.levelPrice(growth.topLevel(), 3), growth.levelPrice(growth.topLevel() - 1, 3));

    Json state = role();
    // Without oneKey the request buys one level: pet 1 goes from 10 to 11 for 880, which leaves
    // 9120 gold.
    Reply one = growth.upgrade({{"targetID", 1}}, state);
    ASSERT_EQ(one.code, "success");
    Json data = Json::parse(one.dataText);
    EXPECT_EQ(data["targetID"], 1);
    EXPECT_EQ(data["targetData"]["level"], 11);
    EXPECT_EQ(data["goldExpend"], 880);
    EXPECT_EQ(state["roleDB"]["gold"], 10000 - 880);

    // The role is laid out anew because the first request raised pet 1 to 11. Two levels more
    // would reach 13, past the role's level 12, and be refused.
    state = role();
    Reply two = growth.upgrade({{"targetID", 1}, {"oneKey", 2}}, state);
    ASSERT_EQ(two.code, "success");
    data = Json::parse(two.dataText);
    EXPECT_EQ(data["targetData"]["level"], 12);
    // The two levels are priced one by one, 880 for leaving 10 and 960 for leaving 11, which makes
    // 1840.
    EXPECT_EQ(data["goldExpend"], 880 + 960);
    EXPECT_EQ(state["petDB"]["1"]["level"], 12);
}

// Two rows of the advance table are walked: the one from grade 0, which asks for no copies, and
// the one from grade 1, which asks for one.
TEST_F(GrowthAnswersTest, AnAdvanceSpendsTheRowsItemGoldAndCopies) {
    Json state = role();
    Reply first = growth.advance({{"petID", 1}, {"others", Json::array()}}, state);
    ASSERT_EQ(first.code, "success");
    Json data = Json::parse(first.dataText);
    EXPECT_EQ(data["petData"]["grade"], 1);
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_EQ(data["itemExpend"], (Json{{"40531", 1}}));
    EXPECT_EQ(data["goldExpend"], 1000);
    EXPECT_EQ(data["petExpend"], Json::array());
    EXPECT_EQ(state["itemDB"]["40531"], 2);

    state = role();
    // Pet 2 leaves grade 1 and pays two of item 40531, 2000 gold and the chosen copy. Pets 3 and 4
    // are alike, so the checks below show that the chosen one is removed and not simply the first
    // that fits.
    Reply second = growth.advance({{"petID", 2}, {"others", {4}}, {"source", "zhenRong"}}, state);
    ASSERT_EQ(second.code, "success");
    data = Json::parse(second.dataText);
    EXPECT_EQ(data["petData"]["grade"], 2);
    EXPECT_EQ(data["petExpend"], Json::array({4}));
    EXPECT_EQ(data["itemExpend"], (Json{{"40531", 2}}));
    EXPECT_EQ(state["roleDB"]["gold"], 10000 - 2000);
    EXPECT_FALSE(state["petDB"].contains("4"));
    EXPECT_TRUE(state["petDB"].contains("3"));
}

// The cases vary one need at a time from a role that would otherwise be served, so the code names
// that need.
TEST_F(GrowthAnswersTest, EachRefusalHasItsCodeAndLeavesTheRoleAsItWas) {
    Json poor = role();
    // One gold below the 880 that leaving level 10 costs.
    poor["roleDB"]["gold"] = 879;
    Json noItem = role();
    // One item is left where the row pet 2 stands on asks for two.
    noItem["itemDB"]["40531"] = 1;
    Json atTop = role();
    atTop["petDB"]["1"]["level"] = growth.topLevel();
    // The role's level is lifted past the table's top as well. Left at 12 it would be the nearer
    // limit, and the case could not show that the table's end has a code of its own.
    atTop["roleDB"]["level"] = growth.topLevel() + 5;
    Json lowPet = role();
    // One level below the 20 at which pet 2 advances in the test before.
    lowPet["petDB"]["2"]["level"] = 19;

    // The flag picks the method, advance when true and upgrade when false. As an example of a
    // limit, oneKey 3 on pet 1 asks for level 13 while the role is at 12, and oneKey 2 stops
    // exactly at 12 and is served.
    const struct {
        const char* why;
        bool advance;
        Json params;
        Json state;
        const char* code;
    } cases[] = {
        {"no such pet", false, {{"targetID", 99}}, role(), "common_game_praram"},
        {"no id", false, Json::object(), role(), "common_game_praram"},
        {"a count of 0", false, {{"targetID", 1}, {"oneKey", 0}}, role(), "common_game_praram"},
        {"past the role level", false, {{"targetID", 1}, {"oneKey", 3}}, role(), "pet_level_role"},
        {"at the table's top", false, {{"targetID", 1}}, atTop, "pet_level_max"},
        {"gold for less than a level", false, {{"targetID", 1}}, poor, "role_gold_not_enough"},
        {"gold for one of two levels", false, {{"targetID", 1}, {"oneKey", 2}}, role(), "success"},
        {"no such pet", true, {{"petID", 99}, {"others", Json::array()}}, role(), "common_game_praram"},
        {"the closed row", true, {{"petID", 7}, {"others", Json::array()}}, role(), "pet_grade_max"},
        {"below the row's level", true, {{"petID", 2}, {"others", {3}}}, lowPet, "pet_grade_level"},
        {"short of the item", true, {{"petID", 2}, {"others", {3}}}, noItem, "pet_grade_item"},
        {"no copy chosen", true, {{"petID", 2}, {"others", Json::array()}}, role(), "pet_grade_copies"},
        {"more copies than asked", true, {{"petID", 2}, {"others", {3, 4}}}, role(), "common_game_praram"},
        {"a copy twice", true, {{"petID", 2}, {"others", {3, 3}}}, role(), "common_game_praram"},
        {"itself as its copy", true, {{"petID", 2}, {"others", {2}}}, role(), "common_game_praram"},
        {"a trained copy", true, {{"petID", 2}, {"others", {5}}}, role(), "common_game_praram"},
        {"a copy on standby", true, {{"petID", 2}, {"others", {6}}}, role(), "common_game_praram"},
        {"a copy of another kind", true, {{"petID", 2}, {"others", {7}}}, role(), "common_game_praram"},
        {"copies for a row without any", true, {{"petID", 1}, {"others", {3}}}, role(), "common_game_praram"},
        {"a source that is no text", true, {{"petID", 1}, {"others", Json::array()}, {"source", 3}}, role(),
         "common_game_praram"},
        {"gold short", true, {{"petID", 1}, {"others", Json::array()}}, [] {
             Json s = role();
             // One gold below the 1000 that the row from grade 0 takes.
             s["roleDB"]["gold"] = 999;
             return s;
         }(), "role_gold_not_enough"},
    };
    for (const auto& c : cases) {
        // The request works on a copy, which leaves c.state as the untouched original to compare
        // with.
        Json state = c.state;
        Reply reply = c.advance ? growth.advance(c.params, state) : growth.upgrade(c.params, state);
        EXPECT_EQ(reply.code, c.code) << c.why;
        // The code is wrapped in a string because comparing two char pointers would compare
        // addresses, not text. A served request is left out, since it does change the role.
        if (std::string(c.code) != "success") EXPECT_EQ(state, c.state) << c.why;
    }
}

}  // namespace
