// The local world's guild over the role's stored guild block: each refusal with its code
// and the block as it was, the hall's requests with and without a guild, the sign-up that
// moves the war phase on, and what the heartbeat tells of the guild, ids as text or numbers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/GuildAnswers.h"

namespace {

using devserver::GuildAnswers;
using platform::Json;

// A null guild leaves the block out altogether, which stands for a role that has never had one; an
// empty block would be a different starting point.
Json role(int64_t level, const Json& guild) {
    Json state = {{"roleDB", {{"level", level}}}};
    if (!guild.is_null()) state[GuildAnswers::BLOCK] = guild;
    return state;
}

// The guild id and the application count are stored as text, and the phase is stored just as the
// caller gives it, so tests can feed both text and numbers through the same answers.
Json member(int64_t rank, const Json& phase) {
    return {{"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"alliance_name", "Tide"}}},
            {"memberDB", {{"rank", rank}, {"honor", 40}}},
            {"applyNum", "3"},
            {"signal", {{"alliance_battle_state", phase}, {"charge_times", 1}}},
            {"cityDB", {{"1", {{"cityID", 1}, {"level", 2}}}}}};
}

// With exceptions switched off, text that is not JSON becomes a discarded value instead of
// throwing from the parser.
Json dataOf(const devserver::Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }

// Each case passes the checks that are not its subject: rank 0 signs up in phase 2, when the phase
// itself is right, and rank 1 signs up in phase 3, when the rank is enough.
TEST(GuildAnswersTest, EachRefusalHasItsCodeAndLeavesTheGuildAsItWas) {
    struct Case {
        const char* act;
        int64_t level;
        Json guild;
        const char* code;
    };
    // Level 19 is the last one refused, as level 20 is answered in the next test. A guild block
    // whose alliance_id is 0 counts as no guild, just like a missing block.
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
        // The answer may write into the state it is given, so the comparison needs a copy taken
        // beforehand.
        const Json before = state;
        const auto reply = GuildAnswers::answer(c.act, Json::object(), state);
        EXPECT_EQ(reply.code, c.code);
        // The block is compared only where the case supplied one. Reading a missing key from a
        // const Json is undefined in this library, and `before` has no such key when the guild was
        // null.
        if (!c.guild.is_null()) EXPECT_EQ(state[GuildAnswers::BLOCK], before[GuildAnswers::BLOCK]);
    }
}

// The first half asks without a guild, the second walks one member's state through the hall, so
// the order of the requests from the sign-up on matters.
TEST(GuildAnswersTest, TheHallsRequestsWithAndWithoutAGuild) {
    Json none = role(20, Json());
    auto info = GuildAnswers::answer("allianceInfo", Json::object(), none);
    ASSERT_EQ(info.code, "success");
    // Having no guild is not a refusal for allianceInfo: it succeeds with two empty objects, where
    // the other hall requests answer alliance_not_member.
    EXPECT_EQ(dataOf(info), (Json{{"allianceDB", Json::object()}, {"memberDB", Json::object()}}));

    // Rank 1 and phase 2 are what the sign-up further down needs. The phase is given as text here
    // and must still be read as 2.
    Json state = role(30, member(1, "2"));
    info = GuildAnswers::answer("allianceInfo", Json::object(), state);
    EXPECT_EQ(dataOf(info)["allianceDB"]["alliance_name"], "Tide");
    EXPECT_EQ(dataOf(info)["memberDB"]["rank"], 1);

    auto charge = GuildAnswers::answer("allianceChargeInfo", Json::object(), state);
    // The level comes from the stored guild. The role has no charge data stored, so the points,
    // the charge level and both lists come out as zero and empty.
    EXPECT_EQ(dataOf(charge), (Json{{"allianceLvl", 2}, {"point", 0}, {"chargeLvl", 0}, {"chargeList", Json::array()},
                                    {"chargeAward", Json::array()}}));
    auto city = GuildAnswers::answer("allianceCity", Json::object(), state);
    EXPECT_EQ(dataOf(city)["cityDB"]["1"]["level"], 2);

    // The sign-up writes the new phase into the state, and allianceFight then reads it from there.
    auto sign = GuildAnswers::answer("allianceRegisterBattle", Json::object(), state);
    ASSERT_EQ(sign.code, "success");
    EXPECT_EQ(dataOf(sign)["status"], GuildAnswers::kSigned);
    auto fight = GuildAnswers::answer("allianceFight", Json::object(), state);
    EXPECT_EQ(dataOf(fight)["status"], GuildAnswers::kSigned) << "the sign-up is kept";
    // A second sign-up fails on the phase, because the first one moved it away from 2.
    EXPECT_EQ(GuildAnswers::answer("allianceRegisterBattle", Json::object(), state).code,
              "alliance_battle_not_sign_time");
}

// The counters come out as numbers whatever the stored form: the application count "3" is told as
// 3. Without a guild the same three keys are still present, as zeros and an empty object.
TEST(GuildAnswersTest, TheHeartbeatTellsMembershipApplicationsAndSignals) {
    EXPECT_EQ(GuildAnswers::counters(role(30, Json())),
              (Json{{"isMember", 0}, {"allianceApplyNum", 0}, {"allianceSignal", Json::object()}}));
    const Json counters = GuildAnswers::counters(role(30, member(1, 5)));
    EXPECT_EQ(counters["isMember"], 1);
    EXPECT_EQ(counters["allianceApplyNum"], 3);
    EXPECT_EQ(counters["allianceSignal"]["alliance_battle_state"], 5);
}

// The guilds a player without one sees, applies to, withdraws from and founds: each act
// changes what the later ones answer, and what the heartbeat tells.
TEST(GuildAnswersTest, ApplyingWithdrawingAndFoundingChangeWhatLaterAnswersSay) {
    Json state = role(30, Json());
    // Founding costs 300, so 350 diamonds are enough for one guild and leave 50.
    state["roleDB"]["diamond"] = 350;
    state["roleDB"]["roleName"] = "Mira";
    auto listing = GuildAnswers::answer("allianceListing", Json::object(), state);
    ASSERT_EQ(listing.code, "success");
    Json list = dataOf(listing)["list"];
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]["alliance_name"], "Ember");
    // An apply_id of 0 means that the role has no application with this guild, which is why a real
    // one must be above 0.
    EXPECT_EQ(list[1]["apply_id"], 0);

    // The id is sent as text here and as a number in the tests below; both forms are accepted.
    // Guild 8 is the second entry of the listing, Ember.
    auto apply = GuildAnswers::answer("allianceApply", {{"alliance_id", "8"}}, state);
    ASSERT_EQ(apply.code, "success");
    const Json applyID = dataOf(apply)["apply_id"];
    EXPECT_GT(applyID.get<int64_t>(), 0);
    EXPECT_EQ(dataOf(GuildAnswers::answer("allianceListing", Json::object(), state))["list"][1]["apply_id"], applyID);
    auto found = GuildAnswers::answer("allianceSearch", {{"name", "Ember"}}, state);
    // The search answers with a bare array, while the listing puts its array under "list". A name
    // that matches nothing gives an empty array.
    ASSERT_EQ(dataOf(found).size(), 1u);
    EXPECT_EQ(dataOf(found)[0]["apply_id"], applyID) << "the search shows the application too";
    EXPECT_EQ(dataOf(GuildAnswers::answer("allianceSearch", {{"name", "Nobody"}}, state)), Json::array());

    // The withdrawal names the application by its own id, not by the guild's. Afterwards the
    // listing shows 0 for Ember again.
    ASSERT_EQ(GuildAnswers::answer("allianceCancel", {{"applyID", std::to_string(applyID.get<int64_t>())}}, state).code,
              "success");
    EXPECT_EQ(dataOf(GuildAnswers::answer("allianceListing", Json::object(), state))["list"][1]["apply_id"], 0);

    // The name comes percent-encoded, as the client sends it.
    auto create = GuildAnswers::answer("allianceCreate", {{"name", "Ice+Ox"}, {"symbol", 2}}, state);
    ASSERT_EQ(create.code, "success");
    // The answer's diamond field is the price taken, not what is left; the balance is checked in
    // the role.
    EXPECT_EQ(dataOf(create)["diamond"], GuildAnswers::kCreatePrice);
    EXPECT_EQ(state["roleDB"]["diamond"], 50);
    auto info = dataOf(GuildAnswers::answer("allianceInfo", Json::object(), state));
    // The plus sign decodes to a space. The name is then six characters long and is accepted,
    // while a name of seven is refused in the next test.
    EXPECT_EQ(info["allianceDB"]["alliance_name"], "Ice Ox");
    EXPECT_EQ(info["allianceDB"]["symbol"], 2);
    // The request sent no frame, so the founded guild starts with frame 1. The leader's name is
    // taken from the role's roleName, and the founder gets rank 2.
    EXPECT_EQ(info["allianceDB"]["frame"], 1);
    EXPECT_EQ(info["allianceDB"]["leader_name"], "Mira");
    EXPECT_EQ(info["memberDB"]["rank"], 2);
    EXPECT_EQ(GuildAnswers::counters(state)["isMember"], 1);
    // The founded guild joins the three already listed, and the listing is still answered for a
    // role that now has a guild.
    EXPECT_EQ(dataOf(GuildAnswers::answer("allianceListing", Json::object(), state))["list"].size(), 4u);
}

// Three roles outside a guild and one inside it serve all the cases, so the setup below has to run
// in this order.
TEST(GuildAnswersTest, MembershipRequestsRefusedKeepTheRoleAsItWas) {
    Json outside = role(30, Json());
    outside["roleDB"]["diamond"] = 1000;
    GuildAnswers::answer("allianceListing", Json::object(), outside);  // the world is laid out
    // Copied after the listing, so it shares the same guilds, and then given one application to
    // guild 8. The case of the second application rests on that first one having been accepted.
    Json applied = outside;
    GuildAnswers::answer("allianceApply", {{"alliance_id", 8}}, applied);
    Json poor = outside;
    // One diamond below the price of 300.
    poor["roleDB"]["diamond"] = 299;
    Json inside = role(30, member(0, 1));
    struct Case {
        const char* why;
        const char* act;
        Json params;
        Json state;
        const char* code;
    };
    // Names are checked after percent-decoding. "ab%FF" has the length of a good name but ends in
    // a byte that UTF-8 never uses, and "%C3" is a lead byte without the byte that must follow it;
    // both get the text code instead of the general one.
    const Case cases[] = {
        {"below the opening level", "allianceListing", Json::object(), role(19, Json()), "common_system_not_open"},
        {"an empty search", "allianceSearch", {{"name", ""}}, outside, "common_game_praram"},
        {"a guild that does not exist", "allianceApply", {{"alliance_id", 99}}, outside, "common_game_praram"},
        {"a full guild", "allianceApply", {{"alliance_id", 9}}, outside, "common_game_praram"},
        {"a second application", "allianceApply", {{"alliance_id", 8}}, applied, "common_game_praram"},
        {"applying from inside a guild", "allianceApply", {{"alliance_id", 8}}, inside, "alliance_joined_alliance"},
        {"an application never made", "allianceCancel", {{"applyID", 5}}, outside, "alliance_apply_not_exists"},
        {"founding from inside a guild", "allianceCreate", {{"name", "Blue"}, {"symbol", 1}}, inside,
         "alliance_joined_alliance"},
        {"a name of one character", "allianceCreate", {{"name", "B"}, {"symbol", 1}}, outside, "common_game_praram"},
        {"a name of seven characters", "allianceCreate", {{"name", "Bluesky"}, {"symbol", 1}}, outside,
         "common_game_praram"},
        {"a name taken", "allianceCreate", {{"name", "Tide"}, {"symbol", 1}}, outside, "common_game_praram"},
        {"a symbol out of range", "allianceCreate", {{"name", "Blue"}, {"symbol", 4}}, outside, "common_game_praram"},
        {"too few diamonds", "allianceCreate", {{"name", "Blue"}, {"symbol", 1}}, poor, "role_diamond_not_enough"},
        {"a name that is not UTF-8", "allianceCreate", {{"name", "ab%FF"}, {"symbol", 1}}, outside, "common_text_invalid"},
        {"a search that is not UTF-8", "allianceSearch", {{"name", "%C3"}}, outside, "common_text_invalid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh copy per case, so an application or a payment in one case could not reach the
        // next.
        Json state = c.state;
        EXPECT_EQ(GuildAnswers::answer(c.act, c.params, state).code, c.code);
        // The world drops every change of a refused answer; what the answer kept for
        // itself must not have touched the role's money.
        EXPECT_EQ(state["roleDB"], c.state["roleDB"]);
    }
}

TEST(GuildAnswersTest, AnApplicationSoonAfterLeavingTellsTheSecondsToWait) {
    // The guild block holds nothing but the time of leaving. The block is there, yet the role
    // counts as outside a guild and may apply.
    Json state = role(30, {{"leaveTime", 10000}});
    // The clock is passed in as the last argument, so the wait is measured from fixed numbers:
    // 3600 seconds have gone by since leaving at 10000.
    auto early = GuildAnswers::answer("allianceApply", {{"alliance_id", 8}}, state, 10000 + 3600);
    EXPECT_EQ(early.code, "alliance_self_leave_apply_time_not_enough");
    // The refusal's data is the bare number of seconds still to wait, as text, not an object.
    EXPECT_EQ(early.dataText, std::to_string(GuildAnswers::kRejoinWait - 3600));
    // The limit is inclusive: at exactly kRejoinWait seconds after leaving, the application is
    // accepted.
    EXPECT_EQ(GuildAnswers::answer("allianceApply", {{"alliance_id", 8}}, state, 10000 + GuildAnswers::kRejoinWait).code,
              "success");
}

}  // namespace
