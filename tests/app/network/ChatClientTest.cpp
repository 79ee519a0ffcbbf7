// The chat client against the local world's chat on the virtual clock: the login frame
// with the issued token, the world channel, whispers, system messages for the banner,
// the reconnect after a drop and while refused, openChat off, error frames, a plain
// relay, the online query, and the return to the login as another role. Then the rules
// of storing and showing, as tables: list limits, the banner's place, read flags, numbers
// as text, the "%s" fill, emoji codes and the kinds the chat drops.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/network/ServerLinkFixture.h"
#include "devserver/ChatWorld.h"
#include "engine/PlayerText.h"
#include "managers/ChatManager.h"
#include "managers/SdkManager.h"
#include "platform/core/Log.h"
#include "platform/net/WebSocketClient.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;
using platform::WebSocketClient;

constexpr int64_t kAnn = 10001;
constexpr int64_t kBo = 20002;
// The same text goes into the directory entry and into the socket's login frame, and the two must
// match for the login to be accepted.
const std::string kBoToken = "bo-token";
constexpr int64_t kPetText = 300101;  // "Emberfox"

// Another player of the chat: a socket of its own, logged in as a role of the directory.
struct Peer {
    WebSocketClient socket;
    std::vector<Json> heard;
    bool open = false;
    bool closed = false;

    // True only when the socket opened and the first answer to the login frame was a success. A
    // refused login returns false but leaves the error frame in heard, where a test can read its
    // code.
    bool connect(platform::test::DevServerFixture& world, int64_t roleID, const std::string& token) {
        WebSocketClient::Listener l;
        l.onOpen = [this] { open = true; };
        // Parsing with exceptions off turns a malformed frame into a discarded value instead of
        // throwing out of the socket's callback.
        l.onMessage = [this](const std::string& text) { heard.push_back(Json::parse(text, nullptr, false)); };
        l.onClose = [this] { closed = true; };
        if (!socket.open(world.server().chatUrl(), l)) return false;
        // A refused socket closes without opening, so either event ends the wait, and open then
        // tells the two apart.
        if (!world.pumpUntil([&] { return open || closed; }) || !open) return false;
        socket.send(Json{{"senderID", roleID}, {"recvID", 0}, {"msgType", 100}, {"message", ""}, {"time", 0},
                         {"sign", ""}, {"token", token}}
                        .dump());
        return world.pumpUntil([&] { return !heard.empty(); }) && heard.back()["code"] == "success";
    }
    // The messages of a kind it heard.
    std::vector<Json> of(int kind) const {
        // Frames that are not a success are skipped before their data is looked at, so error
        // frames do not count as messages.
        std::vector<Json> out;
        for (const Json& frame : heard)
            if (frame.value("code", "") == "success" && frame["data"].value("msgType", 0) == kind)
                out.push_back(frame["data"]);
        return out;
    }
};

// Sets up the client as a logged-in role that has not yet joined the chat. Connecting is left to
// the test, so that a test can first place another player, switch the chat off or replace the
// server's handler.
class ChatClientTest : public ServerLinkFixture {
protected:
    ChatClientTest() {
        singletons.create({&g_sdkManager, &g_chatManager});
        // This must come before any connect, because the chat login carries the role id and the
        // token that this request puts in place.
        enterAs(uuid);
        g_chatManager->setServer(world.server().chatUrl());
        devserver::ChatWorld::Entry bo;
        bo.roleID = kBo;
        bo.nick = "Bo";
        bo.level = 7;
        bo.face = 3;
        bo.vip = 2;
        bo.guild = "Owls";
        bo.token = kBoToken;
        // Bo's entry is made by hand, token included, because no account logs in for him. The
        // world takes his name, level and other sender fields from here.
        chat().setRole(bo);
    }

    devserver::ChatWorld& chat() { return world.server().chatWorld(); }

    // The role information of the account, as the login road asks it: the world issues
    // the token the chat login carries.
    int64_t enterAs(const std::string& account) {
        const Json reply = world.sendSigned({{"act", "roleInfo"}, {"mod", "Player"}}, account);
        const Json& role = reply["data"]["roleDB"];
        g_selfModel->setRoleData(role);
        g_svrManager->setToken(reply.value("token", ""));
        return role.value("roleID", 0);
    }

    // The login frames the chat world received, in order.
    std::vector<Json> loginFrames() const {
        std::vector<Json> out;
        // The const_cast is there because chat() is not const. The texts are only read, and they
        // come from all the sockets, so another player's login frame is counted too.
        for (const std::string& text : const_cast<ChatClientTest*>(this)->chat().received()) {
            Json frame = Json::parse(text, nullptr, false);
            if (frame.is_object() && frame.value("msgType", 0) == ChatManager::kChatMsgTypeLogin) out.push_back(frame);
        }
        return out;
    }
    bool boundAs(int64_t role) {
        for (const auto& [client, bound] : chat().boundRoles())
            if (bound == role) return true;
        return false;
    }
    // Connects the client and waits for its login to take.
    void connectClient() {
        g_chatManager->connect();
        // Bound, and the login's answer stored.
        ASSERT_TRUE(world.pumpUntil([&] {
            // The server binds the role before its answer has travelled back. Waiting for both
            // sides keeps a test from starting with the login answer still under way.
            return boundAs(g_selfModel->getRoleID()) && !g_chatManager->getMessages(ChatManager::kChatMsgTypeLogin).empty();
        }));
    }
    static std::string lastSystem() {
        const Json& all = g_chatManager->getSystemMsgs();
        return all.empty() ? std::string() : all.back().value("message", "");
    }
    size_t worldCount() const { return g_chatManager->getMessages(ChatManager::kChatMsgTypeWorld).size(); }
};

}  // namespace

TEST_F(ChatClientTest, AfterLoginItConnectsOnceAndNoTokenReachesTheLogOrAnotherPlayer) {
    // The capture starts before either socket opens, so both logins fall under the log check at
    // the end.
    platform::LogCapture log;
    Peer bo;
    ASSERT_TRUE(bo.connect(world, kBo, kBoToken));
    connectClient();
    g_chatManager->connect();  // a second connect while the socket stands
    // A second login frame from the repeated connect would need time to arrive. The pump gives it
    // that time before the frames are counted.
    world.pumpFor(1);

    const std::vector<Json> logins = loginFrames();
    ASSERT_EQ(logins.size(), 2u) << "Bo's and the client's";
    // Bo connected first, so the last login frame is the client's.
    const Json& login = logins.back();
    EXPECT_EQ(login["senderID"], kAnn);
    EXPECT_EQ(login["recvID"], 0);
    EXPECT_EQ(login["message"], "");
    EXPECT_EQ(login["sign"], "");
    EXPECT_TRUE(login.contains("time"));
    const std::string token = g_svrManager->getToken();
    // With an empty token the equality below would prove nothing, and the search at the end would
    // find it in any text.
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(login["token"], token);

    // The message makes a frame of the client travel to the other player, so the last check has
    // more to search than Bo's own login.
    g_chatManager->send(ChatManager::kChatMsgTypeWorld, "hello all");
    ASSERT_TRUE(world.pumpUntil([&] { return worldCount() == 1 && bo.of(1).size() == 1; }));
    EXPECT_FALSE(log.contains(token));
    EXPECT_FALSE(log.contains(kBoToken));
    for (const Json& frame : bo.heard) EXPECT_EQ(frame.dump().find(token), std::string::npos) << frame.dump();
}

TEST_F(ChatClientTest, ASessionTokenOfAnotherRoleOrNoneIsRefused) {
    // The third token is a valid one but was issued to the client's own role. It must fail for Bo
    // just as the empty and the guessed one do.
    for (const std::string& token : {std::string(), std::string("guess"), g_svrManager->getToken()}) {
        Peer forger;
        EXPECT_FALSE(forger.connect(world, kBo, token)) << token;
        ASSERT_FALSE(forger.heard.empty());
        EXPECT_EQ(forger.heard.back()["code"], "common_offline_outtime") << token;
    }
    EXPECT_FALSE(boundAs(kBo));
}

TEST_F(ChatClientTest, AWorldMessageComesBackToAllWithTheSenderFieldsOfTheDirectory) {
    Peer bo;
    ASSERT_TRUE(bo.connect(world, kBo, kBoToken));
    connectClient();
    // Bo claims to be somebody else; the world sends him as he is.
    bo.socket.send(R"({"senderID":10001,"senderNick":"Admin","senderVip":15,"msgType":1,"recvID":0,"message":"hi","time":5,"pet":300101})");
    ASSERT_TRUE(world.pumpUntil([&] { return worldCount() == 1; }));
    const Json got = g_chatManager->getMessages(ChatManager::kChatMsgTypeWorld)[0];
    // The frame claimed sender 10001, the nick Admin and VIP 15. What arrives is 20002, Bo and 2,
    // the values of his directory entry.
    EXPECT_EQ(got["senderID"], kBo);
    EXPECT_EQ(got["senderNick"], "Bo");
    EXPECT_EQ(got["senderLevel"], 7);
    EXPECT_EQ(got["senderImage"], 3);
    EXPECT_EQ(got["senderVip"], 2);
    EXPECT_EQ(got["alliance_name"], "Owls");
    EXPECT_EQ(got["message"], "hi");
    EXPECT_EQ(got["contentType"], ChatManager::kChatMsgContentTypeText);
    EXPECT_TRUE(g_chatManager->isMsgUnread(ChatManager::kChatMsgTypeWorld));

    // The client's own message: nothing shows until it comes back, then to both.
    g_chatManager->send(ChatManager::kChatMsgTypeWorld, "hi Bo");
    // Nothing has been pumped since the send, so the count is still the one message from Bo. The
    // client stores its own message when the server sends it back.
    EXPECT_EQ(worldCount(), 1u);
    ASSERT_TRUE(world.pumpUntil([&] { return worldCount() == 2 && bo.of(1).size() == 2; }));
    EXPECT_EQ(bo.of(1)[1]["senderID"], kAnn);
    EXPECT_EQ(bo.of(1)[1]["senderNick"], g_selfModel->getRoleVo()["roleName"]);
}

TEST_F(ChatClientTest, AnOwnWhisperIsFiledUnderItsPeerAndIsUnreadForNobody) {
    Peer bo;
    ASSERT_TRUE(bo.connect(world, kBo, kBoToken));
    connectClient();
    // Whispers to Bo and then to a peer the world does not know, before Bo's echo: the
    // echo names its peer, so Bo's stays Bo's.
    g_chatManager->setRecverID(kBo);
    g_chatManager->send(ChatManager::kChatMsgTypeWhisper, "psst", kBo);
    // The receiver is changed while the echo is still on its way. Filing the echo by the receiver
    // set at its arrival would put it under 777.
    g_chatManager->setRecverID(777);
    ASSERT_TRUE(world.pumpUntil([&] { return g_chatManager->getMessages(2, kBo).size() == 1 && bo.of(2).size() == 1; }));
    EXPECT_TRUE(g_chatManager->getMessages(2, 777).empty());
    ASSERT_EQ(bo.of(2).size(), 1u);
    EXPECT_EQ(bo.of(2)[0]["message"], "psst");
    EXPECT_EQ(bo.of(2)[0]["recvID"], kBo);
    EXPECT_EQ(g_chatManager->getWhisperRedPointCount(kBo), 0);
    EXPECT_FALSE(g_chatManager->isShowWhisperRedPoint());
    // The red point counts what a peer wrote, so the own whisper leaves it at 0. The channel's
    // read flag is separate and is set by any stored whisper, the own one included.
    EXPECT_TRUE(g_chatManager->isMsgUnread(ChatManager::kChatMsgTypeWhisper));

    // Bo answers: counted under Bo until cleared.
    bo.socket.send(Json{{"msgType", 2}, {"recvID", kAnn}, {"message", "yes?"}}.dump());
    // The sender hears his own whisper back, on its own way.
    ASSERT_TRUE(world.pumpUntil([&] { return g_chatManager->getMessages(2, kBo).size() == 2 && bo.of(2).size() == 2; }));
    // The list now holds two whispers but the count is 1, because just one of them came from Bo.
    EXPECT_EQ(g_chatManager->getWhisperRedPointCount(kBo), 1);
    EXPECT_TRUE(g_chatManager->isShowWhisperRedPoint());
    g_chatManager->clearWhisperRedPointCount(kBo);
    EXPECT_FALSE(g_chatManager->isShowWhisperRedPoint());
    EXPECT_EQ(bo.of(2)[1]["message"], "yes?");
}

TEST_F(ChatClientTest, SystemMessagesReachTheBannerOnceEachAndFillTheirPetName) {
    connectClient();
    // Sixty messages run past the 50 that the list keeps. From the 51st on, each new one pushes
    // out the oldest, and the banner must still get the new one, once.
    for (int i = 1; i <= 60; ++i) {
        chat().pushSystem("notice " + std::to_string(i));
        ASSERT_TRUE(world.pumpUntil(
            [&] { return lastSystem() == "notice " + std::to_string(i); }));
        auto next = g_chatManager->getNextBroadcastMsg();
        ASSERT_TRUE(next) << i;
        EXPECT_EQ((*next)["message"], "notice " + std::to_string(i));
        EXPECT_FALSE(g_chatManager->getNextBroadcastMsg()) << i;
    }
    chat().pushSystem("%s was found", kPetText);
    // Waits for any text other than the last notice, so that a wrongly filled message fails in the
    // comparison below and not by running out of time.
    ASSERT_TRUE(world.pumpUntil([&] { return lastSystem() != "notice 60"; }));
    auto last = g_chatManager->getNextBroadcastMsg();
    ASSERT_TRUE(last) << "the 61st after 60 taken";
    EXPECT_EQ((*last)["message"], "Emberfox was found");
    EXPECT_TRUE(g_chatManager->isMsgUnread(ChatManager::kChatMsgTypeWorld));
}

TEST_F(ChatClientTest, AfterADropItReconnectsThreeSecondsLaterWithANewLoginFrame) {
    connectClient();
    chat().dropAll();
    ASSERT_TRUE(world.pumpUntil([&] { return !g_chatManager->isConnected(); }));
    // The clock is read when the client has noticed the loss, not when the server dropped it,
    // since the three seconds count from there.
    const double lost = world.clock().now();
    ASSERT_TRUE(world.pumpUntil([&] { return loginFrames().size() == 2; }, 5));
    const double again = world.clock().now() - lost;
    // The scheduler sums frame steps: its three seconds may end a hair early.
    EXPECT_GE(again, ChatManager::kReconnectSeconds - 1e-3);
    EXPECT_LT(again, ChatManager::kReconnectSeconds + 0.5);
    EXPECT_TRUE(world.pumpUntil([&] { return boundAs(kAnn); }));
    // Four seconds are longer than one reconnect interval, so a second reconnect left over from
    // the same loss would show up as a third login frame.
    world.pumpFor(4);
    EXPECT_EQ(loginFrames().size(), 2u) << "one reconnect per lost socket";
}

TEST_F(ChatClientTest, RefusedConnectionsAreRetriedEveryThreeSeconds) {
    connectClient();
    // Refusal is switched on before the drop, so that the very first retry already meets it.
    chat().refuseConnections(true);
    chat().dropAll();
    ASSERT_TRUE(world.pumpUntil([&] { return !g_chatManager->isConnected(); }));
    world.pumpFor(10);
    // Ten seconds hold three retries at three-second steps, at about 3, 6 and 9. A fourth is
    // allowed for timing at the edges, while a client that retried at once would run far past it.
    const size_t tries = world.server().chat().refusedCount();
    EXPECT_GE(tries, 3u);
    EXPECT_LE(tries, 4u);
    chat().refuseConnections(false);
    // Three and a half seconds cover one interval and a little more, so the next regular retry has
    // to succeed.
    EXPECT_TRUE(world.pumpUntil([&] { return boundAs(kAnn); }, 3.5));
    // Refused attempts sent no login frame: there is the one from the start and the one after the
    // refusal ended.
    EXPECT_EQ(loginFrames().size(), 2u);
}

TEST_F(ChatClientTest, WithOpenChatOffNothingConnects) {
    g_sdkManager->openChat = false;
    g_chatManager->connect();
    // The pump outlasts the reconnect interval, so a delayed attempt would be noticed as well as
    // an immediate one.
    world.pumpFor(4);
    EXPECT_EQ(world.server().chat().clientCount(), 0u);
    EXPECT_FALSE(g_chatManager->isConnected());
}

TEST_F(ChatClientTest, AnErrorFrameFloatsItsCodesTextAndStoresNothing) {
    connectClient();
    size_t messages = 0;
    auto listener = g_gameContext->addEvt(CHAT_MSG::MESSAGE, [&](const Json&) { ++messages; });
    chat().pushError("role_not_exist");
    ASSERT_TRUE(world.pumpUntil([&] { return showsText(g_svrManager->getErrorText("role_not_exist")); }));
    // Frames that are no object, and one of a kind the chat does not know, go too.
    chat().pushText("not json");
    chat().pushText("[1,2]");
    chat().pushData({{"msgType", 7}, {"senderID", kBo}, {"message", "made up"}});
    // This good message is sent last and serves as a marker: once it is stored, the bad frames
    // before it have been handled. The checks below then show that it is the only thing kept.
    chat().pushSystem("after");
    ASSERT_TRUE(world.pumpUntil([&] { return messages == 1; }));
    EXPECT_EQ(g_chatManager->getSystemMsgs().size(), 1u);
    EXPECT_TRUE(g_chatManager->getMessages(7).empty());
    EXPECT_EQ(worldCount(), 0u);
}

TEST_F(ChatClientTest, AgainstAPlainRelayTheClientLogsInAndChats) {
    // A chat server that reads only the six fields: every frame back to all.
    world.server().chat().setHandler([](devserver::ChatServer& server, int, const std::string& text) {
        Json frame = Json::parse(text, nullptr, false);
        if (frame.is_object()) server.broadcast(Json{{"code", "success"}, {"data", frame}}.dump());
    });
    // connectClient() would not return in time here, since it waits for a bound role and this
    // handler binds none. The test waits for the login frame and the open socket instead.
    g_chatManager->connect();
    ASSERT_TRUE(world.pumpUntil([&] { return loginFrames().size() == 1; }));
    ASSERT_TRUE(world.pumpUntil([&] { return g_chatManager->isConnected(); }));
    g_chatManager->send(ChatManager::kChatMsgTypeWorld, "plain");
    ASSERT_TRUE(world.pumpUntil([&] { return worldCount() == 1; }));
    EXPECT_EQ(g_chatManager->getMessages(1)[0]["message"], "plain");
    EXPECT_EQ(g_chatManager->getMessages(1)[0]["senderID"], kAnn);
}

TEST_F(ChatClientTest, TheOnlineQueryAnswersWithItsMaskOnceAndWithoutASocketAnswersFalse) {
    std::vector<bool> answers;
    auto ask = [&](int64_t peer) { g_chatManager->isPlayerOnLine([&](bool online) { answers.push_back(online); }, peer); };
    // Without a connection the answer is false and comes during the call itself, with no pump and
    // no mask.
    ask(kBo);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(masksOnScreen(), 0u);

    Peer bo;
    ASSERT_TRUE(bo.connect(world, kBo, kBoToken));
    connectClient();
    ask(kBo);
    world.pump();
    EXPECT_EQ(masksOnScreen(), 1u);
    ASSERT_TRUE(world.pumpUntil([&] { return answers.size() == 2; }));
    EXPECT_TRUE(answers[1]);
    EXPECT_EQ(masksOnScreen(), 0u);
    ask(555);
    ASSERT_TRUE(world.pumpUntil([&] { return answers.size() == 3; }));
    EXPECT_FALSE(answers[2]);

    // No answer: the mask goes after 15 s, and only once.
    world.server().chat().setHandler([](devserver::ChatServer&, int, const std::string&) {});
    ask(kBo);
    // 14 seconds is just short of the limit and 14 + 1.5 = 15.5 just past it, which pins the
    // mask's end to about 15 seconds.
    world.pumpFor(14);
    EXPECT_EQ(masksOnScreen(), 1u);
    world.pumpFor(1.5);
    EXPECT_EQ(masksOnScreen(), 0u);
    // The count must be exactly 0. A mask taken away twice would unbalance it and could spoil the
    // mask of another request.
    EXPECT_EQ(g_http->getMaskCount(), 0);
    // A lost socket takes it away too.
    ask(kBo);
    chat().dropAll();
    EXPECT_TRUE(world.pumpUntil([&] { return masksOnScreen() == 0; }, 2));
    // Neither the query that timed out nor the one cut off by the lost socket called back, so the
    // three answers from before are still all there are.
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(ChatClientTest, ReturningToTheLoginAndEnteringAsAnotherRoleShowsNoneOfTheFirstRolesMessages) {
    Peer bo;
    ASSERT_TRUE(bo.connect(world, kBo, kBoToken));
    connectClient();
    bo.socket.send(Json{{"msgType", 2}, {"recvID", kAnn}, {"message", "for Ann only"}}.dump());
    bo.socket.send(Json{{"msgType", 1}, {"message", "world"}}.dump());
    chat().pushSystem("banner");
    // Bo's whisper went out ahead of his world message on the same socket. Once the world message
    // is stored the whisper is too, so its count can be checked at once.
    ASSERT_TRUE(world.pumpUntil([&] { return g_chatManager->getSystemMsgs().size() == 1 && worldCount() == 1; }));
    ASSERT_EQ(g_chatManager->getWhisperRedPointCount(kBo), 1);
    // A receiver is set so that its return to 0 can be seen after the scene change.
    g_chatManager->setRecverID(kBo);

    // The test goes through the scene change and does not call leaveToLogin() itself, so it also
    // covers the link between the two.
    g_sceneManager->changeScene(SceneManager::LOGIN_SCENE);
    EXPECT_FALSE(g_chatManager->isConnected());
    EXPECT_TRUE(g_chatManager->getMessages(2, kBo).empty());
    EXPECT_EQ(worldCount(), 0u);
    EXPECT_TRUE(g_chatManager->getSystemMsgs().empty());
    EXPECT_FALSE(g_chatManager->getNextBroadcastMsg());
    EXPECT_FALSE(g_chatManager->isMsgUnread());
    EXPECT_FALSE(g_chatManager->isShowWhisperRedPoint());
    EXPECT_EQ(g_chatManager->getRecverID(), 0);
    world.pumpFor(4);
    EXPECT_FALSE(boundAs(kAnn)) << "no reconnect after the return";

    // Another role of the directory enters, with the token it was issued.
    constexpr int64_t second = 30003;
    devserver::ChatWorld::Entry cid;
    cid.roleID = second;
    cid.nick = "Cid";
    cid.token = "cid-token";
    chat().setRole(cid);
    // The role data and the token are set directly, without a roleInfo request. The token equals
    // the one in the directory entry, as the login needs.
    g_selfModel->setRoleData({{"roleID", second}, {"roleName", "Cid"}, {"level", 3}});
    g_svrManager->setToken(cid.token);
    connectClient();
    EXPECT_EQ(loginFrames().back()["senderID"], second);
    EXPECT_EQ(loginFrames().back()["token"], "cid-token");
    EXPECT_TRUE(g_chatManager->getMessages(2, kBo).empty());
    EXPECT_EQ(worldCount(), 0u);
}

// ---- the rules of storing and showing, without a socket ----

namespace {

// Hands frames straight to onFrame, so storing happens within the call and most of these tests
// need neither a socket nor pumping. The role set up by the base class stays in force, so a frame
// from kAnn counts as the client's own.
class ChatRulesTest : public ChatClientTest {
protected:
    // A frame of the chat server as the socket would deliver it.
    static void arrive(const Json& data) { g_chatManager->onFrame(Json{{"code", "success"}, {"data", data}}.dump()); }
    // There is no recvID in this frame. An own whisper made this way cannot name its peer and is
    // filed under the receiver set on the manager.
    static Json from(int64_t sender, int kind, const std::string& text) {
        return {{"msgType", kind}, {"senderID", sender}, {"senderNick", "n"}, {"message", text}, {"time", 1}};
    }
};

}  // namespace

TEST_F(ChatRulesTest, The51stMessageOfAChannelOrPeerDropsTheOldest) {
    struct Case {
        const char* what;
        int kind;
        int64_t sender;
        // The peer is the list to read afterwards. It equals the sender for a received whisper, is
        // the chosen receiver 31 for own ones, and is 0 for channels without peers.
        int64_t peer;
    };
    for (const Case& c : {Case{"world", 1, kBo, 0}, Case{"system", 10, 0, 0}, Case{"one whisper peer", 2, kBo, kBo},
                          Case{"own whispers to a peer", 2, kAnn, 31}}) {
        g_chatManager->leaveToLogin();
        // Leaving to the login resets the receiver to 0, so it has to be set again after the call
        // and before own whispers arrive.
        g_chatManager->setRecverID(31);
        // With 51 stored and 50 kept, message 1 is gone: the list runs from 2 to 51.
        for (int i = 1; i <= 51; ++i) arrive(from(c.sender, c.kind, std::to_string(i)));
        const Json got = g_chatManager->getMessages(c.kind, c.peer);
        ASSERT_EQ(got.size(), ChatManager::MAX_MESSAGES) << c.what;
        EXPECT_EQ(got.front()["message"], "2") << c.what;
        EXPECT_EQ(got.back()["message"], "51") << c.what;
    }
    // Another peer's list is its own.
    arrive(from(kBo, 2, "to Bo's list"));
    EXPECT_EQ(g_chatManager->getMessages(2, 31).size(), ChatManager::MAX_MESSAGES);
    EXPECT_EQ(g_chatManager->getMessages(2, kBo).size(), 1u);
    EXPECT_EQ(g_chatManager->getWhisperRedPointCount(31), 0) << "own whispers count for nobody";
    EXPECT_EQ(g_chatManager->getWhisperRedPointCount(999), 0) << "a peer never seen";
}

TEST_F(ChatRulesTest, TheBannersPlaceStaysBehindTheLastTakenWhenTheSystemListDrops) {
    struct Case {
        int stored, taken, more;
        const char* next;  // the message handed out next, or none
    };
    // With 50 stored, 10 taken and 5 more, messages 1 to 5 drop out and the list starts at 6, yet
    // the next one is 11, right behind the last taken. With none taken and 3 more, messages 1 to 3
    // are lost unseen and 4 is next. With all taken and nothing new there is no next.
    for (const Case& c : {Case{50, 50, 1, "51"}, Case{50, 10, 5, "11"}, Case{50, 0, 3, "4"}, Case{20, 20, 0, nullptr},
                          Case{50, 50, 0, nullptr}}) {
        g_chatManager->leaveToLogin();
        int n = 0;
        for (int i = 0; i < c.stored; ++i) arrive(from(0, 10, std::to_string(++n)));
        for (int i = 0; i < c.taken; ++i) ASSERT_TRUE(g_chatManager->getNextBroadcastMsg());
        for (int i = 0; i < c.more; ++i) arrive(from(0, 10, std::to_string(++n)));
        auto next = g_chatManager->getNextBroadcastMsg();
        if (c.next) {
            ASSERT_TRUE(next) << c.stored << "/" << c.taken << "/" << c.more;
            EXPECT_EQ((*next)["message"], c.next) << c.stored << "/" << c.taken << "/" << c.more;
        } else {
            EXPECT_FALSE(next) << c.stored << "/" << c.taken << "/" << c.more;
        }
    }
}

TEST_F(ChatRulesTest, StoringSetsTheReadFlagsOfItsChannel) {
    EXPECT_FALSE(g_chatManager->isMsgUnread()) << "at start";
    struct Case {
        int kind;
        bool world, whisper;
    };
    // System messages (10) share the world channel's flag. The login answer (100), the online
    // answer (101) and the unknown kind 5 leave both flags alone.
    for (const Case& c : {Case{1, true, false}, Case{10, true, false}, Case{2, false, true}, Case{100, false, false},
                          Case{101, false, false}, Case{5, false, false}}) {
        g_chatManager->leaveToLogin();
        arrive(from(kBo, c.kind, "x"));
        EXPECT_EQ(g_chatManager->isMsgUnread(1), c.world) << c.kind;
        EXPECT_EQ(g_chatManager->isMsgUnread(2), c.whisper) << c.kind;
        EXPECT_EQ(g_chatManager->isMsgUnread(), c.world || c.whisper) << c.kind;
    }
    std::vector<Json> heard;
    auto listener = g_gameContext->addEvt(CHAT_MSG::READ_STATUS, [&](const Json& e) { heard.push_back(e["data"]); });
    // The status is true for read, the opposite sense of isMsgUnread, and the event passes it on
    // in that same sense.
    g_chatManager->setMsgReadStatus(2, true);
    EXPECT_FALSE(g_chatManager->isMsgUnread());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (Json{{"msgType", 2}, {"readStatus", true}}));
}

TEST_F(ChatRulesTest, NumbersMayComeAsTextAndAreStoredAsNumbers) {
    // The conversion goes both ways: ids, levels and times sent as text are stored as numbers, and
    // a nick sent as a number is stored as text.
    arrive({{"msgType", "1"}, {"senderID", "20002"}, {"senderNick", 12345}, {"senderLevel", "7"}, {"senderImage", "3"},
            {"senderVip", "2"}, {"time", "1767225600"}, {"message", "n"}});
    // A number that cannot be read becomes 0, and the message is still kept.
    arrive({{"msgType", 1}, {"senderID", "x"}, {"message", "bad numbers read as 0"}});
    const Json got = g_chatManager->getMessages(1);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]["msgType"], 1);
    EXPECT_EQ(got[0]["senderID"], kBo);
    EXPECT_EQ(got[0]["senderNick"], "12345");
    EXPECT_EQ(got[0]["senderLevel"], 7);
    EXPECT_EQ(got[0]["senderImage"], 3);
    EXPECT_EQ(got[0]["senderVip"], 2);
    EXPECT_EQ(got[0]["time"], 1767225600);
    EXPECT_EQ(got[1]["senderID"], 0);
}

TEST_F(ChatRulesTest, TheFirstPercentSTakesThePetTextAndNothingElseIsAFormat) {
    struct Case {
        const char* message;
        Json pet;
        const char* shown;
    };
    // A missing pet, or an id without a text such as 999999, leaves the placeholder standing. Only
    // the first %s is filled, the id may come as text, and other percent signs such as the one in
    // 100% pass through unchanged.
    for (const Case& c : {Case{"%s was found", kPetText, "Emberfox was found"},
                          Case{"%s was found", nullptr, "%s was found"},
                          Case{"%s was found", 999999, "%s was found"},
                          Case{"%s and %s", kPetText, "Emberfox and %s"},
                          Case{"100% sure: %s", "300101", "100% sure: Emberfox"},
                          Case{"%d %n %x %%", kPetText, "%d %n %x %%"},
                          Case{"no placeholder", kPetText, "no placeholder"}}) {
        g_chatManager->leaveToLogin();
        Json data = from(0, 10, c.message);
        // A null row leaves the field out altogether, as in a system message that concerns no pet.
        if (!c.pet.is_null()) data["pet"] = c.pet;
        arrive(data);
        ASSERT_EQ(g_chatManager->getSystemMsgs().size(), 1u) << c.message;
        EXPECT_EQ(g_chatManager->getSystemMsgs()[0]["message"], c.shown) << c.message << " " << c.pet.dump();
    }
}

TEST_F(ChatRulesTest, ConvertTextMakesTagsOfExactCodesOnlyAndEscapesAllElse) {
    // The expected markup below relies on this table: smile is code 1 and bye is the last, 18. If
    // the table changes, these two checks fail first and point to the cause.
    EXPECT_EQ(g_chatManager->getEmojiNum(), 18);
    ASSERT_EQ(g_chatManager->getEmojiText(1), "smile");
    const std::string smile = "[emoji=1 frames=21][/emoji]";
    struct Case {
        const char* typed;
        std::string markup;
    };
    // A typed code must match exactly, so [Smile] and [smile ] stay text. Markup typed by hand,
    // even a well-formed emoji tag, comes out escaped. In [[smile]] the inner code becomes a tag
    // and the two outer brackets are escaped on their own.
    for (const Case& c : {
             Case{"[smile][smile]", smile + smile},
             Case{"hello there", "hello there"},
             Case{"[bye]", "[emoji=18 frames=22][/emoji]"},
             Case{"a [smile] b", "a " + smile + " b"},
             Case{"[fontColor=ff0000]red", PlayerText::escape("[fontColor=ff0000]red")},
             Case{"[emoji=1 frames=9999][/emoji]", PlayerText::escape("[emoji=1 frames=9999][/emoji]")},
             Case{"[Smile] [smile ] smile", PlayerText::escape("[Smile] [smile ] smile")},
             Case{"[[smile]]", PlayerText::escape("[") + smile + PlayerText::escape("]")},
         })
        EXPECT_EQ(g_chatManager->convertText(c.typed), c.markup) << c.typed;
}

TEST_F(ChatRulesTest, TheOnlineAnswerReachesThePendingQueryOnlyWithRecvOnline) {
    std::vector<bool> answers;
    // A recording connection stands for the socket.
    struct Open : ChatManager::Connection {
        std::vector<Json> frames;
        bool isOpen() const override { return true; }
        void sendText(const std::string& f) override { frames.push_back(Json::parse(f)); }
    };
    // The test keeps its own share of the connection, so it can read the recorded frames after
    // handing it to the manager.
    auto open = std::make_shared<Open>();
    g_chatManager->setConnection(open);
    g_chatManager->isPlayerOnLine([&](bool online) { answers.push_back(online); }, kBo);
    ASSERT_EQ(open->frames.size(), 1u);
    EXPECT_EQ(open->frames[0]["msgType"], 101);
    EXPECT_EQ(open->frames[0]["recvID"], kBo);
    world.pump();
    EXPECT_EQ(masksOnScreen(), 1u);
    arrive(from(kBo, 100, ""));  // a login answer changes nothing
    // An answer of kind 101 without recvOnline takes the mask away but calls nobody, so the query
    // stays open for the values below.
    arrive(from(kBo, 101, ""));  // no recvOnline
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(g_http->getMaskCount(), 0) << "the answer took the mask";
    Json online = from(kBo, 101, "");
    // Both 1 and "1" mean online, while 0 and 2 do not. The single query above hears all four
    // answers, and the mask count must stay at 0 throughout.
    for (const Json& value : {Json(1), Json("1"), Json(0), Json(2)}) {
        online["recvOnline"] = value;
        arrive(online);
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(g_http->getMaskCount(), 0);
}

TEST_F(ChatRulesTest, AVoiceMessagesAddressAndLengthAreTheFirstFieldsPresentAndItsPlayedMarkIsStored) {
    struct Case {
        const char* why;
        Json body;
        std::string address;
        int64_t seconds;
    };
    // Durations are in milliseconds and are cut to whole seconds: 4999 gives 4, and the text 3500
    // gives 3. message_body wins over the other address keys, and audiourl over url. With no key
    // at all the address is empty and the length 0.
    const std::vector<Case> cases = {
        {"every key", {{"message_body", "m"}, {"data", "d"}, {"audiourl", "a"}, {"url", "u"},
                       {"voiceDurationTime", 4999}, {"audiotime", 1000}, {"voiceDuration", 2000}}, "m", 4},
        {"later keys", {{"audiourl", "a"}, {"url", "u"}, {"voiceDuration", 2000}}, "a", 2},
        {"an address as a number", {{"data", 12345}, {"audiotime", "3500"}}, "12345", 3},
        {"none", Json::object(), "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Json message = {{"contentType", ChatManager::kChatMsgContentTypeVoice}, {"body", c.body}};
        EXPECT_EQ(ChatManager::voiceAddressOf(message), c.address);
        EXPECT_EQ(ChatManager::voiceSecondsOf(message), c.seconds);
    }
    const std::string sender = Json{{"senderID", kBo}, {"senderNick", "Bo"}}.dump();
    // The sender goes in as JSON text. Its senderID decides the peer under which the whisper is
    // filed, which is why the mark is looked up under Bo below.
    g_chatManager->insertVoiceMsg(ChatManager::kChatMsgTypeWhisper, {{"url", "voice://w"}}, sender);
    g_chatManager->insertVoiceMsg(ChatManager::kChatMsgTypeWorld, {{"url", "voice://x"}}, sender);
    EXPECT_FALSE(g_chatManager->isVoicePlayed("voice://w"));
    g_chatManager->setVoicePlayed("voice://w");
    EXPECT_TRUE(g_chatManager->isVoicePlayed("voice://w"));
    EXPECT_EQ(g_chatManager->getMessages(ChatManager::kChatMsgTypeWhisper, kBo)[0]["playStatus"], 1);
    EXPECT_FALSE(g_chatManager->isVoicePlayed("voice://x")) << "another address stays unplayed";
    // An empty address counts as unplayed, even when another message has been marked.
    EXPECT_FALSE(g_chatManager->isVoicePlayed(""));
}
