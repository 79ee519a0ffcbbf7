/*
 * Runs a DevServer inside the test program and talks to it over real HTTP, checking what comes
 * back and what the server recorded. A test builds a DevServerFixture, makes sure it started,
 * scripts replies where it needs them, and passes a URL to get(), which pumps the fixture until
 * the client's listener has fired. The outcome is an Answer, while lastRequest() shows the same
 * exchange from the server's side. Replies are signed for the account that asked, so a game reply
 * is checked with the uuid sent and a login or register reply with an empty one.
 */
#include "devserver/DevServer.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "support/TempDir.h"
#include "devserver/RequestSigning.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/WebSocketClient.h"
#include "support/DevServerFixture.h"
#include "support/SourceTree.h"

using namespace platform;
using devserver::DevServer;
using devserver::Reply;
using devserver::RequestSigning;
using platform::test::DevServerFixture;

namespace {

// Replies are verified with the default key, so these checks hold only while the fixture's server
// signs with that key as well.
const std::string kKey(RequestSigning::DEFAULT_KEY);

// The outcome of one exchange. The event starts as failed, so a request that never ends cannot
// pass for a completed one.
struct Answer {
    bool ended = false;
    HttpEvent event = HttpEvent::failed;
    HttpResponse response;
    // The parse does not throw: a body that is not JSON gives a discarded value, which the garbage
    // case below tests with is_discarded().
    Json body() const { return Json::parse(response.body, nullptr, false); }
};

// One GET through the real client, pumped until it ends.
Answer get(DevServerFixture& world, const std::string& url) {
    // Shared with the listener, so that a callback arriving after the pump has given up still
    // writes to live memory and not to a stack frame that is gone.
    auto answer = std::make_shared<Answer>();
    auto request = HttpRequest::create(url, [answer](HttpEvent e, const HttpResponse& r) {
        answer->ended = true;
        answer->event = e;
        answer->response = r;
    });
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. After a failure here the caller still gets an Answer, with whatever the listener
    // managed to store.
    EXPECT_TRUE(request->start()) << url;
    EXPECT_TRUE(world.pumpUntil([&] { return answer->ended; })) << url;
    return *answer;
}

// Gives the text back unchanged when the pattern is absent. In the altered-request test such a
// copy would still be correctly signed and be accepted, so a pattern that stops matching shows up
// as a failure.
std::string replaceOnce(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(DevServer, AnswersASignedRequestWithASignedReplyWhoseSignIsLast) {
    DevServerFixture world{DevServerFixture::lenient()};  // scripted acts and accounts of its own
    ASSERT_TRUE(world.started());
    // A fixed clock lets the reply's serverTime be compared exactly further down.
    world.server().setServerTime(1767225600);
    world.server().onAct("Player.roleInfo", [](const Json& params, const devserver::Request& request) {
        // Echoes what the handler received, so the comparison below proves that the space in "dev
        // 1" and the account came through the URL intact.
        return Reply::success({{"newbie", 0}, {"echo", params.value("device_id", "")}, {"uuid", request.value("uuid")}})
            .withToken("t-1");
    });

    const std::string params = R"({"act":"roleInfo","mod":"Player","device_id":"dev 1"})";
    Answer answer = get(world, world.signedGameUrl(params, "u1"));
    ASSERT_EQ(answer.event, HttpEvent::completed);
    EXPECT_EQ(answer.response.statusCode, 200);
    Json body = answer.body();
    EXPECT_EQ(body["code"], "success");
    EXPECT_EQ(body["data"], (Json{{"newbie", 0}, {"echo", "dev 1"}, {"uuid", "u1"}}));
    EXPECT_EQ(body["serverTime"], 1767225600);
    EXPECT_EQ(body["token"], "t-1");
    // The check takes the body as received: a parsed copy written out again need not have the same
    // bytes.
    EXPECT_TRUE(RequestSigning::checkReply(kKey, answer.response.body, "u1"));
    // The last sign field must begin exactly one tail length before the end of the body, which
    // leaves no room for anything after the signature.
    EXPECT_EQ(answer.response.body.rfind(",\"sign\":\""),
              answer.response.body.size() - RequestSigning::SIGN_TAIL_LENGTH);

    auto received = world.server().lastRequest("roleInfo");
    ASSERT_TRUE(received);
    EXPECT_EQ(received->mod, "Player");
    // paramsText is the decoded text, equal to what was signed, while rawQuery keeps the encoding
    // of the wire, where the opening brace is %7B.
    EXPECT_EQ(received->paramsText, params);
    EXPECT_TRUE(received->signatureValid);
    EXPECT_NE(received->rawQuery.find("params=%7B"), std::string::npos);
}

TEST(DevServer, RejectsARequestThatDiffersFromWhatWasSignedByOneCharacter) {
    DevServerFixture world{DevServerFixture::lenient()};  // scripted acts and accounts of its own
    ASSERT_TRUE(world.started());
    int answered = 0;
    world.server().onAct("roleInfo", [&answered](const Json&, const devserver::Request&) {
        ++answered;  // only the test thread reads it after the exchange
        return Reply::success();
    });
    const std::string params = R"({"act":"roleInfo","mod":"Player","n":1})";
    const std::string url = world.signedGameUrl(params, "u1", "1767225600");
    // Each copy departs from the signed URL in one place: a value, a space, the account, the time,
    // or the sign cut off. The added space leaves the JSON meaning the same, so its refusal shows
    // that the signature covers the exact text and not the parsed values.
    const std::string altered[] = {
        replaceOnce(url, R"("n":1)", R"("n":2)"), replaceOnce(url, R"("n":1)", R"("n": 1)"),
        replaceOnce(url, "uuid=u1", "uuid=u2"),   replaceOnce(url, "tm=1767225600", "tm=1767225601"),
        url.substr(0, url.find("&sign=")),
    };
    for (const auto& bad : altered) {
        Answer answer = get(world, bad);
        ASSERT_EQ(answer.event, HttpEvent::completed) << bad;
        EXPECT_EQ(answer.body()["code"], "common_sign_error") << bad;
        // A refused request is recorded too, so lastRequest() is the altered one just sent.
        EXPECT_FALSE(world.server().lastRequest()->signatureValid) << bad;
    }
    // The handler must not run for a refused request. The untouched URL is then accepted and
    // brings the count to 1, which shows that the alterations caused the refusals.
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(get(world, url).body()["code"], "success");
    EXPECT_EQ(answered, 1);
}

TEST(DevServer, AnswersBadRequestsWithAnErrorCode) {
    DevServerFixture world;
    ASSERT_TRUE(world.started());
    auto base = world.server().gameServerUrl();
    struct Case {
        std::string url;
        std::string code;
    };
    // The first URL carries no sign either, yet the expected code is the one for bad parameters
    // and not common_sign_error.
    const Case cases[] = {
        {base + "?uuid=&tm=1", "common_game_praram"},                        // no params at all
        {world.signedGameUrl("not json"), "common_game_praram"},             // signed, but not JSON
        {world.signedGameUrl(R"(["act"])"), "common_game_praram"},           // not an object
        {world.signedGameUrl(R"({"mod":"Player"})"), "common_game_praram"},  // no act
        {world.signedGameUrl(R"({"act":"noSuchAct","mod":"X"})"), "common_act_unknown"},
    };
    for (const auto& c : cases) {
        Answer answer = get(world, c.url);
        ASSERT_EQ(answer.event, HttpEvent::completed) << c.url;
        // Protocol errors travel in the body under status 200; an HTTP error is kept for a path
        // the server does not know, as checked after the loop.
        EXPECT_EQ(answer.response.statusCode, 200) << c.url;
        EXPECT_EQ(answer.body()["code"], c.code) << c.url;
    }
    EXPECT_EQ(get(world, world.server().baseUrl() + "/nothing/here").response.statusCode, 404);
}

TEST(DevServer, RegistersAndLogsInAccountsWithRepliesSignedWithoutTheAccount) {
    DevServerFixture world;
    ASSERT_TRUE(world.started());
    auto call = [&](const std::string& act, const std::string& name, const std::string& passwd) {
        Json params = {{"act", act}, {"mod", "Login"}, {"aname", name}, {"passwd", passwd}};
        // No account is passed for signing, since the client has none before login; the replies
        // are therefore checked with an empty one.
        return get(world, world.signedGameUrl(params.dump()));
    };
    const std::string digest = "E10ADC3949BA59ABBE56E057F20F883E";

    Answer registered = call("register", "mira", digest);
    ASSERT_EQ(registered.body()["code"], "success");
    EXPECT_TRUE(RequestSigning::checkReply(kKey, registered.response.body, ""));
    // The conversion to a string throws if the field is missing, so the success code is asserted
    // first.
    std::string aUUID = registered.body()["data"]["accountDB"]["aUUID"];
    EXPECT_EQ(aUUID.size(), 32u);

    Answer login = call("login", "mira", digest);
    ASSERT_EQ(login.body()["code"], "success");
    EXPECT_EQ(login.body()["data"]["accountDB"]["aUUID"], aUUID);
    EXPECT_TRUE(login.body()["data"]["accountDB"]["loginTrack"].is_array());
    EXPECT_TRUE(RequestSigning::checkReply(kKey, login.response.body, ""));

    struct Case {
        const char* act;
        const char* name;
        const char* passwd;
        const char* code;
    };
    // These cases rely on mira having been registered above. Registering her again is refused even
    // with another password, so the name alone decides.
    for (const Case& c :
         {Case{"register", "mira", "X", "account_name_exist"}, Case{"login", "mira", "WRONG", "account_passwd_error"},
          Case{"login", "nobody", "X", "account_not_exist"}, Case{"register", "", "X", "common_game_praram"}})
        EXPECT_EQ(call(c.act, c.name, c.passwd).body()["code"], c.code) << c.act << " " << c.name;
}

TEST(DevServer, ScriptsStatusesTamperedSignaturesAndUnsignedBodies) {
    DevServerFixture world{DevServerFixture::lenient()};  // scripted acts and accounts of its own
    ASSERT_TRUE(world.started());
    Reply tampered = Reply::success({{"x", 1}});
    // Only the signature is spoiled: the body still parses and gives x as 1, and checkReply alone
    // notices.
    tampered.tamperSignature = true;
    world.server().setCannedReply("tampered", tampered);
    world.server().setCannedReply("unavailable", Reply::error("busy").withStatus(503));
    world.server().setCannedReply("garbage", Reply::raw("{\"code\":\"success\", truncated"));
    world.server().setCannedReply("failing", Reply::error("pet_max_pet").withMessage("full"));
    auto url = [&](const char* act) { return world.signedGameUrl(Json{{"act", act}, {"mod", "M"}}.dump(), "u1"); };

    Answer t = get(world, url("tampered"));
    EXPECT_EQ(t.body()["data"]["x"], 1);
    EXPECT_FALSE(RequestSigning::checkReply(kKey, t.response.body, "u1"));

    Answer u = get(world, url("unavailable"));
    EXPECT_EQ(u.response.statusCode, 503);
    EXPECT_EQ(u.body()["code"], "busy");

    Answer g = get(world, url("garbage"));
    // A raw reply goes out byte for byte, with no signature or other field added.
    EXPECT_EQ(g.response.body, "{\"code\":\"success\", truncated");
    EXPECT_TRUE(g.body().is_discarded());

    Answer f = get(world, url("failing"));
    EXPECT_EQ(f.body()["code"], "pet_max_pet");
    EXPECT_EQ(f.body()["message"], "full");
    EXPECT_TRUE(RequestSigning::checkReply(kKey, f.response.body, "u1"));  // error replies are signed too
}

TEST(DevServer, AcceptsUnsignedRequestsWhenTheWorldDoesNotRequireSignatures) {
    DevServer::Options options;
    options.requireSignature = false;
    options.strict = false;
    DevServerFixture world(options);
    ASSERT_TRUE(world.started());
    world.server().setCannedReply("roleInfo", Reply::success());
    std::string url = world.server().gameServerUrl() + R"(?params={"act":"roleInfo","mod":"Player"}&uuid=&tm=1)";
    EXPECT_EQ(get(world, url).body()["code"], "success");
    // signatureValid records the result of the check, not whether the request was let through, so
    // it is false even for this accepted request.
    EXPECT_FALSE(world.server().lastRequest()->signatureValid);
}

TEST(DevServer, StoppingReleasesHeldAndDelayedRequests) {
    DevServerFixture world;
    ASSERT_TRUE(world.started());
    Reply held = Reply::success();
    held.neverAnswer = true;
    world.server().setCannedReply("held", held);
    world.server().setCannedReply("slow", [] {
        Reply r = Reply::success();
        r.delaySeconds = 3600;
        return r;
    }());
    int ended = 0;
    for (const char* act : {"held", "slow"}) {
        auto request = HttpRequest::create(world.signedGameUrl(Json{{"act", act}}.dump()),
                                           [&](HttpEvent, const HttpResponse&) { ++ended; });
        // As long as the scripted delay, so that the client's own timeout does not end a request
        // before the server is stopped.
        request->setTimeout(3600);
        ASSERT_TRUE(request->start());
    }
    // Both requests must have reached the server before it stops; otherwise stop() might find no
    // waiting handler to release.
    ASSERT_TRUE(world.pumpUntil([&] { return world.server().requests().size() == 2; }));
    world.server().stop();  // returns only once both handlers let go
    EXPECT_FALSE(world.server().isRunning());
    // The listener counts whatever event ends a request, since the point is only that neither
    // client is left waiting. Pumping until both have ended also matters because the listeners
    // refer to the local counter.
    EXPECT_TRUE(world.pumpUntil([&] { return ended == 2; }));
}

TEST(DevServer, TheBuiltInWorldPointsEveryAddressAtItself) {
    DevServerFixture world;
    ASSERT_TRUE(world.started());
    DevServer& server = world.server();
    Json info =
        get(world, server.worldInfoUrl() + "ver=10000000&platform=&channel=1000000&getChannelStr=&systemName=linux")
            .body();
    EXPECT_EQ(info["code"], "success");
    EXPECT_EQ(info["data"]["updateServerList"][0]["update_url"], server.versionFileUrl());
    EXPECT_EQ(info["data"]["updateServerList"][0]["updateType"], 0);
    EXPECT_EQ(info["data"]["worldInfo"], server.serverListUrl());
    EXPECT_EQ(server.lastRequest()->value("systemName"), "linux");

    Json version = get(world, server.versionFileUrl()).body();
    EXPECT_EQ(version["android"]["update"], Json::object());

    Json list = get(world, server.serverListUrl()).body()["data"];
    const Json& game = list["gameServerList"][0];
    // The list gives an address in parts, and the client's way of joining them must yield the
    // server's own URL. dump() writes a numeric port without quotes; a port stored as text would
    // bring its quotes along and break the match.
    EXPECT_EQ("http://" + game["host"].get<std::string>() + ":" + game["port"].dump() + "/" +
                  game["dir"].get<std::string>() + ".php",
              server.gameServerUrl());
    const Json& account = list["registerServer"];
    EXPECT_EQ("http://" + account["host"].get<std::string>() + ":" + account["port"].dump() + "/" +
                  account["dir"].get<std::string>() + ".php",
              server.accountServerUrl());
    EXPECT_EQ(list["chatSvrList"]["chat_svr_url"], server.chatUrl());
    EXPECT_TRUE(list.contains("noticeList"));
}

TEST(DevServer, TheFixtureWritesAVersionFileThatLeadsToTheWorld) {
    DevServerFixture world;
    ASSERT_TRUE(world.started());
    platform::test::TempDir folder;
    ASSERT_TRUE(world.writeVersionFile(folder.path(), "v_1_2_3"));
    Json file = Json::parse(platform::test::TempDir::read(folder / "version.json"));
    ASSERT_TRUE(file.is_array());
    EXPECT_EQ(file[0]["version"], "v_1_2_3");
    // The client appends the query straight to `url`.
    Json info = get(world, file[0]["url"].get<std::string>() + "ver=10200003&platform=").body();
    EXPECT_EQ(info["code"], "success");
    EXPECT_EQ(world.server().lastRequest()->value("ver"), "10200003");
    // A folder that does not exist is reported as a failure.
    EXPECT_FALSE(world.writeVersionFile(folder / "missing"));
}

TEST(DevServer, ServesASampleWorldFolderAndNothingOutsideIt) {
    DevServer::Options options;
    options.worldDir = platform::test::sourceFolder() + "tools/devserver/world";
    options.strict = false;  // what the folder gives, whatever the routing
    DevServerFixture world(options);
    ASSERT_TRUE(world.started());
    DevServer& server = world.server();

    Json list = get(world, server.serverListUrl()).body();
    ASSERT_EQ(list["code"], "success");
    // Every entry must name the port this server is running on, or a client following the list
    // would connect elsewhere.
    for (const Json& entry : list["data"]["gameServerList"]) EXPECT_EQ(entry["port"], server.port());
    EXPECT_EQ(list["data"]["chatSvrList"]["chat_svr_url"], server.chatUrl());
    Json info = get(world, server.worldInfoUrl() + "ver=1").body();
    EXPECT_EQ(info["data"]["worldInfo"], server.serverListUrl());

    Answer role = get(world, world.signedGameUrl(R"({"act":"roleInfo","mod":"Player"})", "u1"));
    EXPECT_EQ(role.body()["code"], "success");
    EXPECT_EQ(role.body()["data"]["newbie"], 0);
    EXPECT_TRUE(RequestSigning::checkReply(kKey, role.response.body, "u1"));

    // Names taken from requests never leave the folder.
    EXPECT_EQ(get(world, world.signedGameUrl(R"({"act":"../worldinfo","mod":"x"})")).body()["code"],
              "common_act_unknown");
    EXPECT_EQ(
        get(world, world.signedGameUrl(R"({"act":"roleInfo","mod":"../acts/roleInfo"})")).body()["data"]["newbie"],
        0);  // a bad module name is ignored, the act's own file answers
    // Raw paths, sent as they stand (the game's client would encode the '%').
    httplib::Client raw("127.0.0.1", server.port());
    raw.set_url_encode(false);
    // Once decoded, the first three names begin with ../ and the last is a dot file; each must get
    // the same 404 as an unknown path.
    for (const char* path : {"/update/..%2Fworldinfo.json", "/update/%2E%2E%2Facts%2FroleInfo.json",
                             "/update/..%2F..%2F..%2Fetc%2Fpasswd", "/update/.hidden"}) {
        auto result = raw.Get(path);
        // The result is empty when no response came, so it is tested before status is read through
        // it.
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(result->status, 404) << path;
    }
}

TEST(DevServer, AStoppedServerServesAgainWhenStartedAgain) {
    DevServerFixture world;
    ASSERT_TRUE(world.started());
    DevServer& server = world.server();
    server.stop();
    ASSERT_FALSE(server.isRunning());
    ASSERT_TRUE(server.start());

    // The addresses are asked for after the restart, so the test does not depend on the port
    // staying the same.
    EXPECT_EQ(get(world, server.worldInfoUrl() + "ver=1").body()["code"], "success");
    WebSocketClient socket;
    bool opened = false, closed = false;
    WebSocketClient::Listener listener;
    listener.onOpen = [&] { opened = true; };
    listener.onClose = [&] { closed = true; };
    ASSERT_TRUE(socket.open(server.chatUrl(), listener));
    // Waiting for either event lets a refused connection fail at the next check without using up
    // the pump's whole wait.
    ASSERT_TRUE(world.pumpUntil([&] { return opened || closed; }));
    EXPECT_TRUE(opened);
    // The client's open event and the server's count of clients change separately, so the count is
    // polled and not read once.
    EXPECT_TRUE(world.pumpUntil([&] { return server.chat().clientCount() == 1; }));
}
