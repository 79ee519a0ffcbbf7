// The local world's sacred team battles over a small role and the sample tables: the
// status of a newcomer and of a role in a room of five, challenge purchases priced from
// the purchases already made today, the leaderboard of ten and the world's own empty
// one, and every refusal with its code, changing nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/SacredAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::Reply;
using devserver::SacredAnswers;
using platform::Json;

class SacredAnswersTest : public ::testing::Test {
protected:
    SacredAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}

    static Json role(int64_t level = 50, int64_t diamond = 1000) {
        return {{"roleDB", {{"roleID", 7}, {"level", level}, {"diamond", diamond}}}};
    }
    static Json roomOfFive() {
        Json slots = Json::array();
        for (int64_t s = 1; s <= 5; ++s)
            slots.push_back({{"roleID", s == 1 ? 7 : 100 + s}, {"name", "P" + std::to_string(s)}, {"symbol", s == 1},
                             {"ready", 1}, {"power", 1000 * s}, {"challenge_num", 2}});
        return {{"data", slots}, {"open", 1}, {"activeAdd", 10}, {"friendAdd", 5}, {"allianceAdd", 0}};
    }
    static Json inRoom() {
        Json state = role();
        state["wonderDB"] = {{"room", 31}, {"captain", 1}, {"challenge_num", 1}, {"buy_challenge_num", 10},
                             {"score", 50}, {"honor", 20}};
        state["roomInfo"] = roomOfFive();
        state["wonderRank"] = {{"myRank", 4}, {"titleID", 1003}};
        return state;
    }
    static Json params(const Json& inner) { return {{"params", inner}}; }
    static Json dataOf(const Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }

    SacredAnswers answers;
};

TEST_F(SacredAnswersTest, TheStatusOfANewcomerAndOfARoleInARoomOfFive) {
    Json fresh = role();
    Reply first = answers.answer("wonderqueryInfo", params(Json::object()), fresh);
    ASSERT_EQ(first.code, "success");
    const Json start = dataOf(first);
    EXPECT_EQ(start["wonderDB"]["room"], 0);
    EXPECT_EQ(start["wonderDB"]["challenge_num"], 5) << "fierce_challengenum";
    EXPECT_EQ(start["wonderDB"]["buy_challenge_num"], 10) << "fierce_challengenum_buy";
    EXPECT_EQ(start["myRank"], 0);
    EXPECT_FALSE(start.contains("roomInfo")) << "no room, no room block";

    Json seated = inRoom();
    const Json status = dataOf(answers.answer("wonderqueryInfo", params(Json::object()), seated));
    ASSERT_TRUE(status.contains("roomInfo"));
    EXPECT_EQ(status["roomInfo"]["data"].size(), 5u);
    EXPECT_EQ(status["roomInfo"]["activeAdd"], 10);
    EXPECT_EQ(status["wonderDB"]["room"], 31);
    EXPECT_EQ(status["myRank"], 4);
    EXPECT_EQ(status["titleID"], 1003);
}

TEST_F(SacredAnswersTest, PurchasesArePricedFromThoseMadeToday) {
    Json state = inRoom();
    state["wonderDB"]["buy_challenge_num"] = 8;  // two bought: 30 and 60 paid already
    Reply bought = answers.answer("wonderbuyChallengeNum", params({{"num", 3}}), state);
    ASSERT_EQ(bought.code, "success");
    const Json data = dataOf(bought);
    EXPECT_EQ(data["diamondExpend"], 90 + 120 + 150);
    EXPECT_EQ(data["wonderDB"]["challenge_num"], 4);
    EXPECT_EQ(data["wonderDB"]["buy_challenge_num"], 5);
    EXPECT_TRUE(data.contains("roomInfo"));
    EXPECT_EQ(state["roleDB"]["diamond"], 1000 - 360);
    EXPECT_EQ(state["wonderDB"]["challenge_num"], 4);
}

TEST_F(SacredAnswersTest, TheBoardHoldsTenPlayersOfTheLadderOrTheWorldsOwnEmptyOne) {
    Json state = inRoom();
    const Json board = dataOf(answers.answer("wonderleaderBoards", params({{"ranktype", 0}}), state));
    EXPECT_EQ(board["myRank"], 4);
    ASSERT_EQ(board["rankinfo"].size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const Json& entry = board["rankinfo"][i];
        EXPECT_EQ(entry["rank"], i + 1);
        EXPECT_EQ(entry["ID"], i + 1) << "a ladder place, whose detail the world answers";
        for (const char* field : {"face", "vip", "name", "honor", "server"}) EXPECT_TRUE(entry.contains(field)) << field;
    }
    const Json own = {{"code", "success"}, {"data", {{"rankinfo", Json::array()}}}};
    const Json empty = dataOf(answers.answer("wonderleaderBoards", params({{"ranktype", 0}}), state, own));
    EXPECT_EQ(empty["rankinfo"], Json::array());
}

TEST_F(SacredAnswersTest, EveryRefusalNamesItsCodeAndChangesNothing) {
    struct Refusal {
        const char* name;
        Json state;
        const char* act;
        Json params;
        const char* code;
    };
    Json spent = inRoom();
    spent["wonderDB"]["buy_challenge_num"] = 2;
    Json poor = inRoom();
    poor["roleDB"]["diamond"] = 20;
    const std::vector<Refusal> refusals = {
        {"below fierce_level", role(44), "wonderqueryInfo", Json::object(), "common_system_not_open"},
        {"below fierce_level, board", role(44), "wonderleaderBoards", {{"ranktype", 0}}, "common_system_not_open"},
        {"no count", inRoom(), "wonderbuyChallengeNum", Json::object(), "common_game_praram"},
        {"count 0", inRoom(), "wonderbuyChallengeNum", {{"num", 0}}, "common_game_praram"},
        {"count of a fraction", inRoom(), "wonderbuyChallengeNum", {{"num", 1.5}}, "common_game_praram"},
        {"count as words", inRoom(), "wonderbuyChallengeNum", {{"num", "many"}}, "common_game_praram"},
        {"more than left", spent, "wonderbuyChallengeNum", {{"num", 3}}, "wonder_buy_num_not_enough"},
        {"too few diamonds", poor, "wonderbuyChallengeNum", {{"num", 1}}, "role_diamond_not_enough"},
        {"another board", inRoom(), "wonderleaderBoards", {{"ranktype", 1}}, "common_game_praram"},
        {"no board type", inRoom(), "wonderleaderBoards", Json::object(), "common_game_praram"},
    };
    for (const Refusal& r : refusals) {
        Json state = r.state;
        Reply reply = answers.answer(r.act, params(r.params), state);
        EXPECT_EQ(reply.code, r.code) << r.name;
        // The world keeps the state only on a success; the answer itself leaves the
        // role's record as it found it (a newcomer's record is made only for a success).
        EXPECT_EQ(state["roleDB"], r.state["roleDB"]) << r.name;
        if (r.state.contains("wonderDB")) EXPECT_EQ(state["wonderDB"], r.state["wonderDB"]) << r.name;
    }
}

}  // namespace
