// The HTTP client of the game server against the local world: the URL and its
// signature as the world receives them, the reply check, the request mask and the
// network-error dialog with its retry.
#include "app/network/Http.h"

#include "launcher/Launcher.h"
#include "platform/core/Random.h"
#include "platform/crypto/Md5.h"
#include "platform/net/HttpUrl.h"
#include "support/ClosedPort.h"
#include "app/network/ServerLinkFixture.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"

using platform::HttpUrl;

namespace {

// Most tests drive the client through the server link and choose the fault by the reply set in the
// local world. The fixture records the dialogs the client opens, so a test presses a button by
// calling the dialog's callback with its number, counted from 1: the first is the retry, the
// second goes back to the login. Time moves only as far as the test pumps the world, which is why
// waits and short pumps stand between a step and its check.
class HttpTest : public ServerLinkFixture {};

// Used to work out the expected signature apart from the client, and searched for in the log as
// one of the strings that must not appear there.
const std::string kKey(devserver::RequestSigning::DEFAULT_KEY);

}  // namespace

TEST_F(HttpTest, TheUrlAndItsSignatureAreByteExactWithAndWithoutGuideAndSign) {
    passData("s_ModifyRoleNameCbk");
    world.server().onAct("Player.modifyRoleName", [](const Json&, const devserver::Request&) { return Reply::success(); });
    struct Case {
        const char* what;
        Json guide;
        bool showMask;
        bool verifySign;
        // Sent and kept are two separate expectations, because an id can be neither: a pending id
        // that is not a number stays out of the URL and is cleared all the same.
        bool guideSent;
        bool guideKept;
    };
    const Case cases[] = {
        {"a masked request carries the pending id", 42, true, true, true, false},
        {"without signing there is no sign, the id still goes", 7.0, true, false, true, false},
        {"an unmasked request leaves the id pending", 42, false, true, false, true},
        {"no pending id", nullptr, true, true, false, false},
        {"an id that is not a number is not sent but is used up", "step", true, true, false, false},
    };
    for (const auto& c : cases) {
        g_http->setVerifySign(c.verifySign);
        // Set afresh for each case, since an unmasked request leaves its id behind and the next
        // case would otherwise inherit it.
        g_http->setGudieID(c.guide);
        Heard heard;
        // Free text that nobody encoded: it holds the query's own structure.
        send("ModifyRoleName", heard, {{"name", "Tom & \"Jerry\" &uuid=x 100%"}}, c.showMask);
        // Waits for either outcome, because the case without a signature ends as a failure and
        // would never count a reply.
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << c.what;
        // The world requires signatures: an unsigned request is refused there.
        EXPECT_EQ(heard.replies, c.verifySign ? 1 : 0) << c.what;

        auto got = world.server().lastRequest("modifyRoleName");
        ASSERT_TRUE(got) << c.what;
        // The caller gave only the name; act and mod were added, the keys are in alphabetical
        // order and there are no spaces. The signature covers this exact text, so another order or
        // spacing would give another signature.
        const std::string params = R"({"act":"modifyRoleName","mod":"Player","name":"Tom & \"Jerry\" &uuid=x 100%"})";
        // The time and the version are read back from the request as it arrived. The test
        // therefore fixes their place in the URL and their part in the signature, not their
        // values.
        const std::string tm = got->value("tm");
        std::string expected = world.server().gameServerUrl() + "?params=" + params + "&tm=" + tm +
                               "&token=" + g_svrManager->getToken() + "&uuid=" + uuid + "&ver=" + got->value("ver");
        // The id is written as a whole number, so the pending 7.0 travels as guide=7.
        if (c.guideSent) expected += "&guide=" + std::to_string(c.guide.get<int64_t>());
        // The signature is the MD5 of key, uuid, time and parameter text joined in this order with
        // nothing between them. Token, version and guide id are not part of it.
        const std::string sign = platform::Md5::hex(kKey + uuid + tm + params);
        if (c.verifySign) expected += "&sign=" + sign;

        EXPECT_EQ(got->paramsText, params) << c.what;
        EXPECT_EQ(got->value("uuid"), uuid) << c.what;
        EXPECT_EQ(got->has("guide"), c.guideSent) << c.what;
        EXPECT_EQ(got->has("sign"), c.verifySign) << c.what;
        EXPECT_EQ(got->signatureValid, c.verifySign) << c.what;
        if (c.verifySign) EXPECT_EQ(got->value("sign"), sign) << c.what;
        // The pairs in the order they travelled, each encoded whole; their plain text is
        // the URL the rules give, byte for byte.
        HttpUrl::QueryPairs pairs;
        for (const char* name : {"params", "tm", "token", "uuid", "ver", "guide", "sign"})
            if (got->has(name)) pairs.emplace_back(name, got->value(name));
        // The name holds "&uuid=x", which would split the query if it were sent plain. Encoding
        // each value whole keeps it inside params, and the world reads back the account's real
        // uuid.
        EXPECT_EQ(world.server().baseUrl() + got->target, HttpUrl::encodeWithQuery(world.server().gameServerUrl(), pairs))
            << c.what;
        EXPECT_EQ(HttpUrl::joinQuery(world.server().gameServerUrl(), pairs), expected) << c.what;
        // An id that was used up reads as null, which is also what the case without a pending id
        // started with.
        EXPECT_EQ(g_http->getGudieID(), c.guideKept ? c.guide : Json()) << c.what;
    }
}

TEST_F(HttpTest, TheReplyIsCheckedOnItsTextAsItArrived) {
    passData("s_RoleInfoExCbk");
    struct Case {
        const char* what;
        Reply reply;
        // Means that the reply gets past the signature check, not that the handler is called: the
        // error code gets past it and still ends as a failure.
        bool delivered;
    };
    // Parsing this text and writing it out again would drop the spaces and change 1.50, and so
    // change its signature. The case passes only if the check runs over the characters received.
    Reply spaced = Reply::success();
    spaced.dataText = R"({ "b" : 1,  "a": [ ] , "n": 1.50 })";  // written out again it would differ
    Reply tampered = Reply::success(Json{{"x", 1}});
    tampered.tamperSignature = true;
    Reply unsignedSuccess = Reply::success(Json{{"x", 1}});
    unsignedSuccess.sign = false;
    // An error reply with a wrong signature is still judged by its code: the player sees the
    // code's own text and not the one about a bad signature.
    Reply tamperedError = Reply::error("Mine_not");
    tamperedError.tamperSignature = true;
    const Case cases[] = {
        {"a signed reply with spacing the client would not write", spaced, true},
        {"a tampered success", tampered, false},
        {"a success without sign", unsignedSuccess, false},
        {"an error code is not checked", tamperedError, true},
    };
    for (const auto& c : cases) {
        world.server().setCannedReply("Player.roleInfoEx", c.reply);
        dialogs.clear();
        auto layer = g_sceneManager->getTipsLayer();
        // The layer outlives a case, so a text from the case before could answer the checks below.
        layer->removeAllChildren();
        Heard heard;
        send("RoleInfoEx", heard);
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << c.what;
        world.pumpFor(0.05);
        if (c.delivered && c.reply.code == "success") {
            EXPECT_EQ(heard.replies, 1) << c.what;
            EXPECT_EQ(heard.failures, 0) << c.what;
            EXPECT_FALSE(showsText(text(Http::TEXT_BAD_SIGN))) << c.what;
        } else if (c.delivered) {
            EXPECT_EQ(heard.replies, 0) << c.what;  // the send path shows the code's text
            EXPECT_EQ(heard.failures, 1) << c.what;
            EXPECT_TRUE(showsText(g_svrManager->getErrorText("Mine_not"))) << c.what;
        } else {
            EXPECT_EQ(heard.replies, 0) << c.what;
            EXPECT_EQ(heard.failures, 1) << c.what;
            EXPECT_TRUE(showsText(text(Http::TEXT_BAD_SIGN))) << c.what;
        }
        EXPECT_EQ(g_http->getMaskCount(), 0) << c.what;
        // A reply that fails the signature check is not treated as a network error: there is no
        // dialog and no retry, and the caller gets its failure at once.
        EXPECT_TRUE(dialogs.empty()) << c.what;
    }
}

TEST_F(HttpTest, NetworkErrorsOpenTheDialogAndTheRetrySendsTheSameUrlThenTheWaitingOnes) {
    passData("s_RoleInfoExCbk");
    passData("s_GetAwardCenterCbk");
    world.server().setCannedReply("AwardCenter.awardCenter", Reply::success(Json{{"n", 1}}));
    struct Case {
        const char* what;
        Reply fault;
        std::string code;
    };
    Reply dropped = Reply::success();
    dropped.dropConnection = true;
    Reply silent = Reply::success();
    silent.neverAnswer = true;
    // Gives arrays inside one another: nested(3) is "[[[]]]".
    auto nested = [](size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    Reply signedDeep = Reply::success();
    signedDeep.dataText = nested(10'000);
    // The code behind the dialog's text has three sources: the HTTP status when it is not a
    // success, the transfer's error number when the connection failed or timed out, and -1 when a
    // body came but could not be used as a reply.
    const Case cases[] = {
        {"a status of 500", Reply::success().withStatus(500), "500"},
        {"a dropped connection", dropped, "52"},
        {"a time-out after 15 s", silent, "28"},
        {"a body that is not JSON", Reply::raw("<html>busy</html>"), "-1"},
        {"a reply object without a code", Reply::raw(R"({"data":{}})"), "-1"},
        // Nested past the reader's limit, signed or not, success or error code: refused
        // before the signature, the log or a handler walks it.
        {"a success nested 10,000 levels", Reply::raw(R"({"code":"success","data":)" + nested(10'000) + "}"), "-1"},
        {"a success nested 200,000 levels", Reply::raw(R"({"code":"success","data":)" + nested(200'000) + "}"), "-1"},
        {"an error nested 10,000 levels", Reply::raw(R"({"code":"Mine_not","data":)" + nested(10'000) + "}"), "-1"},
        {"an error nested 200,000 levels", Reply::raw(R"({"code":"Mine_not","data":)" + nested(200'000) + "}"), "-1"},
        {"a signed success nested 10,000 levels", signedDeep, "-1"},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        world.server().clearRequests();
        world.server().setCannedReply("Player.roleInfoEx", c.fault);
        Heard failing, meanwhile;
        send("RoleInfoEx", failing);
        // The limit of 20 s leaves room for the time-out case, whose dialog cannot come before its
        // 15 s are over.
        ASSERT_TRUE(world.pumpUntil([&] { return openDialog() != nullptr; }, 20)) << c.what;
        Dialog* dialog = openDialog();
        EXPECT_EQ(dialog->args.text, text(Http::TEXT_NET_ERROR) + " Code:" + c.code) << c.what;
        EXPECT_EQ(dialog->args.buttons, (std::vector<std::string>{text(Http::TEXT_RETRY), text(Http::TEXT_BACK_TO_LOGIN)}))
            << c.what;
        EXPECT_EQ(g_http->getMaskCount(), 0) << c.what;

        // Made while the dialog is open: it waits, and nothing reaches the world.
        send("AwardCenter", meanwhile, Json::object(), false);
        world.pumpFor(0.5);
        EXPECT_EQ(received("awardCenter"), 0u) << c.what;
        // The failed request is not part of this number; it belongs to the dialog's retry. Only
        // the one made meanwhile is counted.
        EXPECT_EQ(g_http->getWaitingCount(), 1u) << c.what;

        world.server().releaseHeld();
        world.server().setCannedReply("Player.roleInfoEx", Reply::success(Json{{"ok", 1}}));
        // The target holds the time and the signature too. Finding it equal after the retry shows
        // that the first URL is sent again as it was, not built anew with a later time.
        const std::string firstTarget = world.server().lastRequest("roleInfoEx")->target;
        const size_t before = received("roleInfoEx");
        dialog->args.callback(1);
        EXPECT_EQ(openDialog(), nullptr) << c.what;  // the button closed it
        // Pumping 0.1 s stays under the retry's delay of 0.15 s, so the world must not have
        // received anything new yet.
        world.pumpFor(0.1);
        EXPECT_EQ(received("roleInfoEx"), before) << c.what << ": the retry waits 0.15 s";
        ASSERT_TRUE(world.pumpUntil([&] { return meanwhile.replies == 1; })) << c.what;
        EXPECT_EQ(failing.replies, 1) << c.what;
        // Neither caller hears of the fault while a retry can still mend it; a failure is reported
        // only once the request is given up.
        EXPECT_EQ(failing.failures + meanwhile.failures, 0) << c.what;
        EXPECT_EQ(world.server().lastRequest("roleInfoEx")->target, firstTarget) << c.what;
        // The retry came first, then the request that waited.
        auto log = world.server().requests();
        // Stops the test here if the log is too short, since size() - 2 on an unsigned number
        // would wrap round and read far outside it.
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2].act, "roleInfoEx") << c.what;
        EXPECT_EQ(log.back().act, "awardCenter") << c.what;
        EXPECT_FALSE(g_http->isReconnecting()) << c.what;
        EXPECT_EQ(g_http->getMaskCount(), 0) << c.what;
    }
}

TEST_F(HttpTest, ARefusedConnectionOpensTheDialogAndEachRetryFailsAgainUntilThePlayerGivesUp) {
    passData("s_RoleInfoExCbk");
    // Nothing listens on this port, so the connection itself is refused and each retry must fail
    // in the same way.
    g_http->setGameSvr("http://127.0.0.1:" + std::to_string(platform::test::closedPort()) + "/game.php");
    Heard failing, waiting;
    send("RoleInfoEx", failing);
    ASSERT_TRUE(world.pumpUntil([&] { return openDialog() != nullptr; }));
    EXPECT_EQ(openDialog()->args.text, text(Http::TEXT_NET_ERROR) + " Code:7");
    send("RoleInfoEx", waiting);

    openDialog()->args.callback(1);
    // The button closes the old dialog at once, so this wait can only end on a new one, opened by
    // the failed retry.
    ASSERT_TRUE(world.pumpUntil([&] { return openDialog() != nullptr; }));
    EXPECT_EQ(dialogs.size(), 2u);  // the retry failed: a fresh dialog
    EXPECT_EQ(failing.failures + waiting.failures, 0);

    // Button 2: back to the login scene; both requests end, once each.
    openDialog()->args.callback(2);
    world.pump();
    EXPECT_EQ(failing.failures, 1);
    EXPECT_EQ(waiting.failures, 1);
    EXPECT_EQ(failing.replies + waiting.replies, 0);
    EXPECT_FALSE(g_http->isReconnecting());
    EXPECT_EQ(g_http->getWaitingCount(), 0u);
    EXPECT_EQ(platform::Director::getInstance().getRunningScene()->getName(), SceneManager::LOGIN_SCENE);
    // Giving up ends the requests and also changes the scene, and either could report the failure.
    // One more second shows that no second report follows.
    world.pumpFor(1);
    EXPECT_EQ(failing.failures, 1);
    EXPECT_EQ(waiting.failures, 1);
}

TEST_F(HttpTest, InTheLoginSceneTheDialogHasOneRetryButton) {
    // The scene comes first because the dialog takes its text and buttons from the scene that is
    // running when the error appears.
    g_sceneManager->changeScene(SceneManager::LOGIN_SCENE);
    world.pump();
    world.server().setCannedReply("Player.roleInfoEx", Reply::success().withStatus(503));
    Heard heard;
    send("RoleInfoEx", heard);
    ASSERT_TRUE(world.pumpUntil([&] { return openDialog() != nullptr; }));
    EXPECT_EQ(openDialog()->args.text, text(Http::TEXT_NET_ERROR_LOGIN) + " Code:503");
    // The button back to the login is left out, as the player is already there.
    EXPECT_EQ(openDialog()->args.buttons, std::vector<std::string>{text(Http::TEXT_RETRY_LOGIN)});
}

TEST_F(HttpTest, OneMaskWhateverTheNumberOfMaskedRequestsAndItGoesWhenTheLastEnds) {
    passData("s_RoleInfoExCbk");
    passData("s_GetAwardCenterCbk");
    Reply held = Reply::success();
    held.neverAnswer = true;
    world.server().setCannedReply("Player.roleInfoEx", held);
    world.server().setCannedReply("AwardCenter.awardCenter", Reply::success().withStatus(500));
    Heard first, second;
    send("RoleInfoEx", first);
    send("AwardCenter", second);
    // The count goes by requests and the view does not: two masked requests give a count of 2 and
    // one mask on the screen.
    EXPECT_EQ(g_http->getMaskCount(), 2);
    EXPECT_EQ(masksOnScreen(), 1u);

    // One fails: its count goes, the mask stays for the other.
    ASSERT_TRUE(world.pumpUntil([&] { return openDialog() != nullptr; }));
    EXPECT_EQ(g_http->getMaskCount(), 1);
    EXPECT_EQ(masksOnScreen(), 1u);

    world.server().setCannedReply("Player.roleInfoEx", Reply::success());
    world.server().releaseHeld();
    // The dialog of the second request is still open. It holds back requests made after it opened,
    // but one already on its way is answered as usual.
    ASSERT_TRUE(world.pumpUntil([&] { return first.replies == 1; }));
    EXPECT_EQ(g_http->getMaskCount(), 0);
    EXPECT_EQ(masksOnScreen(), 0u);

    // The retry shows the mask again and takes it away when it succeeds.
    world.server().setCannedReply("AwardCenter.awardCenter", Reply::success());
    openDialog()->args.callback(1);
    // Long enough to get past the retry's delay of 0.15 s.
    world.pumpFor(0.2);
    ASSERT_TRUE(world.pumpUntil([&] { return second.replies == 1; }));
    EXPECT_EQ(g_http->getMaskCount(), 0);
    EXPECT_EQ(masksOnScreen(), 0u);

    // Hiding at 0 stays at 0; a scene change keeps the count and moves the view.
    g_http->_hideMask();
    EXPECT_EQ(g_http->getMaskCount(), 0);
    g_http->_showMask();
    g_sceneManager->changeScene("CityScene");
    world.pump();
    EXPECT_EQ(g_http->getMaskCount(), 1);
    // The new scene shows no mask although the count is 1; the view is put there by the next call
    // that shows it, which raises the count to 2.
    EXPECT_EQ(masksOnScreen(), 0u);
    g_http->_showMask();
    EXPECT_EQ(masksOnScreen(), 1u);
    // The count is 2 here, one from before the scene change and one from after, so it takes two
    // calls to bring it to 0.
    g_http->_hideMask();
    g_http->_hideMask();
    EXPECT_EQ(masksOnScreen(), 0u);
}

TEST_F(HttpTest, NoCredentialReachesTheLogAndTheReplyIsCutTo5000Characters) {
    passData("s_RoleInfoExCbk");
    const std::string secretToken = "tok-SECRET-123";
    // The token stands both inside the data and on the reply itself, so both places have to be
    // kept out of the log. The 12,000 letters make the reply far longer than the log's limit.
    Reply big = Reply::success(Json{{"blob", std::string(12000, 'z')}, {"token", secretToken}});
    big.token = secretToken;
    world.server().setCannedReply("Player.roleInfoEx", big);
    // The capture has to begin before the request is sent, or the lines about sending would be
    // missing from the search.
    platform::LogCapture log;
    Heard heard;
    send("RoleInfoEx", heard, {{"passwd", "E1DB6F0379E148A24BE84916D1457BD0"}, {"session", "sess-XYZ"}});
    ASSERT_TRUE(world.pumpUntil([&] { return heard.replies == 1; }));
    auto got = world.server().lastRequest("roleInfoEx");
    ASSERT_TRUE(got);
    // Without this flag the loop would also pass on a log that holds no line about the request.
    bool sawRequest = false;
    for (const auto& line : log.lines()) {
        for (const std::string& secret : {std::string("E1DB6F0379E148A24BE84916D1457BD0"), std::string("sess-XYZ"),
                                          secretToken, got->value("sign"), kKey})
            EXPECT_EQ(line.find(secret), std::string::npos) << line.substr(0, 200);
        if (line.find("roleInfoEx") != std::string::npos) {
            sawRequest = true;
            EXPECT_NE(line.find("zzzz"), std::string::npos);
            // Allows 5000 characters of the reply and fewer than 400 for the rest of the line. The
            // next check rules out a run of 5001 letters from the reply.
            EXPECT_LT(line.size(), 5000u + 400u);
            EXPECT_EQ(line.find(std::string(5001, 'z')), std::string::npos);
        }
    }
    EXPECT_TRUE(sawRequest);
}

TEST_F(HttpTest, AccountRequestsGoToTheLastGameServerOnADesktopAndToAnyOnAPhone) {
    struct Case {
        const char* what;
        Launcher::TargetPlatform target;
        // With two entries 0.0 picks the first and 0.99 the last. The desktop case draws 0.0 as
        // well and still gets the last entry, which shows that the draw does not count there.
        double draw;  // the random source's next value
        const char* path;
        const char* code;
    };
    const Case cases[] = {
        {"a desktop always takes the last entry", Launcher::TargetPlatform::Linux, 0.0, "/game.php", "success"},
        {"a phone may draw the first entry, which serves no accounts", Launcher::TargetPlatform::Android, 0.0,
         "/meadow.php", "common_act_unknown"},
        {"a phone may draw the last entry", Launcher::TargetPlatform::Android, 0.99, "/game.php", "success"},
    };
    for (const auto& c : cases) {
        Launcher::Options options;
        options.target = c.target;
        // The target platform is given when the launcher is made, so each case needs a new one.
        g_launcher = std::make_unique<Launcher>(options);
        g_launcher->httpHead = "http";
        const int port = world.server().port();
        // Both entries lead to the same local world and differ in their directory, so the path the
        // world received tells which entry was taken.
        g_launcher->GameSvrList() = Json::array({{{"gameID", 2}, {"host", "127.0.0.1"}, {"port", port}, {"dir", "meadow"}},
                                                 {{"gameID", 1}, {"host", "127.0.0.1"}, {"port", port}, {"dir", "game"}}});
        platform::Random::current().setSource([draw = c.draw] { return draw; });
        // The case's text makes each name different. Two of the cases register successfully in the
        // same world, and a repeated name could be refused for being taken.
        Json params = {{"aname", std::string("dora-") + c.what}, {"passwd", "0A1B"}};
        Json common = {{"svr", "accountSvr"}, {"param", {{"uuid", ""}, {"token", ""}, {"tm", 1767225600}, {"ver", 1}}}};
        std::string code;
        bool failed = false;
        // Called directly and not through the server link, this reply handler also gets error
        // codes, as the first phone case shows with its unknown act. The failure callback serves
        // to end the wait if no reply comes.
        g_http->call([&](const Json& reply) { code = reply.value("code", ""); }, "Login", "register", params, common,
                     std::nullopt, [&] { failed = true; });
        ASSERT_TRUE(world.pumpUntil([&] { return !code.empty() || failed; })) << c.what;
        // Takes the fixed number away again, so that it does not reach into later cases or tests.
        platform::Random::current().setSource(nullptr);
        EXPECT_EQ(world.server().lastRequest("register")->path, c.path) << c.what;
        EXPECT_EQ(code, c.code) << c.what;  // a success passed the check signed without an account
        EXPECT_EQ(params.value("act", ""), "register") << c.what;  // the caller's table keeps mod and act
        EXPECT_EQ(params.value("mod", ""), "Login") << c.what;
        world.server().clearRequests();
    }
}

TEST_F(HttpTest, GoingBackToTheLoginSceneEndsWhatWaitsBehindTheDialog) {
    passData("s_RoleInfoExCbk");
    world.server().setCannedReply("Player.roleInfoEx", Reply::success().withStatus(502));
    Heard failed, waiting;
    send("RoleInfoEx", failed);
    ASSERT_TRUE(world.pumpUntil([&] { return openDialog() != nullptr; }));
    send("RoleInfoEx", waiting, Json::object(), false);
    EXPECT_EQ(g_http->getWaitingCount(), 1u);
    // A login-ending notice, not the dialog, takes the player back.
    g_sceneManager->changeScene(SceneManager::LOGIN_SCENE);
    world.pump();
    EXPECT_EQ(failed.failures, 1);
    EXPECT_EQ(waiting.failures, 1);
    // The flag has to fall with the requests. Left on, it would make the next request wait for a
    // dialog nobody can answer, and the last part of this test would never get its reply.
    EXPECT_FALSE(g_http->isReconnecting());
    // New requests travel again.
    world.server().setCannedReply("Player.roleInfoEx", Reply::success());
    Heard fresh;
    send("RoleInfoEx", fresh);
    ASSERT_TRUE(world.pumpUntil([&] { return fresh.replies == 1; }));
}

// A reply or a delay that comes after its owner went finds nothing to reach: the owner
// going is the subject here, so the test lets go of it by hand.
TEST_F(HttpTest, LateWorkAfterItsOwnerIsGoneDoesNothing) {
    passData("s_RoleInfoExCbk");
    world.server().setCannedReply("Player.roleInfoEx", Reply::success(Json{{"x", 1}}));
    {
        Heard heard;
        send("RoleInfoEx", heard);
        // The manager goes while the request is still on its way. Its reply must neither reach the
        // caller's handler nor count as a failure.
        g_svrManager.reset();
        // The client still hears the reply (its mask goes), the manager's part is gone.
        ASSERT_TRUE(world.pumpUntil([&] { return g_http->getMaskCount() == 0; }));
        world.pumpFor(0.5);
        EXPECT_EQ(heard.replies + heard.failures, 0);
    }
    // The next part needs a working link again. The new manager knows nothing of the old one's
    // session or handlers, so both are set once more.
    singletons.create({&g_svrManager});
    g_svrManager->setToken(world.server().sessionToken(uuid));  // a new link of the same session
    passData("s_RoleInfoExCbk");
    {
        Heard heard;
        send("RoleInfoEx", heard);
        // This time the client itself goes with the request under way, so there is nobody left to
        // hear the reply or to open a dialog.
        g_http.reset();
        world.pumpFor(0.5);
        EXPECT_EQ(heard.replies + heard.failures, 0);
        EXPECT_TRUE(dialogs.empty());
    }
    singletons.create({&g_http});
    // The address belonged to the client that was destroyed, so the new one has to be given it
    // again.
    g_http->setGameSvr(world.server().gameServerUrl());
    {
        // The failure is in; the client goes before its error dialog is due.
        world.server().setCannedReply("Player.roleInfoEx", Reply::success().withStatus(500));
        Heard heard;
        send("RoleInfoEx", heard);
        // The flag is set as soon as the failure is in, while the dialog follows only after its
        // delay. Destroying the client here hits the gap between the two.
        ASSERT_TRUE(world.pumpUntil([&] { return g_http->isReconnecting(); }));
        g_http.reset();
        // Five times the delay is ample for the dialog to appear if its timer had outlived the
        // client.
        world.pumpFor(Http::DIALOG_DELAY * 5);
        EXPECT_TRUE(dialogs.empty());
        EXPECT_EQ(heard.replies + heard.failures, 0);
    }
}

// After the retry the waiting requests go out one at a time, each once the one before it
// has been answered, so the world hears them in the order they were made: here the first
// is held by the world, and the second is not sent until its reply came. A request made
// while the line moves joins its end.
TEST_F(HttpTest, TheWaitingRequestsGoOutOneAfterAnotherInTheOrderTheyWereMade) {
    passData("s_RoleInfoExCbk");
    passData("s_GetAwardCenterCbk");
    passData("s_ModifyRoleNameCbk");
    world.server().onAct("Player.modifyRoleName", [](const Json&, const devserver::Request&) { return Reply::success(); });
    world.server().setCannedReply("Player.roleInfoEx", Reply::success().withStatus(500));
    Reply slow = Reply::success(Json{{"n", 1}});
    slow.neverAnswer = true;
    world.server().setCannedReply("AwardCenter.awardCenter", slow);

    std::vector<std::string> answered;
    // Writes the outcomes of different requests into one list, which shows their order as separate
    // counters could not. The tag is captured by copy because the callbacks run long after this
    // call has returned.
    auto request = [&](const std::string& key, const std::string& tag, bool showMask) {
        SvrManager::SendOptions options;
        options.showMask = showMask;
        options.onFailure = [&answered, tag] { answered.push_back(tag + " failed"); };
        g_svrManager->s_httpRequest(
            key, [&answered, tag](const Json&, const std::string&) { answered.push_back(tag); }, Json::object(),
            options);
    };
    request("RoleInfoEx", "failed first", true);
    ASSERT_TRUE(world.pumpUntil([&] { return openDialog() != nullptr; }));
    request("AwardCenter", "slow", false);
    request("ModifyRoleName", "second", true);
    request("RoleInfoEx", "third", false);
    // Masked or not, the three requests wait alike.
    EXPECT_EQ(g_http->getWaitingCount(), 3u);

    world.server().clearRequests();
    world.server().setCannedReply("Player.roleInfoEx", Reply::success());
    openDialog()->args.callback(1);
    ASSERT_TRUE(world.pumpUntil([&] { return received("awardCenter") == 1; }));
    EXPECT_EQ(answered, std::vector<std::string>{"failed first"});
    // The first waiting one is held: nothing behind it leaves, however long it takes.
    world.pumpFor(3.0);
    EXPECT_EQ(received("modifyRoleName"), 0u);
    EXPECT_EQ(received("roleInfoEx"), 1u) << "only the retry";
    // A request leaves the count when it is sent, not when it is answered: three waited, the slow
    // one is travelling, two remain.
    EXPECT_EQ(g_http->getWaitingCount(), 2u);
    // No dialog is open any more, yet this request is not sent directly. It would overtake the two
    // still waiting, so it becomes the third in the line.
    request("ModifyRoleName", "made meanwhile", true);
    EXPECT_EQ(g_http->getWaitingCount(), 3u);

    world.server().releaseHeld();
    ASSERT_TRUE(world.pumpUntil([&] { return answered.size() == 5; }));
    EXPECT_EQ(answered, (std::vector<std::string>{"failed first", "slow", "second", "third", "made meanwhile"}));
    std::vector<std::string> heard;
    for (const auto& got : world.server().requests()) heard.push_back(got.act);
    // The order on the wire matches the order of the answers: the retry, the three that waited,
    // then the one made while the line was moving.
    EXPECT_EQ(heard, (std::vector<std::string>{"roleInfoEx", "awardCenter", "modifyRoleName", "roleInfoEx",
                                               "modifyRoleName"}));
    EXPECT_EQ(g_http->getWaitingCount(), 0u);
    EXPECT_EQ(g_http->getMaskCount(), 0);

    // With nothing waiting, requests travel side by side again.
    world.server().setCannedReply("AwardCenter.awardCenter", slow);
    request("AwardCenter", "held again", false);
    request("RoleInfoEx", "beside it", true);
    ASSERT_TRUE(world.pumpUntil([&] { return answered.size() == 6; }));
    EXPECT_EQ(answered.back(), "beside it");
    world.server().releaseHeld();
    // Lets the held request finish while the list its callback writes to still exists.
    ASSERT_TRUE(world.pumpUntil([&] { return answered.size() == 7; }));
}

// A request that was already on its way when the dialog opened and fails after it takes
// the place its making gives it in the line, ahead of those made later; one of the line
// that fails opens the dialog again and the rest wait behind its retry.
TEST_F(HttpTest, ALateFailureKeepsItsPlaceInTheLineAndALineFailureHoldsTheRest) {
    passData("s_RoleInfoExCbk");
    passData("s_GetAwardCenterCbk");
    passData("s_ModifyRoleNameCbk");
    // The world holds this answer back until it is released, and then it is a status of 500. That
    // places the failure after the dialog has opened.
    Reply heldThenFails = Reply::success().withStatus(500);
    heldThenFails.neverAnswer = true;
    world.server().setCannedReply("AwardCenter.awardCenter", heldThenFails);
    world.server().setCannedReply("Player.roleInfoEx", Reply::success().withStatus(500));
    world.server().onAct("Player.modifyRoleName", [](const Json&, const devserver::Request&) { return Reply::success(); });

    std::vector<std::string> answered;
    auto request = [&](const std::string& key, const std::string& tag) {
        SvrManager::SendOptions options;
        options.onFailure = [&answered, tag] { answered.push_back(tag + " failed"); };
        g_svrManager->s_httpRequest(
            key, [&answered, tag](const Json&, const std::string&) { answered.push_back(tag); }, Json::object(),
            options);
    };
    request("AwardCenter", "travelling");
    // Makes sure the world has the first request before the failing one is made, so it is truly on
    // its way and not waiting in the line.
    ASSERT_TRUE(world.pumpUntil([&] { return received("awardCenter") == 1; }));
    request("RoleInfoEx", "failing");
    ASSERT_TRUE(world.pumpUntil([&] { return openDialog() != nullptr; }));
    request("ModifyRoleName", "made later");
    world.server().releaseHeld();
    // The late failure has joined the request made later, which gives 2. The one that opened the
    // dialog is not counted.
    ASSERT_TRUE(world.pumpUntil([&] { return g_http->getWaitingCount() == 2; }));
    EXPECT_EQ(dialogs.size(), 1u) << "one dialog";

    // The retry succeeds; the travelling one goes next and fails again: a fresh dialog,
    // and the later one still waits.
    world.server().clearRequests();
    world.server().setCannedReply("Player.roleInfoEx", Reply::success());
    world.server().setCannedReply("AwardCenter.awardCenter", Reply::success().withStatus(503));
    openDialog()->args.callback(1);
    // Asks for a second dialog as well as an open one, so the first cannot end the wait.
    ASSERT_TRUE(world.pumpUntil([&] { return dialogs.size() == 2 && openDialog() != nullptr; }));
    EXPECT_EQ(answered, std::vector<std::string>{"failing"});
    EXPECT_EQ(received("modifyRoleName"), 0u);
    // The travelling request now belongs to the new dialog's retry, so only the one made later is
    // left in the line.
    EXPECT_EQ(g_http->getWaitingCount(), 1u);

    world.server().setCannedReply("AwardCenter.awardCenter", Reply::success());
    openDialog()->args.callback(1);
    ASSERT_TRUE(world.pumpUntil([&] { return answered.size() == 3; }));
    EXPECT_EQ(answered, (std::vector<std::string>{"failing", "travelling", "made later"}));
    std::vector<std::string> heard;
    for (const auto& got : world.server().requests()) heard.push_back(got.act);
    // The award request appears twice: sent from the line it fails with 503, then the second retry
    // sends it again. The rename goes out only after that has succeeded.
    EXPECT_EQ(heard, (std::vector<std::string>{"roleInfoEx", "awardCenter", "awardCenter", "modifyRoleName"}));
    EXPECT_FALSE(g_http->isReconnecting());
    EXPECT_EQ(g_http->getMaskCount(), 0);
}
