// The local world's pirates over a role that sees two pirates (12 standing, 15 beaten) and
// holds 150 feats: the fight check, sharing once, a feat reward once and only with the feats
// it needs, each refusal with its code and the pirates as they were.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/PirateAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::PirateAnswers;
using platform::Json;

class PirateAnswersTest : public ::testing::Test {
protected:
    PirateAnswersTest() : pirates(platform::test::sourceFolder() + "res/config/") {}
    static Json role() {
        return {{"roleDB", {{"level", 40}, {"gold", 0}}},
                {"corsairDB",
                 {{"pirateArr", {{"12", {{"id", 1}, {"hp", 300}}}, {"15", {{"id", 2}, {"hp", 0}}}}},
                  {"featDB", {{"feat", 150}, {"award", Json::array()}}}}}};
    }
    devserver::Reply ask(const char* act, Json& state, const Json& params = Json::object()) {
        return pirates.answer(act, params, state);
    }
    PirateAnswers pirates;
};

TEST_F(PirateAnswersTest, EachActAnswersOrRefusesWithItsCode) {
    const struct {
        const char* act;
        Json params;
        const char* code;
    } cases[] = {
        {"corsairQueryPirate", Json::object(), "success"},
        {"corsairQueryRank", Json::object(), "success"},
        {"corsairQueryFight", {{"pirateID", 12}}, "success"},
        {"corsairQueryFight", {{"pirateID", 15}}, "corsair_pirate_dead"},
        {"corsairQueryFight", {{"pirateID", 99}}, "corsair_pirate_not_exist"},
        {"corsairSharePirate", {{"pirateID", 99}}, "corsair_pirate_not_exist"},
        {"corsairTakeAward", {{"awardID", 2}}, "corsair_feat_not_enough"},
        {"corsairTakeAward", {{"awardID", 77}}, "common_game_praram"},
    };
    for (const auto& c : cases) {
        Json state = role();
        ASSERT_EQ(ask("corsairQueryPirate", state).code, "success");
        const Json before = state;
        EXPECT_EQ(ask(c.act, state, c.params).code, c.code) << c.act << " " << c.params.dump();
        EXPECT_EQ(state, before) << c.act;
    }
}

TEST_F(PirateAnswersTest, ASharedPirateAndATakenRewardStayThatWay) {
    Json state = role();
    ASSERT_EQ(ask("corsairSharePirate", state, {{"pirateID", 12}}).code, "success");
    EXPECT_EQ(state["corsairDB"]["pirateArr"]["12"]["share"], 1);
    EXPECT_EQ(ask("corsairSharePirate", state, {{"pirateID", 12}}).code, "corsair_pirate_shared");

    auto award = ask("corsairTakeAward", state, {{"awardID", 1}});
    ASSERT_EQ(award.code, "success");
    EXPECT_EQ(Json::parse(award.dataText)["dropData"][0]["objectCount"], 20);
    EXPECT_EQ(state["corsairDB"]["featDB"]["award"], Json::array({1}));
    EXPECT_EQ(ask("corsairTakeAward", state, {{"awardID", 1}}).code, "corsair_award_taken");
}

}  // namespace
