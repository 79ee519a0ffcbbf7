// The result requests that carry the features' own state (the pirate boss's level and
// station life, the secret realm's node and defenders, the guild war's guard, the relic
// robbery's fight, the guild copy's damage, the plunder's attack type), and what a
// result leaves in the features' managers (the chapter passed, the found pirate, the
// arena's diamonds, the robbed fragment, the tutorial step, the channel's mission).
#include "app/battleflow/BattleWorldFixture.h"
#include "config/GlobalConstants.h"

namespace {

namespace BT = G_BATTLE_TYPE_TAB;
using Json = platform::Json;

// The tests share one path: prepare the feature's manager, start a battle, put fighters on a layer
// where life matters, end it with onWin or onFailed, and wait for the view that follows. Then they
// read the request the fake server got or the state left in the manager.
class BattleSideEffectsTest : public BattleWorldFixture {
protected:
    // The battle scene the last start entered, with a layer on it registered as the
    // battle's.
    std::shared_ptr<FakeBattleLayer> layerOnStage() {
        // The pump comes first so that the scene the last start asked for is the running one.
        // Without it the layer would be added to whatever scene was there before.
        world->pump();
        auto layer = std::make_shared<FakeBattleLayer>();
        platform::Director::getInstance().getRunningScene()->addChild(layer);
        g_battleManager->setBattleLayer(layer);
        return layer;
    }
    // The handler captures data by value, because it answers long after the caller's argument is
    // gone. Tests call this again for the same act to change the answer for the next battle.
    Json reply(const std::string& act, const Json& data) {
        world->server().onAct(act, [data](const Json&, const devserver::Request&) {
            return devserver::Reply::success(data);
        });
        return data;
    }
};

// Damage is the server's life for a station minus what is left on the field: station 1 gives 500 -
// 200 = 300, and station 2 gives 800 - 0 = 800, because the -30 is raised to 0 first.
TEST_F(BattleSideEffectsTest, APirateBossResultCarriesTheServersLevelAndTheDamageOnEachStation) {
    g_pirateBossManager->setData({{"bossInfo", {{"level", 4}, {"monster", {500, 800}}}}});
    g_battleManager->battleStart(BT::BattleCorsairBoss, Json::array({402, 402}));
    auto layer = layerOnStage();
    layer->field(g_battleManager->getFightList(-1, 1)[0], 200);
    layer->field(g_battleManager->getFightList(-1, 1)[1], -30);  // overkill counts as 0 left
    g_battleManager->onWin();
    ASSERT_TRUE(waitForView());
    const Json sentParams = sent("attackBoss");
    EXPECT_EQ(sentParams["bossLevel"], 4);
    // The list has a fixed length of 20 with station 1 at index 0, and stations nobody fought on
    // stay 0.
    Json expected = Json(std::vector<int>(20, 0));
    expected[0] = 300;
    expected[1] = 800;
    EXPECT_EQ(sentParams["atkValue"], expected);
}

// Unlike the boss's damage list, this result reports the life left, as "id:life" strings. Defender
// 10002 came in with 90 and ends at -5, so it is reported as 0.
TEST_F(BattleSideEffectsTest, ASecretRealmResultNamesTheNodeAndEveryDefendersLife) {
    const Json detail{{"baseInfo", {{"roleID", 100007}}},
                      {"pet",
                       {{"11", {{"id", 10001}, {"formation_p", 1}, {"attr", {{"hpValue", 40}, {"sumHp", 100}}}}},
                        {"12", {{"id", 10002}, {"formation_p", 2}, {"attr", {{"hpValue", 90}, {"sumHp", 250}}}}}}}};
    // Node 7 is expected as floor 3, slot 1 and node 9 as floor 3, slot 3, which fits three slots
    // to a floor: (7 - 1) / 3 + 1 = 3 and (7 - 1) % 3 + 1 = 1. The standby defender's 15 is
    // expected after the loss but not after the win.
    const struct {
        int64_t node;
        bool win;
        int floor, slot;
        Json atkValue;
    } cases[] = {
        {7, true, 3, 1, {"10001:40", "10002:0"}},
        {9, false, 3, 3, {"10001:40", "10002:0", "10003:15"}},
    };
    for (const auto& c : cases) {
        g_miJingManager->setFightMapIndexAndInfo(c.node, {{"detail", detail}});
        g_miJingManager->setMonsterHpValue(detail);
        g_battleManager->battleStart(BT::BattleMiJing, detail);
        auto layer = layerOnStage();
        // The second argument is the station and the third the side, -1 for the enemy. The fighter
        // on side 1 further down is there to prove that its 70 stays out of the report.
        layer->field(BattleManager::createMonsterFighter(401, 1, -1), 40);
        layer->field(BattleManager::createMonsterFighter(402, 2, -1), -5);
        layer->field(BattleManager::createMonsterFighter(403, 3, -1, 2, 1), 15);  // a standby defender
        layer->field(BattleManager::createMonsterFighter(402, 4, 1), 70);         // the player's own
        c.win ? g_battleManager->onWin() : g_battleManager->onFailed();
        ASSERT_TRUE(waitForView()) << c.node;
        const Json params = sent("theFameChallenge");
        EXPECT_EQ(params["floor"], c.floor) << c.node;
        EXPECT_EQ(params["slot"], c.slot) << c.node;
        EXPECT_EQ(params["atkValue"], c.atkValue) << c.node;
        // The layer is detached before the next case starts, so that fighters of this case cannot
        // linger on a scene the next one uses.
        layer->removeFromParent();
    }
}

// Winning at position 3 does not lead to a result view here: the allianceBattle reply supplies
// position 4 and its guard, and a second battle starts from that.
TEST_F(BattleSideEffectsTest, TheGuildWarChainMeetsTheGuardWithTheLifeTheReplyGave) {
    g_guildManager->writeSelBuildData("cityData", {{"cityID", 6}});
    g_guildManager->setBuildFightData({{"cityID", 6}, {"level", 2}});
    g_battleManager->battleStart(BT::BattleGuildFight, {{"position", 3}, {"cityID", 6}, {"enemyDB", Json::object()}});
    reply("allianceAttackCity", {{"battleResult", 1}, {"battleType", 1}, {"position", 3}});
    reply("allianceBattle", {{"position", 4}, {"roleInfo", {{"name", "Keep"}}},
                             {"enemyDB", {{"monster", {{"3", 700}, {"8", 400}}}}}});
    // Forgetting the scenes entered so far makes the count of 1 below stand for the chained
    // battle, not for the first start.
    entered.clear();
    g_battleManager->onWin();
    ASSERT_TRUE(world->pumpUntil([this] { return enteredCount("BattleScene") == 1; }, 10));
    const Json list = g_battleManager->getFightList(-1, 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["otherAttr"]["_curhp"], 700);
    EXPECT_EQ(list[1]["otherAttr"]["_curhp"], 400);

    // The guard's damage is counted from the life it started with.
    auto layer = layerOnStage();
    // The guard's life came keyed by station, "3" with 700 and "8" with 400, so the damage lands
    // at indexes 2 and 7: 700 - 650 = 50 and 400 - 0 = 400.
    layer->field(list[0], 650);
    layer->field(list[1], 0);
    reply("allianceAttackCity", {{"battleResult", 1}, {"battleType", 1}, {"position", 4}});
    g_battleManager->onWin();
    ASSERT_TRUE(waitForView());
    const Json params = sent("allianceAttackCity");
    EXPECT_EQ(params["position"], 4);
    EXPECT_EQ(params["atkValue"][2], 50);
    EXPECT_EQ(params["atkValue"][7], 400);
}

// The chapter counts as passed when level 2 of map 1 is won and had not been attacked before
// entering. A repeat of level 2, or a win at level 1, leaves 0.
TEST_F(BattleSideEffectsTest, ACampaignWinCompletesTheChapterAndReportsTheTutorialStep) {
    const struct {
        int levelid;
        bool attackedBefore;
        int64_t chapterPassed;
    } cases[] = {{2, false, 1}, {2, true, 0}, {1, false, 0}};
    for (const auto& c : cases) {
        // Each case fights a barrier not won yet (the last case's win is in the record).
        g_levelManager->setLevelData({{"map", Json::object()}});
        // Resetting this matters for the second case: the 1 left by the first would otherwise look
        // like a chapter passed again.
        g_levelManager->setLastPassChapterID(0);
        g_levelManager->setLevelDataBeforeFight({{"mapid", 1}, {"levelid", c.levelid}});
        g_levelManager->setIsAttackedBefEnter(c.attackedBefore);
        g_levelManager->setPirateFound({{"id", 1}});
        g_guideManager->setFightGuideID(77);
        g_battleManager->battleStart(BT::BattleLevel, {{"ID", 100 + c.levelid}, {"station1", 401}});
        EXPECT_TRUE(g_levelManager->getPirateFound().is_null());  // the last fight's find is over
        // The barrier has no star yet: it is the channel's mission while it is fought.
        EXPECT_EQ(g_sdkManager->missionId, 100 + c.levelid);
        EXPECT_EQ(g_sdkManager->missionName, (*g_clientDB->getBaseVoById("mapdata", 100 + c.levelid))["name"]);
        g_battleManager->onWin();
        ASSERT_TRUE(waitForView());
        EXPECT_EQ(g_levelManager->getLastPassChapterID(), c.chapterPassed) << c.levelid << c.attackedBefore;
        // The step is set as the number 77 but travels as text. Once the request has gone out the
        // stored id is null, so one step is reported with one request.
        EXPECT_EQ(world->server().lastRequest("challengeBarrier")->value("guide"), "77");
        EXPECT_TRUE(g_http->getGudieID().is_null());
    }

    // A lost battle drops the step; the next request carries none.
    g_guideManager->setFightGuideID(78);
    g_battleManager->battleStart(BT::BattleLevel, {{"station1", 401}});
    g_battleManager->onFailed();
    // An arena win is used here because it is the next result to be sent, so a step 78 that
    // survived the lost barrier would show up in its guide field.
    g_battleManager->battleStart(BT::BattleArena, {{"baseInfo", {{"roleID", 100042}}}});
    g_battleManager->onWin();
    ASSERT_TRUE(waitForView());
    EXPECT_EQ(world->server().lastRequest("arenaChallenge")->value("guide"), "");

    // A barrier already starred is no mission.
    g_levelManager->setLevelData({{"map", {{"101", {3}}}}});
    // Map 1 and level 1 make barrier 101, the key that holds the star. The same barrier was the
    // mission in the loop's last case, so the 0 comes from the star and not from a different
    // level.
    g_levelManager->setLevelDataBeforeFight({{"mapid", 1}, {"levelid", 1}});
    g_battleManager->battleStart(BT::BattleLevel, {{"station1", 401}});
    EXPECT_EQ(g_sdkManager->missionId, 0);
}

TEST_F(BattleSideEffectsTest, ResultRepliesLeaveTheArenasDiamondsAndTheRobbedFragment) {
    reply("arenaChallenge", {{"battleResult", 1}, {"diamond", 15}});
    g_battleManager->battleStart(BT::BattleArena, {{"baseInfo", {{"roleID", 100042}}}});
    g_battleManager->onWin();
    ASSERT_TRUE(waitForView());
    EXPECT_EQ(g_arenaManager->getWinDiamond(), 15);

    // The battle is started for fragment 70101 in all three cases, so the second one shows that
    // the id is taken from the drop and not from the fight. A fragmentID of 0 means nothing was
    // robbed: the id becomes empty rather than 0, and the earlier find does not stay behind.
    const struct {
        Json drop;
        std::optional<int64_t> fragment;
        int64_t count;
    } cases[] = {
        {{{"fragmentID", 70101}, {"gold", 5}}, 70101, 1},
        {{{"fragmentID", 70102}}, 70102, 2},
        {{{"fragmentID", 0}}, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        reply("robHoly", {{"battleResult", 1}, {"dropArr", Json::array({c.drop})}});
        g_battleManager->battleStart(BT::BattleRobHoly, {{"baseInfo", {{"roleID", 100042}}}, {"fragmentID", 70101}});
        g_battleManager->onWin();
        ASSERT_TRUE(waitForView());
        EXPECT_EQ(g_holyManager->getRobHolyFragmentID(), c.fragment) << c.drop.dump();
        EXPECT_EQ(g_holyManager->getRobHolyFragmentCount(), c.count) << c.drop.dump();
    }
}

TEST_F(BattleSideEffectsTest, ARelicRobberyReportsTheFightTheOpponentListSaved) {
    // The opponent's team carries no fragment: the fight the list saved names it.
    g_holyManager->setHolyRobFightData({{"mopup", 0}, {"opponentID", 100042}, {"fragmentID", 70101}});
    // The saved mopup of 0 is sent unchanged after a win but goes out as 1 after a loss. The
    // single fragment is sent as an array.
    const struct {
        bool win;
        Json expected;
    } cases[] = {
        {true, {{"num", 1}, {"win", 1}, {"opponentID", 100042}, {"fragmentID", Json::array({70101})}, {"mopup", 0}}},
        {false, {{"mopup", 1}, {"num", 1}, {"win", 0}, {"opponentID", 100042}, {"fragmentID", Json::array({70101})}}},
    };
    for (const auto& c : cases) {
        reply("robHoly", {{"battleResult", c.win ? 1 : 0}, {"dropArr", Json::array({{{"fragmentID", 0}}})}});
        g_battleManager->battleStart(BT::BattleRobHoly, {{"baseInfo", {{"roleID", 100042}}}});
        c.win ? g_battleManager->onWin() : g_battleManager->onFailed();
        ASSERT_TRUE(waitForView()) << c.win;
        // The check fields depend on how the battle ran, so they are taken out of a copy. The rest
        // is compared as a whole, which also catches an unexpected extra field.
        Json params = sent("robHoly");
        params.erase("checkList");
        params.erase("checkFP");
        EXPECT_EQ(params, c.expected) << c.win;

        // Nothing robbed: back to the opponents of the fragment fought for.
        entered.clear();
        g_battleManager->exitBattleScene();
        ASSERT_EQ(enteredCount("CityScene"), 1);
        EXPECT_EQ(entered[0].data["view"], "RobHolyListView");
        EXPECT_EQ(entered[0].data["fragmentID"], 70101);
        // The protoID is in neither the saved fight nor the reply, so it has to be found from the
        // fragment.
        EXPECT_EQ(entered[0].data["protoID"], 7001);
    }
}

TEST_F(BattleSideEffectsTest, AGuildCopyResultSendsTheSavedFightAndTheGuildManagersDamage) {
    g_guildManager->saveFightInfo({{"fightId", 7}, {"fighttype", 2}});
    // The server gives a life for station 1 alone. That decides which entries of atkValue can be
    // filled, while the total still counts all enemies on the field.
    g_guildManager->setSvrMonsterHp({{"1", 300}});
    reply("guildCopyFight", {{"battleResult", 1}, {"alliance_honor", 4}});

    // No battle recorded the enemy's life: no damage to report.
    g_battleManager->battleStart(BT::BattleGuild, *g_guildManager->getConfigMapDataById(7));
    EXPECT_EQ(g_guildManager->getFightHurt(), 0);

    g_battleManager->battleStart(BT::BattleGuild, *g_guildManager->getConfigMapDataById(7));
    auto layer = layerOnStage();
    const Json list = g_battleManager->getFightList(-1, 1);
    auto first = layer->field(list[0], 300);
    auto fourth = layer->field(list[1], 3000);  // no life of the server's: its damage list entry is 0
    // The call has to stand between placing the fighters and wounding them, since it records the
    // starting life that getFightHurt subtracts from.
    g_guildManager->initFight();
    first->getPetData().setCurHp(100);
    fourth->getPetData().setCurHp(-40);  // overkill counts as nothing left
    // (300 - 100) + (3000 - 0) = 3200. In the request atkSum is this total, but atkValue holds
    // just the 200 of station 1, so the two need not agree.
    EXPECT_EQ(g_guildManager->getFightHurt(), 3200);
    g_battleManager->onWin();
    ASSERT_TRUE(waitForView());
    const Json params = sent("guildCopyFight");
    EXPECT_EQ(params["atkType"], 1);
    EXPECT_EQ(params["mapID"], 7);
    EXPECT_EQ(params["sceneID"], 2);
    EXPECT_EQ(params["atkSum"], 3200);
    EXPECT_EQ(params["atkValue"][0], 200);
    EXPECT_EQ(params["atkValue"][3], 0);
    // The shown result joins both sources: hurt is the client's own total, and alliance_honor
    // comes from the reply.
    EXPECT_EQ(g_battleManager->getBattleShowResult()["changeAttr"]["hurt"], 3200);
    EXPECT_EQ(g_battleManager->getBattleShowResult()["alliance_honor"], 4);

    entered.clear();
    g_battleManager->exitBattleScene();
    ASSERT_EQ(enteredCount("CityScene"), 1);
    EXPECT_EQ(entered[0].data["view"], "GuildCopyType");
    EXPECT_EQ(entered[0].data["index"], 7);
}

TEST_F(BattleSideEffectsTest, APlunderResultSendsTheAttackTypeThePlunderViewSaved) {
    const Json team{{"baseInfo", {{"roleID", 100042}}}};
    const struct {
        int64_t atkType;
        bool win;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases) {
        // The team passed to the battle has no attack type, so the type in the request can only
        // come from what is saved here before the start.
        g_energyManager->saveOpponentInfo(c.atkType, 100042, "Rex");
        g_battleManager->battleStart(BT::BattleEngergy, team);
        c.win ? g_battleManager->onWin() : g_battleManager->onFailed();
        ASSERT_TRUE(waitForView()) << c.atkType;
        Json params = sent("energyAttackOpponent");
        params.erase("checkList");
        params.erase("checkFP");
        EXPECT_EQ(params, Json({{"win", c.win ? 1 : 0}, {"type", c.atkType}, {"opponentID", 100042}})) << c.atkType;
    }
    EXPECT_EQ(g_energyManager->getOpponentInfo()["opponentName"], "Rex");
}

}  // namespace
