// The local world's award centre: a role takes each of its awards once, and the award list
// answers what that role has left.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/AwardAnswers.h"
#include "devserver/DevServer.h"
#include "support/DevServerFixture.h"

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
    Json ann = {{"awardCenterDB", AwardAnswers::startingAwards(kCanned, 1'800'000'000)}};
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

// A new role's awards date from when it was made: an age in the world's list becomes the
// time that many seconds before the world's clock, a fixed time stays; anything else in
// the award is kept as written.
TEST(AwardAnswersTest, AgesInTheWorldsListBecomeTimesBeforeTheMomentTheRoleIsMade) {
    const Json canned = {{"data",
                          {{"awardCenterDB",
                            {{{"awardID", 1}, {"awardAge", 300}, {"objs", {{"43001", 1}}}},
                             {{"awardID", 2}, {"awardAge", 7200}},
                             {{"awardID", 3}, {"awardTime", 1'700'000'000}},
                             {{"awardID", 4}, {"awardAge", -50}},
                             {{"awardID", 5}, {"awardAge", "soon"}}}}}}};
    const int64_t now = 1'800'000'000;
    const Json awards = AwardAnswers::startingAwards(canned, now);
    ASSERT_EQ(awards.size(), 5u);
    const struct {
        int64_t time;
        const char* why;
    } expected[] = {{now - 300, "five minutes before"},
                    {now - 7200, "two hours before"},
                    {1'700'000'000, "a fixed time stays"},
                    {now, "an age ahead is now"},
                    {now, "an age that is no number is now"}};
    for (size_t i = 0; i < awards.size(); ++i) {
        EXPECT_EQ(awards[i].value("awardTime", int64_t{0}), expected[i].time) << expected[i].why;
        EXPECT_FALSE(awards[i].contains("awardAge")) << expected[i].why;
    }
    EXPECT_EQ(awards[0]["objs"], (Json{{"43001", 1}}));
    EXPECT_EQ(AwardAnswers::startingAwards(Json::object(), now), Json::array());
}

// The sample world: the awards a role finds are minutes and hours old by the world's
// clock when it is made, and keep their times as the clock moves on, so they age.
TEST(AwardAnswersTest, TheSampleWorldsAwardsAreDatedFromTheRolesMakingAndAgeWithTheClock) {
    platform::test::DevServerFixture world(platform::test::DevServerFixture::sampleWorld());
    ASSERT_TRUE(world.started());
    const int64_t made = 1'800'000'000;
    world.server().setServerTime(made);
    const std::string uuid = world.server().logIn("ann");
    auto awards = [&] {
        Json reply = world.sendSigned({{"mod", "AwardCenter"}, {"act", "awardCenter"}}, uuid);
        std::vector<int64_t> ages;
        for (const auto& award : reply["data"]["awardCenterDB"]) ages.push_back(made - award.value("awardTime", int64_t{0}));
        return ages;
    };
    const std::vector<int64_t> first = awards();
    ASSERT_FALSE(first.empty());
    for (int64_t age : first) {
        EXPECT_GE(age, 0);
        EXPECT_LT(age, 24 * 3600) << "made today, not on a fixed date";
    }
    world.server().setServerTime(made + 3 * 86400);
    EXPECT_EQ(awards(), first) << "the stored times stay";
}

}  // namespace
