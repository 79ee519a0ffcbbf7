// The local world's award centre: a role takes each of its awards once, and the award list
// answers what that role has left.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/AwardAnswers.h"

namespace {

using platform::Json;
using devserver::AwardAnswers;

const Json kCanned = {{"code", "success"},
                      {"data",
                       {{"awardCenterDB",
                         {{{"awardID", 1}, {"awardFrom", 6}, {"objs", {{"43001", 500}, {"43501", 5}}}},
                          {{"awardID", 2}, {"awardFrom", 1}, {"objs", {{"43001", 100}}}}}},
                        {"allianceApplyNum", 0}}}};

std::vector<int64_t> left(Json& state) {
    auto reply = AwardAnswers::answer("awardCenter", Json::object(), state, kCanned);
    std::vector<int64_t> ids;
    if (!reply) return ids;
    const Json data = Json::parse(reply->dataText);
    for (const auto& award : data["awardCenterDB"]) ids.push_back(award.value("awardID", 0));
    return ids;
}

TEST(AwardAnswersTest, ARoleTakesEachAwardOnceAndKeepsTheRest) {
    Json ann = {{"awardCenterDB", AwardAnswers::startingAwards(kCanned)}};
    Json bob = ann;
    auto taken = AwardAnswers::answer("takeAward", {{"awardID", 1}}, ann, kCanned);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->code, "success");
    EXPECT_EQ(Json::parse(taken->dataText)["dropData"],
              (Json::array({{{"objectID", 43001}, {"objectCount", 500}}, {{"objectID", 43501}, {"objectCount", 5}}})));
    EXPECT_EQ(left(ann), std::vector<int64_t>{2});
    EXPECT_EQ(left(bob), (std::vector<int64_t>{1, 2})) << "another role keeps its own";
    // The rest of the world's reply stands.
    EXPECT_EQ(Json::parse(AwardAnswers::answer("awardCenter", Json::object(), ann, kCanned)->dataText)
                  .value("allianceApplyNum", -1),
              0);

    const struct {
        Json params;
        const char* why;
    } refused[] = {{{{"awardID", 1}}, "taken already"}, {{{"awardID", 9}}, "never held"}, {Json::object(), "no id"}};
    for (const auto& c : refused) {
        const Json before = ann;
        auto reply = AwardAnswers::answer("takeAward", c.params, ann, kCanned);
        ASSERT_TRUE(reply) << c.why;
        EXPECT_EQ(reply->code, "common_game_praram") << c.why;
        EXPECT_EQ(ann, before) << c.why;
    }
    EXPECT_FALSE(AwardAnswers::answer("roleInfo", Json::object(), ann, kCanned));
}

}  // namespace
