// The local world's guild members over the role's stored guild block: each refusal with its
// code and the block as it was, and the acts that change who is in the guild and at what
// rank, the notices and the emblem, seen in what the world answers next and in what the
// heartbeat tells.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/GuildAnswers.h"
#include "devserver/GuildMemberAnswers.h"

namespace {

using devserver::GuildAnswers;
using devserver::GuildMemberAnswers;
using platform::Json;

// A round moment for arithmetic; idle times are subtracted from it, and `ask` uses it unless a
// test passes a later time.
constexpr int64_t kNow = 1'000'000'000;
constexpr int64_t kDay = 24 * 3600;

// Makes one member row. `idle` is how many seconds ago the member was last heard from, so a row
// with an idle time of 5 * kDay has a heartbeat five days before kNow.
Json row(int64_t id, const char* name, int64_t rank, int64_t idle = 0) {
    return {{"roleID", id}, {"name", name}, {"rank", rank}, {"heartbeat", kNow - idle}, {"lvl", 30}};
}

// The role (id 8) at `rank` in "Tide" (7, level `level`) with a leader (9), a vice leader
// (3) and `plain` plain members from id 100 on.
Json role(int64_t rank, int64_t leaderIdle = 0, int plain = 1, int64_t level = 2) {
    Json rows = Json::array({row(3, "Vera", 1), row(8, "Me", rank)});
    // A guild has one leader, so row 9 is left out when the role leads it, and `leaderIdle` then
    // has no effect. The guild has 2 + `plain` members when the role leads and 3 + `plain`
    // otherwise.
    if (rank != 2) rows.push_back(row(9, "Oren", 2, leaderIdle));
    for (int i = 0; i < plain; ++i) rows.push_back(row(100 + i, "Pip", 0));
    // The guild's id is stored as text here, while the world list is read with a number, so the
    // answers have to match the two forms. The member count is taken from the rows to keep both in
    // step.
    Json guild = {{"alliance_id", "7"}, {"alliance_name", "Tide"}, {"level", level},
                  {"member_num", rows.size()}, {"symbol", 1}, {"frame", 1}, {"internal_notice", ""},
                  {"external_notice", ""}};
    Json world = GuildAnswers::sampleGuilds();
    // 2500 diamonds cover the 2000 that an impeachment costs and leave 500 to check.
    return {{"roleDB", {{"roleID", 8}, {"roleName", "Me"}, {"level", 30}, {"diamond", 2500}}},
            {GuildAnswers::BLOCK,
             {{"allianceDB", guild}, {"memberDB", {{"rank", rank}}}, {"membersDB", rows}, {"worldDB", world}}}};
}

// `state` is changed in place, so successive calls on one state play out as a sequence of
// requests.
devserver::Reply ask(const char* act, const Json& params, Json& state, int64_t now = kNow) {
    return GuildMemberAnswers::answer(act, params, state, now);
}

// Text that is not JSON gives a discarded value here instead of a parse exception.
Json dataOf(const devserver::Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }

std::vector<int64_t> idsOf(const Json& rows) {
    std::vector<int64_t> ids;
    for (const Json& r : rows) ids.push_back(r.value("roleID", int64_t(0)));
    return ids;
}

// Returns -1 when the id has no row, which cannot be mistaken for a rank: 0 is a plain member, 1 a
// vice leader and 2 the leader.
int64_t rankIn(const Json& rows, int64_t id) {
    for (const Json& r : rows)
        if (r.value("roleID", int64_t(0)) == id) return r.value("rank", int64_t(-1));
    return -1;
}

TEST(GuildMemberAnswersTest, EachRefusalHasItsCodeAndLeavesTheBlockAsItWas) {
    struct Case {
        const char* why;
        const char* act;
        Json state;
        Json params;
        const char* code;
    };
    // Being in no guild is an empty allianceDB; the member rows stay in place and must not count
    // as membership.
    Json outside = role(0);
    outside[GuildAnswers::BLOCK]["allianceDB"] = Json::object();
    Json young = role(0);
    young["roleDB"]["level"] = 19;
    // A vice leader facing a leader idle for the full five days may impeach, so the missing
    // diamond, 1999 against 2000, is the only reason left to refuse.
    Json poor = role(1, 5 * kDay);
    poor["roleDB"]["diamond"] = 1999;
    // Each text is one character over its limit: 40 for the internal notice and 20 for the
    // external one.
    const std::string long41(41, 'a'), long21(21, 'b');
    // Many rows stand right beside a limit. A plain member must wait 7 days and a vice leader 5,
    // so 601200 and 431999 seconds are both too early. A guild of 11 is one too many to disband.
    // Frame 3 is refused at level 4 and accepted at level 5 in a later test. The escape in "hi%C3"
    // decodes to the first byte of a two-byte UTF-8 character with nothing after it.
    const Case cases[] = {
        {"below the opening level", "allianceMembers", young, Json::object(), "common_system_not_open"},
        {"in no guild", "allianceMembers", outside, Json::object(), "alliance_not_member"},
        {"a plain member kicks", "allianceKick", role(0), {{"kick_id", 100}}, "alliance_no_power"},
        {"a vice leader kicks a vice leader", "allianceKick", role(1), {{"kick_id", 3}}, "alliance_no_power"},
        {"a vice leader kicks the leader", "allianceKick", role(1), {{"kick_id", 9}}, "alliance_no_power"},
        {"kicking oneself", "allianceKick", role(2), {{"kick_id", 8}}, "common_game_praram"},
        {"kicking a stranger", "allianceKick", role(2), {{"kick_id", 55}}, "common_game_praram"},
        {"a vice leader promotes", "alliancePromote", role(1), {{"rank", 1}, {"target_id", 100}}, "alliance_no_power"},
        {"promoting a vice leader", "alliancePromote", role(2), {{"rank", 1}, {"target_id", 3}}, "common_game_praram"},
        {"demoting a plain member", "alliancePromote", role(2), {{"rank", 0}, {"target_id", 100}},
         "common_game_praram"},
        {"a vice leader transfers", "allianceTransfer", role(1), {{"target_id", 100}}, "alliance_no_power"},
        {"a member impeaches at 6 days 23 hours", "allianceImpeachment", role(0, 7 * kDay - 3600), Json::object(),
         "common_game_praram"},
        {"a vice leader impeaches before 5 days", "allianceImpeachment", role(1, 5 * kDay - 1), Json::object(),
         "common_game_praram"},
        {"the leader impeaches", "allianceImpeachment", role(2), Json::object(), "common_game_praram"},
        {"impeaching without the diamonds", "allianceImpeachment", poor, Json::object(), "role_diamond_not_enough"},
        {"the leader leaves", "allianceLeave", role(2), Json::object(), "common_game_praram"},
        {"a vice leader disbands", "allianceDisband", role(1), Json::object(), "alliance_no_power"},
        {"disbanding 11 members", "allianceDisband", role(2, 0, 9), Json::object(), "common_game_praram"},
        {"a plain member edits a notice", "allianceNotice", role(0), {{"internal_notice", "hi"}}, "alliance_no_power"},
        {"an internal notice of 41", "allianceNotice", role(1), {{"internal_notice", long41}}, "common_game_praram"},
        {"an external notice of 21", "allianceNotice", role(1), {{"external_notice", long21}}, "common_game_praram"},
        {"a notice that is not UTF-8", "allianceNotice", role(1), {{"internal_notice", "hi%C3"}}, "common_text_invalid"},
        {"a notice of neither kind", "allianceNotice", role(1), {{"notice", "x"}}, "common_game_praram"},
        {"a plain member's emblem", "allianceSymbol", role(0), {{"symbol", 2}, {"frame", 1}}, "alliance_no_power"},
        {"symbol 4", "allianceSymbol", role(2), {{"symbol", 4}, {"frame", 1}}, "common_game_praram"},
        {"frame 2 at level 1", "allianceSymbol", role(2, 0, 1, 1), {{"symbol", 1}, {"frame", 2}},
         "common_game_praram"},
        {"frame 3 at level 4", "allianceSymbol", role(2, 0, 1, 4), {{"symbol", 1}, {"frame", 3}},
         "common_game_praram"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The answer works on a copy, so `c.state` stays as the untouched side of the comparison.
        // The whole role is compared, diamonds included.
        Json state = c.state;
        const auto reply = ask(c.act, c.params, state);
        EXPECT_EQ(reply.code, c.code);
        EXPECT_EQ(state, c.state);
    }
}

TEST(GuildMemberAnswersTest, KickPromoteAndTransferChangeTheRowsTheLogAndTheGuild) {
    Json state = role(2, 0, 9);  // 11 members: too many to disband
    auto members = ask("allianceMembers", Json::object(), state);
    ASSERT_EQ(members.code, "success");
    EXPECT_EQ(dataOf(members).size(), 11u);

    // The id is sent as text although the rows hold numbers; both forms must find member 100.
    ASSERT_EQ(ask("allianceKick", {{"kick_id", "100"}}, state).code, "success");
    const Json after = dataOf(ask("allianceMembers", Json::object(), state));
    EXPECT_EQ(after.size(), 10u);
    EXPECT_EQ(rankIn(after, 100), -1);
    // The count is stored in the guild record as well as implied by the rows, so a kick has to
    // lower it too.
    EXPECT_EQ(state[GuildAnswers::BLOCK]["allianceDB"]["member_num"], 10);
    EXPECT_EQ(state[GuildAnswers::BLOCK]["worldDB"][0]["member_num"], 10) << "the world list follows";
    // The log is read before any promotion or transfer, while the kick is the only event in it.
    // The entry's value is the time of the event.
    const Json log = dataOf(ask("allianceRecordEvent", Json::object(), state));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.begin().value(), kNow);

    ASSERT_EQ(ask("alliancePromote", {{"rank", 1}, {"target_id", 101}}, state).code, "success");
    EXPECT_EQ(rankIn(dataOf(ask("allianceMembers", Json::object(), state)), 101), 1);
    // Demotion is the same act with rank 0. Only a change of rank is accepted, which is why the
    // refusals above include promoting a vice leader to 1 and demoting a plain member to 0.
    ASSERT_EQ(ask("alliancePromote", {{"rank", "0"}, {"target_id", "101"}}, state).code, "success");
    EXPECT_EQ(rankIn(dataOf(ask("allianceMembers", Json::object(), state)), 101), 0);

    // Vera takes rank 2 and the old leader steps down to vice leader, not to plain member. The
    // reply carries the role's new rank and the new leader's name.
    auto transfer = ask("allianceTransfer", {{"target_id", 3}}, state);
    ASSERT_EQ(transfer.code, "success");
    EXPECT_EQ(dataOf(transfer)["memberDB"]["rank"], 1);
    EXPECT_EQ(dataOf(transfer)["allianceDB"]["leader_name"], "Vera");
    const Json rows = dataOf(ask("allianceMembers", Json::object(), state));
    EXPECT_EQ(rankIn(rows, 3), 2);
    EXPECT_EQ(rankIn(rows, 8), 1);
    // The role now has rank 1, so the same act that succeeded at the start is refused against the
    // leader.
    EXPECT_EQ(ask("allianceKick", {{"kick_id", 3}}, state).code, "alliance_no_power") << "no longer the leader";
}

TEST(GuildMemberAnswersTest, AnIdleLeaderIsImpeachedAtTheLimitForTheDiamonds) {
    // Exactly five days idle is already enough for a vice leader; one second less is refused in
    // the table above.
    Json state = role(1, 5 * kDay);
    auto reply = ask("allianceImpeachment", Json::object(), state);
    ASSERT_EQ(reply.code, "success");
    EXPECT_EQ(dataOf(reply)["memberDB"]["rank"], 2);
    EXPECT_EQ(dataOf(reply)["allianceDB"]["leader_name"], "Me");
    // The impeachment costs 2000 of the 2500 diamonds.
    EXPECT_EQ(state["roleDB"]["diamond"], 500);
    // The removed leader stays in the guild but drops to plain member, unlike a leader who
    // transfers the rank and keeps rank 1.
    EXPECT_EQ(rankIn(dataOf(ask("allianceMembers", Json::object(), state)), 9), 0);

    // A plain member succeeds at exactly seven days, where six days and 23 hours were refused.
    Json plain = role(0, 7 * kDay);
    EXPECT_EQ(ask("allianceImpeachment", Json::object(), plain).code, "success");
}

TEST(GuildMemberAnswersTest, NoticesAndTheEmblemAreStoredDecoded) {
    // A vice leader may edit both notices and emblem, and level 5 is needed for the frame 3 chosen
    // below.
    Json state = role(1, 0, 1, 5);
    const std::string forty(40, 'n');
    // Notices arrive form-encoded: the plus sign becomes a space and %21 an exclamation mark
    // before the text is stored.
    auto notice = ask("allianceNotice", {{"internal_notice", "Hello+there%21"}}, state);
    ASSERT_EQ(notice.code, "success");
    EXPECT_EQ(dataOf(notice)["allianceDB"]["internal_notice"], "Hello there!");
    // Forty characters is the longest internal notice accepted. The next request shows that an
    // empty notice is valid, so it can be used to clear one.
    ASSERT_EQ(ask("allianceNotice", {{"internal_notice", forty}}, state).code, "success");
    ASSERT_EQ(ask("allianceNotice", {{"external_notice", ""}}, state).code, "success");
    auto symbol = ask("allianceSymbol", {{"symbol", 3}, {"frame", 3}}, state);
    ASSERT_EQ(symbol.code, "success");
    // The emblem's reply has the guild's fields at its top level, while the notice's reply puts
    // them under allianceDB.
    EXPECT_EQ(dataOf(symbol)["frame"], 3);
    EXPECT_EQ(dataOf(symbol)["internal_notice"], forty) << "the reply is the whole guild record";
    EXPECT_EQ(state[GuildAnswers::BLOCK]["allianceDB"]["symbol"], 3);
}

TEST(GuildMemberAnswersTest, LeavingAndDisbandingEndTheMembershipTheHeartbeatTells) {
    Json state = role(0);
    // The counters are what the heartbeat sends, so membership is checked there before and after
    // leaving.
    ASSERT_EQ(GuildAnswers::counters(state)["isMember"], 1);
    ASSERT_EQ(ask("allianceLeave", Json::object(), state).code, "success");
    EXPECT_EQ(GuildAnswers::counters(state)["isMember"], 0);
    // The world list's count comes from sampleGuilds(), not from the four rows built here, and
    // leaving takes one from it: 12 becomes 11.
    EXPECT_EQ(state[GuildAnswers::BLOCK]["worldDB"][0]["member_num"], 11) << "one fewer in Tide";
    EXPECT_EQ(ask("allianceMembers", Json::object(), state).code, "alliance_not_member");
    auto apply = GuildAnswers::answer("allianceApply", {{"alliance_id", 8}}, state, kNow + 60);
    EXPECT_EQ(apply.code, "alliance_self_leave_apply_time_not_enough");
    // The data of this refusal is the waiting time left in seconds as bare text: a day less the 60
    // seconds passed, 86340.
    EXPECT_EQ(apply.dataText, std::to_string(kDay - 60));

    // Two fixed rows and eight plain members make 10, the largest guild that may still be
    // disbanded.
    Json leader = role(2, 0, 8);  // 10 members
    ASSERT_EQ(ask("allianceDisband", Json::object(), leader).code, "success");
    EXPECT_EQ(GuildAnswers::counters(leader)["isMember"], 0);
    for (const Json& guild : leader[GuildAnswers::BLOCK]["worldDB"])
        EXPECT_NE(guild.value("alliance_id", 0), 7) << "the guild left the world";
}

}  // namespace
