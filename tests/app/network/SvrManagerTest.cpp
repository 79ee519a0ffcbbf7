// The send path against the local world: the request table, the error codes, the login
// token, the server clock, the reply handlers by name and the failure callback.
#include "managers/SvrManager.h"

#include <any>
#include <cctype>
#include <set>

#include "app/network/ServerLinkFixture.h"
#include "platform/core/Log.h"
#include "platform/input/EventCustom.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerCustom.h"
#include "serviceModel/EventNames.h"
#include "platform/scene/Director.h"

namespace {

// Sends requests by key, has the local world answer them, and checks what reaches the caller, the
// screen, the event buses, the token and the clock. A key resolves to an action, a module and a
// handler name; canned replies are filed under module and action, and a successful reply reaches
// the caller only if the named handler passes it on. Most tests therefore set the reply and the
// handler first, then send, then pump the world until a counter in Heard moves. Each test gets a
// new fixture, but rounds of a loop share one, so they clear what the round before left.
class SvrManagerTest : public ServerLinkFixture {};

}  // namespace

// Checks the table at three depths: a few rows spelled out, the naming rule over the rows of the
// shipped file, and a handful of keys really sent, to see that the world receives the module and a
// valid signature.
TEST_F(SvrManagerTest, EveryKeyOfTheTableIsRoutedByTheWorldUnderItsModule) {
    // The given rows stand as they are.
    struct Row {
        const char* key;
        const char* act;
        const char* mod;
        const char* cbk;
    };
    const Row given[] = {
        {"RoleInfo", "roleInfo", "Player", "s_RoleInfoCbk"},
        {"DrawPet", "draw", "DrawManager", "s_DrawPetCbk"},
        {"VipTopup", "topup", "Topup", "s_vipTopup"},
        {"BuyDiamond", "buy", "Topup", "s_BuyDiamondCbk"},
        {"StarQuery", "query", "Star", "s_StarQueryCbk"},
        {"DecomposePet", "decompose", "PetManager", "s_DecomposePetCbk"},
        {"AwardCenter", "awardCenter", "AwardCenter", "s_GetAwardCenterCbk"},
    };
    for (const auto& row : given) {
        auto entry = g_svrManager->getRequestCmd(row.key);
        ASSERT_TRUE(entry) << row.key;
        EXPECT_EQ(entry->act, row.act) << row.key;
        EXPECT_EQ(entry->mod, row.mod) << row.key;
        EXPECT_EQ(entry->cbk, row.cbk) << row.key;
    }
    EXPECT_FALSE(g_svrManager->getRequestCmd("NoSuchKey"));
    // Every other row: the key's action with its first letter in lower case, and a handler.
    Json table = Json::parse(*platform::FileUtils::getInstance().readText(SvrManager::REQUEST_TABLE_FILE));
    // Keys whose action is not the key with a small first letter: DrawPet sends "draw", where the
    // rule would give "drawPet". A new row that breaks the rule has to be added here.
    const std::set<std::string> ownActs = {"DrawPet", "VipTopup", "BuyDiamond", "StarActive", "StarQuery", "DecomposePet"};
    // A lower bound, so the table may grow, but a file that lost rows or was cut short is noticed.
    EXPECT_GE(table.size(), 316u);
    for (const auto& [key, row] : table.items()) {
        auto entry = g_svrManager->getRequestCmd(key);
        ASSERT_TRUE(entry) << key;
        EXPECT_FALSE(entry->mod.empty() || entry->cbk.empty()) << key;
        if (!ownActs.count(key)) {
            std::string act = key;
            // The cast to unsigned char is needed because tolower is undefined for negative char
            // values. ArenaChallenge becomes arenaChallenge, and takeHP stays as it is.
            act[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(act[0])));
            EXPECT_EQ(entry->act, act) << key;
        }
    }
    // CultureRand is also the key whose handler is given an error code in a later test.
    EXPECT_FALSE(g_svrManager->getRequestCmd("CultureRand")->respCode);

    // Whatever key the game sends, the strict world takes it under that module.
    for (const char* key : {"ArenaChallenge", "WonderstartBattle", "takeHP", "MineDigMine", "CultureRand"}) {
        Heard heard;
        send(key, heard);
        // Waits for the request to arrive at the world, not for a callback, because no handler is
        // set up here to pass a reply on to heard.
        ASSERT_TRUE(world.pumpUntil([&] { return world.server().lastRequest(g_svrManager->getRequestCmd(key)->act).has_value(); }))
            << key;
        // Gives the reply time to come back before the next key is sent.
        world.pumpFor(0.1);
        auto got = world.server().lastRequest(g_svrManager->getRequestCmd(key)->act);
        EXPECT_EQ(got->mod, g_svrManager->getRequestCmd(key)->mod) << key;
        EXPECT_TRUE(got->signatureValid) << key;
    }
}

TEST_F(SvrManagerTest, ARepliedKeyReachesItsHandlerByNameAndAMissingHandlerCallsNothing) {
    std::vector<std::string> seen;
    g_svrManager->setHandler("s_RoleInfoExCbk", [&](const std::string& code, const Json& data,
                                                    const SvrManager::Callback& callback, const Json& params,
                                                    const Json& extra) {
        // Joins all that the handler was given into one string. The caller passes only x in its
        // parameters, so an "act" found here shows that the handler sees the parameters with the
        // action added by the send path.
        seen.push_back(code + " " + data.dump() + " " + params.value("act", "") + " " + extra.dump());
        // The caller's callback runs because the handler calls it; a handler that leaves this out
        // leaves the caller without a reply.
        callback(data, code);
    });
    world.server().setCannedReply("Player.roleInfoEx", Reply::success());  // no data at all
    Heard heard;
    SvrManager::SendOptions options;
    Json extra = {{"from", "test"}};
    // The option takes a pointer, so extra is kept in scope until the reply has been handled.
    options.extra = &extra;
    options.onFailure = [&] { ++heard.failures; };
    g_svrManager->s_httpRequest(
        "RoleInfoEx", [&](const Json& result, const std::string& code) { ++heard.replies; heard.result = result; },
        Json{{"x", 1}}, options);
    ASSERT_TRUE(world.pumpUntil([&] { return heard.replies == 1; }));
    // The reply had no data, yet the handler gets an empty object and not null, so it can look up
    // fields without a check first.
    EXPECT_EQ(seen, std::vector<std::string>{R"(success {} roleInfoEx {"from":"test"})"});
    EXPECT_EQ(heard.failures, 0);

    // A key whose feature is not built yet has no handler: a log line, no callback, no
    // failure.
    auto unbuilt = *g_svrManager->getRequestCmd("QQPayGetPayResult");
    // The rest of this part needs a key without a handler. Once one is registered for this key,
    // the test stops here and another key must be chosen.
    ASSERT_FALSE(g_svrManager->hasHandler(unbuilt.cbk));
    world.server().setCannedReply(unbuilt.mod + "." + unbuilt.act, Reply::success());
    // Has to exist before the request is sent: the log line is the only sign that the reply
    // arrived, since neither callback runs.
    platform::LogCapture log;
    Heard unhandled;
    send("QQPayGetPayResult", unhandled);
    ASSERT_TRUE(world.pumpUntil([&] { return log.contains(unbuilt.cbk); }));
    world.pumpFor(0.2);
    EXPECT_EQ(unhandled.replies + unhandled.failures, 0);

    // A key the table lacks sends nothing and ends at once.
    Heard unknown;
    send("NoSuchKey", unknown);
    // There is no pumping between the send and this check, so the failure callback must run inside
    // the call itself.
    EXPECT_EQ(unknown.failures, 1);
}

TEST_F(SvrManagerTest, TheTokenOfRoleInfoTravelsWithLaterRequests) {
    // Without these two handlers the replies would have no way to reach the callbacks that the
    // waits below depend on.
    passData("s_RoleInfoCbk");
    passData("s_RoleInfoExCbk");
    Heard role;
    send("RoleInfo", role);
    ASSERT_TRUE(world.pumpUntil([&] { return role.replies == 1; }));
    // The world hands out the account's session token (the fixture's login opened it).
    const std::string session = world.server().sessionToken(uuid);
    ASSERT_FALSE(session.empty());
    EXPECT_EQ(world.server().lastRequest("roleInfo")->value("token"), session);
    EXPECT_EQ(g_svrManager->getToken(), session);

    world.server().setCannedReply("Player.roleInfoEx", Reply::success());
    Heard later;
    send("RoleInfoEx", later);
    ASSERT_TRUE(world.pumpUntil([&] { return later.replies == 1; }));
    auto got = world.server().lastRequest("roleInfoEx");
    EXPECT_EQ(got->value("token"), session);
    // The token is among the fields sent, and the signature must still hold with it there.
    EXPECT_TRUE(got->signatureValid);

    // A failing reply's token is not taken.
    world.server().setCannedReply("Player.roleInfoEx", Reply::error("Mine_not").withToken("other"));
    Heard failing;
    send("RoleInfoEx", failing);
    ASSERT_TRUE(world.pumpUntil([&] { return failing.failures == 1; }));
    EXPECT_EQ(g_svrManager->getToken(), session);
}

TEST_F(SvrManagerTest, TheServerClockFollowsEveryReplyFailuresToo) {
    // Before the first reply the last server time is 0, and the current server time falls back on
    // the local clock. The second of tolerance below covers the two readings falling on either
    // side of a tick.
    EXPECT_EQ(g_svrManager->getLastServerTime(), 0);
    const int64_t local = static_cast<int64_t>(platform::SystemClock::current().epochSeconds());
    EXPECT_NEAR(static_cast<double>(g_svrManager->getNowServerTime()), static_cast<double>(local), 1.0);

    passData("s_RoleInfoExCbk");
    world.server().setServerTime(1000);
    world.server().setCannedReply("Player.roleInfoEx", Reply::success());
    Heard heard;
    send("RoleInfoEx", heard);
    ASSERT_TRUE(world.pumpUntil([&] { return heard.replies == 1; }));
    EXPECT_EQ(g_svrManager->getLastServerTime(), 1000);
    world.pumpFor(5);
    // The clock runs on from the last reply by the time that has passed since: 1000 plus the 5
    // pumped seconds gives 1005.
    EXPECT_EQ(g_svrManager->getNowServerTime(), 1005);

    world.server().setServerTime(2000);
    world.server().setCannedReply("Player.roleInfoEx", Reply::error("Mine_not"));
    Heard failing;
    send("RoleInfoEx", failing);
    ASSERT_TRUE(world.pumpUntil([&] { return failing.failures == 1; }));
    // The clock stood near 1005 before this request, so 2000 can only have come from the failing
    // reply.
    EXPECT_EQ(g_svrManager->getLastServerTime(), 2000);
}

TEST_F(SvrManagerTest, EachErrorCodeFollowsItsOwnPath) {
    struct Case {
        const char* what;
        const char* key;
        Reply reply;
        std::string shown;        // the floating message, "" for none
        const char* event;        // the bus event, or null
        bool callerHearsCode;     // the caller's callback gets (data, code)
    };
    std::vector<Case> cases = {
        {"a code of the table shows its text", "RoleInfoEx", Reply::error("Mine_not"),
         text(203454), nullptr, false},
        {"a code the table lacks shows an empty message", "RoleInfoEx", Reply::error("no_such_code"), "", nullptr,
         false},
        {"the server's message stands in for the code's text", "RoleInfoEx",
         Reply::error("Mine_not").withMessage("Try later"), "Try later", nullptr, false},
        {"a message with maintenance only shows the message", "RoleInfoEx",
         Reply::error("common_game_maintain").withMessage("Back at 5"), "Back at 5", nullptr, false},
        {"a bad parameter has its text and its event", "AdjustFormation", Reply::error("common_game_praram"),
         g_svrManager->getErrorText("common_game_praram"), "common_game_praram", false},
        {"a stale offer has its text and its event", "LimitTimeDiscountBuy",
         Reply::error("kLimitTime_Discount_FreshData"), g_svrManager->getErrorText("kLimitTime_Discount_FreshData"),
         "kLimitTime_Discount_FreshData", false},
        {"a full pet bag shows no message", "SummonPet", Reply::error("pet_max_pet"), "", nullptr, false},
        {"a guild join tells its caller first", "AllianceJoin", Reply::error("alliance_joined_alliance"),
         g_svrManager->getErrorText("alliance_joined_alliance"), nullptr, true},
    };
    Reply leave = Reply::error("alliance_self_leave_apply_time_not_enough");
    // 7384 seconds are 2 hours (7200), 3 minutes (180) and 4 seconds. The expected text is filled
    // with 2 and 3, and the seconds are dropped.
    leave.dataText = "7384";
    cases.push_back({"the wait before applying again is in hours and minutes", "AllianceApply", leave,
                     g_clientDB->getTextByID(SvrManager::TEXT_LEAVE_APPLY_TIME, 2, 3), nullptr, false});

    for (const auto& c : cases) {
        auto entry = g_svrManager->getRequestCmd(c.key);
        ASSERT_TRUE(entry) << c.key;
        world.server().setCannedReply(entry->mod + "." + entry->act, c.reply);
        // Several cases may leave a message behind, so the layer is emptied to make the texts read
        // below belong to this round alone.
        g_sceneManager->getTipsLayer()->removeAllChildren();
        std::vector<std::string> events;
        platform::Registration listener;
        if (c.event) listener = g_gameContext->addEvt(c.event, [&](Json& e) { events.push_back(e.value("name", "")); });
        bool handlerRan = false;
        // Installed only to prove that an error does not run it. It captures a local of this round
        // by reference, which is why the round ends by removing it.
        g_svrManager->setHandler(entry->cbk, [&](const std::string&, const Json&, const SvrManager::Callback&,
                                                 const Json&, const Json&) { handlerRan = true; });
        Heard heard;
        send(c.key, heard);
        ASSERT_TRUE(world.pumpUntil([&] { return heard.failures == 1; })) << c.what;
        // The failure callback may come before the other effects, so a little more time is pumped
        // before texts, events and repeated calls are counted.
        world.pumpFor(0.05);
        std::vector<std::string> texts = floatingTexts();
        // An empty shown value has two meanings, told apart by the word "empty" in the case's
        // description: with it, one label with no text is expected; without it, no label at all.
        // Rewording a description can therefore change what is checked.
        if (c.shown.empty() && std::string(c.what).find("empty") == std::string::npos)
            EXPECT_TRUE(texts.empty()) << c.what;
        else
            EXPECT_EQ(texts, std::vector<std::string>{c.shown}) << c.what;
        EXPECT_EQ(events.size(), c.event ? 1u : 0u) << c.what;
        // For the guild join both counts are 1: the caller's callback gets the code and the
        // failure callback runs as well, though the handler is skipped.
        EXPECT_EQ(heard.replies, c.callerHearsCode ? 1 : 0) << c.what;
        if (c.callerHearsCode) EXPECT_EQ(heard.code, c.reply.code) << c.what;
        EXPECT_FALSE(handlerRan) << c.what;
        EXPECT_EQ(heard.failures, 1) << c.what;
        g_svrManager->setHandler(entry->cbk, nullptr);
    }
}

TEST_F(SvrManagerTest, AHandlerThatTakesFailuresHearsTheCodeAndTheCallerStillLearnsOfTheFailure) {
    std::string heardCode;
    // Keeps the code and never calls the caller's callback, so the failure callback is what ends
    // the wait below.
    g_svrManager->setHandler("s_CultureRandCbk", [&](const std::string& code, const Json&, const SvrManager::Callback&,
                                                     const Json&, const Json&) { heardCode = code; });
    world.server().setCannedReply("PetManager.cultureRand", Reply::error("pet_culture_item"));
    Heard heard;
    send("CultureRand", heard);
    ASSERT_TRUE(world.pumpUntil([&] { return heard.failures == 1; }));
    EXPECT_EQ(heardCode, "pet_culture_item");
    EXPECT_TRUE(floatingTexts().empty());  // the handler decides what to show
}

TEST_F(SvrManagerTest, TheLoginEndingCodesOpenTheirNoticeAndLeadBackToTheLogin) {
    struct Case {
        const char* code;
        int textId;
    };
    const Case cases[] = {{"common_offline_outtime", SvrManager::TEXT_LOGIN_EXPIRED},
                          {"common_player_login_other_device", SvrManager::TEXT_OTHER_DEVICE}};
    for (const auto& c : cases) {
        // The previous round ended on the login scene, so each round goes back to the city and
        // forgets the old dialogs before it sends.
        g_sceneManager->changeScene("CityScene");
        world.pump();
        dialogs.clear();
        std::vector<int> errorTypes;
        auto listener = platform::EventListenerCustom::create(NETWORK_MSG::ERRORTIP, [&](platform::EventCustom& e) {
            const Json* data = e.getUserDataAs<Json>();
            // An event without data is recorded as -1, so it fails the comparison with 1 and does
            // not pass unseen.
            errorTypes.push_back(data ? data->value("errorType", 0) : -1);
        });
        // These events travel through the director's dispatcher, not through the game context's
        // bus that the error-code test listens to.
        platform::Registration heardTips =
            platform::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
        // A message does not stand in for these notices.
        world.server().setCannedReply("Player.roleInfoEx", Reply::error(c.code).withMessage("ignored"));
        Heard heard;
        send("RoleInfoEx", heard);
        ASSERT_TRUE(world.pumpUntil([&] { return heard.failures == 1; })) << c.code;
        EXPECT_EQ(openDialog(), nullptr) << c.code << ": the notice waits 0.1 s";
        ASSERT_TRUE(world.pumpUntil([&] { return openDialog() != nullptr; })) << c.code;
        EXPECT_EQ(openDialog()->args.text, text(c.textId)) << c.code;
        EXPECT_EQ(openDialog()->args.buttons, std::vector<std::string>{text(SvrManager::TEXT_LOGIN_AGAIN)}) << c.code;
        EXPECT_EQ(errorTypes, std::vector<int>{1}) << c.code;
        EXPECT_FALSE(showsText("ignored")) << c.code;

        // Presses the notice's single button. The pump that follows lets the scene change take
        // effect, after which the dialog's node must be gone and the login scene running.
        openDialog()->args.callback(1);
        world.pump();
        EXPECT_EQ(openDialog(), nullptr) << c.code;
        EXPECT_EQ(platform::Director::getInstance().getRunningScene()->getName(), SceneManager::LOGIN_SCENE) << c.code;
    }
}

TEST_F(SvrManagerTest, TheFailureCallbackRunsOncePerFailedRequestAndNeverAfterASuccess) {
    passData("s_RoleInfoExCbk");
    Reply tampered = Reply::success();
    // The code still says success; only the signature is wrong, and that alone must turn the reply
    // into a failure.
    tampered.tamperSignature = true;
    Reply silent = Reply::success();
    silent.neverAnswer = true;
    struct Case {
        const char* what;
        Reply reply;
        int failures;
    };
    const Case cases[] = {
        {"a success", Reply::success(), 0},
        {"an error code", Reply::error("Mine_not"), 1},
        {"a tampered reply", tampered, 1},
    };
    for (const auto& c : cases) {
        world.server().setCannedReply("Player.roleInfoEx", c.reply);
        Heard heard;
        send("RoleInfoEx", heard);
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << c.what;
        // The wait ends at the first callback, so another second is pumped to let a second one
        // show up in the counts.
        world.pumpFor(1);
        EXPECT_EQ(heard.failures, c.failures) << c.what;
        // Exactly one of the two callbacks runs per request: with 0 failures there is 1 reply,
        // with 1 failure there are none.
        EXPECT_EQ(heard.replies, 1 - c.failures) << c.what;
    }

    // A time-out that the player gives up on, and the request that waited behind it.
    world.server().setCannedReply("Player.roleInfoEx", silent);
    Heard timedOut, behind;
    send("RoleInfoEx", timedOut);
    ASSERT_TRUE(world.pumpUntil([&] { return openDialog() != nullptr; }));
    EXPECT_EQ(timedOut.failures, 0);  // the retry could still save it
    // Sent while the time-out dialog is still open, so its fate hangs on the button pressed next.
    send("RoleInfoEx", behind);
    // Answer 2 gives up, where the retry would have kept the request alive. It ends the waiting
    // request too, so each gets its own failure callback.
    openDialog()->args.callback(2);
    world.pumpFor(0.5);
    EXPECT_EQ(timedOut.failures, 1);
    EXPECT_EQ(behind.failures, 1);
    EXPECT_EQ(timedOut.replies + behind.replies, 0);
    // Comes after the counts are compared, so the held answer cannot disturb them.
    world.server().releaseHeld();
}

TEST_F(SvrManagerTest, EveryErrorCodeHasItsTextAndEveryCodeTheWorldSendsIsInTheTable) {
    auto table = platform::FileUtils::getInstance().readText(SvrManager::ERROR_CODE_FILE);
    ASSERT_TRUE(table);
    Json codes = Json::parse(*table);
    for (const auto& [code, id] : codes.items()) {
        ASSERT_TRUE(id.is_number_integer()) << code;
        // Looks each code up through the manager, so an id in the file that leads to no text in
        // the loaded tables fails here with its code and number.
        EXPECT_FALSE(g_svrManager->getErrorText(code).empty()) << code << " (text " << id << ")";
    }
    for (const char* code : {"common_sign_error", "common_game_praram", "common_act_unknown", "common_server_error",
                             "account_name_exist", "account_not_exist", "account_passwd_error",
                             "common_offline_outtime"})
        EXPECT_TRUE(g_svrManager->getErrorTextID(code)) << code;
    // Rows the game gives keep their ids.
    EXPECT_EQ(g_svrManager->getErrorTextID("Mine_not"), 203454);
    EXPECT_EQ(g_svrManager->getErrorTextID("activity_mission_not_completed"), 203337);
}
