// The local world's battle-pet acts over a small role: each refusal with its code and the
// role as it was, the fighting slot handed over, summoning that spends whole batches of
// fragments and fills the album once, and allies worn, replaced and taken off within the
// slots the role's level opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "devserver/BattlePetAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::BattlePetAnswers;
using platform::Json;

// Each test builds a role as a plain JSON value and hands it to answers.answer, which changes it
// in place when the act succeeds. A test can therefore check both sides of an act: the reply the
// client gets and the state that the next act will start from.
class BattlePetAnswersTest : public ::testing::Test {
protected:
    BattlePetAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}

    // The sample tables: 30 fragments per battle pet of 110001 and 110002, ally slots open at
    // levels 30, 40 and 50. Team pets 1 and 2, standby pet 3, free pet 4. Battle pet 401
    // (110001) fights; 402 (110002) and 403 (110001) are free; 404 (110005) is pet 2's ally.
    static Json role(int64_t level, Json fragments = Json::object()) {
        // Pet 4 has neither a formation nor wait_for_battle, and that alone puts it outside the
        // team. The level decides how many ally slots are open: 20 opens none, 35 one, 40 two and
        // 60 all three. Battle pet 404 already wears one of them, so level 35 leaves no room for
        // another. Tests that depend on a different album or other fragments must set them after
        // or through this call.
        return {{"roleDB", {{"level", level}}},
                {"petDB",
                 {{"1", {{"id", 10001}, {"formation", 1}}},
                  {"2", {{"id", 10002}, {"formation", 2}}},
                  {"3", {{"id", 10003}, {"wait_for_battle", 1}}},
                  {"4", {{"id", 10004}}}}},
                {"battlePetDB",
                 {{"401", {{"base_id", 110001}, {"formation", 100}, {"ally", 0}}},
                  {"402", {{"base_id", 110002}, {"formation", 0}, {"ally", 0}}},
                  {"403", {{"base_id", 110001}, {"formation", 0}, {"ally", 0}}},
                  {"404", {{"base_id", 110005}, {"formation", 0}, {"ally", 2}}}}},
                {"battlePetfragmentDB", fragments},
                {"battlePetAlbumDB", {110001, 110002, 110005}}};
    }
    // Parse exceptions are turned off here, so text that is not JSON gives a discarded value
    // instead of throwing out of the helper.
    static Json dataOf(const devserver::Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }

    BattlePetAnswers answers;
};

TEST_F(BattlePetAnswersTest, EachRefusalHasItsCodeAndLeavesTheRoleAsItWas) {
    // 35 fragments are one batch of 30 with 5 over, so asking for two (60) is refused as not
    // enough. A fragment missing from this list, such as 120002, gets the parameter code instead:
    // holding none and holding too few are different refusals.
    const Json fragments = {{"120001", 35}, {"120005", 100}};
    // Rows are independent, since the loop builds a fresh role for each one. The level is 60
    // except where the ally slots are the point, so that a full team cannot hide the refusal a row
    // is after.
    const struct {
        const char* act;
        Json params;
        int64_t level;
        const char* code;
        const char* why;
    } cases[] = {
        {"battlePetjoinFormation", {{"slot", 100}}, 60, "common_game_praram", "no battle pet"},
        {"battlePetjoinFormation", {{"slot", 3}, {"battlepetID", 402}}, 60, "common_game_praram", "not the fighting slot"},
        {"battlePetjoinFormation", {{"slot", 100}, {"battlepetID", 999}}, 60, "common_game_praram", "not owned"},
        {"battlePetjoinFormation", {{"slot", 100}, {"battlepetID", 404}}, 60, "common_game_praram", "worn as an ally"},
        {"battlePetsummon", {{"fragmentID", 120001}}, 60, "common_game_praram", "no count"},
        {"battlePetsummon", {{"fragmentID", 120002}, {"num", 1}}, 60, "common_game_praram", "no such fragment held"},
        {"battlePetsummon", {{"fragmentID", 120009}, {"num", 1}}, 60, "common_game_praram", "no such kind"},
        {"battlePetsummon", {{"fragmentID", 120001}, {"num", 2}}, 60, "battlePet_fragment_not_enough", "35 pay for one"},
        {"battlePetsummon", {{"fragmentID", 120001}, {"num", 0}}, 60, "common_game_praram", "none asked"},
        {"battlePetjoinAlly", {{"battlepetID", 402}, {"petID", 4}}, 60, "common_game_praram", "a pet outside the team"},
        {"battlePetjoinAlly", {{"battlepetID", 402}, {"petID", 9}}, 60, "common_game_praram", "a pet not owned"},
        {"battlePetjoinAlly", {{"battlepetID", 401}, {"petID", 1}}, 60, "common_game_praram", "the fighting one"},
        {"battlePetjoinAlly", {{"battlepetID", 404}, {"petID", 1}}, 60, "common_game_praram", "worn by pet 2"},
        {"battlePetjoinAlly", {{"battlepetID", 402}, {"petID", 1}}, 35, "battlePet_ally_full", "one slot, worn"},
        {"battlePetjoinAlly", {{"battlepetID", 402}, {"petID", 1}}, 20, "battlePet_ally_full", "no slot open"},
        {"battlePetleaveAlly", {{"battlepetID", 402}}, 60, "common_game_praram", "worn by nobody"},
        {"battlePetleaveAlly", {{"battlepetID", "x"}}, 60, "common_game_praram", "a bad id"},
    };
    for (const auto& c : cases) {
        Json state = role(c.level, fragments);
        // This is a deep copy taken before the act, so the comparison below covers the whole role
        // and catches a change made before the refusal was decided.
        const Json before = state;
        const auto reply = answers.answer(c.act, c.params, state);
        EXPECT_EQ(reply.code, c.code) << c.why;
        EXPECT_EQ(state, before) << c.why;
    }
}

// A kind without a fragment price (the sample 110005 has one, so the test gives the role a
// fragment of a kind whose row says 0) is never summoned.
TEST_F(BattlePetAnswersTest, AKindWithoutAFragmentPriceIsNeverSummoned) {
    const std::string folder = ::testing::TempDir() + "battlePetAnswers/";
    std::filesystem::create_directories(folder);
    {
        // Each temporary stream is closed at the end of its own statement, so both tables are
        // complete on disk before the answers object is built over the folder. The rows cover the
        // two ways to have no price: 110009 says 0, and 110008 has no fragmentNum at all.
        std::ofstream(folder + "animal.json") << R"([{"ID": 110009, "fragmentNum": 0}, {"ID": 110008}])";
        std::ofstream(folder + "Control.json") << "[]";
    }
    BattlePetAnswers free(folder);
    for (int64_t fragment : {120009, 120008}) {
        // With 500 fragments held the role is not short of anything. A price of 0 taken literally
        // would cost 1 x 0 = 0 and let the summon through, which is the result this test rules
        // out.
        Json state = role(60, {{std::to_string(fragment), 500}});
        const Json before = state;
        EXPECT_EQ(free.answer("battlePetsummon", {{"fragmentID", fragment}, {"num", 1}}, state).code,
                  "battlePet_fragment_not_enough")
            << fragment;
        EXPECT_EQ(state, before);
    }
}

TEST_F(BattlePetAnswersTest, TheFightingSlotChangesHandsAndASecondJoinSeesTheFirst) {
    Json state = role(60);
    // The same state goes through all three joins of this test, so each one starts from what the
    // one before it stored.
    auto first = answers.answer("battlePetjoinFormation", {{"slot", 100}, {"battlepetID", 402}}, state);
    ASSERT_EQ(first.code, "success");
    Json data = dataOf(first);
    EXPECT_EQ(data["battlePetID"], 402);
    EXPECT_EQ(data["battlePetData"]["formation"], 100);
    // origID names the battle pet pushed out of the slot, and origData is its record after the
    // change, with its formation already cleared to 0.
    EXPECT_EQ(data["origID"], 401);
    EXPECT_EQ(data["origData"]["formation"], 0);
    EXPECT_EQ(state["battlePetDB"]["401"]["formation"], 0);
    EXPECT_EQ(state["battlePetDB"]["402"]["formation"], 100);

    auto second = answers.answer("battlePetjoinFormation", {{"slot", 100}, {"battlepetID", 403}}, state);
    ASSERT_EQ(second.code, "success");
    EXPECT_EQ(dataOf(second)["origID"], 402) << "the second join finds the first one in the slot";
    EXPECT_EQ(state["battlePetDB"]["402"]["formation"], 0);

    // Joining the slot one already holds frees nobody.
    auto again = answers.answer("battlePetjoinFormation", {{"slot", 100}, {"battlepetID", 403}}, state);
    ASSERT_EQ(again.code, "success");
    // An origID of 0 means that nobody was displaced. The stored formation is checked as well,
    // because clearing the previous holder after seating the new one would leave 403 at 0 when
    // both are the same battle pet.
    EXPECT_EQ(dataOf(again)["origID"], 0);
    EXPECT_EQ(state["battlePetDB"]["403"]["formation"], 100);
}

TEST_F(BattlePetAnswersTest, SummoningSpendsWholeBatchesAndAddsTheKindToTheAlbumOnce) {
    Json state = role(60, {{"120001", 35}, {"120002", 90}});
    // The album is cut down to 110001 so that summoning 110002 has a kind to add. Json::array
    // makes it plain that a single number is meant as a list of one.
    state["battlePetAlbumDB"] = Json::array({110001});
    // Three batches of 30 take exactly the 90 fragments held, which is the edge where the
    // fragment's key must disappear rather than stay at 0.
    auto reply = answers.answer("battlePetsummon", {{"fragmentID", 120002}, {"num", 3}}, state);
    ASSERT_EQ(reply.code, "success");
    const Json data = dataOf(reply);
    ASSERT_EQ(data["newbattlePetDataArray"].size(), 3u);
    std::vector<int64_t> ids;
    for (const Json& made : data["newbattlePetDataArray"]) {
        EXPECT_EQ(made["base_id"], 110002);
        EXPECT_EQ(made["formation"], 0);
        ids.push_back(made["battle_pet_id"].get<int64_t>());
        EXPECT_TRUE(state["battlePetDB"].contains(std::to_string(ids.back())));
    }
    // New ids carry on from the highest one in the role: 404 is taken, so the three become 405,
    // 406 and 407, listed in the order they were made.
    EXPECT_EQ(ids, (std::vector<int64_t>{405, 406, 407}));
    EXPECT_EQ(data["battlePetfragmentDB"], (Json{{"120001", 35}})) << "spent to 0, the fragment leaves the list";
    EXPECT_EQ(state["battlePetfragmentDB"], data["battlePetfragmentDB"]);
    // Three battle pets of one kind add a single album entry, placed after those already there.
    EXPECT_EQ(state["battlePetAlbumDB"], (Json{110001, 110002}));

    auto one = answers.answer("battlePetsummon", {{"fragmentID", 120001}, {"num", 1}}, state);
    ASSERT_EQ(one.code, "success");
    // One batch leaves 35 - 30 = 5, and a remainder above 0 keeps its key.
    EXPECT_EQ(dataOf(one)["battlePetfragmentDB"], (Json{{"120001", 5}}));
    EXPECT_EQ(state["battlePetAlbumDB"], (Json{110001, 110002})) << "a kind owned before is not added again";
}

TEST_F(BattlePetAnswersTest, AlliesAreWornReplacedAndTakenOffWithinTheOpenSlots) {
    Json state = role(40);  // two slots, one worn by pet 2
    // Pet 1 wore nothing, so this join takes the second and last open slot at level 40 and
    // displaces nobody.
    auto worn = answers.answer("battlePetjoinAlly", {{"battlepetID", 402}, {"petID", 1}}, state);
    ASSERT_EQ(worn.code, "success");
    EXPECT_EQ(dataOf(worn)["origID"], 0);
    EXPECT_EQ(dataOf(worn)["battlePetData"]["ally"], 1);

    // Both slots worn: pet 3 may not take one, but pet 1 may change its own.
    EXPECT_EQ(answers.answer("battlePetjoinAlly", {{"battlepetID", 403}, {"petID", 3}}, state).code,
              "battlePet_ally_full");
    // Pet 2 wears 110005; 403 is a 110001 as pet 1's new ally would be, so pet 2 may not take it.
    Json levelled = role(60);
    // On this separate role 402 is recast as a 110001 and worn by pet 1, then pet 3 asks for 403,
    // another 110001. Level 60 opens three slots and only two are worn, so the refusal can come
    // only from the kind already being worn by another pet, not from a lack of slots.
    levelled["battlePetDB"]["402"]["base_id"] = 110001;
    levelled["battlePetDB"]["402"]["ally"] = 1;
    EXPECT_EQ(answers.answer("battlePetjoinAlly", {{"battlepetID", 403}, {"petID", 3}}, levelled).code,
              "battlePet_ally_same_kind");

    // Both slots are worn, yet this succeeds: pet 1 gives up 402 as it takes 403, so the number of
    // worn slots stays at two. A slot check that ignored the pet's own ally would refuse it.
    auto replaced = answers.answer("battlePetjoinAlly", {{"battlepetID", 403}, {"petID", 1}}, state);
    ASSERT_EQ(replaced.code, "success");
    EXPECT_EQ(dataOf(replaced)["origID"], 402);
    EXPECT_EQ(dataOf(replaced)["origData"]["ally"], 0);
    EXPECT_EQ(state["battlePetDB"]["402"]["ally"], 0);
    EXPECT_EQ(state["battlePetDB"]["403"]["ally"], 1);

    // Once 404 is off, only 403 on pet 1 is worn, which leaves one of the two slots free. 402 is a
    // 110002 again in this role, a different kind from 403, so the join that follows meets neither
    // the slot limit nor the kind rule.
    auto left = answers.answer("battlePetleaveAlly", {{"battlepetID", 404}}, state);
    ASSERT_EQ(left.code, "success");
    EXPECT_EQ(dataOf(left)["battlePetData"]["ally"], 0);
    EXPECT_EQ(state["battlePetDB"]["404"]["ally"], 0);
    // The freed slot takes the standby pet's ally.
    EXPECT_EQ(answers.answer("battlePetjoinAlly", {{"battlepetID", 402}, {"petID", 3}}, state).code, "success");
}

}  // namespace
