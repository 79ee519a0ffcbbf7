// The local world's relic data over a small role: what it answers, and what it leaves to
// the world's reply. The energy items are PotionAnswersTest's.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/RobHolyAnswers.h"

namespace {

using devserver::RobHolyAnswers;
using platform::Json;

// Relic 10 and one fragment held.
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

}  // namespace
