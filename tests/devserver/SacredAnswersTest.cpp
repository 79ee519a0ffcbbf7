// The local world's sacred team battles over a small role and the sample tables: the
// status of a newcomer and of a role in a room of five, challenge purchases priced from
// the purchases already made today, the leaderboard of ten and the world's own empty
// one, and every refusal with its code, changing nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/SacredAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::Reply;
using devserver::SacredAnswers;
using platform::Json;

// The fixture pairs one answering object with builders for the role's state, which is plain JSON
// with one block per concern: roleDB, wonderDB, roomInfo. A test hands a state to `answer` by
// reference and then checks both the reply and what the call left in that state. GoogleTest builds
// a new fixture for each test, so tests share nothing through it; the calls within one test do
// share the state they pass on.
class SacredAnswersTest : public ::testing::Test {
protected:
    // The folder text and the relative path are joined as they are, so the source folder has to
    // end in a slash.
    SacredAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}

    // A state with no wonderDB block, which is what makes the role a newcomer. The defaults stay
    // clear of the refusals: level 50 passes the level gate that level 44 fails below, and 1000
    // diamonds cover the 360 that the purchase test spends.
    static Json role(int64_t level = 50, int64_t diamond = 1000) {
        return {{"roleDB", {{"roleID", 7}, {"level", level}, {"diamond", diamond}}}};
    }
    // A full room with everybody ready and role 7 in the first slot as its captain. Cases that
    // need a gap, an unready player or another captain start from this and alter one thing.
    static Json roomOfFive() {
        Json slots = Json::array();
        // Slot 1 gets the role itself, the others 100 + s, so the room holds roles 7, 102, 103,
        // 104 and 105 with powers 1000 to 5000. The refusal cases name these IDs, for instance
        // when they kick 103.
        for (int64_t s = 1; s <= 5; ++s)
            slots.push_back({{"roleID", s == 1 ? 7 : 100 + s}, {"name", "P" + std::to_string(s)}, {"symbol", s == 1},
                             {"ready", 1}, {"power", 1000 * s}, {"challenge_num", 2}});
        return {{"data", slots}, {"open", 1}, {"activeAdd", 10}, {"friendAdd", 5}, {"allianceAdd", 0}};
    }
    // The role as captain of that full room, with one challenge left and all ten purchases still
    // open. The room number 31 is deliberately unlike any role ID here, so a test can tell the
    // stored number from one worked out from the captain.
    static Json inRoom() {
        Json state = role();
        state["wonderDB"] = {{"room", 31}, {"captain", 1}, {"challenge_num", 1}, {"buy_challenge_num", 10},
                             {"score", 50}, {"honor", 20}};
        state["roomInfo"] = roomOfFive();
        state["wonderRank"] = {{"myRank", 4}, {"titleID", 1003}};
        return state;
    }
    static Json params(const Json& inner) { return {{"params", inner}}; }
    // With exceptions turned off, text that is not JSON gives a discarded value, on which
    // `contains` is false. A check that a field is absent would therefore pass on a broken reply
    // too, so check the reply's code first.
    static Json dataOf(const Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }

    SacredAnswers answers;
};

// Without a wonderDB block the counts have to come from the config tables, 5 challenges and 10
// purchases. With one, the stored values are reported, so the second half uses numbers that differ
// from the newcomer's.
TEST_F(SacredAnswersTest, TheStatusOfANewcomerAndOfARoleInARoomOfFive) {
    Json fresh = role();
    Reply first = answers.answer("wonderqueryInfo", params(Json::object()), fresh);
    ASSERT_EQ(first.code, "success");
    const Json start = dataOf(first);
    EXPECT_EQ(start["wonderDB"]["room"], 0);
    EXPECT_EQ(start["wonderDB"]["challenge_num"], 5) << "fierce_challengenum";
    EXPECT_EQ(start["wonderDB"]["buy_challenge_num"], 10) << "fierce_challengenum_buy";
    EXPECT_EQ(start["myRank"], 0);
    EXPECT_FALSE(start.contains("roomInfo")) << "no room, no room block";

    Json seated = inRoom();
    const Json status = dataOf(answers.answer("wonderqueryInfo", params(Json::object()), seated));
    ASSERT_TRUE(status.contains("roomInfo"));
    EXPECT_EQ(status["roomInfo"]["data"].size(), 5u);
    EXPECT_EQ(status["roomInfo"]["activeAdd"], 10);
    EXPECT_EQ(status["wonderDB"]["room"], 31);
    EXPECT_EQ(status["myRank"], 4);
    EXPECT_EQ(status["titleID"], 1003);
}

// The price of a purchase depends on how many came before it: ten allowed less eight left is two
// made, so the next three are the third, fourth and fifth, at 30 times their number. That gives 90
// + 120 + 150 = 360, where three at the first price would cost 90.
TEST_F(SacredAnswersTest, PurchasesArePricedFromThoseMadeToday) {
    Json state = inRoom();
    state["wonderDB"]["buy_challenge_num"] = 8;  // two bought: 30 and 60 paid already
    Reply bought = answers.answer("wonderbuyChallengeNum", params({{"num", 3}}), state);
    ASSERT_EQ(bought.code, "success");
    const Json data = dataOf(bought);
    EXPECT_EQ(data["diamondExpend"], 90 + 120 + 150);
    // One challenge left plus three bought makes 4, and the eight open purchases drop by the same
    // three to 5.
    EXPECT_EQ(data["wonderDB"]["challenge_num"], 4);
    EXPECT_EQ(data["wonderDB"]["buy_challenge_num"], 5);
    EXPECT_TRUE(data.contains("roomInfo"));
    // The cost must reach the state as well as the reply, because the state is what the next act
    // reads.
    EXPECT_EQ(state["roleDB"]["diamond"], 1000 - 360);
    EXPECT_EQ(state["wonderDB"]["challenge_num"], 4);
}

TEST_F(SacredAnswersTest, TheBoardHoldsTenPlayersOfTheLadderOrTheWorldsOwnEmptyOne) {
    Json state = inRoom();
    const Json board = dataOf(answers.answer("wonderleaderBoards", params({{"ranktype", 0}}), state));
    EXPECT_EQ(board["myRank"], 4);
    ASSERT_EQ(board["rankinfo"].size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const Json& entry = board["rankinfo"][i];
        EXPECT_EQ(entry["rank"], i + 1);
        EXPECT_EQ(entry["ID"], i + 1) << "a ladder place, whose detail the world answers";
        for (const char* field : {"face", "vip", "name", "honor", "server"}) EXPECT_TRUE(entry.contains(field)) << field;
    }
    // The fifth argument carries the world's own answer. An empty list in it still counts as an
    // answer and replaces the ten ladder players; the call above leaves the argument out and gets
    // the ladder.
    const Json own = {{"code", "success"}, {"data", {{"rankinfo", Json::array()}}}};
    const Json empty = dataOf(answers.answer("wonderleaderBoards", params({{"ranktype", 0}}), state, own));
    EXPECT_EQ(empty["rankinfo"], Json::array());
}

TEST_F(SacredAnswersTest, EveryRefusalNamesItsCodeAndChangesNothing) {
    struct Refusal {
        const char* name;
        Json state;
        const char* act;
        Json params;
        const char* code;
    };
    // Two purchases left against a request for three, with the full 1000 diamonds.
    Json spent = inRoom();
    spent["wonderDB"]["buy_challenge_num"] = 2;
    // The opposite case: ten purchases are open, but the first costs 30 and the role has 20.
    Json poor = inRoom();
    poor["roleDB"]["diamond"] = 20;
    const std::vector<Refusal> refusals = {
        {"below fierce_level", role(44), "wonderqueryInfo", Json::object(), "common_system_not_open"},
        {"below fierce_level, board", role(44), "wonderleaderBoards", {{"ranktype", 0}}, "common_system_not_open"},
        {"no count", inRoom(), "wonderbuyChallengeNum", Json::object(), "common_game_praram"},
        {"count 0", inRoom(), "wonderbuyChallengeNum", {{"num", 0}}, "common_game_praram"},
        {"count of a fraction", inRoom(), "wonderbuyChallengeNum", {{"num", 1.5}}, "common_game_praram"},
        {"count as words", inRoom(), "wonderbuyChallengeNum", {{"num", "many"}}, "common_game_praram"},
        {"more than left", spent, "wonderbuyChallengeNum", {{"num", 3}}, "wonder_buy_num_not_enough"},
        {"too few diamonds", poor, "wonderbuyChallengeNum", {{"num", 1}}, "role_diamond_not_enough"},
        {"another board", inRoom(), "wonderleaderBoards", {{"ranktype", 1}}, "common_game_praram"},
        {"no board type", inRoom(), "wonderleaderBoards", Json::object(), "common_game_praram"},
    };
    // Each row works on its own copy of the state, so the original stays available for the
    // comparison and no row sees what another did.
    for (const Refusal& r : refusals) {
        Json state = r.state;
        Reply reply = answers.answer(r.act, params(r.params), state);
        EXPECT_EQ(reply.code, r.code) << r.name;
        // The world keeps the state only on a success; the answer itself leaves the
        // role's record as it found it (a newcomer's record is made only for a success).
        EXPECT_EQ(state["roleDB"], r.state["roleDB"]) << r.name;
        // Rows built from role() have no wonderDB. They are skipped because `[]` on a const JSON
        // object must not be used with a missing key, and on the mutable copy it would insert a
        // null.
        if (r.state.contains("wonderDB")) EXPECT_EQ(state["wonderDB"], r.state["wonderDB"]) << r.name;
    }
}

// A captain's room from its creation to a battle: the world's players fill it, the slots
// trade members, the room opens and closes, a member is kicked and the captain leaves.
TEST_F(SacredAnswersTest, ACaptainsRoomFromCreationToTheBattleAndOut) {
    // One state runs through the whole test and each step builds on the one before, so the order
    // of the calls matters. It starts as a newcomer's, hence the five challenges that the battle
    // later takes one from.
    Json state = role();
    state["roleDB"]["roleName"] = "Me";  // as the role record names the player
    state["roleDB"]["fight"] = 15253;    // the power its last fight reported
    // The trailing arguments are the world's own answer (none here), the current time and the
    // server the request came in on.
    Reply made = answers.answer("wondercreateRoom", params(Json::object()), state, Json(), 0, 2);
    ASSERT_EQ(made.code, "success");
    EXPECT_FALSE(state.contains("servedOn")) << "the server is the request's, never stored";
    Json data = dataOf(made);
    EXPECT_EQ(data["wonderDB"]["room"], 7) << "a room is keyed by its captain";
    EXPECT_EQ(data["wonderDB"]["captain"], 1);
    ASSERT_EQ(data["roomInfo"]["data"].size(), 5u);
    EXPECT_EQ(data["roomInfo"]["data"][0]["roleID"], 7);
    EXPECT_EQ(data["roomInfo"]["data"][0]["symbol"], 1);
    EXPECT_EQ(data["roomInfo"]["data"][0]["name"], "Me");
    EXPECT_EQ(data["roomInfo"]["data"][0]["svrID"], 2) << "the server the role plays on";
    EXPECT_EQ(data["roomInfo"]["data"][0]["power"], 15253);
    EXPECT_EQ(data["roomInfo"]["script"], 0);
    // An empty slot is an empty object, not a missing entry, so the list keeps its length of five
    // and an index always means the same slot.
    for (size_t s = 1; s < 5; ++s) EXPECT_EQ(data["roomInfo"]["data"][s], Json::object()) << s;
    EXPECT_EQ(answers.answer("wonderstartBattle", params(Json::object()), state).code, "wonder_member_not_ready")
        << "four empty slots";

    data = dataOf(answers.answer("wonderoneKeyInvite", params(Json::object()), state));
    // `value` gives 0 where a slot has no roleID, so a slot left empty fails the check instead of
    // throwing.
    for (size_t s = 1; s < 5; ++s) {
        EXPECT_NE(data["roomInfo"]["data"][s].value("roleID", 0), 0) << s;
        EXPECT_EQ(data["roomInfo"]["data"][s]["ready"], 0) << "invited players are not ready yet";
    }
    // Copied before the exchange, because `data` is overwritten by the next reply.
    const Json second = data["roomInfo"]["data"][1];
    // The request counts slots from 1 while the JSON list counts from 0: "2,5" swaps indexes 1 and
    // 4, so the player copied above must turn up at index 4.
    data = dataOf(answers.answer("wondermodifyRoom", params({{"exchange", "2,5"}}), state));
    EXPECT_EQ(data["roomInfo"]["data"][4], second);
    data = dataOf(answers.answer("wondermodifyRoom", params({{"open", 0}}), state));
    EXPECT_EQ(data["roomInfo"]["open"], 0);
    // A kick names the player by role ID, not by slot. It empties that slot and does not move the
    // others up.
    data = dataOf(answers.answer("wonderkickRoom", params({{"kickID", second["roleID"]}}), state));
    EXPECT_EQ(data["roomInfo"]["data"][4], Json::object());
    // The kick left one gap, which is what lets this succeed: with no empty slot the same act is
    // refused as wonder_room_full. It also works while the room is closed.
    EXPECT_EQ(answers.answer("wonderoneKeyInvite", params(Json::object()), state).code, "success");
    // Invited players arrive unready and the battle needs all five ready, so the test sets the
    // flags in the state directly.
    for (Json& slot : state["roomInfo"]["data"]) slot["ready"] = 1;

    Reply fought = answers.answer("wonderstartBattle", params(Json::object()), state);
    ASSERT_EQ(fought.code, "success");
    // The script is copied out of the parsed reply, a temporary that is gone after this statement;
    // a plain reference into it would dangle. It is compared again further down.
    const Json script = dataOf(fought)["battlescript"];
    EXPECT_EQ(script["roleDB"].size(), 10u);
    EXPECT_EQ(script["rounds"].size(), 5u);
    // The script's roleDB is keyed by role ID as text. Each duel refers to its fighters by number,
    // so both the attacker and the winner have to be found among the ten entries.
    for (const Json& duel : script["rounds"]) {
        EXPECT_TRUE(script["roleDB"].contains(std::to_string(duel["atker"]["role_id"].get<int64_t>())));
        EXPECT_TRUE(script["roleDB"].contains(std::to_string(duel["winner"].get<int64_t>())));
    }
    EXPECT_TRUE(script["result"]["rewards"].contains("7"));
    EXPECT_EQ(state["wonderDB"]["challenge_num"], 4) << "one of the five challenges spent";
    EXPECT_EQ(answers.answer("wonderbattle", params(Json::object()), state).code, "wonder_no_battle")
        << "the room's script is back at 0";
    // Setting the room's script by hand puts the role in the place of a member who has a battle to
    // watch. The same act that was just refused then returns the very script fought above, so the
    // last battle is kept even when the captain's script is back at 0.
    state["roomInfo"]["script"] = 2;
    EXPECT_EQ(dataOf(answers.answer("wonderbattle", params(Json::object()), state))["battlescript"], script)
        << "a member watches the room's last battle";

    // Leaving clears the room number and the captain flag and removes the room block, from the
    // reply and from the state alike.
    data = dataOf(answers.answer("wonderleaveRoom", params(Json::object()), state));
    EXPECT_EQ(data["wonderDB"]["room"], 0);
    EXPECT_EQ(data["wonderDB"]["captain"], 0);
    EXPECT_FALSE(data.contains("roomInfo"));
    EXPECT_FALSE(state.contains("roomInfo"));
}

// A player without a room is placed by the automatic match, accepts an invitation, or
// applies; a member readies and unreadies; a captain seats an applicant.
TEST_F(SacredAnswersTest, PlacementsInvitationsAndApplications) {
    // The type of a wonderjoin selects what it does: 0 is the automatic match, 1 accepts an
    // invitation, 2 lets a captain seat an applicant. The role leaves its room between the parts
    // because a match or a new room is refused while it sits in one.
    Json state = role();
    Json data = dataOf(answers.answer("wonderjoin", params({{"type", 0}}), state));
    EXPECT_EQ(data["wonderDB"]["room"], 9001) << "the first world room with space";
    EXPECT_EQ(data["wonderDB"]["captain"], 0);
    EXPECT_EQ(data["roomInfo"]["data"][3]["roleID"], 7) << "after its three members";
    data = dataOf(answers.answer("wonderready", params({{"ready", 1}}), state));
    EXPECT_EQ(data["roomInfo"]["data"][3]["ready"], 1);
    data = dataOf(answers.answer("wonderready", params({{"ready", 0}}), state));
    EXPECT_EQ(data["roomInfo"]["data"][3]["ready"], 0);
    ASSERT_EQ(answers.answer("wonderleaveRoom", params(Json::object()), state).code, "success");

    // The invitation is put straight into the state. Accepting it leads to a room keyed by the
    // host's ID, 501, with the host as captain at index 0 and the role right after.
    state["wonderInvites"] = Json::array({{{"roleID", 501}, {"name", "Host"}, {"face", 2}}});
    data = dataOf(answers.answer("wonderjoin", params({{"type", 1}, {"id", 501}}), state));
    EXPECT_EQ(data["wonderDB"]["room"], 501);
    EXPECT_EQ(data["roomInfo"]["data"][0]["symbol"], 1);
    EXPECT_EQ(data["roomInfo"]["data"][1]["roleID"], 7);
    EXPECT_EQ(state["wonderInvites"], Json::array()) << "an accepted invitation is gone";
    ASSERT_EQ(answers.answer("wonderleaveRoom", params(Json::object()), state).code, "success");

    const Json list = dataOf(answers.answer("wonderroomList", params(Json::object()), state))["list"];
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]["num"], 5) << "one full room";
    for (const char* field : {"roleID", "face", "vip", "name", "level", "title", "power", "alliance_name", "num"})
        EXPECT_TRUE(list[0].contains(field)) << field;
    // Applying does not seat the role: the room it creates next would otherwise be refused with
    // wonder_in_room.
    EXPECT_EQ(answers.answer("wonderapply", params({{"room", list[0]["roleID"]}}), state).code, "success");

    ASSERT_EQ(answers.answer("wondercreateRoom", params(Json::object()), state).code, "success");
    // Two applicants, so that one can be seated and the other rejected. The empty list at the end
    // shows that both ways take the applicant off it.
    state["wonderApplies"] = Json::array({{{"roleID", 601}, {"name", "Asker"}}, {{"roleID", 602}, {"name", "Late"}}});
    data = dataOf(answers.answer("wonderjoin", params({{"type", 2}, {"id", 601}}), state));
    EXPECT_EQ(data["roomInfo"]["data"][1]["roleID"], 601);
    EXPECT_EQ(data["roomInfo"]["data"][1]["ready"], 0);
    EXPECT_EQ(answers.answer("wonderreject", params({{"type", 2}, {"id", 602}}), state).code, "success");
    EXPECT_EQ(dataOf(answers.answer("wonderapplyList", params(Json::object()), state))["list"], Json::array());
}

TEST_F(SacredAnswersTest, FriendsCarryTheirHeartbeatsAndAnInvitationWaitsAMinute) {
    Json state = inRoom();
    const int64_t now = 100000;
    // The list is an object keyed by the friend's role ID as text, not an array, which is why the
    // first key goes through `stoll` before it is sent back as a number.
    const Json friends = dataOf(answers.answer("wonderfriendList", params(Json::object()), state, Json(), now))["list"];
    ASSERT_TRUE(friends.is_object());
    ASSERT_EQ(friends.size(), 3u);
    const std::string first = friends.begin().key();
    for (const char* field : {"face", "name", "lvl", "titleID", "power", "heartbeat", "invite_time"})
        EXPECT_TRUE(friends[first].contains(field)) << field;
    // The room is already full here, and the invitation is accepted all the same; what limits it
    // is the time since this friend was last invited.
    EXPECT_EQ(answers.answer("wonderinvite", params({{"fID", std::stoll(first)}}), state, Json(), now).code, "success");
    EXPECT_EQ(state["wonderFriends"][first]["invite_time"], now);
    // The wait is counted from the stored invite_time: 59 seconds later is still too early, and
    // exactly 60 is enough.
    EXPECT_EQ(answers.answer("wonderinvite", params({{"fID", std::stoll(first)}}), state, Json(), now + 59).code,
              "wonder_invite_cd");
    EXPECT_EQ(answers.answer("wonderinvite", params({{"fID", std::stoll(first)}}), state, Json(), now + 60).code,
              "success");
}

TEST_F(SacredAnswersTest, EveryRoomRefusalNamesItsCodeAndChangesNothing) {
    struct Refusal {
        const char* name;
        Json state;
        const char* act;
        Json params;
        const char* code;
    };
    // Role 7 as an ordinary member. The captaincy is held in two places, the role's own record and
    // the slot's symbol, so both are changed and 102 becomes the captain.
    Json member = inRoom();
    member["wonderDB"]["captain"] = 0;
    for (Json& slot : member["roomInfo"]["data"]) slot["symbol"] = slot["roleID"] == 102 ? 1 : 0;
    // One flaw each in an otherwise startable room: here the fourth slot is not ready, and in the
    // next state the third is empty. Both give the same code.
    Json unready = inRoom();
    unready["roomInfo"]["data"][3]["ready"] = 0;
    Json gap = inRoom();
    gap["roomInfo"]["data"][2] = Json::object();
    // A full room with a real applicant, so only the lack of space can refuse. The rows also fix
    // the order of the checks: a member is told wonder_not_captain, a captain naming no applicant
    // gets wonder_no_invite although the room is full, and only then does wonder_room_full apply.
    Json full = inRoom();
    full["wonderApplies"] = Json::array({{{"roleID", 601}}});
    Json invited = role();
    invited["wonderInvites"] = Json::array({{{"roleID", 501}}});
    const std::vector<Refusal> refusals = {
        {"create in a room", inRoom(), "wondercreateRoom", Json::object(), "wonder_in_room"},
        {"match in a room", inRoom(), "wonderjoin", {{"type", 0}}, "wonder_in_room"},
        {"apply in a room", inRoom(), "wonderapply", {{"room", 9001}}, "wonder_in_room"},
        {"join of another type", role(), "wonderjoin", {{"type", 3}}, "common_game_praram"},
        {"invitation not received", invited, "wonderjoin", {{"type", 1}, {"id", 502}}, "wonder_no_invite"},
        {"leave without a room", role(), "wonderleaveRoom", Json::object(), "wonder_not_in_room"},
        {"ready without a room", role(), "wonderready", {{"ready", 1}}, "wonder_not_in_room"},
        {"invite without a room", role(), "wonderinvite", {{"fID", 9001}}, "wonder_not_in_room"},
        {"start without a room", role(), "wonderstartBattle", Json::object(), "wonder_not_in_room"},
        {"kick by a member", member, "wonderkickRoom", {{"kickID", 103}}, "wonder_not_captain"},
        {"open by a member", member, "wondermodifyRoom", {{"open", 0}}, "wonder_not_captain"},
        {"start by a member", member, "wonderstartBattle", Json::object(), "wonder_not_captain"},
        {"applications of a member", member, "wonderapplyList", Json::object(), "wonder_not_captain"},
        {"seat by a member", member, "wonderjoin", {{"type", 2}, {"id", 601}}, "wonder_not_captain"},
        {"kick of oneself", inRoom(), "wonderkickRoom", {{"kickID", 7}}, "common_game_praram"},
        {"kick of nobody", inRoom(), "wonderkickRoom", {{"kickID", 999}}, "common_game_praram"},
        {"exchange with itself", inRoom(), "wondermodifyRoom", {{"exchange", "2,2"}}, "common_game_praram"},
        {"exchange past five", inRoom(), "wondermodifyRoom", {{"exchange", "2,6"}}, "common_game_praram"},
        {"exchange of words", inRoom(), "wondermodifyRoom", {{"exchange", "two"}}, "common_game_praram"},
        {"open of 2", inRoom(), "wondermodifyRoom", {{"open", 2}}, "common_game_praram"},
        {"captain readies", inRoom(), "wonderready", {{"ready", 0}}, "common_game_praram"},
        {"ready of 2", member, "wonderready", {{"ready", 2}}, "common_game_praram"},
        {"one-key invite, full", inRoom(), "wonderoneKeyInvite", Json::object(), "wonder_room_full"},
        {"seat in a full room", full, "wonderjoin", {{"type", 2}, {"id", 601}}, "wonder_room_full"},
        {"seat of no applicant", inRoom(), "wonderjoin", {{"type", 2}, {"id", 601}}, "wonder_no_invite"},
        {"start with one unready", unready, "wonderstartBattle", Json::object(), "wonder_member_not_ready"},
        {"start with an empty slot", gap, "wonderstartBattle", Json::object(), "wonder_member_not_ready"},
        {"battle without a script", member, "wonderbattle", Json::object(), "wonder_no_battle"},
        {"invite of a stranger", inRoom(), "wonderinvite", {{"fID", 4242}}, "wonder_not_friend"},
        {"reject of another type", inRoom(), "wonderreject", {{"type", 0}, {"id", 1}}, "common_game_praram"},
        {"reject of nothing", inRoom(), "wonderreject", {{"type", 1}, {"id", 501}}, "wonder_no_invite"},
        {"apply to a full room", role(), "wonderapply", {{"room", 9004}}, "wonder_room_full"},
        {"apply to no room", role(), "wonderapply", {{"room", 1}}, "wonder_room_not_exist"},
        {"below fierce_level", role(44), "wondercreateRoom", Json::object(), "common_system_not_open"},
    };
    for (const Refusal& r : refusals) {
        Json state = r.state;
        Reply reply = answers.answer(r.act, params(r.params), state, Json(), 1000);
        EXPECT_EQ(reply.code, r.code) << r.name;
        // Only blocks the row started with are compared, since most rows lack some of them and
        // `[]` on the const original needs the key to exist.
        for (const char* block : {"roleDB", "wonderDB", "roomInfo", "wonderInvites", "wonderApplies"})
            if (r.state.contains(block)) EXPECT_EQ(state[block], r.state[block]) << r.name << " " << block;
    }
}

}  // namespace
