// The local world's guild over the role's stored guild block: each refusal with its code
// and the block as it was, the hall's requests with and without a guild, the sign-up that
// moves the war phase on, and what the heartbeat tells of the guild, ids as text or numbers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/GuildAnswers.h"

namespace {

using devserver::GuildAnswers;
using platform::Json;

Json role(int64_t level, const Json& guild) {
    Json state = {{"roleDB", {{"level", level}}}};
    if (!guild.is_null()) state[GuildAnswers::BLOCK] = guild;
    return state;
}

Json member(int64_t rank, const Json& phase) {
    return {{"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"alliance_name", "Tide"}}},
            {"memberDB", {{"rank", rank}, {"honor", 40}}},
            {"applyNum", "3"},
            {"signal", {{"alliance_battle_state", phase}, {"charge_times", 1}}},
            {"cityDB", {{"1", {{"cityID", 1}, {"level", 2}}}}}};
}

Json dataOf(const devserver::Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }

TEST(GuildAnswersTest, EachRefusalHasItsCodeAndLeavesTheGuildAsItWas) {
    struct Case {
        const char* act;
        int64_t level;
        Json guild;
        const char* code;
    };
    const Case cases[] = {
        {"allianceInfo", 19, member(2, 2), "common_system_not_open"},
        {"allianceChargeInfo", 30, Json(), "alliance_not_member"},
        {"allianceFight", 30, {{"allianceDB", {{"alliance_id", 0}}}}, "alliance_not_member"},
        {"allianceCity", 30, Json(), "alliance_not_member"},
        {"allianceRegisterBattle", 30, member(0, 2), "alliance_no_power"},
        {"allianceRegisterBattle", 30, member(1, 3), "alliance_battle_not_sign_time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.act) + " " + c.code);
        Json state = role(c.level, c.guild);
        const Json before = state;
        const auto reply = GuildAnswers::answer(c.act, Json::object(), state);
        EXPECT_EQ(reply.code, c.code);
        if (!c.guild.is_null()) EXPECT_EQ(state[GuildAnswers::BLOCK], before[GuildAnswers::BLOCK]);
    }
}

TEST(GuildAnswersTest, TheHallsRequestsWithAndWithoutAGuild) {
    Json none = role(20, Json());
    auto info = GuildAnswers::answer("allianceInfo", Json::object(), none);
    ASSERT_EQ(info.code, "success");
    EXPECT_EQ(dataOf(info), (Json{{"allianceDB", Json::object()}, {"memberDB", Json::object()}}));

    Json state = role(30, member(1, "2"));
    info = GuildAnswers::answer("allianceInfo", Json::object(), state);
    EXPECT_EQ(dataOf(info)["allianceDB"]["alliance_name"], "Tide");
    EXPECT_EQ(dataOf(info)["memberDB"]["rank"], 1);

    auto charge = GuildAnswers::answer("allianceChargeInfo", Json::object(), state);
    EXPECT_EQ(dataOf(charge), (Json{{"allianceLvl", 2}, {"point", 0}, {"chargeList", Json::array()},
                                    {"chargeAward", Json::array()}}));
    auto city = GuildAnswers::answer("allianceCity", Json::object(), state);
    EXPECT_EQ(dataOf(city)["cityDB"]["1"]["level"], 2);

    auto sign = GuildAnswers::answer("allianceRegisterBattle", Json::object(), state);
    ASSERT_EQ(sign.code, "success");
    EXPECT_EQ(dataOf(sign)["status"], GuildAnswers::kSigned);
    auto fight = GuildAnswers::answer("allianceFight", Json::object(), state);
    EXPECT_EQ(dataOf(fight)["status"], GuildAnswers::kSigned) << "the sign-up is kept";
    EXPECT_EQ(GuildAnswers::answer("allianceRegisterBattle", Json::object(), state).code,
              "alliance_battle_not_sign_time");
}

TEST(GuildAnswersTest, TheHeartbeatTellsMembershipApplicationsAndSignals) {
    EXPECT_EQ(GuildAnswers::counters(role(30, Json())),
              (Json{{"isMember", 0}, {"allianceApplyNum", 0}, {"allianceSignal", Json::object()}}));
    const Json counters = GuildAnswers::counters(role(30, member(1, 5)));
    EXPECT_EQ(counters["isMember"], 1);
    EXPECT_EQ(counters["allianceApplyNum"], 3);
    EXPECT_EQ(counters["allianceSignal"]["alliance_battle_state"], 5);
}

}  // namespace
