// The plunder contest's replies of the server link, each answered with a recorded reply in
// the sample world: the login and the contest reply store the stamped record; a refresh
// replaces the opponents only with a record; a purchase replaces the player's contest
// state, pays its diamonds and tells the screens after the caller; a claim marks the reward
// taken and credits its drops before telling the screens; a battle result adds its honour
// and still reaches the battle flow's callback.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/network/ServerLinkFixture.h"
#include "managers/EnergyManager.h"
#include "managers/ModelBinding.h"
#include "platform/core/JsonField.h"
#include "platform/core/Registration.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::JsonField;

// The login is left to each test, after the listeners are in place. Events and caller callbacks
// write to the same `order`, which lets a test check their sequence.
class EnergyRepliesTest : public ServerLinkFixture {
protected:
    EnergyRepliesTest() {
        g_clientDB->loadAll();
        singletons.create({&g_energyManager});
        ModelBinding::install();
        // `name` is copied into each listener, since the loop variable ends with its pass.
        for (const std::string name : {ENERGY::REVENGE_NUM, ENERGY::TAKE_AWARD})
            listening.push_back(g_gameContext->addEvt(name, [this, name](Json&) { order.push_back(name); }));
    }
    ~EnergyRepliesTest() override {
        // The listeners write to `order`, which is declared after `listening` and so destroyed
        // before it. Clearing them here keeps any from outliving the vector they push to.
        listening.clear();
        ModelBinding::uninstall();
    }
    void login() {
        Heard heard;
        send("RoleInfo", heard, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies == 1; }));
    }
    // Scripts the reply, sends the request and waits for the outcome. The callback is written out
    // here so that it can note its turn in `order`; a failure ends the wait but adds no entry
    // there.
    Heard answer(const std::string& key, const std::string& act, const Json& data, const Json& params = Json::object()) {
        world.server().onAct(act, [data](const Json&, const devserver::Request&) { return Reply::success(data); });
        // Shared with both callbacks, so one that arrives after the wait has given up still writes
        // to a live object.
        auto heard = std::make_shared<Heard>();
        SvrManager::SendOptions options;
        options.onFailure = [heard] { ++heard->failures; };
        g_svrManager->s_httpRequest(
            key,
            [this, key, heard](const Json& result, const std::string& code) {
                ++heard->replies;
                heard->result = result;
                heard->code = code;
                order.push_back("callback " + key);
            },
            params, options);
        EXPECT_TRUE(world.pumpUntil([&] { return heard->replies + heard->failures > 0; })) << key;
        return *heard;
    }
    // A reference to the manager's own record, so it shows later changes; a test that needs the
    // earlier state must copy it.
    const Json& record() const { return g_energyManager->getRecord(); }

    std::vector<platform::Registration> listening;
    std::vector<std::string> order;
};

TEST_F(EnergyRepliesTest, TheLoginAndTheContestReplyStoreTheStampedRecord) {
    login();
    ASSERT_TRUE(g_energyManager->hasRecord());
    // The tolerance of 1 allows for the server clock moving on between the stamping and this
    // check.
    EXPECT_NEAR(JsonField::wholeOr(record(), "timestamp", 0), g_svrManager->getNowServerTime(), 1);
    EXPECT_FALSE(record().contains("energyRoleInfo")) << "below team level 40 the login carries no contest";

    // Puts the manager back to having no record, so that the refresh below has nothing to update.
    g_energyManager->setValue(EnergyManager::RECORD, Json());
    Heard early = answer("EnergyRefreshOpponent", "energyRefreshOpponent", {{"opponentInfo", Json::array({{{"roleID", 1}}})}});
    EXPECT_EQ(early.replies, 1);
    EXPECT_FALSE(g_energyManager->hasRecord()) << "a refresh without a record stores nothing";

    Json data{{"isOpen", true}, {"endTime", 360}, {"myScore", 7}, {"energyRoleInfo", {{"challenge_num", 2}}}};
    Heard heard = answer("EnergyGetOpponentData", "energyGetOpponentData", data);
    ASSERT_EQ(heard.replies, 1);
    EXPECT_EQ(record()["myScore"], 7);
    EXPECT_NEAR(JsonField::wholeOr(record(), "timestamp", 0), g_svrManager->getNowServerTime(), 1);
    // The scripted data had no `timestamp`, so equality means the caller is handed the stamped
    // record and not the bare reply.
    EXPECT_EQ(heard.result, record());

    answer("EnergyRefreshOpponent", "energyRefreshOpponent", {{"opponentInfo", Json::array({{{"roleID", 9}}})}});
    // Only the opponents change: `myScore` keeps the 7 from the contest reply.
    EXPECT_EQ(record()["opponentInfo"][0]["roleID"], 9);
    EXPECT_EQ(record()["myScore"], 7);
}

TEST_F(EnergyRepliesTest, APurchaseAndAClaimTellTheScreensAfterTheCaller) {
    login();
    // Sets the balance to exactly 500 whatever the login brought; from 200 this adds 300. The
    // purchase's 50 then leaves 450.
    g_selfModel->addDiamond(500 - g_selfModel->getDiamond());
    answer("EnergyBuyChallengeNum", "energyBuyChallengeNum",
           {{"energyRoleInfo", {{"revenge_num", 4}, {"achieve", Json::object()}}}, {"diamond", 50}}, {{"type", 2}});
    EXPECT_EQ(g_energyManager->getRoleInfo()["revenge_num"], 4);
    EXPECT_EQ(g_selfModel->getDiamond(), 450);
    EXPECT_EQ(order, (std::vector<std::string>{"callback EnergyBuyChallengeNum", ENERGY::REVENGE_NUM}));

    // Drops the purchase's two entries, so the next check sees the claims alone.
    order.clear();
    const int64_t gold = g_selfModel->getGold();
    const Json drops = Json::array({{{"dropType", 16}, {"objectID", 43001}, {"objectCount", 300}}});
    // Type 1 claims award 3 and type 2 claims award 4. The purchase left `achieve` empty, so each
    // mark of 2 read below must come from its own claim.
    for (const int64_t type : {1, 2}) {
        answer("EnergyTakeAward", "energyTakeAward", {{"awardID", type + 2}, {"dropData", drops}},
               {{"type", type}, {"awardID", type + 2}});
        EXPECT_EQ(JsonField::wholeOr(g_energyManager->getAchieve(type + 2), "s", 0), 2) << type;
    }
    // Both claims carry the same drop of 300, which is credited as gold: 2 x 300 = 600.
    EXPECT_EQ(g_selfModel->getGold(), gold + 600);
    EXPECT_EQ(order, (std::vector<std::string>{"callback EnergyTakeAward", ENERGY::TAKE_AWARD,
                                               "callback EnergyTakeAward", ENERGY::TAKE_AWARD}));
}

TEST_F(EnergyRepliesTest, ABattleResultAddsItsHonourAndReachesItsCaller) {
    login();
    // A copy, not a reference: otherwise the last check would compare the record with itself.
    const Json before = record();
    const int64_t honor = g_selfModel->getHonor();
    Heard heard = answer("EnergyAttackOpponent", "energyAttackOpponent", {{"battleResult", 1}, {"honor", 25}},
                         {{"win", 1}, {"type", 1}, {"opponentID", 11}});
    ASSERT_EQ(heard.replies, 1);
    EXPECT_EQ(heard.result["battleResult"], 1);
    // Compared with the honour held before the fight, so the login's amount does not matter.
    EXPECT_EQ(g_selfModel->getHonor(), honor + 25);
    EXPECT_EQ(record(), before) << "the record itself is not touched";
}

}  // namespace
