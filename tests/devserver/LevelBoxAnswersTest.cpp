// The local world's campaign and elite boxes and rewards over a small role and the sample
// tables: each is paid once through the ledger, only when earned, and every refusal names
// its code and changes nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/LevelBoxAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::LevelBoxAnswers;
using devserver::Reply;
using platform::Json;

// The fixture holds the answers object but no role: each test builds its own state and passes it
// to every call, and a successful call changes that state in place. Steps in a test therefore
// build on the payments of the steps before them.
class LevelBoxAnswersTest : public ::testing::Test {
protected:
    // The folder name is appended without a separator, so sourceFolder() has to end in one.
    LevelBoxAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}

    // Campaign barriers held as {id: star}; every other barrier unplayed.
    static Json role(const std::vector<std::pair<int, int>>& won, const std::vector<std::pair<int, int>>& eliteWon = {}) {
        // Both maps start as empty objects, so a role without wins stores {} rather than null.
        Json map = Json::object(), elite = Json::object();
        // A barrier is keyed by its id as text and holds [star, 1, 0]. The mark of a taken box
        // sits at index 4, so these short records mean that no box has been taken.
        for (auto [id, star] : won) map[std::to_string(id)] = Json::array({star, 1, 0});
        for (auto [id, star] : eliteWon) elite[std::to_string(id)] = Json::array({star, 1, 0});
        // Gold starts at 100, the base of every gold sum in the tests using this role: a box of
        // 2000 shows as 2100.
        return {{"roleDB", {{"level", 20}, {"gold", 100}, {"diamond", 0}}},
                {"roleInfoEx", {{"mapDB", {{"map", map}}}, {"eliteMapDB", {{"map", elite}}}}}};
    }
    // With exceptions off, text that is not JSON gives a discarded value here instead of throwing.
    static Json dataOf(const Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }
    // The state is const, so operator[] cannot add a missing key; roleDB and gold must already
    // exist.
    static int64_t gold(const Json& state) { return state["roleDB"]["gold"].get<int64_t>(); }

    LevelBoxAnswers answers;
};

TEST_F(LevelBoxAnswersTest, ABarrierBoxIsTakenOnceAfterItsBarrierIsWon) {
    struct Refusal {
        Json params;
        const char* code;
    };
    // A barrier id is the chapter times 100 plus the scene, so mapID 1 with sceneID 3 means
    // barrier 103, the one left unwon here.
    Json state = role({{101, 3}, {102, 2}});
    const Json before = state;
    // The cases run against one shared state, which is compared with the first snapshot after
    // each, so a refusal that wrote anything fails at its own case. Scene 100 would add up to id
    // 200, outside chapter 1, and has to be refused as a bad parameter.
    for (const Refusal& r : std::vector<Refusal>{
             {{{"mapID", 1}, {"sceneID", 9}}, "common_game_praram"},      // no such barrier
             {{{"mapID", 1}}, "common_game_praram"},                      // no barrier named
             {{{"mapID", 1}, {"sceneID", 100}}, "common_game_praram"},
             {{{"mapID", 1}, {"sceneID", 2}}, "level_box_none"},          // won, but no box there
             {{{"mapID", 1}, {"sceneID", 3}}, "level_box_not_reached"},   // box, not won
         }) {
        EXPECT_EQ(answers.takeSceneBox(state, r.params).code, r.code) << r.params.dump();
        EXPECT_EQ(state, before);
    }

    // One star is enough: the box asks for a win, not for a full score.
    state["roleInfoEx"]["mapDB"]["map"]["103"] = Json::array({1, 1, 0});
    // The parameters are wrapped in "params" here and passed bare in the other calls of this test;
    // both forms must be read alike.
    const Reply taken = answers.takeSceneBox(state, {{"params", {{"mapID", 1}, {"sceneID", 3}}}});
    // A fatal check, because the lines below read fields of the success data.
    ASSERT_EQ(taken.code, "success");
    const Json data = dataOf(taken);
    EXPECT_EQ(data["mapID"], 1);
    EXPECT_EQ(data["sceneID"], 3);
    EXPECT_EQ(data["dropData"].size(), 2u);
    // 100 held plus 2000 from the box.
    EXPECT_EQ(gold(state), 2100);
    // The record grows from three entries to five: index 3 is filled with 0 and the 1 at index 4
    // marks the box as taken. The first three entries must survive.
    EXPECT_EQ(state["roleInfoEx"]["mapDB"]["map"]["103"], Json::parse("[1, 1, 0, 0, 1]"));
    EXPECT_EQ(answers.takeSceneBox(state, {{"mapID", 1}, {"sceneID", 3}}).code, "level_box_taken");
    EXPECT_EQ(gold(state), 2100);

    // The elite chapters keep their own boxes: elite 103 is still unwon.
    EXPECT_EQ(answers.takeSceneBox(state, {{"mapID", 1}, {"sceneID", 3}, {"mapType", 2}}).code, "level_box_not_reached");
    // mapType 2 selects eliteMapDB, which uses the same barrier ids as mapDB. Winning elite 103 is
    // what opens this box; the mark already set on the campaign's 103 must not block it.
    state["roleInfoEx"]["eliteMapDB"]["map"]["103"] = Json::array({2, 1, 0});
    EXPECT_EQ(answers.takeSceneBox(state, {{"mapID", 1}, {"sceneID", 3}, {"mapType", 2}}).code, "success");
    // 2100 plus 3000: the elite box pays its own amount, not the campaign's 2000.
    EXPECT_EQ(gold(state), 5100);
}

TEST_F(LevelBoxAnswersTest, AStarBoxNeedsItsStarsAndIsTakenOnce) {
    // Chapter 1 needs 5, 10 and 15 stars; nine are held.
    Json state = role({{101, 3}, {102, 3}, {103, 3}});
    // Quality 2 asks for 10 stars and 9 are held, one short.
    EXPECT_EQ(answers.takeMapBox(state, {{"mapID", 1}, {"quality", 2}}).code, "level_box_not_reached");
    // A chapter has three star boxes, so quality 4 is a bad parameter rather than a box not
    // reached; so is a chapter that does not exist.
    EXPECT_EQ(answers.takeMapBox(state, {{"mapID", 1}, {"quality", 4}}).code, "common_game_praram");
    EXPECT_EQ(answers.takeMapBox(state, {{"mapID", 9}, {"quality", 1}}).code, "common_game_praram");
    EXPECT_EQ(gold(state), 100);

    // Nine stars cover the 5 of the first box. Stars are a threshold and are not spent.
    const Reply box = answers.takeMapBox(state, {{"mapID", 1}, {"quality", 1}});
    ASSERT_EQ(box.code, "success");
    EXPECT_EQ(dataOf(box)["quality"], 1);
    EXPECT_EQ(gold(state), 1100);
    // A taken star box is remembered in a list beside the barrier map; chapter 1 with quality 1 is
    // stored as 11.
    EXPECT_EQ(state["roleInfoEx"]["mapDB"]["box"], Json::parse("[11]"));
    EXPECT_EQ(answers.takeMapBox(state, {{"mapID", 1}, {"quality", 1}}).code, "level_box_taken");

    // Elite chapter 1's first box needs 3 elite stars: the campaign's do not count.
    EXPECT_EQ(answers.takeMapBox(state, {{"mapID", 1}, {"quality", 1}, {"mapType", 2}}).code, "level_box_not_reached");
    // Three stars on a single elite barrier meet the elite threshold exactly.
    state["roleInfoEx"]["eliteMapDB"]["map"]["101"] = Json::array({3, 1, 0});
    EXPECT_EQ(answers.takeMapBox(state, {{"mapID", 1}, {"quality", 1}, {"mapType", 2}}).code, "success");
    // The same number 11 now stands in both lists. They have to stay separate, or the campaign's
    // box would count as the elite one and block it.
    EXPECT_EQ(state["roleInfoEx"]["eliteMapDB"]["box"], Json::parse("[11]"));
    EXPECT_EQ(state["roleInfoEx"]["mapDB"]["box"], Json::parse("[11]"));
}

TEST_F(LevelBoxAnswersTest, TheBigStarAwardWaitsForItsChaptersAndGivesTheChosenPet) {
    // Twelve stars are held but 105 is unwon, which shows that the award waits for a completed
    // chapter and not for a star total.
    Json state = role({{101, 3}, {102, 3}, {103, 3}, {104, 3}});
    EXPECT_EQ(answers.takeStarBox(state, {{"petID", "10005"}}).code, "level_box_not_reached");
    state["roleInfoEx"]["mapDB"]["map"]["105"] = Json::array({1, 1, 0});
    // The condition is met from here on, so these two refusals come from the pet alone: one that
    // is not on offer, then none named.
    EXPECT_EQ(answers.takeStarBox(state, {{"petID", "10001"}}).code, "common_game_praram");
    EXPECT_EQ(answers.takeStarBox(state, Json::object()).code, "common_game_praram");
    // contains() is used because operator[] on this non-const state would create petDB by looking
    // at it.
    EXPECT_FALSE(state.contains("petDB"));

    const Reply award = answers.takeStarBox(state, {{"params", {{"petID", "10005"}}}});
    ASSERT_EQ(award.code, "success");
    const Json data = dataOf(award);
    // The pet id was sent as text and comes back as a number.
    EXPECT_EQ(data["starAward"], 10005);
    ASSERT_EQ(data["dropDataArr"].size(), 1u);
    // The drop carries the new pet's own id, a number, while petDB is keyed by text, hence the
    // conversion before the lookup.
    const std::string petID = std::to_string(data["dropDataArr"][0]["petID"].get<int64_t>());
    ASSERT_TRUE(state["petDB"].contains(petID));
    // The stored pet id doubles as the taken mark. Asking for another pet, 10007, is therefore
    // refused as well: the award is one in all, not one for each pet.
    EXPECT_EQ(state["roleInfoEx"]["starAward"], 10005);
    EXPECT_EQ(answers.takeStarBox(state, {{"petID", "10007"}}).code, "level_box_taken");
    EXPECT_EQ(state["petDB"].size(), 1u);
}

TEST_F(LevelBoxAnswersTest, AChapterRewardIsPaidOnceForACompletedChapter) {
    // Four of the chapter's five barriers are won; 105 is added below to complete it.
    Json state = role({{101, 3}, {102, 3}, {103, 3}, {104, 3}});
    EXPECT_EQ(answers.takeMapReward(state, {{"mapID", 1}}).code, "level_box_not_reached");
    EXPECT_EQ(answers.takeMapReward(state, {{"mapID", 7}}).code, "common_game_praram");
    state["roleInfoEx"]["mapDB"]["map"]["105"] = Json::array({1, 1, 0});
    const Reply reward = answers.takeMapReward(state, {{"mapID", 1}});
    ASSERT_EQ(reward.code, "success");
    // The answer carries the role's new gold total, 100 plus 5000, not the amount paid.
    EXPECT_EQ(dataOf(reward)["roleDB"]["gold"], 5100);
    // Paid chapters are listed by their number; this entry is what refuses the second call.
    EXPECT_EQ(state["roleInfoEx"]["mapDB"]["reward"], Json::parse("[1]"));
    EXPECT_EQ(answers.takeMapReward(state, {{"mapID", 1}}).code, "level_box_taken");
    EXPECT_EQ(gold(state), 5100);
}

TEST_F(LevelBoxAnswersTest, AFightDrawsABoxOnlyWhereTheBarrierHasOne) {
    // The role is const, so a draw cannot change it, and it has won nothing: the draw does not ask
    // for a win as taking the box does.
    const Json state = role({});
    EXPECT_EQ(dataOf(answers.randDropReward(state, {{"mapID", 1}, {"sceneID", 3}}))["boxNum"], 1);
    // A barrier without a box still answers with boxNum 0; only a barrier that does not exist is
    // refused.
    EXPECT_EQ(dataOf(answers.randDropReward(state, {{"mapID", 1}, {"sceneID", 1}}))["boxNum"], 0);
    EXPECT_EQ(answers.randDropReward(state, {{"mapID", 3}, {"sceneID", 1}}).code, "common_game_praram");
}

}  // namespace

namespace {

// This test stands outside the fixture because its role needs neither mapDB nor eliteMapDB:
// roleInfoEx starts empty.
TEST(LevelBoxAnswersBioTest, TheDungeonRecordNeedsItsLevelAndABoxIsTakenOnceAfterItsLevelIsWon) {
    LevelBoxAnswers answers(platform::test::sourceFolder() + "res/config/");
    Json state = {{"roleDB", {{"level", 10}, {"gold", 100}}}, {"roleInfoEx", Json::object()}};
    EXPECT_EQ(answers.queryBioData(state, Json::object()).code, "level_dungeon_locked");  // biography_level 20
    state["roleDB"]["level"] = 20;
    const Reply query = answers.queryBioData(state, Json::object());
    ASSERT_EQ(query.code, "success");
    const Json record = Json::parse(query.dataText)["bioDB"];
    // All four lists must be arrays even for a role that has no dungeon record yet.
    for (const char* list : {"bio", "tdbio", "epic", "box"}) EXPECT_TRUE(record[list].is_array()) << list;

    // Level 103 has a box of 500 gold, level 102 none.
    struct Refusal {
        Json params;
        const char* code;
    };
    // No level is won at this point, so 102 shows the order of the checks: a level without a box
    // answers level_box_none before its win is looked at.
    for (const Refusal& r : std::vector<Refusal>{{Json::object(), "common_game_praram"},
                                                 {{{"bioID", 99}}, "common_game_praram"},
                                                 {{{"bioID", 102}}, "level_box_none"},
                                                 {{{"bioID", 103}}, "level_box_not_reached"}})
        EXPECT_EQ(answers.bioGetReward(state, r.params).code, r.code) << r.params.dump();
    EXPECT_EQ(state["roleDB"]["gold"], 100);
    // A won level is simply an id in the bio list; the number list becomes a JSON array.
    state["roleInfoEx"]["bioDB"]["bio"] = {101, 102, 103};
    const Reply taken = answers.bioGetReward(state, {{"params", {{"bioID", 103}}}});
    ASSERT_EQ(taken.code, "success");
    EXPECT_EQ(Json::parse(taken.dataText)["bioID"], 103);
    // 100 plus the 500 of level 103.
    EXPECT_EQ(state["roleDB"]["gold"], 600);
    // Json::array is spelled out because a single value in braces may be read as a copy of that
    // value instead of a list of one.
    EXPECT_EQ(state["roleInfoEx"]["bioDB"]["box"], Json::array({103}));
    EXPECT_EQ(answers.bioGetReward(state, {{"bioID", 103}}).code, "level_box_taken");
    EXPECT_EQ(state["roleDB"]["gold"], 600);
}

}  // namespace
