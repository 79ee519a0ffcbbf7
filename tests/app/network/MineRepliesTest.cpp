// The mine base's replies of the server link, each answered with a recorded reply in the
// sample world: the base reply stores the whole stamped record; a dig, a repair and a
// reward replace the stored sites only when the request names the player as the owner
// (a friend's sites never overwrite the player's own), the dig and the reward still store
// the scores and pets, the repair tells the site widgets; the upgrade pays its diamonds;
// a refused reward ("Mine_reward_error") stores what it carries and tells the site view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/network/ServerLinkFixture.h"
#include "managers/MineBaseManager.h"
#include "managers/ModelBinding.h"
#include "platform/core/JsonField.h"
#include "platform/core/Registration.h"

namespace {

using platform::JsonField;

// Checks the link's mine replies by comparing two things after a scripted answer: the record
// g_mineBaseManager then holds and the result the callback got. The constructor logs in and takes
// the player's id, from which the tests build their own and foreign sites. Where the earlier
// record matters, a test first writes a known one, so that a kept value and a replaced value read
// differently. Events land in heardEvents, which a test clears before the request it watches.
class MineRepliesTest : public ServerLinkFixture {
protected:
    MineRepliesTest() {
        g_clientDB->loadAll();
        singletons.create({&g_mineBaseManager});
        ModelBinding::install();
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
        self = g_selfModel->getRoleID();
        // The name is captured by value because the loop variable is gone by the time an event
        // arrives. An event without "data" is kept with a null value.
        for (const std::string name : {"MineFixMine", "Mine_reward_error"})
            listening.push_back(g_gameContext->addEvt(name, [this, name](Json& e) {
                heardEvents.push_back({name, e.value("data", Json())});
            }));
    }
    // The registrations go first: their callbacks push into heardEvents, which is declared after
    // listening and would otherwise be destroyed before it.
    ~MineRepliesTest() override {
        listening.clear();
        ModelBinding::uninstall();
    }

    // The wait ends on a reply or on a failure alike, so a test has to check heard.replies itself
    // to know which one came.
    Heard answer(const std::string& key, const std::string& act, const Json& data, const Json& params = Json::object()) {
        world.server().onAct(act, [data](const Json&, const devserver::Request&) { return Reply::success(data); });
        Heard heard;
        send(key, heard, params);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << key;
        return heard;
    }
    // Site 1 carries its owner as text and site 11 as a number, so both forms of role_id pass
    // through the handlers.
    Json sites(int64_t owner, int64_t state) const {
        return {{"1", {{"mine_id", 1}, {"isself", 1}, {"state", state}, {"role_id", std::to_string(owner)}}},
                {"11", {{"mine_id", 11}, {"isself", 0}, {"state", state}, {"role_id", owner}}}};
    }
    // The week score is a whole-number half, so 700 gives 350 and 555 gives 277. The sites are
    // left out; a test that needs them adds "MineDB" itself.
    Json four(int64_t score) const {
        return {{"allScore", score}, {"weekScore", score / 2}, {"freePet", 3}, {"petArray", {{"7", {{"state", 1}}}}}};
    }
    const Json& stored() const { return g_mineBaseManager->getMineBaseData(); }
    // stored() is const, so [] cannot add a missing key: the record must already hold "MineDB"
    // with site "1". The fallback -1 differs from the states 1 and 2 used here.
    int64_t storedState() const { return JsonField::wholeOr(stored()["MineDB"]["1"], "state", -1); }

    struct Event {
        std::string name;
        Json data;
    };
    int64_t self = 0;
    std::vector<platform::Registration> listening;
    std::vector<Event> heardEvents;
};

TEST_F(MineRepliesTest, TheBaseReplyStoresTheWholeRecordStamped) {
    Json data = four(700);
    data["MineDB"] = sites(self, 1);
    Heard base = answer("MineGetData", "mineGetData", data);
    ASSERT_EQ(base.replies, 1);
    EXPECT_EQ(JsonField::wholeOr(stored(), "allScore", 0), 700);
    const int64_t now = g_svrManager->getNowServerTime();
    // The clock is read after the reply was handled, so a stamp may be a second behind it; hence
    // the tolerance of 1.
    for (const auto& site : stored()["MineDB"]) EXPECT_NEAR(JsonField::wholeOr(site, "timestamp", 0), now, 1);
    EXPECT_EQ(base.result["MineDB"], stored()["MineDB"]) << "the view gets the stamped sites";
}

TEST_F(MineRepliesTest, OnlyRepliesAboutThePlayersOwnBaseReplaceTheStoredSites) {
    const int64_t friendId = self + 1000;
    struct Case {
        const char* key;
        const char* act;
        const char* ownerParam;
        // False for the repair, whose reply must leave the stored scores as they were even on the
        // player's own base.
        bool storesFour;
    };
    // The owner's parameter differs by request: the reward reads roleID, the other two opponetID.
    const Case cases[] = {{"MineDigMine", "mineDigMine", "opponetID", true},
                          {"MineGetReward", "mineGetReward", "roleID", true},
                          {"MineFixMine", "mineFixMine", "opponetID", false}};
    for (const auto& c : cases)
        for (const bool own : {false, true}) {
            // Each round starts again from state 1 and score 100, while the reply brings state 2
            // and score 900, so nothing stored by the round before can pass for this one's result.
            Json start = four(100);
            start["MineDB"] = sites(self, 1);
            g_mineBaseManager->setValue("mineBaseData", start);
            const int64_t owner = own ? self : friendId;
            Json data = four(900);
            data["MineDB"] = sites(owner, 2);
            // The owner's id travels as text, as the view passes it from the site record.
            Heard heard = answer(c.key, c.act, data, {{c.ownerParam, std::to_string(owner)}, {"mineID", 11}, {"petID", 7}});
            const std::string what = std::string(c.key) + (own ? " own" : " friend's");
            ASSERT_EQ(heard.replies, 1) << what;
            // For a friend's base the stored state stays 1 and the owner stays the player,
            // although the callback below still gets state 2.
            EXPECT_EQ(storedState(), own ? 2 : 1) << what;
            EXPECT_EQ(JsonField::wholeOr(stored()["MineDB"]["1"], "role_id", 0), self) << what;
            EXPECT_EQ(JsonField::wholeOr(stored(), "allScore", 0), c.storesFour ? 900 : 100) << what;
            EXPECT_EQ(heard.result["MineDB"]["11"]["state"], 2) << what << ": the view gets the reply's sites";
        }
}

TEST_F(MineRepliesTest, ARepairTellsTheSiteWidgetsAndADigPaysItsEnergy) {
    const int64_t friendId = self + 1000;
    Json data{{"MineDB", sites(friendId, 1)}, {"diamondExpend", 20}};
    // addDiamond takes a difference, so this sets the balance to exactly 100 whatever the login
    // brought; the repair's 20 then leave 80.
    g_selfModel->addDiamond(100 - g_selfModel->getDiamond());
    heardEvents.clear();
    Heard fix = answer("MineFixMine", "mineFixMine", data, {{"opponetID", friendId}, {"mineID", "11"}});
    ASSERT_EQ(fix.replies, 1);
    ASSERT_EQ(heardEvents.size(), 1u);
    EXPECT_EQ(heardEvents[0].name, "MineFixMine");
    // The request sends the mine as the text "11"; the event carries the record of that site,
    // found in the reply.
    EXPECT_EQ(JsonField::wholeOr(heardEvents[0].data, "mine_id", 0), 11);
    EXPECT_EQ(g_selfModel->getDiamond(), 80);

    // The same trick sets the energy to 50, and the dig's 5 leave 45. The player pays even though
    // the base is a friend's.
    g_selfModel->addMp(50 - g_selfModel->getMp());
    Heard dig = answer("MineDigMine", "mineDigMine", {{"MineDB", sites(friendId, 2)}, {"mp", 5}},
                       {{"opponetID", friendId}, {"mineID", 11}, {"petID", 7}});
    ASSERT_EQ(dig.replies, 1);
    EXPECT_EQ(g_selfModel->getMp(), 45);
}

TEST_F(MineRepliesTest, AnUpgradeReplacesTheSitesAndPaysItsDiamonds) {
    g_selfModel->addDiamond(300 - g_selfModel->getDiamond());
    // This request names no owner at all, only the mine. The diamonds go from 300 to 260.
    Heard up = answer("MineUpgrade", "mineUpgrade", {{"MineDB", sites(self, 1)}, {"diamondExpend", 40}}, {{"mineID", 1}});
    ASSERT_EQ(up.replies, 1);
    EXPECT_EQ(g_selfModel->getDiamond(), 260);
    EXPECT_EQ(storedState(), 1);
}

TEST_F(MineRepliesTest, ARefusedRewardStoresWhatItCarriesAndTellsTheSiteView) {
    for (const bool own : {true, false}) {
        Json start = four(100);
        start["MineDB"] = sites(self, 2);
        g_mineBaseManager->setValue("mineBaseData", start);
        Json data = four(555);
        // Both rounds send the player's own id as roleID; only the role_id inside the reply's
        // sites differs. The refusal therefore has to judge the owner by the sites it carries, not
        // by the request.
        data["MineDB"] = sites(own ? self : self + 1000, 1);
        world.server().onAct("mineGetReward", [data](const Json&, const devserver::Request&) {
            Reply reply = Reply::error("Mine_reward_error");
            // An error reply can still carry data, and this is what the handler stores from.
            reply.dataText = data.dump();
            return reply;
        });
        heardEvents.clear();
        Heard reward;
        send("MineGetReward", reward, {{"roleID", self}, {"mineID", 1}});
        // The wait is for the event, since the request's callback does not run on this refusal and
        // waiting for a reply would time out.
        ASSERT_TRUE(world.pumpUntil([&] { return !heardEvents.empty(); })) << own;
        EXPECT_EQ(reward.replies, 0) << "the request's callback is not called";
        EXPECT_EQ(heardEvents[0].name, "Mine_reward_error");
        // The event carries the map of sites itself, keyed by mine id, and it does so for a
        // friend's sites too.
        EXPECT_EQ(heardEvents[0].data["1"]["state"], 1);
        EXPECT_EQ(storedState(), own ? 1 : 2) << own;
        // The scores are stored in both rounds; only the sites depend on the owner.
        EXPECT_EQ(JsonField::wholeOr(stored(), "allScore", 0), 555) << own;
        EXPECT_TRUE(showsText(text(203462)));
    }
}

}  // namespace
