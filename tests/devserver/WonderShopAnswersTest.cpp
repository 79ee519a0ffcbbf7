// The local world's sacred shop: a purchase of several units takes their sacred score,
// credits the objects and counts the units, up to the good's limit; every refusal leaves
// the role as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/WonderShopAnswers.h"

namespace {

using devserver::Reply;
using devserver::WonderShopAnswers;
using platform::Json;

// Runs the purchase on a copy through answerOnCopy. A success shows in the caller's state, while a
// refusal must leave that state untouched, which the cases below check.
Reply buy(Json& state, const Json& params) {
    return devserver::answerOnCopy(state, [&](Json& copy) {
        return WonderShopAnswers::wondershop({{"params", params}}, copy);
    });
}

TEST(WonderShopAnswersTest, APurchaseTakesTheScoreCreditsTheObjectsAndCountsTheUnits) {
    // There is no shopDB or itemDB yet, so the first purchase has to create both.
    Json state = {{"roleDB", {{"roleID", 7}}}, {"wonderDB", {{"score", 200}, {"honor", 5}}}};
    const Reply bought = buy(state, {{"shopID", 11001}, {"shopNum", 2}});
    ASSERT_EQ(bought.code, "success") << bought.dataText;
    const Json data = Json::parse(bought.dataText);
    // Two units at 30 each take 60 of the score: 200 - 60 leaves 140. The honour is not spent.
    EXPECT_EQ(data["objectExpend"], (Json{{"43558", 60}}));
    EXPECT_EQ(data["wonderDB"]["score"], 140);
    EXPECT_EQ(data["wonderDB"]["honor"], 5);
    EXPECT_EQ(state["shopDB"]["11001"], 2);
    EXPECT_EQ(state["itemDB"]["40531"], 2);

    struct Case {
        const char* why;
        Json params;
        const char* code;
    };
    // These run on the state after the purchase: 2 units of 11001 counted and a score of 140. Four
    // more would cost 120, which the score covers, so only the limit can refuse them.
    const Case cases[] = {
        {"more than the limit leaves", {{"shopID", 11001}, {"shopNum", 4}}, "shop_limit_not_enough"},
        {"more than the score pays for", {{"shopID", 12001}, {"shopNum", 2}}, "wonder_score_not_enough"},
        {"a good the shop lacks", {{"shopID", 9}, {"shopNum", 1}}, "common_game_praram"},
        {"no units", {{"shopID", 11002}, {"shopNum", 0}}, "common_game_praram"},
        {"less sacred honour than the good asks", {{"shopID", 12002}, {"shopNum", 1}}, "wonder_honor_not_enough"},
    };
    for (const Case& c : cases) {
        // Taken anew for each case because all of them share one state.
        const Json before = state;
        EXPECT_EQ(buy(state, c.params).code, c.code) << c.why;
        EXPECT_EQ(state, before) << c.why;
    }
    // The same order as the last refused case, now with honour enough. Only the honour changed, so
    // that was what held it back.
    state["wonderDB"]["honor"] = 500;
    EXPECT_EQ(buy(state, {{"shopID", 12002}, {"shopNum", 1}}).code, "success") << "the honour asked reached";
}

}  // namespace
