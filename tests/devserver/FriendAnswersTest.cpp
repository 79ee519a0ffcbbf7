// The local world's friends over a role (10001, "Ann") of the shipped limits (20 friends,
// 10 gifts a day): a world player asked becomes a friend at once and sends its gift of the
// day, a new day brings every world friend's gift again and clears the day's counts, the
// gifts taken credit MP, and each refusal leaves the role as it was. Through the world:
// another role asked by its exact name, the heartbeat's two counts, and a world player's
// detail for the player card.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/FriendAnswers.h"
#include "support/DevServerFixture.h"
#include "support/SourceTree.h"

namespace {

using devserver::FriendAnswers;
using devserver::Reply;
using platform::Json;
using platform::test::DevServerFixture;

// Checks the friend lists, the daily MP gifts and their refusals, first on FriendAnswers alone and
// then through a whole server. The fixture tests keep one role in state, send acts with a chosen
// time and compare the replies with the friend block stored in the role. Time is passed in, so a
// new day is only a later argument. The FriendWorld tests log accounts in and send signed
// requests, which brings in names of other roles, the heartbeat and the player card.
constexpr int64_t kDay = 20000 * FriendAnswers::kDaySeconds;  // a day's first second
// The world's own players, used by ID in both kinds of test. They agree at once, unlike the roles
// of other accounts.
constexpr int64_t kAldo = 900001, kBea = 900002, kCyr = 900003, kDana = 900004;

// Holds one role across the acts of a test, so the order of calls matters: each act sees the lists
// and counts the earlier ones left.
class FriendAnswersTest : public ::testing::Test {
protected:
    FriendAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}
    // The act works on a copy of state; the tests below see state move on success and stay equal
    // on refusal. The default time is one hour into kDay, so calls without a time share one day.
    Reply ask(const std::string& act, const Json& params = Json::object(), int64_t at = kDay + 3600) {
        return devserver::answerOnCopy(state, [&](Json& copy) { return answers.answer(act, {{"params", params}}, copy, at); });
    }
    Json data(const std::string& act, const Json& params = Json::object(), int64_t at = kDay + 3600) {
        const Reply reply = ask(act, params, at);
        // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT. After a
        // refusal the caller goes on with whatever data came back.
        EXPECT_EQ(reply.code, "success") << act << " " << params.dump();
        // An act may succeed without data; empty text is read as an empty object, because parsing
        // it would throw.
        return Json::parse(reply.dataText.empty() ? "{}" : reply.dataText);
    }
    // A live view of the stored block. The result is const, and reading a key that is absent from
    // a const Json is undefined, so call it once an act or the test has filled the list wanted.
    const Json& db() { return state[FriendAnswers::BLOCK]; }

    FriendAnswers answers;
    // There is no friend block at first, so the first acts must work without one.
    Json state = {{"roleDB", {{"roleID", 10001}, {"roleName", "Ann"}, {"mp", 20}}}};
};

TEST_F(FriendAnswersTest, AWorldPlayerAskedBecomesAFriendAndSendsAGiftADay) {
    Json recommended = data("recommend");
    EXPECT_EQ(recommended["members"], Json({kAldo, kBea, kCyr, kDana}));
    EXPECT_EQ(recommended["hots"]["900001"]["name"], "Aldo");
    EXPECT_EQ(recommended["hots"]["900001"]["heartbeat"], kDay + 3600 - 60) << "seen a minute ago";

    EXPECT_EQ(data("askForFriend", {{"targetID", kAldo}})["targetID"], kAldo);
    EXPECT_EQ(data("askForFriendEx", {{"nickname", "Bea"}})["targetID"], kBea);
    Json friends = data("queryFriend");
    EXPECT_EQ(friends["listDB"], Json({kAldo, kBea}));
    // Both gifts wait, while mpNum, the count of gifts taken today, is still 0. Json::array() is
    // needed because empty braces would make a null.
    EXPECT_EQ(friends["mpDB"], Json({{"mpNum", 0}, {"mpRecv", {kAldo, kBea}}, {"mpSend", Json::array()}}));
    EXPECT_EQ(friends["hots"]["900002"]["lvl"], 48);
    // Players who are friends already drop out of the recommendations.
    EXPECT_EQ(data("recommend")["members"], Json({kCyr, kDana}));
    EXPECT_EQ(FriendAnswers::counters(state, kDay + 3600), Json({{"friendMpNum", 2}, {"friendAskNum", 0}}));

    // IDs may come as numbers or as text. The reply names them as numbers, in the order asked.
    EXPECT_EQ(data("recvMP", {{"friendArr", {kBea, "900001"}}})["friendArr"], Json({kBea, kAldo}));
    // Each gift is worth one MP: 20 + 2.
    EXPECT_EQ(state["roleDB"]["mp"], 22);
    EXPECT_EQ(data("sendMP", {{"friendID", kBea}})["friendID"], kBea);
    // Deleted and asked again the same day, Aldo sends no second gift.
    data("delFriend", {{"friendID", kAldo}});
    // The gifts given today are remembered apart from the friend list, so deleting a friend does
    // not clear the mark.
    data("askForFriend", {{"targetID", kAldo}});
    EXPECT_EQ(db()["mpDB"]["mpRecv"], Json::array());

    // The next day each world friend's gift waits again and the day's counts start over.
    EXPECT_EQ(FriendAnswers::counters(state, kDay + 86400)["friendMpNum"], 2) << "the heartbeat sees the new day";
    friends = data("queryFriend", {}, kDay + 86400);
    // Bea now comes before Aldo, because asking him again put him at the end of the list. The gift
    // sent to Bea and the count of those taken are gone with the old day.
    EXPECT_EQ(friends["mpDB"], Json({{"mpNum", 0}, {"mpRecv", {kBea, kAldo}}, {"mpSend", Json::array()}}));
}

TEST_F(FriendAnswersTest, RequestsBlockingAndKeptPlayersMoveThePlayersBetweenTheLists) {
    // Only two keys are planted, so the acts must cope with absent lists. Player 77 is no world
    // player and is known only through this hots entry.
    state[FriendAnswers::BLOCK] = {{"askDB", {kCyr, kDana}},
                                   {"hots", {{"77", {{"name", "Kit"}, {"lvl", 9}, {"heartbeat", 100}}}}}};
    Json asks = data("friendQueryAskDB");
    EXPECT_EQ(asks["askDB"], Json({kCyr, kDana}));
    // Cyr's entry was not planted; it is filled in from the world's players.
    EXPECT_EQ(asks["hots"]["900003"]["name"], "Cyr");
    EXPECT_EQ(FriendAnswers::counters(state, kDay)["friendAskNum"], 2);
    data("agreeAskFor", {{"targetID", kCyr}});
    data("refuseAskFor", {{"targetID", kDana}});
    // Agreeing moves Cyr to the friends, while refusing only drops Dana's request.
    EXPECT_EQ(db()["listDB"], Json({kCyr}));
    EXPECT_EQ(db()["askDB"], Json::array());
    EXPECT_EQ(db()["mpDB"]["mpRecv"], Json({kCyr})) << "a new world friend's gift";

    data("addBlacklist", {{"friendID", kCyr}});
    // Player 77 was never a friend. Being known through hots is enough to be blocked.
    data("addBlacklist", {{"friendID", 77}});
    EXPECT_EQ(db()["listDB"], Json::array());
    EXPECT_EQ(db()["mpDB"]["mpRecv"], Json::array()) << "a blocked friend's gift goes";
    Json friends = data("queryFriend");
    EXPECT_EQ(friends["blacklistDB"], Json({kCyr, 77}));
    EXPECT_EQ(friends["hots"]["77"]["name"], "Kit") << "the player the block keeps";
    // Asked again, a blocked world player leaves the blacklist; a kept player is asked and
    // stays where it was until it agrees.
    data("askForFriend", {{"targetID", kCyr}});
    // The request is answered with success, yet 77 is neither made a friend nor unblocked, as the
    // next two checks show.
    EXPECT_EQ(data("askForFriend", {{"targetID", 77}})["targetID"], 77);
    EXPECT_EQ(db()["listDB"], Json({kCyr}));
    EXPECT_EQ(db()["blacklistDB"], Json({77}));
    data("delBlacklist", {{"friendID", 77}});
    EXPECT_EQ(db()["blacklistDB"], Json::array());
}

TEST_F(FriendAnswersTest, EachRefusalHasItsCodeAndChangesNothing) {
    // Each list holds a player for its own refusals. The day matches the time ask uses, so the
    // count of 9 is not cleared and one more gift may be taken. Player 77 has a gift waiting
    // without being a friend.
    state[FriendAnswers::BLOCK] = {{"listDB", {kAldo}},  {"blacklistDB", {kDana}}, {"askDB", {kBea}},
                                   {"day", kDay / 86400}, {"mpGiven", {kAldo}},    {"mpDB", {{"mpNum", 9}, {"mpRecv", {kAldo, 77}}, {"mpSend", {kAldo}}}}};
    struct Case {
        const char* why;
        const char* act;
        Json params;
        const char* code;
    } cases[] = {
        {"no id", "askForFriend", Json::object(), "common_game_praram"},
        {"an id that is no number", "delFriend", {{"friendID", "x"}}, "common_game_praram"},
        {"the role itself", "askForFriend", {{"targetID", 10001}}, "common_game_praram"},
        {"the role's own name", "askForFriendEx", {{"nickname", "Ann"}}, "common_game_praram"},
        {"an empty name", "askForFriendEx", {{"nickname", ""}}, "common_game_praram"},
        {"a player nobody knows", "askForFriend", {{"targetID", 123}}, "friend_player_unknown"},
        {"a name nobody has", "askForFriendEx", {{"nickname", "aldo"}}, "friend_player_unknown"},
        {"blocking a player nobody knows", "addBlacklist", {{"friendID", 123}}, "friend_player_unknown"},
        {"a friend already", "askForFriend", {{"targetID", kAldo}}, "friend_already"},
        {"deleting one who is no friend", "delFriend", {{"friendID", kBea}}, "friend_not_friend"},
        {"gifting one who is no friend", "sendMP", {{"friendID", kCyr}}, "friend_not_friend"},
        {"agreeing to no request", "agreeAskFor", {{"targetID", kCyr}}, "friend_ask_none"},
        {"refusing no request", "refuseAskFor", {{"targetID", kAldo}}, "friend_ask_none"},
        {"blocked already", "addBlacklist", {{"friendID", kDana}}, "friend_blocked_already"},
        {"unblocking one not blocked", "delBlacklist", {{"friendID", kAldo}}, "friend_not_blocked"},
        {"a second gift today", "sendMP", {{"friendID", kAldo}}, "friend_mp_sent"},
        {"no list", "recvMP", {{"friendArr", kAldo}}, "common_game_praram"},
        {"an empty list", "recvMP", {{"friendArr", Json::array()}}, "common_game_praram"},
        {"an id twice", "recvMP", {{"friendArr", {kAldo, kAldo}}}, "common_game_praram"},
        {"a gift that does not wait", "recvMP", {{"friendArr", {kBea}}}, "friend_mp_none"},
        {"one over the day's ten", "recvMP", {{"friendArr", {kAldo, 77}}}, "friend_mp_limit"},
    };
    const Json before = state;
    // The cases share one state with no reset between them. A refusal that changed the role would
    // also show up in the cases after it.
    for (const Case& c : cases) {
        EXPECT_EQ(ask(c.act, c.params).code, c.code) << c.why;
        EXPECT_EQ(state, before) << c.why;
    }
    // Two gifts were refused as a whole at 9 taken, since 9 + 2 passes 10. One alone still fits.
    ASSERT_EQ(ask("recvMP", {{"friendArr", {77}}}).code, "success") << "the tenth is taken";

    // A full list refuses a new friend, by request and by agreement alike.
    Json& full = state[FriendAnswers::BLOCK]["listDB"];
    // Made-up IDs from 1 upwards join Aldo until the list holds 20; the size is read again on each
    // round through the reference.
    for (int64_t id = 1; full.size() < size_t(answers.maxFriends()); ++id) full.push_back(id);
    const Json atLimit = state;
    EXPECT_EQ(ask("askForFriend", {{"targetID", kCyr}}).code, "friend_list_full");
    // Bea's request is still waiting, so only the full list can refuse the agreement.
    EXPECT_EQ(ask("agreeAskFor", {{"targetID", kBea}}).code, "friend_list_full");
    EXPECT_EQ(state, atLimit);
    EXPECT_EQ(answers.maxFriends(), 20);
}

// One request of the account to the world, pumped until answered: the whole reply.
Json send(DevServerFixture& world, const std::string& uuid, const std::string& mod, const std::string& act,
          Json params = Json::object()) {
    // params is taken by value, so the two routing keys are added to this copy and the caller's
    // object stays as it was.
    params["mod"] = mod;
    params["act"] = act;
    return world.sendSigned(params, uuid);
}

TEST(FriendWorld, AnotherRoleIsAskedByItsExactNameAndTheHeartbeatCountsTheGiftsWaiting) {
    DevServerFixture world(DevServerFixture::sampleWorld());
    // The clock is set before the log-ins, so the requests do not depend on the real date.
    world.server().setServerTime(kDay);
    const std::string ann = world.server().logIn("ann"), bob = world.server().logIn("bob");
    ASSERT_EQ(send(world, bob, "Player", "modifyRoleName", {{"name", "Bobby"}})["code"], "success");
    EXPECT_EQ(send(world, ann, "Friend", "askForFriendEx", {{"nickname", "Bobby"}})["code"], "success");
    // The start of a name is not enough; the whole name must match.
    EXPECT_EQ(send(world, ann, "Friend", "askForFriendEx", {{"nickname", "Bobb"}})["code"], "friend_player_unknown");
    EXPECT_EQ(send(world, ann, "Friend", "queryFriend")["data"]["listDB"], Json::array()) << "bob has not agreed";

    Json beat = send(world, ann, "AwardCenter", "awardCenter");
    EXPECT_EQ(beat["data"]["friendMpNum"], 0);
    // Ann's own request to Bobby is not counted, because the count covers requests waiting for
    // her.
    EXPECT_EQ(beat["data"]["friendAskNum"], 0);
    ASSERT_EQ(send(world, ann, "Friend", "askForFriend", {{"targetID", kDana}})["code"], "success");
    beat = send(world, ann, "AwardCenter", "awardCenter");
    // Dana, a world player, became a friend at once, and her gift is the one waiting.
    EXPECT_EQ(beat["data"]["friendMpNum"], 1);
    EXPECT_FALSE(beat["data"]["awardCenterDB"].empty()) << "beside the awards";
}

TEST(FriendWorld, AWorldPlayersDetailAnswersThePlayerCard) {
    DevServerFixture world(DevServerFixture::sampleWorld());
    const std::string ann = world.server().logIn("ann");
    const Json detail = send(world, ann, "Player", "queryRoleDetailInfo", {{"targetID", kBea}});
    ASSERT_EQ(detail["code"], "success") << detail.dump().substr(0, 300);
    EXPECT_EQ(detail["data"]["baseInfo"]["name"], "Bea");
    EXPECT_EQ(detail["data"]["baseInfo"]["roleID"], kBea);
    // The face follows from the ID and stays within 1 to 6: 900002 % 6 is 2, so Bea has face 3.
    EXPECT_EQ(detail["data"]["baseInfo"]["face"], 1 + kBea % 6);
    EXPECT_FALSE(detail["data"]["pet"].empty()) << "a team to duel";
    // An ID that belongs to no world player and no account is refused, with a code other than the
    // friend acts use.
    EXPECT_EQ(send(world, ann, "Player", "queryRoleDetailInfo", {{"targetID", 899999}})["code"], "role_not_exist");
}

}  // namespace
