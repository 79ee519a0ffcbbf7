// The bill check against the local world: which pay-result requests a payment and the
// 5 s timer send, with or without the mask, and when the checks stop.
#include <nlohmann/json.hpp>

#include <atomic>

#include "app/network/ServerLinkFixture.h"
#include "launcher/Launcher.h"
#include "managers/SdkManager.h"
#include "platform/device/ScriptedNativeBridge.h"
#include "support/ClosedPort.h"

namespace {

using platform::Json;

// Runs real requests against a local world. A test sets `credit`, the next pay-result reply
// carries it, and the handler passes it to onPayResult, which lowers the manager's order count.
class SdkBillTest : public ServerLinkFixture {
protected:
    SdkBillTest() {
        singletons.create({&g_sdkManager});
        // The pay-result replies come to the bridge as the pay-result handlers report
        // them: the credited count of each reply.
        for (const char* cbk : {"s_PayGetPayResult", "s_QQPayGetPayResultCbk"})
            g_svrManager->setHandler(cbk, [](const std::string&, const Json& data, const SvrManager::Callback&,
                                             const Json&, const Json&) {
                // A reply without the field counts as 0, the same as a reply that credits nothing.
                g_sdkManager->onPayResult(data.value("orderCnt", 0));
            });
        for (const char* act : {"payGetPayResult", "qQPayGetPayResult"})
            world.server().onAct(act, [this](const Json&, const devserver::Request&) {
                // `exchange` hands the credit out once: the first reply after a test sets it
                // carries the whole number, later ones carry 0 until it is set again.
                return Reply::success({{"orderCnt", credit.exchange(0)}});
            });
        // Comes last, so the handlers and the server's answers are in place before any check can
        // be sent.
        g_sdkManager->setup();
    }

    // A phone of the channel, so that the bridge's channel answer is `channelId`.
    void channel(const std::string& channelId) {
        // The launcher is replaced under the SDK manager that the constructor made, so a test
        // calls this before its first payment.
        auto bridge = std::make_shared<platform::ScriptedNativeBridge>();
        bridge->answer(std::string(Launcher::CHANNEL_CLASS), "SDK_getChannel", channelId);
        Launcher::Options options;
        options.target = Launcher::TargetPlatform::Android;
        options.bridge = bridge;
        g_launcher = std::make_unique<Launcher>(options);
        // The manager keeps its first channel answer for the run, so this also shows that nothing
        // had asked for the channel before the launcher was replaced.
        ASSERT_EQ(g_sdkManager->getChannel(), channelId);
    }

    // The params of every request of the action the world received.
    std::vector<Json> sent(const std::string& act) {
        // Parsed copies in order of arrival, so index 0 is the first request of the action.
        std::vector<Json> out;
        for (const auto& request : world.server().requests())
            if (request.act == act) out.push_back(Json::parse(request.paramsText));
        return out;
    }
    // Waits until the world received `n` requests of the action and no masked one is open.
    bool waitFor(const std::string& act, size_t n) {
        // Reaching the count alone would only mean that the world got the request. Waiting for the
        // mask count to return to 0 as well covers the reply of a masked one. Gives false after 10
        // s.
        return world.pumpUntil([&] { return received(act) >= n && g_http->getMaskCount() == 0; }, 10);
    }

    // Atomic because the test sets it while the server's action handler takes it.
    std::atomic<int> credit{0};
};

TEST_F(SdkBillTest, NothingIsCheckedWhileNoPaymentIsPending) {
    // Long enough for two ticks of the 5 s timer, both of which have to stay silent.
    world.pumpFor(11);
    EXPECT_EQ(received("payGetPayResult"), 0u);
    EXPECT_EQ(g_sdkManager->orderCount, 0);
}

TEST_F(SdkBillTest, APaymentIsCheckedAtOnceThenEveryFiveSecondsUntilTheServerCreditsIt) {
    // "1" is the result that counts as a payment; the other results tried further down do not.
    g_sdkManager->onPayFinished("1");
    EXPECT_EQ(g_sdkManager->orderCount, 1);
    ASSERT_TRUE(waitFor("payGetPayResult", 1));
    // Before any order of the run the amount is empty; the payment's fields are given.
    EXPECT_EQ(sent("payGetPayResult")[0], (Json{{"act", "payGetPayResult"}, {"mod", "Topup"}, {"purchaseId", ""},
                                                {"purchaseToken", ""}, {"amount", ""}, {"userID", ""},
                                                {"orderId", ""}, {"tradeID", ""}}));
    // Just over one period, so exactly one more check falls into it and the total goes from 1 to
    // 2.
    world.pumpFor(5.1);
    ASSERT_EQ(received("payGetPayResult"), 2u);
    // The timer's check carries no payment fields.
    EXPECT_EQ(sent("payGetPayResult")[1], (Json{{"act", "payGetPayResult"}, {"mod", "Topup"}, {"purchaseId", ""},
                                                {"purchaseToken", ""}, {"amount", ""}}));

    // Set between two ticks, so the third request is the one that takes it: its reply credits 1,
    // the order count falls from 1 to 0, and the two ticks in the following 11 s send nothing.
    credit = 1;
    world.pumpFor(5.1);
    ASSERT_EQ(received("payGetPayResult"), 3u);
    EXPECT_EQ(g_sdkManager->orderCount, 0);
    world.pumpFor(11);
    EXPECT_EQ(received("payGetPayResult"), 3u) << "the checks stop once the payment is credited";
}

TEST_F(SdkBillTest, TwoPaymentsCountTwoAndOneReplyCreditingBothEndsTheChecks) {
    // Sets the order amount that the checks then carry. The text "600" goes out unchanged, while
    // getPayAmount gives it divided by 100, as 6.0.
    g_sdkManager->payByJson([](const std::string&) {}, {{"productCost", "600"}, {"orderID", "o1"}});
    g_sdkManager->onPayFinished("1");
    g_sdkManager->onPayFinished("1");
    EXPECT_EQ(g_sdkManager->orderCount, 2);
    ASSERT_TRUE(waitFor("payGetPayResult", 2));
    EXPECT_EQ(sent("payGetPayResult")[0]["amount"], "600");
    EXPECT_EQ(g_sdkManager->getPayAmount(), 6.0);
    // One reply with a count of 2 takes both payments off at once, so the number of replies need
    // not match the number of payments.
    credit = 2;
    world.pumpFor(5.1);
    EXPECT_EQ(g_sdkManager->orderCount, 0);
}

TEST_F(SdkBillTest, APaymentThatDidNotHappenIsNeitherCountedNorChecked) {
    // Covers a refusal, an empty result, a word and a negative number.
    for (const char* result : {"0", "", "cancel", "-1"}) g_sdkManager->onPayFinished(result);
    world.pumpFor(6);
    EXPECT_EQ(g_sdkManager->orderCount, 0);
    EXPECT_EQ(received("payGetPayResult"), 0u);
}

TEST_F(SdkBillTest, APaymentTheServerNeverCreditsIsGivenUpAfterMoreThanTenEmptyReplies) {
    g_sdkManager->onPayFinished("1");
    // The first check goes out at once and ten more follow at 5 s intervals, so the eleventh empty
    // reply comes after about 50 s, within the 70 s allowed.
    world.pumpUntil([] { return g_sdkManager->orderCount == 0; }, 70);
    EXPECT_EQ(g_sdkManager->orderCount, 0);
    EXPECT_EQ(received("payGetPayResult"), 11u);
    // One more tick passes with the order count at 0, and the number of requests stays as it was.
    world.pumpFor(6);
    EXPECT_EQ(received("payGetPayResult"), 11u);
}

TEST_F(SdkBillTest, TheQqChannelSendsItsBillMaskedOnceAndThenUnmaskedInTheBackground) {
    // Must come before the payment, since the channel decides how the result is read and which
    // action is sent.
    channel(SdkManager::BILL_CHANNEL);
    g_sdkManager->onPayFinished(
        R"({"userId":"u1","session":"s1","pf":"p","pfKey":"k","orderId":"o1","pay_token":"t","tp":3})");
    // Read before the world is pumped, while the request is still open.
    EXPECT_EQ(g_http->getMaskCount(), 1) << "the check after a payment shows the mask";
    ASSERT_TRUE(waitFor("qQPayGetPayResult", 1));
    // `tp` was the number 3 in the result and goes out as the text "3".
    const Json bill = {{"act", "qQPayGetPayResult"}, {"mod", "Topup"}, {"userId", "u1"}, {"session", "s1"},
                       {"pf", "p"},  {"pfKey", "k"},   {"orderId", "o1"},  {"pay_token", "t"}, {"tp", "3"}};
    EXPECT_EQ(sent("qQPayGetPayResult")[0], bill);

    // False means that no mask appeared in the whole 5.2 s, which is long enough for one timer
    // check.
    EXPECT_FALSE(world.pumpUntil([] { return g_http->getMaskCount() > 0; }, 5.2))
        << "the background check never masks the screen";
    ASSERT_EQ(received("qQPayGetPayResult"), 2u);
    EXPECT_EQ(sent("qQPayGetPayResult")[1], bill) << "the stored bill goes again";
    EXPECT_EQ(received("payGetPayResult"), 0u);

    // Its empty replies are given up by the same rule as the other channels'.
    world.pumpUntil([] { return g_sdkManager->orderCount == 0; }, 60);
    EXPECT_EQ(g_sdkManager->orderCount, 0);
    // Two checks were made above, so nine more reach the limit of eleven. At 5 s each that takes
    // about 45 s of the 60 s allowed.
    EXPECT_EQ(received("qQPayGetPayResult"), 11u);
}

TEST_F(SdkBillTest, AnEmptyQqBillIsNeverSent) {
    channel(SdkManager::BILL_CHANNEL);
    // A result whose session is empty is a payment, but its bill names nothing.
    g_sdkManager->onPayFinished(R"({"userId":"u1","session":"","pf":"p","pfKey":"k","orderId":"o1","pay_token":"t","tp":"3"})");
    EXPECT_EQ(g_sdkManager->orderCount, 1);
    ASSERT_TRUE(g_sdkManager->bill);
    // The bill is kept and the payment counted even though the empty session prevents sending, so
    // neither value tells whether a request went out.
    EXPECT_EQ(g_sdkManager->bill->userId, "u1");
    world.pumpFor(11);
    EXPECT_EQ(received("qQPayGetPayResult"), 0u);
    // A result that is not a bill is no payment on this channel.
    g_sdkManager->onPayFinished("not a bill");
    // Still the one payment from before; the unreadable result added none.
    EXPECT_EQ(g_sdkManager->orderCount, 1);
}

TEST_F(SdkBillTest, AReceiptCountsOnlyWithStatusOneAndOutsideTheLoginScene) {
    // Stands in for the mask that a payment raised before its receipt arrived.
    g_http->_showMask();
    g_sdkManager->processMsg(R"({"code":800001,"billNo":"b","receipt":"r","status":1})");
    EXPECT_EQ(g_http->getMaskCount(), 0) << "the receipt takes the payment's mask back";
    EXPECT_EQ(g_sdkManager->orderCount, 0) << "the number 1 is no completed receipt";

    // The code is accepted as text here and as a number above. The status is stricter and has to
    // be the text "1".
    g_sdkManager->processMsg(R"({"code":"800001","billNo":"b","receipt":"r","status":"1"})");
    EXPECT_EQ(g_sdkManager->orderCount, 1);
    ASSERT_TRUE(waitFor("payGetPayResult", 1));
    // A check started by a receipt carries no payment fields, unlike the one after onPayFinished.
    EXPECT_EQ(sent("payGetPayResult")[0].contains("userID"), false);

    g_sceneManager->changeScene(SceneManager::LOGIN_SCENE);
    // Lets the scene change go through before the next receipt arrives.
    world.pump();
    // The status is right this time, so the login scene alone keeps the count at 1.
    g_sdkManager->processMsg(R"({"code":800001,"status":"1"})");
    EXPECT_EQ(g_sdkManager->orderCount, 1);
}

TEST_F(SdkBillTest, TheRoleReportNamesAMissingGuildByItsTextAndCarriesTheLastServerTime) {
    EXPECT_EQ(g_sdkManager->roleReport()["alliance_name"], text(127202));
    // Stays 0 until a reply has brought a server time.
    EXPECT_EQ(g_sdkManager->roleReport()["nowServerTime"], 0);
    world.server().setServerTime(1767300000);
    g_sdkManager->onPayFinished("1");
    // Waits for the reply to be handled, not just for the request to arrive, because the time
    // comes with the reply. With no credit set, that reply counts as an empty one.
    ASSERT_TRUE(world.pumpUntil([] { return g_sdkManager->emptyPayResults() == 1; }, 10));
    EXPECT_EQ(g_sdkManager->roleReport()["nowServerTime"], 1767300000);
}

// The returns to the login that the game forces also end the channel login.
class SdkForcedLogoutTest : public ServerLinkFixture {
protected:
    SdkForcedLogoutTest() {
        singletons.create({&g_sdkManager});
        bridge->answer(std::string(Launcher::DEFAULT_MAIN_CLASS), "SDK_logout", nullptr);
        Launcher::Options options;
        options.target = Launcher::TargetPlatform::Android;
        options.bridge = bridge;
        g_launcher = std::make_unique<Launcher>(options);
    }
    // Counts since the bridge was made. The calls are not cleared between steps, so the tests
    // below compare running totals.
    size_t logouts() const { return bridge->callCount(std::string(Launcher::DEFAULT_MAIN_CLASS), "SDK_logout"); }
    // Initialised before the constructor body runs, although it stands below it, so the
    // constructor can already use it.
    std::shared_ptr<platform::ScriptedNativeBridge> bridge = std::make_shared<platform::ScriptedNativeBridge>();
};

TEST_F(SdkForcedLogoutTest, GivingUpOnTheNetworkLogsOutOfTheChannel) {
    passData("s_RoleInfoExCbk");
    // Nothing listens on a closed port, so the request fails at the connection and the manager
    // ends up asking the player.
    g_http->setGameSvr("http://127.0.0.1:" + std::to_string(platform::test::closedPort()) + "/game.php");
    Heard heard;
    send("RoleInfoEx", heard);
    ASSERT_TRUE(world.pumpUntil([&] { return openDialog() != nullptr; }));
    // The dialog alone logs nobody out; that waits for the player's choice.
    EXPECT_EQ(logouts(), 0u);
    // The choice that gives up in this dialog is 2, while the two session alerts in the next test
    // go back on 1.
    openDialog()->args.callback(2);
    world.pump();
    EXPECT_EQ(logouts(), 1u);
}

TEST_F(SdkForcedLogoutTest, AnEndedSessionLogsOutOfTheChannelWhenThePlayerGoesBack) {
    for (int which : {1, 2}) {
        if (which == 1)
            g_svrManager->showNetAlert1();
        else
            g_svrManager->showNetAlert2();
        ASSERT_NE(openDialog(), nullptr);
        openDialog()->args.callback(1);
        world.pump();
        // Each alert adds one logout, so the total after round 1 is 1 and after round 2 is 2.
        EXPECT_EQ(logouts(), static_cast<size_t>(which));
    }
}

}  // namespace
