// The local world's applicant review and guild ranking over the role's guild block: an
// officer of "Tide" (guild 7, level 1, 24 members) with two applicants, one of whom has
// joined another guild meanwhile. Each refusal has its code and leaves the block as it was;
// an approval makes the applicant a member, a refusal drops the application, and the
// heartbeat counts what is left; the two rankings order the world's guilds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/GuildAnswers.h"
#include "devserver/GuildReviewAnswers.h"

namespace {

using devserver::GuildAnswers;
using devserver::GuildReviewAnswers;
using platform::Json;

// The role id is derived from the application id, so application 11 belongs to role 511. That
// keeps the two ids apart when a test checks who became a member.
Json applicant(int64_t applyID, const char* name, int64_t otherGuild = 0) {
    Json row = {{"apply_id", applyID}, {"roleID", 500 + applyID}, {"name", name}, {"face", 1},
                {"lvl", 31},           {"vip", 2},                {"power", 12000}};
    // The key exists only for an applicant who has joined another guild since applying; without it
    // the applicant is free.
    if (otherGuild > 0) row["alliance_id"] = otherGuild;
    return row;
}

// The guild starts one member below the cap of 25 that holds at level 1. The stored applyNum of 2
// matches the two applicants. There is no member list and no world list, so a test that needs the
// world's guilds adds them.
Json officer(int64_t rank, int64_t members = 24) {
    return {{"roleDB", {{"level", 30}}},
            {GuildAnswers::BLOCK,
             {{"allianceDB", {{"alliance_id", "7"}, {"alliance_name", "Tide"}, {"level", 1}, {"member_num", members}}},
              {"memberDB", {{"rank", rank}}},
              {"applyNum", 2},
              {GuildReviewAnswers::APPLICANTS, Json::array({applicant(11, "Wren"), applicant(12, "Moss", 8)})}}}};
}

// Malformed text gives a discarded value rather than an exception.
Json dataOf(const devserver::Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }

TEST(GuildReviewAnswersTest, EachRefusalHasItsCodeAndLeavesTheGuildAsItWas) {
    // Here an id of 0 stands for no guild although the name and level are still filled in, so
    // membership must be judged by the id.
    Json outsider = officer(2);
    outsider[GuildAnswers::BLOCK]["allianceDB"]["alliance_id"] = 0;
    Json young = officer(2);
    young["roleDB"]["level"] = 19;
    // The rows separate cases that could be confused: an application that does not exist, one
    // whose applicant is already in guild 8, and a valid one for a guild holding 25 of 25. The
    // outsider's row shows that a ranking needs membership but, as the last test shows, no rank.
    const struct {
        const char* why;
        const char* act;
        Json params;
        Json state;
        const char* code;
    } cases[] = {
        {"below the opening level", "allianceApplyList", Json::object(), young, "common_system_not_open"},
        {"in no guild", "allianceApplyList", Json::object(), outsider, "alliance_not_member"},
        {"a ranking in no guild", "allianceRank", {{"type", 1}}, outsider, "alliance_not_member"},
        {"a plain member's list", "allianceApplyList", Json::object(), officer(0), "alliance_no_power"},
        {"a plain member's approval", "allianceJoin", {{"applyID", 11}}, officer(0), "alliance_no_power"},
        {"a plain member's refusal", "allianceReject", {{"applyID", 11}}, officer(0), "alliance_no_power"},
        {"an unknown application", "allianceJoin", {{"applyID", 99}}, officer(2), "alliance_apply_not_exists"},
        {"no application named", "allianceReject", Json::object(), officer(1), "alliance_apply_not_exists"},
        {"an applicant in another guild", "allianceJoin", {{"applyID", "12"}}, officer(2), "alliance_joined_alliance"},
        {"a guild at its cap", "allianceJoin", {{"applyID", 11}}, officer(2, 25), "alliance_member_full"},
        {"a ranking of no type", "allianceRank", Json::object(), officer(2), "common_game_praram"},
        {"a ranking of type 3", "allianceRank", {{"type", 3}}, officer(2), "common_game_praram"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Json state = c.state;
        const auto reply = GuildReviewAnswers::answer(c.act, c.params, state);
        EXPECT_EQ(reply.code, c.code);
        // Only the guild block is compared, since that is where the applicants, the count and the
        // members are kept.
        EXPECT_EQ(state[GuildAnswers::BLOCK], c.state[GuildAnswers::BLOCK]);
    }
}

TEST(GuildReviewAnswersTest, AnApprovalMakesTheApplicantAMemberAndTheHeartbeatCountsWhatIsLeft) {
    Json state = officer(1);
    state[GuildAnswers::BLOCK]["worldDB"] = GuildAnswers::sampleGuilds();
    // The world's entry for Tide is set to the same 24 as the guild's own record, so that both
    // must reach 25 after one approval.
    state[GuildAnswers::BLOCK]["worldDB"][0]["member_num"] = 24;

    const auto list = GuildReviewAnswers::answer("allianceApplyList", Json::object(), state);
    ASSERT_EQ(list.code, "success");
    ASSERT_EQ(dataOf(list).size(), 2u);
    EXPECT_EQ(dataOf(list)[0]["name"], "Wren");

    // The application id is sent as text here and as a number further down; both must match the
    // stored number.
    const auto join = GuildReviewAnswers::answer("allianceJoin", {{"applyID", "11"}}, state);
    ASSERT_EQ(join.code, "success");
    EXPECT_EQ(dataOf(join)["allianceDB"]["member_num"], 25);
    // A reference, not a copy, so the checks below read the state as the approval left it.
    const Json& block = state[GuildAnswers::BLOCK];
    EXPECT_EQ(block["allianceDB"]["member_num"], 25);
    EXPECT_EQ(block["worldDB"][0]["member_num"], 25) << "the world's guild list knows the new member";
    EXPECT_EQ(block[GuildReviewAnswers::APPLICANTS].size(), 1u);
    // The heartbeat's count has to drop together with the list, or the officer would still be told
    // of two applicants.
    EXPECT_EQ(GuildAnswers::counters(state)["allianceApplyNum"], 1);
    // The block had no member list before, so the approval also has to create one.
    ASSERT_EQ(block["membersDB"].size(), 1u) << "the newcomer is in the member list";
    EXPECT_EQ(block["membersDB"][0]["roleID"], 511);
    EXPECT_EQ(block["membersDB"][0]["name"], "Wren");
    EXPECT_EQ(block["membersDB"][0]["rank"], 0);

    // The same application twice is gone; the guild is now at its cap for anyone else.
    EXPECT_EQ(GuildReviewAnswers::answer("allianceJoin", {{"applyID", 11}}, state).code, "alliance_apply_not_exists");
    // A new applicant is needed to reach the cap check: application 11 is gone, and Moss, who
    // remains, could be refused for being in another guild.
    state[GuildAnswers::BLOCK][GuildReviewAnswers::APPLICANTS].push_back(applicant(13, "Fern"));
    EXPECT_EQ(GuildReviewAnswers::answer("allianceJoin", {{"applyID", 13}}, state).code, "alliance_member_full");
}

TEST(GuildReviewAnswersTest, RefusalsInEitherOrderLeaveNoApplicantAndNoCount) {
    // Applicant 12 has joined another guild, which blocks an approval but not a refusal. Both
    // orders are tried so that removing the first or the last entry leaves the right one behind.
    for (const auto& order : {std::pair<int64_t, int64_t>{11, 12}, std::pair<int64_t, int64_t>{12, 11}}) {
        SCOPED_TRACE(order.first);
        Json state = officer(2);
        ASSERT_EQ(GuildReviewAnswers::answer("allianceReject", {{"applyID", order.first}}, state).code, "success");
        ASSERT_EQ(GuildReviewAnswers::answer("allianceReject", {{"applyID", order.second}}, state).code, "success");
        // The list must end up empty and the count at 0; one without the other would leave the
        // heartbeat out of step.
        EXPECT_TRUE(state[GuildAnswers::BLOCK][GuildReviewAnswers::APPLICANTS].empty());
        EXPECT_EQ(GuildAnswers::counters(state)["allianceApplyNum"], 0);
        EXPECT_EQ(state[GuildAnswers::BLOCK]["allianceDB"]["member_num"], 24) << "a refusal adds no member";
    }
}

TEST(GuildReviewAnswersTest, TheRankingsOrderTheWorldsGuildsAndPlaceTheRolesOwn) {
    Json state = officer(0);
    Json& block = state[GuildAnswers::BLOCK];
    block["worldDB"] = GuildAnswers::sampleGuilds();  // 7 Tide (level 2), 8 Ember (1), 9 Granite (1)
    // Entry 1 is Ember. It gets the most chapters and 900 experience, which should put it first in
    // both rankings.
    block["worldDB"][1]["chapter_max"] = 3;
    block["worldDB"][1]["exp"] = 900;
    // The own guild's chapter is taken from its copy progress, not from its entry in the world
    // list.
    block["copyDB"] = {{"maxMap", 2}};
    // Joins the names in list order, each followed by a space, so one comparison checks the whole
    // order.
    auto names = [](const Json& list) {
        std::string all;
        for (const Json& row : list) all += row["alliance_name"].get<std::string>() + " ";
        return all;
    };

    // The role's own guild counts as its block has it: level 1 here, not the world's 2.
    const auto levels = GuildReviewAnswers::answer("allianceRank", {{"type", 1}}, state);
    ASSERT_EQ(levels.code, "success") << "a plain member sees the ranking";
    // All three guilds count as level 1, so the level alone cannot separate them, and Ember with
    // its 900 experience leads. Had Tide been ranked by the world's level 2 it would be first.
    EXPECT_EQ(names(dataOf(levels)["list"]), "Ember Tide Granite ");
    // Places count from 1, so Tide's second place is index 1 in the list.
    EXPECT_EQ(dataOf(levels)["myrank"], 2);
    // The member count in Tide's row is the 24 from the role's own block too.
    EXPECT_EQ(dataOf(levels)["list"][1]["member_num"], 24);

    const auto chapters = GuildReviewAnswers::answer("allianceRank", {{"type", "2"}}, state);
    ASSERT_EQ(chapters.code, "success");
    // The same order arises for a different reason: the furthest chapters are 3, 2 and 1.
    EXPECT_EQ(names(dataOf(chapters)["list"]), "Ember Tide Granite ");
    EXPECT_EQ(dataOf(chapters)["list"][0]["chapter_max"], 3);
    EXPECT_EQ(dataOf(chapters)["list"][1]["chapter_max"], 2) << "the own guild's furthest copy map";
    EXPECT_EQ(dataOf(chapters)["list"][2]["chapter_max"], 1);
}

}  // namespace
