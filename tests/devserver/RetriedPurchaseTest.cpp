// A purchase whose answer the client never got: the client gave up waiting, the world
// answered into the closed connection, and the player's retry sends the same address
// again. The retry gets the first answer and the price is taken once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/WorldStore.h"
#include "platform/net/HttpRequest.h"
#include "support/DevServerFixture.h"
#include "support/TempDir.h"

using platform::HttpEvent;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::Json;
using platform::test::DevServerFixture;

namespace {

// Each test signs one address, keeps the string, loses its first answer through lostAnswer, then
// fetches the same string again. The world runs behind the fixture while stored opens the same
// data file beside it, so the price is judged by what was saved and not only by what a reply
// claims.
class RetriedPurchaseTest : public ::testing::Test {
protected:
    RetriedPurchaseTest() : world(options()) { ann = world.server().logIn("ann"); }

    devserver::DevServer::Options options() {
        auto o = DevServerFixture::sampleWorld();
        o.dataFile = folder.path() + "world.sqlite";
        o.fresh = true;
        return o;
    }

    // Reads (and with `change`, rewrites) the role as the world stored it.
    Json stored(const std::function<void(Json&)>& change = {}) {
        // A second handle on the file the running server uses; options() is called here only for
        // its path.
        auto opened = devserver::WorldStore::open(options().dataFile);
        EXPECT_TRUE(opened.store) << opened.error;
        Json state;
        if (!opened.store) return state;
        // A missing account or role ends the transaction with false and leaves state null. With a
        // change, before stays untouched while state is edited, because saveRole takes both the
        // old and the new role.
        opened.store->transact([&](devserver::WorldStore::Session& s) {
            auto account = s.accountByName("ann");
            if (!account) return false;
            const auto roles = s.rolesOf(account->id);
            if (roles.empty()) return false;
            const Json before = s.loadRole(account->id, roles[0].gameID).value_or(Json());
            state = before;
            if (!change) return true;
            change(state);
            return s.saveRole(account->id, roles[0].gameID, before, state);
        });
        return state;
    }

    std::string url(const char* act) { return url(Json{{"mod", "Activity"}, {"act", act}}); }
    std::string url(const Json& request) { return world.signedGameUrl(request.dump(), ann); }

    // Sends `address` and lets the client give up before the world's held answer goes out.
    void lostAnswer(const std::string& address) {
        // The delay of 60 outlasts the client's timeout of 2, so the request ends as failed while
        // its answer is still held.
        world.server().setDelay(60);
        auto first = HttpRequest::create(address);
        // 0 means still running, 1 failed, 2 any other event. The listener shares ownership of the
        // counter, so it stays valid even if an assertion leaves this function early.
        auto ended = std::make_shared<int>(0);
        first->setListener([ended](HttpEvent event, const HttpResponse&) { *ended = event == HttpEvent::failed ? 1 : 2; });
        first->setTimeout(2);
        ASSERT_TRUE(first->start());
        ASSERT_TRUE(world.pumpUntil([&] { return *ended != 0; }));
        EXPECT_EQ(*ended, 1) << "the client gave up";
        // Order matters: the answer is released only after the client has failed, the wait lets
        // the server finish with it, and clearing the delay lets the retry be answered without
        // being held.
        world.server().releaseHeld();
        ASSERT_TRUE(world.awaitServer([&] { return world.server().waitingOnPurpose() == 0; }));
        world.server().setDelay(0);
    }

    // Declared before world because options() reads the folder's path while world is being
    // constructed; destruction runs in reverse, so the server goes before its directory.
    platform::test::TempDir folder;
    DevServerFixture world;
    std::string ann;
};

}  // namespace

TEST_F(RetriedPurchaseTest, AFundWhoseAnswerWasLostIsChargedOnceAndTheRetryGetsTheFirstAnswer) {
    ASSERT_EQ(world.sendSigned({{"mod", "Player"}, {"act", "roleInfo"}}, ann).value("code", ""), "success");
    stored([](Json& state) {
        state["roleDB"]["diamond"] = 1200;
        state["vipDB"]["vipLevel"] = 5;
    });
    const std::string buy = url("buyFund");

    // The answer is made at once and then held; the client stops waiting first.
    lostAnswer(buy);
    // The price is measured, not written down: a stored balance of 200 would make it 1000.
    const int64_t charged = 1200 - stored()["roleDB"]["diamond"].get<int64_t>();
    EXPECT_GT(charged, 0) << "the purchase was made";

    const Json retry = world.fetch(buy);
    ASSERT_EQ(retry.value("code", ""), "success") << "the retry is answered with the first answer";
    // The reply's diamond is the amount spent, not the balance left.
    EXPECT_EQ(retry["data"]["diamond"], charged);
    EXPECT_EQ(retry["data"]["dailyDB"]["fund"], 1);
    EXPECT_EQ(retry["data"]["buyerNum"], 1);
    EXPECT_EQ(world.fetch(buy).value("code", ""), "common_sign_error") << "and only once";
    // Signed afresh, this request gets past the signature check that stopped the reused address
    // and is refused by the fund's own rule.
    EXPECT_EQ(world.sendSigned({{"mod", "Activity"}, {"act", "buyFund"}}, ann).value("code", ""),
              "activity_fund_already") << "a new purchase is a new request";
    EXPECT_EQ(stored()["roleDB"]["diamond"], 1200 - charged) << "paid once";
}

TEST_F(RetriedPurchaseTest, AShopPurchaseWhoseAnswerWasLostIsChargedOnceAndCountedOnce) {
    ASSERT_EQ(world.sendSigned({{"mod", "Player"}, {"act", "roleInfo"}}, ann).value("code", ""), "success");
    stored([](Json& state) { state["roleDB"]["medal"] = 100; });
    const std::string buy = url(Json{{"mod", "Shop"}, {"act", "shopBuyObject"}, {"shopID", 9002}, {"shopNum", 1}});

    lostAnswer(buy);
    const Json after = stored();
    const int64_t charged = 100 - after["roleDB"]["medal"].get<int64_t>();
    EXPECT_GT(charged, 0) << "the purchase was made";

    const Json retry = world.fetch(buy);
    ASSERT_EQ(retry.value("code", ""), "success") << "the retry is answered with the first answer";
    EXPECT_EQ(retry["data"]["shopNum"], 1);
    EXPECT_EQ(world.fetch(buy).value("code", ""), "common_sign_error") << "and only once";
    const Json last = stored();
    EXPECT_EQ(last["roleDB"]["medal"], 100 - charged) << "paid once";
    // A retry carried out as a second purchase would leave 2 here.
    EXPECT_EQ(last["shopDB"]["9002"], 1) << "counted once";
}
