// The local world holds as a game server against a client that is not the game: requests
// that make an answer throw, sessions that are not the sender's, signed addresses sent
// again, tutorial steps without end and a chat that is told who speaks. Currency asked
// for without its price is CannedGrantsTest's.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "devserver/AccountBook.h"
#include "devserver/ActTable.h"
#include "devserver/DevServer.h"
#include "devserver/SignatureLedger.h"
#include "platform/net/WebSocketClient.h"
#include "support/DevServerFixture.h"
#include "support/TempDir.h"

using namespace platform;
using devserver::ActCall;
using devserver::DevServer;
using devserver::Reply;
using devserver::SignatureLedger;
using platform::test::DevServerFixture;

namespace {

Json params(const std::string& mod, const std::string& act, Json more = Json::object()) {
    more["mod"] = mod;
    more["act"] = act;
    return more;
}

std::string code(const Json& reply) { return reply.is_object() ? reply.value("code", "") : "no reply"; }

Json role(DevServerFixture& world, const std::string& uuid) {
    return world.sendSigned(params("Player", "roleInfo"), uuid)["data"];
}

Json account(DevServerFixture& world, const std::string& act, const std::string& name, const std::string& digest) {
    return world.sendSigned(params("Login", act, {{"aname", name}, {"passwd", digest}}), "");
}

// An answer that changes the role and then reads a value the wrong way, as an act that
// trusted a request's shape would.
Reply explode(ActCall& call) {
    call.state["roleDB"]["gold"] = 1;
    const std::string petID = call.params.value("petID", std::string());
    return Reply::success(Json{{"petID", petID}});
}

}  // namespace

// The pool has a handful of connections: each request that threw used to keep one, until
// every request of every account waited for ever.
TEST(DevServerHolds, RequestsThatThrowLeaveTheStoreAnsweringAndKeepNothing) {
    platform::test::TempDir temp;
    DevServer::Options options = DevServerFixture::lenient(DevServerFixture::sampleWorld());
    options.dataFile = temp / "world.sqlite";
    DevServerFixture world(options);
    ASSERT_TRUE(world.server().addAct("explode", explode));
    const std::string ann = world.server().logIn("ann");
    const Json before = role(world, ann);
    for (int i = 0; i < 50; ++i) {
        const Json reply = world.sendSigned(params("Shop", "explode", {{"petID", Json::array()}}), ann);
        ASSERT_EQ(code(reply), "common_server_error") << i;
    }
    EXPECT_EQ(role(world, ann)["roleDB"], before["roleDB"]) << "nothing of a request that threw is kept";

    ASSERT_EQ(code(account(world, "register", "zed", "Z1")), "success");
    const Json login = account(world, "login", "zed", "Z1");
    ASSERT_EQ(code(login), "success");
    const std::string zed = login["data"]["accountDB"]["aUUID"];
    EXPECT_EQ(code(world.sendSigned(params("Player", "modifyRoleName", {{"name", "Zed"}}), zed)), "success");
    EXPECT_EQ(role(world, zed)["roleDB"]["roleName"], "Zed");
}

// The values found to throw before are refused, each with its code, and change nothing.
TEST(DevServerHolds, HostileValuesAreRefusedWithTheirCodes) {
    DevServerFixture world(DevServerFixture::sampleWorld());
    const std::string ann = world.server().logIn("ann");
    const Json before = role(world, ann);
    struct Case {
        const char* what;
        Json params;
        const char* code;
    };
    const Case cases[] = {
        {"a pet id that is a list", params("PetManager", "joinWaitForBattle", {{"petID", Json::array()}}),
         "common_game_praram"},
        {"a pet id that is an object", params("PetManager", "joinWaitForBattle", {{"petID", Json::object()}}),
         "common_game_praram"},
        {"a pet id that is null", params("PetManager", "joinWaitForBattle", {{"petID", nullptr}}), "common_game_praram"},
        {"a pet id too large", params("PetManager", "joinWaitForBattle", {{"petID", 1e300}}), "common_game_praram"},
        {"a rename to half a character", params("Player", "modifyRoleName", {{"name", "%C3"}}), "common_text_invalid"},
        {"a rename to a stray byte", params("Player", "modifyRoleName", {{"name", "ab%FF"}}), "common_text_invalid"},
        {"an overlong form", params("Player", "modifyRoleName", {{"name", "%C0%AF"}}), "common_text_invalid"},
        {"a role named so", params("Player", "roleCreate", {{"name", "%C3"}, {"face", 1}}), "common_text_invalid"},
        {"a name of two-byte characters", params("Player", "modifyRoleName", {{"name", "Zo%C3%AB"}}), "success"},
    };
    for (const Case& c : cases) EXPECT_EQ(code(world.sendSigned(c.params, ann)), c.code) << c.what;
    const Json after = role(world, ann);
    EXPECT_EQ(after["roleDB"]["roleName"], "Zoë");
    EXPECT_EQ(after["petDB"], before["petDB"]);
}

TEST(DevServerHolds, AGameRequestNeedsItsAccountsCurrentSessionToken) {
    DevServerFixture world(DevServerFixture::sampleWorld());
    ASSERT_EQ(code(account(world, "register", "ann", "A1")), "success");
    const Json bobs = account(world, "register", "bob", "B1");
    ASSERT_EQ(code(bobs), "success");
    const std::string ann = devserver::AccountBook::accountIdFor("ann");
    const std::string annToken = world.server().sessionToken(ann);
    const std::string bobToken = bobs.value("token", "");
    ASSERT_EQ(annToken.size(), 32u);
    ASSERT_NE(annToken, bobToken);
    const int64_t diamonds = role(world, ann)["roleDB"]["diamond"];

    // Bob knows Ann's name, so her uuid, and the key every client carries.
    const std::string rename = params("Player", "modifyRoleName", {{"name", "Mallory"}}).dump();
    struct Case {
        const char* what;
        std::string token;
    };
    for (const Case& c : {Case{"no token", ""}, Case{"his own token", bobToken}, Case{"a guess", std::string(32, '0')},
                          Case{"her token cut short", annToken.substr(0, 31)}})
        EXPECT_EQ(code(world.fetch(world.signedGameUrl(rename, ann, "", c.token))), "common_offline_outtime") << c.what;
    const Json kept = role(world, ann);
    EXPECT_EQ(kept["roleDB"]["roleName"], "Wanderer");
    EXPECT_EQ(kept["roleDB"]["diamond"], diamonds) << "nobody paid for a rename";

    // A new login ends the session before it.
    const Json again = account(world, "login", "ann", "A1");
    ASSERT_EQ(code(again), "success");
    EXPECT_NE(again.value("token", ""), annToken);
    const std::string roleInfo = params("Player", "roleInfo").dump();
    EXPECT_EQ(code(world.fetch(world.signedGameUrl(roleInfo, ann, "", annToken))), "common_offline_outtime");
    EXPECT_EQ(code(world.fetch(world.signedGameUrl(roleInfo, ann, "", again.value("token", "")))), "success");
}

TEST(DevServerHolds, AChannelLoginIsRefusedUnlessTheWorldTrustsChannels) {
    for (const bool trusted : {false, true}) {
        SCOPED_TRACE(trusted ? "trusting channels" : "by default");
        DevServer::Options options = DevServerFixture::sampleWorld();
        options.trustChannels = trusted;
        DevServerFixture world(options);
        const Json channel = world.sendSigned(params("Login", "login", {{"userId", "777"}, {"channel", "qq"}}), "");
        EXPECT_EQ(code(channel), trusted ? "success" : "common_sign_error");
        EXPECT_EQ(channel.contains("token"), trusted);
        // The channel accounts' names are not for registration.
        EXPECT_EQ(code(account(world, "register", "channel/qq/777", "P1")), "account_name_exist");
        EXPECT_EQ(code(account(world, "register", "channel/", "P1")), "account_name_exist");
    }
}

TEST(DevServerHolds, FailedLoginsPausePerAccountAndPerAddress) {
    DevServerFixture world(DevServerFixture::sampleWorld());
    int64_t now = 1767225600;
    world.server().setServerTime(now);
    ASSERT_EQ(code(account(world, "register", "ann", "A1")), "success");
    for (int i = 0; i < devserver::AccountBook::kFreeFailures; ++i)
        ASSERT_EQ(code(account(world, "login", "ann", "wrong")), "account_passwd_error") << i;
    EXPECT_EQ(code(account(world, "login", "ann", "A1")), "account_login_wait") << "the password is not even tried";
    world.server().setServerTime(now += 1);
    EXPECT_EQ(code(account(world, "login", "ann", "wrong")), "account_passwd_error") << "one more try after a second";
    EXPECT_EQ(code(account(world, "login", "ann", "A1")), "account_login_wait") << "and then two seconds";
    world.server().setServerTime(now += 2);
    EXPECT_EQ(code(account(world, "login", "ann", "A1")), "success");
    for (int i = 0; i < devserver::AccountBook::kFreeFailures; ++i)
        ASSERT_EQ(code(account(world, "login", "ann", "wrong")), "account_passwd_error") << "a success starts anew";

    // Guessing across many names pauses the address too (every client here is 127.0.0.1).
    world.server().setServerTime(now += devserver::AccountBook::kLongestPause * 3);
    for (int i = 0; i < devserver::AccountBook::kFreeAddressFailures; ++i)
        ASSERT_EQ(code(account(world, "login", "guess" + std::to_string(i), "x")), "account_not_exist") << i;
    EXPECT_EQ(code(account(world, "login", "ann", "A1")), "account_login_wait");
    world.server().setServerTime(now += 1);
    EXPECT_EQ(code(account(world, "login", "ann", "A1")), "success");
}

TEST(DevServerHolds, ASignedAddressIsAnsweredOnceAndAStaleOneNotAtAll) {
    DevServerFixture world(DevServerFixture::sampleWorld());
    const std::string ann = world.server().logIn("ann");
    const int64_t diamonds = role(world, ann)["roleDB"]["diamond"];
    const std::string url = world.signedGameUrl(params("Player", "modifyRoleName", {{"name", "Once"}}).dump(), ann);
    const Json first = world.fetch(url);
    EXPECT_EQ(code(first), "success");
    // The first copy is taken for the client's retry of an answer it did not get.
    EXPECT_EQ(world.fetch(url)["data"], first["data"]) << "the first answer again";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(code(world.fetch(url)), "common_sign_error") << "copy " << i;
    // The same signature in another query is not the client's retry.
    const std::string other = world.signedGameUrl(params("Player", "modifyRoleName", {{"name", "Twice"}}).dump(), ann);
    EXPECT_EQ(code(world.fetch(other)), "success");
    EXPECT_EQ(code(world.fetch(other + "&guide=1001")), "common_sign_error");
    EXPECT_EQ(role(world, ann)["roleDB"]["diamond"], diamonds - 200) << "two renames paid for";

    // Dated 2001, or more than the window before the account's newest request.
    const std::string roleInfo = params("Player", "roleInfo").dump();
    EXPECT_EQ(code(world.fetch(world.signedGameUrl(roleInfo, ann, "978307200"))), "common_sign_error");
    const std::string old = std::to_string(static_cast<int64_t>(world.clock().epochSeconds()) -
                                           SignatureLedger::kWindowSeconds - 5);
    EXPECT_EQ(code(world.fetch(world.signedGameUrl(roleInfo, ann, old))), "common_sign_error");
    EXPECT_EQ(code(world.fetch(world.signedGameUrl(roleInfo, ann))), "success") << "a new one is answered";
}

// The client sends a request that failed on the way again, unchanged.
TEST(DevServerHolds, TheClientsRetryAfterATransportFaultIsAnswered) {
    DevServerFixture world(DevServerFixture::sampleWorld());
    const std::string ann = world.server().logIn("ann");
    DevServer& server = world.server();
    // The first try's connection is closed before any answer; the handler then steps aside.
    server.onAct("Player.modifyRoleName", [&server](const Json&, const devserver::Request&) {
        server.onAct("Player.modifyRoleName", nullptr);
        Reply dropped;
        dropped.dropConnection = true;
        return dropped;
    });
    const std::string url = world.signedGameUrl(params("Player", "modifyRoleName", {{"name", "Again"}}).dump(), ann);
    EXPECT_TRUE(world.fetch(url).is_discarded()) << "no answer came";
    EXPECT_EQ(code(world.fetch(url)), "success") << "the retry is answered";
    EXPECT_EQ(code(world.fetch(url)), "success") << "its answer sent again once";
    EXPECT_EQ(code(world.fetch(url)), "common_sign_error") << "and no more";
    EXPECT_EQ(role(world, ann)["roleDB"]["roleName"], "Again");
}

// An answer that was made but not written whole (the connection broke under it) is sent
// again to the retry, and the act is not done twice.
TEST(DevServerHolds, TheLedgerSendsAnAnswerThatDidNotArriveAgain) {
    SignatureLedger ledger;
    ledger.beginSession("ann", 1000);
    EXPECT_EQ(ledger.claim("ann", 1000, "s1", 0, "q1").verdict, SignatureLedger::Verdict::Fresh);
    EXPECT_EQ(ledger.claim("ann", 1000, "s1", 0, "q1").verdict, SignatureLedger::Verdict::Copy) << "while it is answered";
    ledger.answered("ann", "s1", Reply::success(Json{{"n", 1}}));
    ledger.delivered("ann", "s1", false);
    EXPECT_EQ(ledger.claim("ann", 1000, "s1", 0, "q1&guide=3").verdict, SignatureLedger::Verdict::Copy)
        << "another query around the signature";
    for (int retry = 0; retry < 2; ++retry) {
        const auto again = ledger.claim("ann", 1000, "s1", 0, "q1");
        ASSERT_EQ(again.verdict, SignatureLedger::Verdict::Again) << "until one arrives, " << retry;
        EXPECT_EQ(again.answer->dataText, R"({"n":1})");
        ledger.delivered("ann", "s1", false);
    }
    ASSERT_EQ(ledger.claim("ann", 1000, "s1", 0, "q1").verdict, SignatureLedger::Verdict::Again);
    ledger.delivered("ann", "s1", true);
    EXPECT_EQ(ledger.claim("ann", 1000, "s1", 0, "q1").verdict, SignatureLedger::Verdict::Copy);

    // An answer that arrived (as far as the world can tell) is sent once more to a copy.
    ASSERT_EQ(ledger.claim("ann", 1000, "s9", 0, "q9").verdict, SignatureLedger::Verdict::Fresh);
    ledger.answered("ann", "s9", Reply::success(Json{{"n", 9}}));
    ledger.delivered("ann", "s9", true);
    EXPECT_EQ(ledger.claim("ann", 1000, "s9", 0, "q9").verdict, SignatureLedger::Verdict::Again);
    ledger.delivered("ann", "s9", true);
    EXPECT_EQ(ledger.claim("ann", 1000, "s9", 0, "q9").verdict, SignatureLedger::Verdict::Copy);
    // Only the newest answers wait for a retry.
    for (size_t i = 0; i <= SignatureLedger::kMostAnswersKept; ++i) {
        const std::string sign = "k" + std::to_string(i);
        ASSERT_EQ(ledger.claim("ann", 1000, sign, 0, sign).verdict, SignatureLedger::Verdict::Fresh);
        ledger.answered("ann", sign, Reply::success());
        ledger.delivered("ann", sign, true);
    }
    EXPECT_EQ(ledger.claim("ann", 1000, "k0", 0, "k0").verdict, SignatureLedger::Verdict::Copy);
    EXPECT_EQ(ledger.claim("ann", 1000, "k1", 0, "k1").verdict, SignatureLedger::Verdict::Again);

    // The window follows the account's own clock; another account has its own.
    EXPECT_EQ(ledger.claim("ann", 1000 - SignatureLedger::kWindowSeconds - 1, "s2", 0, "").verdict,
              SignatureLedger::Verdict::Stale);
    EXPECT_EQ(ledger.claim("ann", 5000, "s3", 0, "").verdict, SignatureLedger::Verdict::Fresh);
    EXPECT_EQ(ledger.claim("ann", 4000, "s4", 0, "").verdict, SignatureLedger::Verdict::Stale);
    EXPECT_EQ(ledger.claim("bob", 4000, "s4", 0, "").verdict, SignatureLedger::Verdict::Fresh);
    // A flood of fresh signatures stays bounded: the oldest are refused as stale.
    for (int i = 0; i < int(SignatureLedger::kMostRemembered) + 10; ++i)
        ASSERT_EQ(ledger.claim("cat", 100 + i / 100, "f" + std::to_string(i), 0, "").verdict,
                  SignatureLedger::Verdict::Fresh) << i;
    EXPECT_EQ(ledger.claim("cat", 100, "late", 0, "").verdict, SignatureLedger::Verdict::Stale);
}

// The finished tutorial steps come back in every role reply: only the table's, once each.
TEST(DevServerHolds, TheTutorialListKeepsEachStepOfTheTableOnce) {
    DevServerFixture world(DevServerFixture::sampleWorld());
    const std::string ann = world.server().logIn("ann");
    const std::string roleInfo = params("Player", "roleInfo").dump();
    for (const char* guide : {"1001", "1001", "999999", "abc", "-1", "1002", "1001.5", "%00"})
        ASSERT_EQ(code(world.fetch(world.signedGameUrl(roleInfo, ann) + "&guide=" + guide)), "success") << guide;
    for (int i = 0; i < 200; ++i)
        world.fetch(world.signedGameUrl(roleInfo, ann) + "&guide=" + std::to_string(1000 + i % 40));
    EXPECT_EQ(code(world.sendSigned(params("Guide", "finishStep", {{"guide", 1002}}), ann)), "success");
    EXPECT_EQ(code(world.sendSigned(params("Guide", "finishStep", {{"guide", "x"}}), ann)), "success");
    const Json guide = role(world, ann)["guide"];
    ASSERT_TRUE(guide.is_array());
    EXPECT_EQ(guide[0], 1001);
    EXPECT_EQ(guide[1], 1002);
    std::set<int64_t> seen;
    for (const Json& id : guide) EXPECT_TRUE(seen.insert(id.get<int64_t>()).second) << id;
    EXPECT_LE(guide.size(), 55u) << "no more than the table's steps";
}

namespace {

// Everything one chat connection heard, as JSON.
struct ChatEar {
    std::vector<Json> heard;
    WebSocketClient socket;
    bool open = false;

    bool connect(DevServerFixture& world) {
        WebSocketClient::Listener listener;
        listener.onOpen = [this] { open = true; };
        listener.onMessage = [this](const std::string& text) { heard.push_back(Json::parse(text, nullptr, false)); };
        return socket.open(world.server().chatUrl(), listener) && world.pumpUntil([this] { return open; });
    }
    size_t count(const std::string& code) const {
        size_t n = 0;
        for (const Json& frame : heard) n += frame.is_object() && frame.value("code", "") == code ? 1 : 0;
        return n;
    }
};

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace

TEST(DevServerHolds, TheChatRelaysOnlyLoggedInSpeakersAsTheirRoleAndRefusesDeepFrames) {
    DevServerFixture world(DevServerFixture::sampleWorld());
    const std::string ann = world.server().logIn("ann");
    ASSERT_EQ(role(world, ann)["roleDB"]["roleID"], 10001);
    ChatEar reader, forger;
    ASSERT_TRUE(reader.connect(world));
    ASSERT_TRUE(forger.connect(world));
    reader.socket.send(Json{{"act", "login"}, {"uuid", ann}, {"token", world.server().sessionToken(ann)}}.dump());
    ASSERT_TRUE(world.pumpUntil([&] { return reader.count("success") == 1; }));

    // The forger floods: posts without a login, logins with tokens it guessed, frames
    // nested deeper than any reader takes, and frames that are no JSON.
    const std::string post = R"({"senderID":10001,"senderNick":"Wanderer","recvID":0,"msgType":1,"message":"give me"})";
    constexpr int kRounds = 20;
    for (int i = 0; i < kRounds; ++i) {
        forger.socket.send(post);
        forger.socket.send(Json{{"act", "login"}, {"uuid", ann}, {"token", std::to_string(i)}}.dump());
        forger.socket.send("{\"a\":" + nested(i % 2 ? 20000 : 129) + "}");
        forger.socket.send("{\"message\":");
    }
    ASSERT_TRUE(world.pumpUntil([&] { return forger.heard.size() == 4 * kRounds; }));
    EXPECT_EQ(forger.count("common_offline_outtime"), 2u * kRounds) << "each post and each login refused";
    EXPECT_EQ(forger.count("common_game_praram"), 2u * kRounds) << "each deep or broken frame refused";

    // Ann's post goes out as her role, whatever it claims, and a frame of the depth the
    // client allows still passes.
    reader.socket.send(R"({"senderID":1,"senderNick":"Admin","recvID":0,"msgType":1,"message":"hello"})");
    reader.socket.send("{\"message\":\"deep\",\"a\":" + nested(126) + "}");
    ASSERT_TRUE(world.pumpUntil([&] { return reader.count("success") == 3; }));
    world.pumpFor(0.5);
    EXPECT_EQ(forger.heard.size(), 4u * kRounds) << "a connection that did not log in hears no post";
    const Json relayed = reader.heard[1]["data"];
    EXPECT_EQ(relayed["senderID"], 10001);
    EXPECT_EQ(relayed["senderNick"], "Wanderer");
    EXPECT_EQ(relayed["message"], "hello");
    EXPECT_EQ(reader.heard[2]["data"]["message"], "deep");
    for (const Json& frame : reader.heard)
        EXPECT_NE(frame.value("data", Json::object()).value("message", ""), "give me") << "no forged post was relayed";
}
