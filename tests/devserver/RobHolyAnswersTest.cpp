// The local world's relic data and energy item acts over a small role: what each answers,
// what each refuses with its code, and the role left as it was on a refusal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/RobHolyAnswers.h"

namespace {

using devserver::RobHolyAnswers;
using platform::Json;

// 1 energy, three energy items and one other item; relic 10 and one fragment held.
Json role() {
    return {{"roleDB", {{"level", 20}, {"mp", 1}}},
            {"holyDB", {{"10", {{"id", 60001}, {"enhance", 1}}}}},
            {"holyFragmentDB", {{"70011", 1}}},
            {"itemDB", {{"42505", 3}, {"45505", 1}}}};
}

TEST(RobHolyAnswersTest, TheRelicDataIsTheStoredRelicsAndFragments) {
    Json state = role();
    auto reply = RobHolyAnswers::answer("getHolyDB", Json::object(), state);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->code, "success");
    const Json data = Json::parse(reply->dataText);
    EXPECT_EQ(data["holyDB"], role()["holyDB"]);
    EXPECT_EQ(data["fragmentDB"], (Json{{"70011", 1}})) << "under the name the client reads";

    Json empty = {{"roleDB", {{"mp", 0}}}};
    reply = RobHolyAnswers::answer("getHolyDB", Json::object(), empty);
    EXPECT_EQ(Json::parse(reply->dataText), (Json{{"holyDB", Json::object()}, {"fragmentDB", Json::object()}}));
    Json noRole = Json::object();
    EXPECT_FALSE(RobHolyAnswers::answer("getHolyDB", Json::object(), noRole)) << "left to the world's reply";
}

TEST(RobHolyAnswersTest, EnergyItemsRaiseTheEnergyAndLeaveTheBag) {
    Json state = role();
    auto reply = RobHolyAnswers::answer("useMP", {{"itemID", 42505}, {"itemCount", 2}}, state);
    ASSERT_EQ(reply->code, "success");
    const Json data = Json::parse(reply->dataText);
    EXPECT_EQ(data["roleDB"]["mp"], 1 + 2 * RobHolyAnswers::kMpPerItem);
    EXPECT_EQ(data["itemID"], 42505);
    EXPECT_EQ(data["itemCount"], 2);
    EXPECT_EQ(state["itemDB"]["42505"], 1);
    reply = RobHolyAnswers::answer("useMP", {{"itemID", 42505}}, state);
    ASSERT_EQ(reply->code, "success") << "one item without a count";
    EXPECT_FALSE(state["itemDB"].contains("42505")) << "the last one leaves the bag";

    struct Case {
        const char* what;
        Json params;
        const char* code;
    };
    const Case refusals[] = {
        {"more than held", {{"itemID", 42505}, {"itemCount", 4}}, "item_not_enough"},
        {"another item", {{"itemID", 45505}, {"itemCount", 1}}, "common_game_praram"},
        {"no item", {{"itemCount", 1}}, "common_game_praram"},
        {"a count of 0", {{"itemID", 42505}, {"itemCount", 0}}, "common_game_praram"},
        {"a negative count", {{"itemID", 42505}, {"itemCount", -2}}, "common_game_praram"},
        {"a count that is no number", {{"itemID", 42505}, {"itemCount", "x"}}, "common_game_praram"},
    };
    for (const Case& c : refusals) {
        Json kept = role();
        reply = RobHolyAnswers::answer("useMP", c.params, kept);
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(reply->code, c.code) << c.what;
        EXPECT_EQ(kept, role()) << c.what;
    }
}

}  // namespace
