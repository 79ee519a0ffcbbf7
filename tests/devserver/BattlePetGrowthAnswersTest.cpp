// The local world's battle pet growth acts over a small role and small tables: both
// forms of the level-up with their costs and the level cap, refining by stone counts with
// its level gate, the star with its requirements, and each refusal leaving the role as it
// was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/BattlePetGrowthAnswers.h"
#include "support/TempDir.h"

namespace {

using devserver::BattlePetGrowthAnswers;
using platform::Json;

// Tables of a quality 3 kind: twelve levels of 100 exp (the top below the role's 35),
// three refine levels of 100 (the second wants level 10), one star; half a gold per exp.
std::string tables(const platform::test::TempDir& dir) {
    // The quality chooses the columns: a quality 3 kind reads needExp3, refineExp3, needObj3 and
    // the others ending in 3, so changing it here would leave the tables below without matching
    // costs.
    dir.write("config/animal.json", Json{{{"ID", 110001}, {"quality", 3}}}.dump());
    Json levels = Json::array();
    // The last row is the cap. A pet at level 12 can go no further, although the role's level of
    // 35 would allow more.
    for (int level = 1; level <= 12; ++level) levels.push_back({{"level", level}, {"needExp3", 100}});
    dir.write("config/animalLevel.json", levels.dump());
    // The level gate belongs to the refine level being entered: a pet of level 5 may reach refine
    // level 1 but not 2, whose row wants level 10.
    dir.write("config/animalRefineLevel.json",
              Json{{{"refineLevel", 1}, {"needLevel", 0}, {"refineExp3", 100}},
                   {{"refineLevel", 2}, {"needLevel", 10}, {"refineExp3", 100}},
                   {{"refineLevel", 3}, {"needLevel", 0}, {"refineExp3", 100}}}
                  .dump());
    // The row of star 1 holds the price of going from star 0 to 1. There is no row for star 2, so
    // star 1 is the top.
    dir.write("config/animalStar.json",
              Json{{{"level", 0}},
                   {{"level", 1}, {"needLevel", 20}, {"needObj3", 2}, {"needFragment3", 5}, {"needCoin3", 1000}}}
                  .dump());
    // 45001 and 45002 are fed for 300 and 100 exp, the stones 45134, 45133 and 45132 refine for
    // 25, 50 and 100, and 45120 is spent on stars.
    dir.write("config/item.json", Json{{{"ID", 45001}, {"quality", 3}, {"effect", 300}},
                                       {{"ID", 45002}, {"quality", 2}, {"effect", 100}},
                                       {{"ID", 45134}, {"quality", 2}, {"effect", 25}},
                                       {{"ID", 45133}, {"quality", 3}, {"effect", 50}},
                                       {{"ID", 45132}, {"quality", 4}, {"effect", 100}},
                                       {{"ID", 45120}, {"quality", 3}, {"effect", 0}}}
                                      .dump());
    // The coin value counts in ten-thousandths of a gold per exp: 300 exp x 5000 / 10000 = 150
    // gold. Only the ids in the semicolon list can be fed, so 45134 is refused as food even though
    // it has an effect.
    dir.write("config/Control.json", Json{{{"name", "animal_upgrade_coin"}, {"value", "5000"}},
                                          {{"name", "animal_level_obj_id"}, {"value", "45001;45002"}}}
                                         .dump());
    return dir.path() + "config/";
}

class BattlePetGrowthAnswersTest : public ::testing::Test {
protected:
    BattlePetGrowthAnswersTest() : answers(tables(dir)) {}

    // Battle pet 7 of kind 110001 at `level`, with its refine state.
    static Json role(int64_t level, Json items, int64_t gold = 100000, int64_t refine = 0, int64_t refineExp = 0) {
        // The third argument is gold and the fourth the refine level, so role(5, items, 0, 1) is a
        // level 5 pet at refine level 1 with no gold. The default gold is ample, which keeps a
        // price from deciding a test that does not set it. The 5 fragments are exactly the price
        // of one star.
        return {{"roleDB", {{"level", 35}, {"gold", gold}}},
                {"itemDB", std::move(items)},
                {"battlePetfragmentDB", {{"120001", 5}}},
                {"battlePetDB",
                 {{"7", {{"base_id", 110001}, {"level", level}, {"exp", 0}, {"star", 0},
                         {"refine", {{"level", refine}, {"exp", refineExp}}}}}}}};
    }
    static Json dataOf(const devserver::Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }

    // This must stay declared above answers: members are built in declaration order, and the
    // constructor writes the tables into this folder while it prepares the path that answers is
    // given.
    platform::test::TempDir dir;
    BattlePetGrowthAnswers answers;
};

TEST_F(BattlePetGrowthAnswersTest, FeedingSpendsTheListedUnitsAndOneKeyTheCheapestFirst) {
    // Three units of one item listed three times, in slot order.
    Json state = role(1, {{"45002", 5}, {"45001", 1}});
    // The list names one item id per unit, so an id repeated three times means three units. The
    // reply folds them into one entry with a count.
    auto reply = answers.answer("battlePetupgrade", {{"targetID", 7}, {"oneKey", 0}, {"others", {45002, 45002, 45002}}}, state);
    ASSERT_EQ(reply.code, "success");
    Json data = dataOf(reply);
    EXPECT_EQ(data["others"], Json::parse(R"([{"objectID": 45002, "objectCount": 3}])"));
    EXPECT_EQ(data["goldExpend"], 150);
    EXPECT_EQ(data["targetData"]["level"], 4) << "300 exp: three levels of 100";
    EXPECT_EQ(state["itemDB"]["45002"], 2);
    EXPECT_EQ(state["roleDB"]["gold"], 100000 - 150);
    // The target in the reply must equal the stored record as a whole, so the client and the role
    // cannot drift apart in fields not checked one by one.
    EXPECT_EQ(state["battlePetDB"]["7"], data["targetData"]);

    // One-key: two levels from level 10 cost 200 exp, paid by two cheap units.
    Json high = role(10, {{"45002", 5}, {"45001", 1}});
    // In this form the client sends the levels wanted and the act chooses the units. Two of 45002
    // give exactly the 200 exp needed, so the 45001 worth 300 stays in the bag.
    reply = answers.answer("battlePetupgrade", {{"targetID", 7}, {"oneKey", 1}, {"addlevel", 2}}, high);
    ASSERT_EQ(reply.code, "success");
    data = dataOf(reply);
    EXPECT_EQ(data["others"], Json::parse(R"([{"objectID": 45002, "objectCount": 2}])"));
    EXPECT_EQ(data["targetData"]["level"], 12);
    EXPECT_EQ(data["targetData"]["exp"], 0) << "the table's top keeps no exp";
    EXPECT_EQ(data["goldExpend"], 100);

    // Feeding past the table's top stops there.
    Json near = role(11, {{"45001", 1}});
    // One 45001 brings 300 exp where level 12 needs only 100. The feeding is accepted, not
    // refused, while a one-key request for levels past the top is refused.
    reply = answers.answer("battlePetupgrade", {{"targetID", 7}, {"oneKey", 0}, {"others", {45001}}}, near);
    ASSERT_EQ(reply.code, "success");
    EXPECT_EQ(dataOf(reply)["targetData"]["level"], 12);
}

TEST_F(BattlePetGrowthAnswersTest, EachRefusalHasItsCodeAndLeavesTheRoleAsItWas) {
    // Each row carries its own role, short in the one thing its reason names. For example, 149
    // gold is one less than the 150 that 300 exp cost, and 10 + 3 levels would pass the top of 12.
    const struct {
        const char* act;
        Json params;
        Json state;
        const char* code;
        const char* why;
    } cases[] = {
        {"battlePetupgrade", {{"oneKey", 0}, {"others", {45002}}}, role(1, {{"45002", 1}}), "common_game_praram", "no target"},
        {"battlePetupgrade", {{"targetID", 8}, {"oneKey", 0}, {"others", {45002}}}, role(1, {{"45002", 1}}), "common_game_praram", "not owned"},
        {"battlePetupgrade", {{"targetID", 7}, {"oneKey", 0}, {"others", {45134}}}, role(1, {{"45134", 1}}), "common_game_praram", "no exp item"},
        {"battlePetupgrade", {{"targetID", 7}, {"oneKey", 0}, {"others", {45002, 45002}}}, role(1, {{"45002", 1}}), "item_not_enough", "one unit held"},
        {"battlePetupgrade", {{"targetID", 7}, {"oneKey", 0}, {"others", {45001}}}, role(1, {{"45001", 1}}, 149), "role_gold_not_enough", "150 gold due"},
        {"battlePetupgrade", {{"targetID", 7}, {"oneKey", 0}, {"others", {45002}}}, role(12, {{"45002", 1}}), "battlePet_level_limit", "at the top"},
        {"battlePetupgrade", {{"targetID", 7}, {"oneKey", 1}, {"addlevel", 3}}, role(10, {{"45001", 9}}), "battlePet_level_limit", "past the top"},
        {"battlePetupgrade", {{"targetID", 7}, {"oneKey", 1}, {"addlevel", 2}}, role(10, {{"45002", 1}}), "item_not_enough", "100 of 200 exp"},
        {"battlePetrefine", {{"targetID", 7}, {"item", {{"45134", 5}}}}, role(30, {{"45134", 4}}), "item_not_enough", "four stones held"},
        {"battlePetrefine", {{"targetID", 7}, {"item", {{"45002", 1}}}}, role(30, {{"45002", 4}}), "common_game_praram", "no stone"},
        {"battlePetrefine", {{"targetID", 7}, {"item", {{"45134", 0}}}}, role(30, {{"45134", 4}}), "common_game_praram", "nothing spent"},
        {"battlePetrefine", {{"targetID", 7}, {"item", {{"45134", 1}}}}, role(5, {{"45134", 4}}, 0, 1), "battlePet_refine_limit", "below level 10"},
        {"battlePetrefine", {{"targetID", 7}, {"item", {{"45134", 1}}}}, role(30, {{"45134", 4}}, 0, 3), "battlePet_refine_limit", "at the top"},
        {"battlePetstar", {{"targetID", 7}}, role(19, {{"45120", 2}}), "battlePet_star_limit", "below level 20"},
        {"battlePetstar", {{"targetID", 7}}, role(20, {{"45120", 1}}), "item_not_enough", "one energy"},
        {"battlePetstar", {{"targetID", 7}}, role(20, {{"45120", 2}}, 999), "role_gold_not_enough", "999 gold"},
    };
    for (const auto& c : cases) {
        // The act works on a copy, so the row's own state remains the untouched value to compare
        // with.
        Json state = c.state;
        const auto reply = answers.answer(c.act, c.params, state);
        EXPECT_EQ(reply.code, c.code) << c.why;
        EXPECT_EQ(state, c.state) << c.why;
    }
    // The helper gives every role 5 fragments, so this refusal needs its own setup: 4 is one
    // short, while the level, energy and gold all suffice.
    Json noFragments = role(20, {{"45120", 2}});
    noFragments["battlePetfragmentDB"] = {{"120001", 4}};
    const Json before = noFragments;
    EXPECT_EQ(answers.answer("battlePetstar", {{"targetID", 7}}, noFragments).code, "battlePet_fragment_not_enough");
    EXPECT_EQ(noFragments, before);
}

TEST_F(BattlePetGrowthAnswersTest, RefineRaisesLevelsWhileTheExpAndTheLevelGateAllow) {
    // Four quarter-level stones complete refine level 1.
    Json state = role(30, {{"45134", 4}});
    // 4 x 25 = 100 is the whole of refine level 1, so no exp is left over.
    auto reply = answers.answer("battlePetrefine", {{"targetID", 7}, {"item", {{"45134", 4}}}}, state);
    ASSERT_EQ(reply.code, "success");
    Json data = dataOf(reply);
    EXPECT_EQ(data["targetData"]["refine"], Json({{"level", 1}, {"exp", 0}}));
    EXPECT_EQ(data["extends"], Json({{"45134", 4}}));
    // A bag item spent to nothing stays in the bag with a count of 0, unlike a fragment, whose key
    // is removed.
    EXPECT_EQ(state["itemDB"]["45134"], 0);

    // One-key's three keys with zeros; a pet below level 10 stops at refine level 1 and
    // keeps the rest as exp.
    Json gated = role(5, {{"45134", 2}, {"45133", 0}, {"45132", 2}});
    reply = answers.answer("battlePetrefine", {{"targetID", 7}, {"item", {{"45134", 2}, {"45133", 0}, {"45132", 2}}}}, gated);
    ASSERT_EQ(reply.code, "success");
    data = dataOf(reply);
    // 2 x 25 + 2 x 100 = 250 exp, of which level 1 takes 100. The remaining 150 would pay for
    // level 2, but its gate holds, so stored refine exp can be larger than the next level's cost.
    EXPECT_EQ(data["targetData"]["refine"], Json({{"level", 1}, {"exp", 150}}));
    EXPECT_EQ(data["extends"], Json({{"45134", 2}, {"45132", 2}})) << "a zero count spends nothing";
}

TEST_F(BattlePetGrowthAnswersTest, AStarTakesEnergyFragmentsAndGold) {
    Json state = role(20, {{"45120", 2}}, 1000);
    auto reply = answers.answer("battlePetstar", {{"targetID", 7}}, state);
    ASSERT_EQ(reply.code, "success") << "exactly enough of everything";
    Json data = dataOf(reply);
    EXPECT_EQ(data["targetData"]["star"], 1);
    // What was spent is told in one flat object keyed by id, with the energy item, the fragment
    // and the gold side by side, the gold under 43001.
    EXPECT_EQ(data["extends"], Json({{"45120", 2}, {"120001", 5}, {"43001", 1000}}));
    EXPECT_EQ(state["roleDB"]["gold"], 0);
    EXPECT_FALSE(state["battlePetfragmentDB"].contains("120001"));
    // The role now has no gold, energy or fragments left, yet the answer is the star limit, so the
    // top is checked before any of the costs.
    EXPECT_EQ(answers.answer("battlePetstar", {{"targetID", 7}}, state).code, "battlePet_star_limit") << "the top star";
}

}  // namespace
