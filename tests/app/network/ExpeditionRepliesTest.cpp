// The expedition's and the pirates' replies of the server link, each answered with a
// scripted reply in the sample world: the fight and the sweep credit their currencies (a
// sweep once per entry) before the record is stored, the reset takes its diamonds, clears
// the hub's reset flag and raises the adventure red point, the treasure marks itself taken;
// a refused pirate fight query still reaches its caller with the code, and sharing a pirate
// the list lacks changes nothing.
#include <gtest/gtest.h>

#include "app/network/ServerLinkFixture.h"
#include "engine/Context.h"
#include "managers/ExpeditionManager.h"
#include "managers/ModelBinding.h"
#include "managers/PirateManager.h"
#include "managers/RiskManager.h"
#include "serviceModel/EventNames.h"

namespace {

// The fixture logs in once against the sample world, then each test pairs one request with one
// scripted reply and reads the managers afterwards. A request goes through answer or answerWith,
// the server link stores the reply in the expedition, pirate and risk managers and the player
// model, and the returned Heard tells what the caller was told. Red points posted on the way are
// collected in seen. The managers must exist and the model binding must be installed before the
// login is sent.
class ExpeditionRepliesTest : public ServerLinkFixture {
protected:
    ExpeditionRepliesTest() {
        singletons.create({&g_expeditionManager, &g_pirateManager, &g_riskManager});
        g_clientDB->loadAll();  // the expedition's buff rows among them
        ModelBinding::install();
        // The handler writes into seen through this, so the registration is kept in listening and
        // must not outlive the fixture's members.
        listening.push_back(g_gameContext->addEvt(CITY_MSG::RED_POINT, [this](Json& event) { seen.push_back(event); }));
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
        // Red points posted during the login are dropped here, so a test that counts the entries
        // of seen counts only what its own requests caused.
        seen.clear();
    }
    ~ExpeditionRepliesTest() override {
        // The registrations are released by hand because members die in reverse order: seen is
        // declared after listening and would be destroyed first, while the handlers that push into
        // it were still registered.
        listening.clear();
        ModelBinding::uninstall();
    }

    // The key is the request name the client uses and the act is the name the server answers
    // under, such as ExpeditionReset and expeditionReset. Taking a whole Reply lets a test script
    // an error as well as a success.
    Heard answerWith(const std::string& key, const std::string& act, const Reply& reply,
                     const Json& params = Json::object()) {
        return answered(key, act, reply, params);
    }
    Heard answer(const std::string& key, const std::string& act, const Json& data, const Json& params = Json::object()) {
        return answerWith(key, act, Reply::success(data), params);
    }

    std::vector<platform::Registration> listening;
    std::vector<Json> seen;
};

TEST_F(ExpeditionRepliesTest, AFightAndASweepCreditEachCurrencyBeforeTheRecord) {
    // Balances are read after the login and compared as differences, so the test does not depend
    // on how much the sample role owns.
    const int64_t gold = g_selfModel->getGold(), titan = g_selfModel->getTitan();
    Heard fight = answer("ExpeditionChallenge", "expeditionChallenge",
                         {{"gold", 100}, {"titan", 7}, {"expeditionReward", 1},
                          {"expeditionDB", {{"barrier", {{"101", 2}}}, {"starCurr", 2}}}},
                         {{"win", 1}, {"barrierID", 101}, {"star", 2}});
    ASSERT_EQ(fight.replies, 1);
    EXPECT_EQ(fight.result["gold"], 100) << "the battle flow hears the reply";
    EXPECT_EQ(g_selfModel->getGold(), gold + 100);
    EXPECT_EQ(g_selfModel->getTitan(), titan + 7);
    // Only barrier 101 is in the stored record, so the next one to fight is 102.
    EXPECT_EQ(g_expeditionManager->getCurrentBarrierID(), 102);
    EXPECT_EQ(g_riskManager->getValue("expeditionReward"), 1);

    // Three entries stand for three swept barriers: gold 10 + 20 + 30 = 60 and titan 1 + 2 + 3 =
    // 6. Crediting just the first or the last entry would miss these sums.
    const Json three = Json::parse(R"([{"gold": 10, "titan": 1}, {"gold": 20, "titan": 2}, {"gold": 30, "titan": 3}])");
    Heard sweep = answer("ExpeditionMopup", "expeditionMopup",
                         {{"currencyArr", three}, {"expeditionDB", {{"barrier", {{"101", 3}, {"102", 3}, {"103", 3}}}}}},
                         {{"mapNum", 1}});
    ASSERT_EQ(sweep.replies, 1);
    EXPECT_EQ(g_selfModel->getGold(), gold + 100 + 60);
    EXPECT_EQ(g_selfModel->getTitan(), titan + 7 + 6);
    // With 101, 102 and 103 all recorded the position moves on to 201, not to 104, so the step
    // after a third barrier changes the hundreds.
    EXPECT_EQ(g_expeditionManager->getCurrentBarrierID(), 201);
    EXPECT_EQ(g_riskManager->getValue("expeditionReward"), 0) << "a reply without the flag clears it";
}

TEST_F(ExpeditionRepliesTest, AResetTakesItsDiamondsAndClearsTheHubsResetFlag) {
    // The flag is raised first, so the 0 checked at the end shows that the reset cleared it and
    // not that it was never set.
    g_riskManager->setExpeditionReset(1);
    const int64_t diamonds = g_selfModel->getDiamond();
    Heard reset = answer("ExpeditionReset", "expeditionReset",
                         {{"diamondExpend", 50}, {"expeditionDB", {{"barrier", Json::object()}, {"payResetNum", 1}}}});
    ASSERT_EQ(reset.replies, 1);
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds - 50);
    EXPECT_EQ(g_expeditionManager->getValue("payResetNum"), 1);
    EXPECT_EQ(g_riskManager->getValue("expeditionReset"), 0);
    // Exactly one red point may have arrived since the login; the size is asserted first because
    // the next line indexes the list.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].value("sysID", 0), 900);
}

TEST_F(ExpeditionRepliesTest, TheTreasureRankAndBuffRepliesFillTheRecord) {
    // The mark starts at 0 and the scripted reply carries nothing but the diamonds, so the 1 read
    // below is set by the client's own handler and not copied from the reply.
    g_expeditionManager->setValue("treasureTake", 0);
    const int64_t diamonds = g_selfModel->getDiamond();
    Heard buy = answer("ExpeditionBuyTreasure", "expeditionBuyTreasure", {{"diamond", 100}}, {{"treasureID", 1}});
    ASSERT_EQ(buy.replies, 1);
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds - 100);
    EXPECT_EQ(g_expeditionManager->getValue("treasureTake"), 1);

    const Json rank = Json::parse(R"([{"memberID": 1, "name": "A", "star": 30}])");
    ASSERT_EQ(answer("ExpeditionGetRank", "expeditionGetRank", {{"rank", rank}}).replies, 1);
    // The rank list is kept just as the server sent it, so it can be compared with the scripted
    // array as a whole.
    EXPECT_EQ(g_expeditionManager->getValue("rank"), rank);

    ASSERT_EQ(answer("ExpeditionChooseBuff", "expeditionChooseBuff",
                     {{"expeditionDB", {{"buff", {2}}, {"choose", Json::array()}, {"starUse", 3}}}}, {{"buffID", 2}})
                  .replies,
              1);
    EXPECT_EQ(g_expeditionManager->getBuff().size(), 1u);
    // A refused request leaves the record as it was.
    Heard refused = answerWith("ExpeditionGetData", "expeditionGetData", Reply::error("expedition_not_open"));
    // An ordinary refusal does not run the caller's callback, hence no reply is counted. The 3
    // checked next was stored by the buff reply above and must survive.
    EXPECT_EQ(refused.replies, 0);
    EXPECT_EQ(g_expeditionManager->getValue("starUse"), 3);
}

TEST_F(ExpeditionRepliesTest, ARefusedPirateFightQueryStillReachesItsCaller) {
    // Here the callback does run on an error and receives the code. A caller of this query must
    // therefore look at the code before it uses the result.
    Heard refused = answerWith("CorsairQueryFight", "corsairQueryFight", Reply::error("corsair_pirate_dead"),
                           {{"pirateID", 3}});
    ASSERT_EQ(refused.replies, 1);
    EXPECT_EQ(refused.code, "corsair_pirate_dead");
    Heard allowed = answer("CorsairQueryFight", "corsairQueryFight", Json::object(), {{"pirateID", 3}});
    ASSERT_EQ(allowed.replies, 1);
    EXPECT_EQ(allowed.code, "success");
}

TEST_F(ExpeditionRepliesTest, ThePirateListNamesItsPiratesAndSharesOnlyThoseItHolds) {
    // The reply maps each pirate's ID to its record, and the id inside the record is a different
    // number: the entry under 12 has id 1. Lookups go by the key of the map.
    Heard query = answer("CorsairQueryPirate", "corsairQueryPirate",
                         {{"pirateArr", {{"12", {{"id", 1}, {"level", 3}}}, {"15", {{"id", 2}, {"level", 5}}}}},
                          {"featDB", Json::object()}});
    ASSERT_EQ(query.replies, 1);
    ASSERT_TRUE(g_pirateManager->getPirateByID(12).has_value());
    // The scripted record has no pID, so it is filled in from the map key, as text. The lookup
    // takes the ID as text here and as a number in the line above.
    EXPECT_EQ((*g_pirateManager->getPirateByID("15"))["pID"], "15");

    // This is a copy and not a reference, so a later change to the stored list would show up as a
    // difference.
    const Json before = g_pirateManager->getValue("pirateArr");
    Heard missing = answer("CorsairSharePirate", "corsairSharePirate", {{"pirateID", 99}}, {{"pirateID", 99}});
    EXPECT_EQ(missing.replies, 1) << "the caller hears the reply";
    EXPECT_EQ(g_pirateManager->getValue("pirateArr"), before);
    ASSERT_EQ(answer("CorsairSharePirate", "corsairSharePirate", {{"pirateID", 12}}, {{"pirateID", 12}}).replies, 1);
    // The reply names the pirate and nothing else; the share mark is written by the client onto
    // the record it already holds.
    EXPECT_EQ((*g_pirateManager->getPirateByID(12))["share"], 1);

    ASSERT_EQ(answer("CorsairTakeAward", "corsairTakeAward", {{"awardID", 4}}, {{"awardID", 4}}).replies, 1);
    // The list reply stored an empty featDB, so the first award taken has to create the award
    // array before adding 4 to it.
    EXPECT_EQ(g_pirateManager->getValue("featDB")["award"], Json::array({4}));

    ASSERT_EQ(answer("CorsairQueryRank", "corsairQueryRank",
                     {{"featRank", 2}, {"damageRank", 5}, {"featTopN", {7, 8}}, {"hots", {{"7", {{"name", "Pike"}}}}}})
                  .replies,
              1);
    EXPECT_EQ(g_pirateManager->getValue("damageRank"), 5);
    // The reply's hots block is stored under rankHots, keyed by player ID as text.
    EXPECT_EQ(g_pirateManager->getValue("rankHots")["7"]["name"], "Pike");
}

}  // namespace
