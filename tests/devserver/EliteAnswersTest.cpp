// The local world's barrier sweep over a small role: a three-star barrier is fought as many
// times as asked, stamina and the fights left allow, each fight paid and counted in the
// campaign or elite record; each refusal has its code and changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/EliteAnswers.h"
#include "devserver/HandUpAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::EliteAnswers;
using devserver::HandUpAnswers;
using devserver::Reply;
using platform::Json;

class EliteAnswersTest : public ::testing::Test {
protected:
    EliteAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}

    // Level 1, stamina 23. Campaign barrier 101 (hpExpend 1, timeLimit 5) and elite barrier
    // 101 (hpExpend 2, timeLimit 3) won with three stars, none of their fights made;
    // campaign 102 won with two stars.
    static Json role(int64_t hp = 23) {
        return {{"roleDB", {{"level", 1}, {"gold", 100}, {"exp", 0}, {"hp", hp}}},
                {"roleInfoEx",
                 {{"mapDB", {{"map", {{"101", {3, 0, 0}}, {"102", {2, 0, 0}}}}}},
                  {"eliteMapDB", {{"map", {{"101", {3, 0, 0}}}}}}}}};
    }
    static Json dataOf(const Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }

    EliteAnswers answers;
};

TEST_F(EliteAnswersTest, AnEliteSweepPaysAndCountsEachFightUpToTheFightsLeft) {
    Json state = role();
    // Asked for ten: the elite row allows three fights before a reset.
    const Reply sweep = answers.mopupBarrier(state, {{"mapType", 2}, {"mapID", 1}, {"sceneID", 1}, {"num", 10}});
    ASSERT_EQ(sweep.code, "success");
    const Json data = dataOf(sweep);
    ASSERT_EQ(data["allDrop"].size(), 3u);
    // Level 1: the exp table's 100 experience and 50 gold, x hpExpend 2 / 5.
    EXPECT_EQ(data["allDrop"][0]["exp"], 40);
    EXPECT_EQ(data["allDrop"][0]["gold"], 20);
    EXPECT_TRUE(data["allDrop"][2]["dropData"].is_array());
    EXPECT_EQ(data["roleDB"]["hp"], 23 - 6);
    EXPECT_EQ(data["roleDB"]["exp"], 120);
    EXPECT_EQ(data["roleDB"]["gold"], 160);
    EXPECT_EQ(data["sceneData"][1], 3);
    EXPECT_EQ(state["roleInfoEx"]["eliteMapDB"]["map"]["101"][1], 3);
    EXPECT_EQ(state["roleInfoEx"]["mapDB"]["map"]["101"][1], 0) << "the campaign record is not touched";
    EXPECT_TRUE(data["pirateEvent"].is_array());

    // The fights are used up now.
    EXPECT_EQ(answers.mopupBarrier(state, {{"mapType", 2}, {"mapID", 1}, {"sceneID", 1}, {"num", 1}}).code,
              "level_mopup_no_fights");
}

TEST_F(EliteAnswersTest, ACampaignSweepIsCutByStamina) {
    Json state = role(3);
    const Reply sweep = answers.mopupBarrier(state, {{"mapID", 1}, {"sceneID", 1}, {"num", 5}});
    ASSERT_EQ(sweep.code, "success");
    const Json data = dataOf(sweep);
    ASSERT_EQ(data["allDrop"].size(), 3u) << "three stamina for fights of one each";
    EXPECT_EQ(data["allDrop"][0]["exp"], 30);
    EXPECT_EQ(data["allDrop"][0]["gold"], 120);
    EXPECT_EQ(data["roleDB"]["hp"], 0);
    EXPECT_EQ(data["roleDB"]["gold"], 100 + 360);
    EXPECT_EQ(state["roleInfoEx"]["mapDB"]["map"]["101"][1], 3);
}

TEST_F(EliteAnswersTest, EachRefusalHasItsCodeAndChangesNothing) {
    struct Case {
        const char* name;
        Json params;
        std::function<void(Json&)> edit;
        const char* code;
    };
    const std::vector<Case> cases{
        {"no barrier", {{"mapType", 2}, {"num", 1}}, nullptr, "common_game_praram"},
        {"unknown barrier", {{"mapType", 2}, {"mapID", 9}, {"sceneID", 1}, {"num", 1}}, nullptr, "common_game_praram"},
        {"no count", {{"mapType", 2}, {"mapID", 1}, {"sceneID", 1}}, nullptr, "common_game_praram"},
        {"eleven", {{"mapType", 2}, {"mapID", 1}, {"sceneID", 1}, {"num", 11}}, nullptr, "common_game_praram"},
        {"zero", {{"mapID", 1}, {"sceneID", 1}, {"num", 0}}, nullptr, "common_game_praram"},
        {"two stars", {{"mapID", 1}, {"sceneID", 2}, {"num", 1}}, nullptr, "level_mopup_not_perfect"},
        {"never won", {{"mapType", 2}, {"mapID", 1}, {"sceneID", 2}, {"num", 1}}, nullptr, "level_mopup_not_perfect"},
        {"fights used up",
         {{"mapType", 2}, {"mapID", 1}, {"sceneID", 1}, {"num", 1}},
         [](Json& s) { s["roleInfoEx"]["eliteMapDB"]["map"]["101"] = {3, 3, 0}; },
         "level_mopup_no_fights"},
        {"no stamina", {{"mapType", 2}, {"mapID", 1}, {"sceneID", 1}, {"num", 1}},
         [](Json& s) { s["roleDB"]["hp"] = 1; }, "role_hp_not_enough"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json state = role();
        if (c.edit) c.edit(state);
        const Json before = state;
        const Reply reply = answers.mopupBarrier(state, c.params);
        EXPECT_EQ(reply.code, c.code);
        EXPECT_EQ(state["roleDB"], before["roleDB"]);
    }
}

TEST_F(EliteAnswersTest, AnEliteResetBuysBackTheEliteBarriersFightsOnly) {
    const HandUpAnswers handUp(platform::test::sourceFolder() + "res/config/");
    Json state = role();
    state["vipDB"] = {{"vipLevel", 1}};
    state["roleDB"]["diamond"] = 1000;
    // Not used up yet: nothing to buy back.
    EXPECT_EQ(handUp.resetBarrier(state, {{"mapType", 2}, {"mapID", 1}, {"sceneID", 1}}).code, "level_reset_not_needed");
    state["roleInfoEx"]["eliteMapDB"]["map"]["101"] = {3, 3, 0};
    state["roleInfoEx"]["mapDB"]["map"]["101"] = {3, 5, 0};
    const Reply reset = handUp.resetBarrier(state, {{"mapType", 2}, {"mapID", 1}, {"sceneID", 1}});
    ASSERT_EQ(reset.code, "success");
    const Json data = dataOf(reset);
    EXPECT_EQ(data["sceneData"][1], 0);
    EXPECT_EQ(data["sceneData"][2], 1);
    EXPECT_EQ(state["roleInfoEx"]["eliteMapDB"]["map"]["101"][1], 0);
    EXPECT_EQ(state["roleInfoEx"]["mapDB"]["map"]["101"][1], 5) << "the campaign barrier keeps its fights";
    EXPECT_EQ(state["roleDB"]["diamond"], 1000 - data["diamondExpend"].get<int64_t>());
    // The fights are back: the barrier sweeps again.
    EXPECT_EQ(answers.mopupBarrier(state, {{"mapType", 2}, {"mapID", 1}, {"sceneID", 1}, {"num", 1}}).code, "success");
    // An elite id the elite table lacks is refused.
    EXPECT_EQ(handUp.resetBarrier(state, {{"mapType", 2}, {"mapID", 1}, {"sceneID", 9}}).code, "common_game_praram");
}

}  // namespace
