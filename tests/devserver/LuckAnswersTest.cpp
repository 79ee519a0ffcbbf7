// The local world's rich turntable over a role with 1000 diamonds: the free draw first,
// each further draw at the tier of the draws made (the sample's ordinary wheel costs 0,
// 20, then 40 a draw), the cases landed in turn, the role's place among the world's
// drawers and its rank rewards of both boards taken together once; every refusal leaves
// the role as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/LuckAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::LuckAnswers;
using devserver::Reply;
using platform::Json;

// The role lives in the fixture and is built anew for each test, so the draws of one test add up
// but do not reach the next.
class LuckAnswersTest : public ::testing::Test {
protected:
    LuckAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}
    Reply ask(const std::string& act, const Json& params = Json::object()) {
        // The act works on a copy of the state. The tests rely on both outcomes: a success shows
        // up in state, a refusal leaves it equal to what it was.
        return devserver::answerOnCopy(state, [&](Json& copy) {
            return answers.answer(act, {{"params", params}}, copy);
        });
    }
    // ten is a flag, 1 for ten draws and 0 for one; type 1 is the ordinary wheel and 2 the luxury
    // one.
    Json draw(int64_t ten, int64_t type) {
        const Reply reply = ask("luckDraw", {{"ten", ten}, {"type", type}});
        EXPECT_EQ(reply.code, "success") << reply.dataText;
        // After a refusal the text is not parsed and an empty object is returned; the check above
        // has already recorded the failure.
        return reply.code == "success" ? Json::parse(reply.dataText) : Json::object();
    }
    void refused(const char* act, const Json& params, const char* code) {
        // The snapshot is taken on every call, so this also works midway through a test, after
        // draws have changed the role.
        const Json before = state;
        EXPECT_EQ(ask(act, params).code, code) << act << " " << params.dump();
        EXPECT_EQ(state, before) << act << " " << params.dump();
    }

    LuckAnswers answers;
    Json state = {{"roleDB", {{"roleID", 7}, {"roleName", "Ann"}, {"diamond", 1000}}}};
};

TEST_F(LuckAnswersTest, DrawsArePricedByTheirTierAndLandOnTheCasesInTurn) {
    const Json first = draw(0, 1);
    EXPECT_FALSE(first.contains("diamondExpend")) << "the free draw";
    EXPECT_EQ(first["luckCircleTurnDB"]["ordinaryFreeCount"], 0);
    // Since the free draw is not counted, the next one is priced as draw 0 and costs nothing
    // either; the one after it pays 20.
    EXPECT_EQ(first["luckCircleTurnDB"]["ordinaryCount"], 0) << "a free draw takes no tier";
    EXPECT_EQ(first["dropdata"][0]["objectCount"], 500);
    EXPECT_FALSE(draw(0, 1).contains("diamondExpend")) << "the first tier costs nothing";
    EXPECT_EQ(draw(0, 1)["diamondExpend"], 20);
    const Json ten = draw(1, 1);
    // Two counted draws came before, so all ten fall in the last tier: 10 times 40.
    EXPECT_EQ(ten["diamondExpend"], 400) << "ten at the third tier, the last";
    // Three single draws landed on cases 1 to 3. The ten go on from 4 and wrap from 8 back to 1.
    EXPECT_EQ(ten["luckCircleTurnDB"]["ordinaryReward"]["ten"], (Json{4, 5, 6, 7, 8, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ten["dropdata"].size(), 10u);
    EXPECT_EQ(ten["myrank"], 3) << "130 points: behind 400 and 250";
    // 1000 less 20 and 400.
    EXPECT_EQ(state["roleDB"]["diamond"], 580);
    // Starting at count 0, the ten draws cross a tier: the first costs 100 and the other nine 200
    // each, 1900 in all. A block of ten is priced draw by draw, not at the tier of its first.
    EXPECT_EQ(LuckAnswers::priceOf(LuckAnswers::readPrices(platform::test::sourceFolder() + "res/config/"), 612, 0, 10),
              100 + 200 * 9);
    // The 580 diamonds left do not cover ten luxury draws. The two cases below go one past the
    // valid values of ten and type.
    refused("luckDraw", {{"ten", 1}, {"type", 2}}, "role_diamond_not_enough");
    refused("luckDraw", {{"ten", 2}, {"type", 1}}, "common_game_praram");
    refused("luckDraw", {{"ten", 0}, {"type", 3}}, "common_game_praram");
}

TEST_F(LuckAnswersTest, TheRankRewardsOfBothBoardsAreTakenTogetherOnce) {
    refused("luckGetRankAward", Json::object(), "prize_not_reached");
    draw(1, 1);
    // One luxury draw puts the role on the second board too, so both rewards can be checked in one
    // take.
    draw(0, 2);
    const Json board = Json::parse(ask("luckGetRank", {{"rankType", 1}}).dataText);
    EXPECT_EQ(board["myrank"], 4) << "100 points: behind 400, 250 and 120";
    // Rows are in order of place and count from 0, so place 4 is row 3.
    EXPECT_EQ(board["rankInfo"][3]["name"], "Ann");
    EXPECT_EQ(board["rankInfo"].size(), 5u);
    // Read after the draws, so the difference below is the rank reward alone.
    const int64_t before = state["roleDB"]["diamond"].get<int64_t>();
    const Reply taken = ask("luckGetRankAward");
    ASSERT_EQ(taken.code, "success") << taken.dataText;
    const Json data = Json::parse(taken.dataText);
    EXPECT_EQ(data["rankReward"]["ordinary"], (Json{{"rank", 4}, {"state", 1}}));
    EXPECT_EQ(data["rankReward"]["luxury"]["state"], 1);
    EXPECT_EQ(state["roleDB"]["diamond"], before + 50) << "the ordinary tier of places 4 to 10";
    // The role started without an itemDB, so these 8 come from this test's draw and reward only.
    EXPECT_EQ(state["itemDB"]["40531"], 3 + 5) << "a luxury case and the luxury board's reward";
    refused("luckGetRankAward", Json::object(), "prize_taken");
    refused("luckGetRank", {{"rankType", 0}}, "common_game_praram");
}

}  // namespace
