// The guild's replies of the server link, each answered by the sample world: a copy battle
// adds honour or else the guild's experience and its challenge count can turn the copy's
// mark off; a donation that grants challenges tells the red points at once; a kick leaves
// one member fewer; a refused box still runs its handler before the error shows; a
// scouting reply keeps the guild's own cities and so every pet's attributes; a map's
// information rewrites the map it answers.
#include <gtest/gtest.h>

#include "app/network/PetRosterFixture.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "serviceModel/EventNames.h"

namespace {

// The tests hand the link a chosen reply for one act and then read the guild manager's records, so
// a case rests on the data it passes in. The helper covers replies that succeed; the two refusal
// tests build an error reply themselves, because they look at the code and at who hears it.
class GuildRepliesTest : public PetRosterFixture {
protected:
    Heard answer(const std::string& key, const std::string& act, const Json& data, const Json& params = Json::object()) {
        return answered(key, act, Reply::success(data), params);
    }
};

TEST_F(GuildRepliesTest, ACopyBattleAddsHonourOrElseExperienceAndItsChallenges) {
    // The starting honour is text while the reply's is a number, so the sum of 60 holds only if
    // the handler converts before it adds.
    g_guildManager->setBaseInfo({{"alliance_id", 3}, {"exp", 100}});
    g_guildManager->setSelfInfo({{"honor", "10"}});
    g_guildManager->setAllianceSignal({{"challenge_num", 1}});
    // The reply offers honour and experience together, and honour wins: 10 + 50 = 60, while the
    // experience stays at 100 and the 30 is dropped.
    Heard fight = answer("GuildCopyFight", "guildCopyFight",
                         {{"alliance_honor", 50}, {"alliance_exp", 30}, {"challenge_num", "0"}, {"battleResult", 1}});
    ASSERT_EQ(fight.replies, 1);
    EXPECT_EQ(fight.result["battleResult"], 1) << "the battle flow hears the reply";
    EXPECT_EQ(g_guildManager->getSelfInfo()["honor"], 60);
    EXPECT_EQ(g_guildManager->getBaseInfo()["exp"], 100);
    EXPECT_FALSE(g_guildManager->isBuildRedOrAward(2)[0]) << "no challenge left: the mark goes at once";

    // With honour 0 the same handler falls through to the experience, here as text: 100 + 30 =
    // 130. The challenge count comes back from 0 to 2.
    Heard second = answer("GuildCopyFight", "guildCopyFight", {{"alliance_honor", 0}, {"alliance_exp", "30"}, {"challenge_num", 2}});
    ASSERT_EQ(second.replies, 1);
    EXPECT_EQ(g_guildManager->getBaseInfo()["exp"], 130);
    EXPECT_EQ(g_guildManager->getTotalChallegeNum(), 2);
}

TEST_F(GuildRepliesTest, ADonationThatGrantsChallengesTellsTheRedPointsAtOnce) {
    int heard = 0;
    // The registration is held in a local declared after the counter, so it is destroyed before
    // the counter its handler refers to.
    auto listening = g_gameContext->addEvt(AWARD_CENTER::GET_DATA, [&heard](const Json&) { ++heard; });
    const int64_t gold = g_selfModel->getGold();
    struct Case {
        Json challenges;
        int events;
        bool mark;
    };
    // A grant of 0 sends no event and leaves the mark off. The text "2" must count as a number:
    // one event, mark on.
    const Case cases[] = {{0, 0, false}, {"2", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.challenges.dump());
        // Signal and counter start empty in each case, so a mark or an event can come only from
        // this case's reply.
        g_guildManager->setAllianceSignal(Json::object());
        heard = 0;
        Heard charge = answer("AllianceCharge", "allianceCharge",
                              {{"memberDB", {{"challenge_num", c.challenges}, {"honor", 70}}},
                               {"allianceDB", {{"alliance_id", 3}, {"level", 2}}},
                               {"point", 40},
                               {"gold", 100}},
                              {{"level", 2}});
        ASSERT_EQ(charge.replies, 1);
        EXPECT_EQ(heard, c.events);
        EXPECT_EQ(g_guildManager->isBuildRedOrAward(2)[0], c.mark);
        EXPECT_EQ(g_guildManager->getChargeInfo()["chargeLvl"], 2);
        EXPECT_EQ(g_guildManager->getChargeInfo()["point"], 40);
        EXPECT_EQ(g_guildManager->getSelfInfo()["honor"], 70);
    }
    // The gold was read once before the loop and each of the two donations costs 100, so 200 is
    // gone. The donation that grants no challenge is charged as well.
    EXPECT_EQ(g_selfModel->getGold(), gold - 200);
}

TEST_F(GuildRepliesTest, MembershipRepliesKeepTheRecords) {
    // The records of this reply carry through the test: the 9 members kept here are what the kick
    // counts down from.
    Heard info = answer("AllianceInfo", "allianceInfo",
                        {{"allianceDB", {{"alliance_id", "5"}, {"member_num", 9}}}, {"memberDB", {{"rank", 2}}}});
    ASSERT_EQ(info.replies, 1);
    // The reply claims 1 member, yet the result is 9 - 1 = 8. The handler works from its own
    // record and not from the number it is sent.
    Heard kick = answer("AllianceKick", "allianceKick", {{"allianceDB", {{"member_num", 1}}}}, {{"kick_id", "8"}});
    ASSERT_EQ(kick.replies, 1);
    EXPECT_EQ(g_guildManager->getBaseInfo()["member_num"], 8) << "one fewer, whatever the reply holds";
    Heard leave = answer("AllianceLeave", "allianceLeave", Json::object());
    ASSERT_EQ(leave.replies, 1);
    EXPECT_TRUE(g_guildManager->getBaseInfo().empty());
    EXPECT_TRUE(g_guildManager->getSelfInfo().empty());
    // A reply without a guild must leave the key out altogether; a null or zero id stored under it
    // would still make contains() true.
    Heard none = answer("AllianceInfo", "allianceInfo", Json::object());
    ASSERT_EQ(none.replies, 1);
    EXPECT_FALSE(g_guildManager->getBaseInfo().contains("alliance_id"));
}

TEST_F(GuildRepliesTest, ARefusedBoxRunsItsHandlerThenShowsTheError) {
    // Map 2 has one red point in scene 1, and box 4 is the one being claimed. The mark still being
    // on at the end is the evidence that the refusal was not recorded as a claimed box.
    g_guildManager->setguildCopyRePoint({{"2", {{"1", 1}}}});
    g_guildManager->saveGuildBox(2, 1, 4);
    // The error code reaches the request's own handler, so it counts as a reply here. The shop
    // case with type 2 in the next test shows a refusal that does not.
    Heard box = answered("GuildCopyGetAwardBox", "guildCopyGetAwardBox", Reply::error("guild_box_taken"),
                         {{"mapID", 2}, {"sceneID", 1}, {"slot", 4}});
    EXPECT_EQ(box.replies, 1) << "the treasure view reloads";
    EXPECT_EQ(box.code, "guild_box_taken");
    EXPECT_TRUE(g_guildManager->getMapRedPoint(2)) << "no box was added";
}

// The refreshing tab of the shop and the treasure view hear a refusal before its text shows.
TEST_F(GuildRepliesTest, TheRefusalsThatReachTheirScreenComeBeforeTheErrorText) {
    g_guildManager->setguildCopyRePoint({{"2", {{"1", 1}}}});
    g_guildManager->saveGuildBox(2, 1, 4);
    struct Case {
        const char* key;
        const char* act;
        Json params;
        // Tells whether the request's own handler is called with the error code. The failure
        // callback runs in each case, heard or not.
        bool screenHears;
    };
    // The shop's handler hears the refusal for type -1, as number or as text, but not for type 2:
    // the value decides, not its JSON type.
    const Case cases[] = {
        {"AllianceShopBuy", "allianceShopBuy", {{"shopID", 3}, {"shopType", -1}, {"shopNum", 1}}, true},
        {"AllianceShopBuy", "allianceShopBuy", {{"shopID", 3}, {"shopType", "-1"}, {"shopNum", 1}}, true},
        {"AllianceShopBuy", "allianceShopBuy", {{"shopID", 3}, {"shopType", 2}, {"shopNum", 1}}, false},
        {"GuildCopyGetAwardBox", "guildCopyGetAwardBox", {{"mapID", 2}, {"sceneID", 1}, {"slot", 4}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.params.dump());
        world.server().onAct(c.act, [](const Json&, const devserver::Request&) { return Reply::error("Mine_not"); });
        // Texts left by the case before would be counted in textsWhenHeard and could also satisfy
        // the final text check.
        g_sceneManager->getTipsLayer()->removeAllChildren();
        int heard = 0, failed = 0;
        // Starts at a value other than 0, so the check for 0 texts cannot pass unless the handler
        // has really set it.
        size_t textsWhenHeard = 99;
        SvrManager::SendOptions options;
        // The wait below ends on this callback and not on the handler, which one of the cases
        // never calls.
        options.onFailure = [&failed] { ++failed; };
        g_svrManager->s_httpRequest(
            c.key,
            [&](const Json&, const std::string& code) {
                ++heard;
                EXPECT_EQ(code, "Mine_not");
                textsWhenHeard = floatingTexts().size();
            },
            c.params, options);
        ASSERT_TRUE(world.pumpUntil([&] { return failed == 1; }));
        world.pumpFor(0.05);
        EXPECT_EQ(heard, c.screenHears ? 1 : 0);
        if (c.screenHears) EXPECT_EQ(textsWhenHeard, 0u);
        EXPECT_TRUE(showsText(text(203454)));
    }
    EXPECT_TRUE(g_guildManager->getMapRedPoint(2)) << "a refused box adds no box";
}

TEST_F(GuildRepliesTest, AScoutingReplyLeavesEveryPetsAttributes) {
    g_guildManager->setCityInfo({{"1", {{"cityID", 1}, {"level", 2}}}});
    auto pet = g_petManager->getPetByID(int64_t(101));
    ASSERT_NE(pet, nullptr);
    // Measured after the guild's own city is set, so that whatever this city gives is already in
    // the number compared at the end.
    const int64_t before = g_petCalculateManager->getFightPoint(*pet);
    // The enemy's city sits under the same key "1" as the guild's own but has cityID 2. Were the
    // reply kept in the wrong record, the own city's id would turn from 1 to 2.
    Heard recce = answer("AllianceRecce", "allianceRecce", {{"enemyDB", {{"1", {{"cityID", 2}, {"level", 3}}}}}});
    ASSERT_EQ(recce.replies, 1);
    EXPECT_EQ(g_guildManager->getCityInfo()["1"]["cityID"], 1);
    EXPECT_EQ(g_guildManager->getRecce()["enemyDB"]["1"]["cityID"], 2);
    EXPECT_EQ(g_petCalculateManager->getFightPoint(*pet), before);
}

TEST_F(GuildRepliesTest, AMapInfoReplyForMapThreeLeavesMapTwoAlone) {
    g_guildManager->setSvrGuildCopyData({{"mapData", {{"2", {{"win", 0}}}, {"3", {{"win", 0}}}}}});
    // The saved fight points at map 2 while the request and the reply are about map 3. A handler
    // that took its map from the fight would set the win of map 2, which must stay 0.
    g_guildManager->saveFightInfo({{"fightId", 2}, {"fighttype", 1}});
    Heard info = answer("GuideCopyGetMapInfo", "guideCopyGetMapInfo", {{"mapSceneData", {{"win", 1}}}, {"maxMap", 3}},
                        {{"mapID", "3"}});
    ASSERT_EQ(info.replies, 1);
    EXPECT_EQ((*g_guildManager->getSvrMapDataById(3))["win"], 1);
    EXPECT_EQ((*g_guildManager->getSvrMapDataById(2))["win"], 0);
}

}  // namespace
