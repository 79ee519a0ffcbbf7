/*
 * Runs WebSocketClient against the dev server's chat and records what its listener hears in a
 * Transcript. The tests open a connection, pump the world until "open" has been heard, exchange
 * messages, close from either side and wait for "close". Several then pump a little longer,
 * because a surplus event would show up only after the expected one. Failed connections, a
 * replaced director and a client destroyed by its own listener are covered as well.
 */
#include "platform/net/WebSocketClient.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/scene/Director.h"
#include "support/ClosedPort.h"
#include "support/DevServerFixture.h"

using namespace platform;
using platform::test::DevServerFixture;

namespace {

// Everything a client's listener heard, in order: "open", "message:<text>", "close",
// "error".
struct Transcript {
    std::vector<std::string> lines;
    // The texts are kept apart from the order of events: the first "message" entry in lines
    // belongs to messages[0], the second to messages[1], and so on.
    std::vector<std::string> messages;

    // The callbacks capture this, so the Transcript must stay in place and alive while the world
    // is pumped with the client open.
    WebSocketClient::Listener listener() {
        WebSocketClient::Listener l;
        l.onOpen = [this] { lines.push_back("open"); };
        l.onMessage = [this](const std::string& text) {
            lines.push_back("message");
            messages.push_back(text);
        };
        l.onClose = [this] { lines.push_back("close"); };
        // The error text is dropped, since the tests check that an error came and where it stands
        // in the order, not its wording.
        l.onError = [this](const std::string&) { lines.push_back("error"); };
        return l;
    }
    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

class WebSocketClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.started()); }
    DevServerFixture world{DevServerFixture::sampleWorld()};
};

}  // namespace

TEST_F(WebSocketClientTest, ExchangesTextMessagesAndSeesTheServerClose) {
    WebSocketClient socket;
    Transcript heard;
    ASSERT_TRUE(socket.open(world.server().chatUrl(), heard.listener()));
    // No pump has run since open(), so the connection cannot have been reported as open yet.
    EXPECT_EQ(socket.getReadyState(), WebSocketClient::State::connecting);
    ASSERT_TRUE(world.pumpUntil([&] { return heard.has("open"); }));
    EXPECT_EQ(socket.getReadyState(), WebSocketClient::State::open);

    // The chat takes posts of a logged-in account's role only.
    const std::string ann = world.server().logIn("ann");
    ASSERT_EQ(world.sendSigned({{"act", "roleInfo"}, {"mod", "Player"}}, ann)["code"], "success");
    const std::string login = Json{{"act", "login"}, {"uuid", ann}, {"token", world.server().sessionToken(ann)}}.dump();
    ASSERT_TRUE(socket.send(login));
    ASSERT_TRUE(world.pumpUntil([&] { return heard.messages.size() == 1; }));
    EXPECT_EQ(Json::parse(heard.messages[0])["code"], "success");

    const std::string frame = R"({"senderID":10001,"recvID":0,"msgType":1,"message":"hi [1] \u4f60","time":5,"sign":""})";
    ASSERT_TRUE(socket.send(frame));
    ASSERT_TRUE(socket.send("not json"));  // recorded, refused
    // Both sides are awaited: the client needs the login answer, the relayed post and the refusal,
    // and the server needs login, frame and the bad text. Waiting for one side alone could let the
    // checks below run too early.
    ASSERT_TRUE(
        world.pumpUntil([&] { return heard.messages.size() == 3 && world.server().chat().received().size() == 3; }));
    EXPECT_EQ(world.server().chat().received(), (std::vector<std::string>{login, frame, "not json"}));
    auto relayed = Json::parse(heard.messages[1]);
    EXPECT_EQ(relayed["code"], "success");
    // Both are compared as parsed JSON, because the frame spells one character as an escape and
    // the relay is free to write it differently.
    EXPECT_EQ(relayed["data"]["message"], Json::parse(frame)["message"]);
    EXPECT_EQ(relayed["data"]["senderID"], 10001);
    EXPECT_EQ(Json::parse(heard.messages[2])["code"], "common_game_praram");

    world.server().chat().broadcast("system notice");
    ASSERT_TRUE(world.pumpUntil([&] { return heard.messages.size() == 4; }));
    EXPECT_EQ(heard.messages[3], "system notice");

    world.server().chat().closeAll();
    ASSERT_TRUE(world.pumpUntil([&] { return heard.has("close"); }));
    // Gives a second "close" the time to arrive before the whole list is compared.
    world.pumpFor(0.2);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"open", "message", "message", "message", "message", "close"}));
    EXPECT_EQ(socket.getReadyState(), WebSocketClient::State::closed);
    EXPECT_FALSE(socket.send("too late"));
}

// A loop that pumps the client waits on what one side owes the other, not on an open
// connection: idle, nothing is owed; a frame written counts until the server has handled
// it, and what the server posts or queues until it has gone out (a broadcast may be
// out before the test looks, so only its end is checked).
TEST_F(WebSocketClientTest, WhatEachSideOwesTheOtherIsCountedAndAnIdleConnectionOwesNothing) {
    auto& chat = world.server().chat();
    WebSocketClient socket;
    Transcript heard;
    ASSERT_TRUE(socket.open(world.server().chatUrl(), heard.listener()));
    EXPECT_TRUE(WebSocketClient::isBusy()) << "connecting is work of its own";
    ASSERT_TRUE(world.pumpUntil([&] { return heard.has("open"); }));
    EXPECT_FALSE(WebSocketClient::isBusy());
    EXPECT_TRUE(WebSocketClient::hasWork()) << "the open connection is still there";
    EXPECT_EQ(chat.pendingCount(), 0u);

    // Both counters are taken as a starting point and checked for growth by one. framesWritten()
    // is static, so it may already include frames from other clients.
    const size_t written = WebSocketClient::framesWritten();
    const size_t handled = chat.handledCount();
    ASSERT_TRUE(socket.send("not json"));
    // The answer can come only after the server has read the frame, so once it is here the handled
    // count can be checked without a further wait.
    ASSERT_TRUE(world.pumpUntil([&] { return heard.messages.size() == 1; }));
    EXPECT_EQ(WebSocketClient::framesWritten(), written + 1);
    EXPECT_EQ(chat.handledCount(), handled + 1);
    EXPECT_EQ(chat.pendingCount(), 0u) << "the refusal went out";

    chat.broadcast("system notice");
    ASSERT_TRUE(world.pumpUntil([&] { return heard.messages.size() == 2; }));
    EXPECT_EQ(chat.pendingCount(), 0u);
    EXPECT_FALSE(WebSocketClient::isBusy());

    socket.close();
    EXPECT_TRUE(WebSocketClient::isBusy()) << "closing is work of its own";
    ASSERT_TRUE(world.pumpUntil([&] { return heard.has("close"); }));
    EXPECT_FALSE(WebSocketClient::isBusy());
}

TEST_F(WebSocketClientTest, AfterTheDirectorIsReplacedTheNextConnectionIsPolledByTheNewOne) {
    // A restart drops the director with the clients' poller; a new connection must open.
    {
        // This client is closed and destroyed before the director goes, so the reset takes away
        // the poller but no live connection. The second client then has to get itself polled from
        // scratch.
        WebSocketClient socket;
        Transcript heard;
        ASSERT_TRUE(socket.open(world.server().chatUrl(), heard.listener()));
        ASSERT_TRUE(world.pumpUntil([&] { return heard.has("open"); }));
        socket.close();
        ASSERT_TRUE(world.pumpUntil([&] { return heard.has("close"); }));
    }
    Director::reset();
    WebSocketClient socket;
    Transcript heard;
    ASSERT_TRUE(socket.open(world.server().chatUrl(), heard.listener()));
    ASSERT_TRUE(world.pumpUntil([&] { return heard.has("open"); }));
    socket.close();
    ASSERT_TRUE(world.pumpUntil([&] { return heard.has("close"); }));
}

TEST_F(WebSocketClientTest, ClosingFromTheClientGivesOneCloseEvent) {
    WebSocketClient socket;
    Transcript heard;
    ASSERT_TRUE(socket.open(world.server().chatUrl(), heard.listener()));
    ASSERT_TRUE(world.pumpUntil([&] { return heard.has("open"); }));
    socket.close();
    // The second call arrives while the first close is still under way and must not add an event
    // of its own.
    socket.close();
    ASSERT_TRUE(world.pumpUntil([&] { return heard.has("close"); }));
    world.pumpFor(0.2);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"open", "close"}));
    // The client may hear its "close" before the server has dropped the connection from its list,
    // so the server's count is waited for and not read once.
    EXPECT_TRUE(world.awaitServer([&] { return world.server().chat().clientCount() == 0; }));

    // A closed client may open again.
    Transcript again;
    // The same client is used again but with a fresh Transcript, so the "open" awaited here cannot
    // be the one from the first connection.
    ASSERT_TRUE(socket.open(world.server().chatUrl(), again.listener()));
    ASSERT_TRUE(world.pumpUntil([&] { return again.has("open"); }));
}

TEST_F(WebSocketClientTest, AddressesThatCannotBeReachedGiveAnErrorThenAClose) {
    const std::string refused = "ws://127.0.0.1:" + std::to_string(test::closedPort()) + "/chat";

    struct Case {
        std::string url;
        // A false return is not the whole answer: these addresses still give "error" and then
        // "close", so a caller can handle both kinds of failure in its listener. The wss row names
        // a port that does listen, which leaves the scheme as the reason for refusal.
        bool opens;  // whether open() starts a connection at all
    };
    const Case cases[] = {
        {"wss://127.0.0.1:" + std::to_string(world.server().chatPort()) + "/chat", false},
        {"http://127.0.0.1/chat", false},
        {"no address", false},
        {refused, true},
        // An HTTP server is not a WebSocket server: the handshake fails.
        {"ws://127.0.0.1:" + std::to_string(world.server().port()) + "/chat", true},
    };
    for (const auto& c : cases) {
        WebSocketClient socket;
        Transcript heard;
        EXPECT_EQ(socket.open(c.url, heard.listener()), c.opens) << c.url;
        ASSERT_TRUE(world.pumpUntil([&] { return heard.has("close"); })) << c.url;
        world.pumpFor(0.1);
        EXPECT_EQ(heard.lines, (std::vector<std::string>{"error", "close"})) << c.url;
        EXPECT_EQ(socket.getReadyState(), WebSocketClient::State::closed);
    }
}

TEST_F(WebSocketClientTest, AClientDestroyedByItsOwnListenerIsHarmless) {
    // The chat manager forgets its socket on close; here it goes on the first message.
    auto socket = std::make_unique<WebSocketClient>();
    int messages = 0;
    WebSocketClient::Listener listener;
    // The listener refers to the socket pointer itself, so it sees at once when the pointer has
    // been emptied.
    listener.onOpen = [&] { socket->send(R"({"msgType":1})"); };
    listener.onMessage = [&](const std::string&) {
        ++messages;
        // Must come last in the lambda, because the client that is calling it no longer exists
        // afterwards.
        socket.reset();
    };
    listener.onClose = [&] { ADD_FAILURE() << "no event after the client is gone"; };
    ASSERT_TRUE(socket->open(world.server().chatUrl(), listener));
    ASSERT_TRUE(world.pumpUntil([&] { return socket == nullptr; }));
    // Sent after the client is gone. If the count stays at 1 and onClose stays silent, nothing was
    // delivered through the destroyed client.
    world.server().chat().broadcast("after");
    world.pumpFor(0.3);
    EXPECT_EQ(messages, 1);
    EXPECT_TRUE(world.awaitServer([&] { return world.server().chat().clientCount() == 0; }));

    // A second open while one is under way is refused; destroying mid-connect is quiet.
    WebSocketClient busy;
    Transcript heard;
    ASSERT_TRUE(busy.open(world.server().chatUrl(), heard.listener()));
    // The refused call must leave the first attempt alone. Both objects then go out of scope while
    // that attempt is still connecting.
    EXPECT_FALSE(busy.open(world.server().chatUrl(), heard.listener()));
}
