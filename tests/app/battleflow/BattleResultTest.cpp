// The result requests at the local world, the replies' way to the result views, leaving
// the battle, the skip reveal, the sound scale, the wave backgrounds and the report lines.
#include <optional>

#include "app/battle/BattleBaseLayer.h"
#include "app/battle/BattleConstants.h"
#include "app/battle/BattleHost.h"
#include "app/battleflow/BattleWorldFixture.h"
#include "app/battleflow/BattleResultHandlers.h"
#include "config/GlobalConstants.h"
#include "devserver/BattleResults.h"
#include "managers/SingletonRegistry.h"
#include "managers/UIHelper.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Director.h"
#include "serviceModel/EventNames.h"
#include "support/DevServerFixture.h"
#include "support/SourceTree.h"

namespace {

namespace BT = G_BATTLE_TYPE_TAB;
using Json = platform::Json;

// Takes battles from battleStart to their result against a devserver world running inside the
// test. setCheckInfo fills the damage record, onWin or onFailed sends the result request, and the
// reply decides which result view is named. Replies come in only while the world is pumped, so a
// test waits with waitForView or pumpUntil before it reads sent() or the view name. Where a test
// needs a certain reply it replaces that act with onAct before ending the battle. The managers are
// globals, so feature data such as the chosen level has to be set before the step that reads it.
class BattleResultTest : public BattleWorldFixture {};

TEST_F(BattleResultTest, TheBattleManagerHasItsRowAmongTheSingletons) {
    const auto entries = SingletonRegistry::entries();
    const auto row = std::find_if(entries.begin(), entries.end(),
                                  [](const auto& e) { return e.global == &g_battleManager; });
    // The assertion has to stop the test here, because the lines below dereference the iterator.
    ASSERT_NE(row, entries.end());
    EXPECT_EQ(row->name, "g_battleManager");
    EXPECT_EQ(&*row, &entries.back());  // after everything it reads
}

TEST_F(BattleResultTest, EveryResultKeyHasAHandler) {
    for (const auto& key : BattleResultHandlers::resultKeys()) {
        // A key resolves in two steps: the request table gives its entry, and the entry's cbk must
        // be the name of a registered handler. A missing entry ends the test, since entry is
        // dereferenced next.
        const auto entry = g_svrManager->getRequestCmd(key);
        ASSERT_TRUE(entry) << key;
        EXPECT_TRUE(g_svrManager->hasHandler(entry->cbk)) << key;
    }
}

TEST_F(BattleResultTest, ArenaWinSendsTheCheckRecordAndOpensTheWinView) {
    g_battleManager->battleStart(BT::BattleArena, {{"baseInfo", {{"roleID", 100042}, {"fight", 0}}}});
    // The three values for position 3 end up in two places of its record. The lowest single one,
    // -300.6, is sent as -301 in the third number, and the sum -120 - 300.6 + 50 = -370.6 is sent
    // as -371 in the fifth.
    g_battleManager->setCheckInfo(3, 3, -120);
    g_battleManager->setCheckInfo(3, 3, -300.6);
    g_battleManager->setCheckInfo(3, 3, 50);
    g_battleManager->onWin();
    ASSERT_TRUE(waitForView());
    EXPECT_EQ(sent("arenaChallenge"), Json::parse(R"({"battleReport":"ArenaChallenge","battleResult":1,
        "opponentID":100042,"checkList":{"3":[0,0,-301,0,-371,0,0]},"checkFP":0})"));
    EXPECT_EQ(g_battleManager->getResultViewName(), "s_Battle.WinView");
    EXPECT_EQ(g_battleManager->getBattleShowResult()["star"], 2);
}

// A ladder robot of the world's arena fights on its own battle cells: every fighter the
// battle flow makes of its team stands on a cell of the enemy side (its bench pet waits),
// so the check record of the fight names only battle positions and the world takes the
// result.
TEST_F(BattleResultTest, AnArenaFightAgainstALadderRobotEndsWithTheWorldsResult) {
    const std::string uuid = world->server().logIn("ann");
    // The robot's team is fetched with a signed request, as a logged-in role would do it, and the
    // reply's data goes unchanged into battleStart as the enemy.
    const Json detail = world->sendSigned({{"mod", "Player"}, {"act", "queryRoleDetailInfo"}, {"targetID", 10}}, uuid);
    ASSERT_EQ(detail.value("code", ""), "success") << detail.dump();
    g_battleManager->battleStart(BT::BattleArena, detail["data"]);

    const Json fighters = g_battleManager->getFightList(-1, 1);
    ASSERT_EQ(fighters.size(), 3u) << fighters.dump();
    for (const Json& f : fighters) {
        // The default 0 makes a fighter without a battlePos fail the lower bound instead of
        // passing unnoticed.
        const int64_t cell = f.value("battlePos", int64_t{0});
        EXPECT_GE(cell, 1) << f.dump();
        EXPECT_LE(cell, 20) << f.dump();
        EXPECT_GT(f["otherAttr"].value("_hp", 0.0), 0) << f.dump();
        // Enemy positions are keyed as 100 plus the cell, so cell 5 is recorded as 105 while a
        // fighter of the own side keeps its plain cell number.
        g_battleManager->setCheckInfo(static_cast<int>(100 + cell), 1);
    }
    EXPECT_EQ(g_battleManager->getStandbyList(-1).size(), 1u) << "the bench pet waits";
    // One own position joins the record, so the world's check sees keys of both sides.
    g_battleManager->setCheckInfo(3, 1);
    g_battleManager->onWin();
    ASSERT_TRUE(waitForView());
    // The request that was really sent goes through the same check the world's answers are tested
    // with below, so a stray position would show here and not just as a refused result.
    EXPECT_TRUE(devserver::BattleResults::isCheckList(sent("arenaChallenge")["checkList"]))
        << sent("arenaChallenge").dump();
    EXPECT_EQ(g_battleManager->getResultViewName(), "s_Battle.WinView");
}

TEST_F(BattleResultTest, ALeagueBattleStoresTheRecordAndAsksForTheRewardCheck) {
    for (int isNew : {1, 0}) {
        // The flag is preset to the opposite of what the reply should leave. With isNew 1 it
        // starts false and must end true, so the check below cannot pass on a leftover value.
        g_leagueManager->setCardsNeedRefresh(!isNew);
        world->server().onAct("leagueChallenge", [isNew](const Json&, const devserver::Request&) {
            return devserver::Reply::success({{"battleResult", 1}, {"medal", 10}, {"Score", 30},
                                              {"ScoreMatchInfo", {{"WinNum", 4}, {"isNewOpponet", isNew}}}});
        });
        g_battleManager->battleStart(BT::BattleScore, {{"baseInfo", {{"roleID", 104}, {"fight", 0}}}});
        g_battleManager->onWin();
        ASSERT_TRUE(waitForView());
        // The opponent's roleID travels under a different key here than in the arena request,
        // which uses opponentID.
        EXPECT_EQ(sent("leagueChallenge")["OpponetID"], 104);
        EXPECT_TRUE(g_leagueManager->getNeedCheckAward()) << isNew;
        EXPECT_EQ(g_leagueManager->getCardsNeedRefresh(), isNew == 1);
        EXPECT_EQ(g_leagueManager->infoValue("WinNum"), 4);
        EXPECT_EQ(g_battleManager->getBattleShowResult()["medal"], 10);
        g_leagueManager->hasAward();
    }
}

TEST_F(BattleResultTest, ALostBattleOpensTheFailureViewAndALostPirateBattleTheWinView) {
    g_dungeonManager->setFightData({{"id", 12}, {"bg", Json::array({1})}});
    // Starting from 1 makes the 0 expected after the loss a real change.
    g_dungeonManager->setFightRes(1);
    g_battleManager->battleStart(BT::BattleEpic, {{"id", 12}, {"station1", 401}});
    g_battleManager->onFailed();
    ASSERT_TRUE(waitForView());
    EXPECT_EQ(sent("epicChallenge")["win"], 0);
    EXPECT_EQ(sent("epicChallenge")["epicID"], 12);
    EXPECT_EQ(g_dungeonManager->getFightRes(), 0);
    EXPECT_EQ(g_battleManager->getResultViewName(), "s_Battle.FailedView");

    // No monster took damage: one 0 per monster station of the pirate's row.
    choosePirate({{"id", 1}, {"level", 1}}, 0);
    // Stations 2 and 5 hold monsters and the other three are empty, which matches the two zeros
    // expected in atkValue.
    g_battleManager->battleStart(BT::BattleCorsair, Json::array({0, 401, 0, 0, 403}));
    g_battleManager->onFailed();
    ASSERT_TRUE(waitForView());
    EXPECT_EQ(sent("corsairAttackPirate")["atkValue"], Json({0, 0}));
    EXPECT_EQ(sent("corsairAttackPirate")["pirateID"], "9001") << "the pirate goes by its pID, not its row";
    EXPECT_EQ(g_battleManager->getResultViewName(), "s_Battle.WinView");
}

TEST_F(BattleResultTest, ACampaignLossSendsNothingAndShowsZeroChanges) {
    g_levelManager->setLevelDataBeforeFight({{"mapid", 1}, {"levelid", 1}});
    g_battleManager->battleStart(BT::BattleLevel, {{"station1", 401}});
    g_battleManager->onFailed();
    // No wait is needed: without a request there is no reply to wait for, and the view is named by
    // the time onFailed returns.
    EXPECT_EQ(g_battleManager->getResultViewName(), "s_Battle.FailedView");
    // Pumping gives a request sent by mistake the time to reach the server. Without it the next
    // check would pass even if one were under way.
    world->pumpFor(0.5);
    EXPECT_FALSE(world->server().lastRequest("challengeBarrier"));
    EXPECT_FALSE(g_battleManager->isAutoBarrier());
}

TEST_F(BattleResultTest, ARefusedResultRequestLeavesThroughTheFailureView) {
    world->server().onAct("arenaChallenge", [](const Json&, const devserver::Request&) {
        return devserver::Reply::error("common_game_praram");
    });
    g_battleManager->battleStart(BT::BattleArena, {{"baseInfo", {{"roleID", 100042}}}});
    g_battleManager->onWin();
    ASSERT_TRUE(waitForView());
    EXPECT_EQ(g_battleManager->getResultViewName(), "s_Battle.FailedView");
    // The fight itself was won. The refusal turns the stored result to Failed, so view and result
    // agree.
    EXPECT_EQ(g_battleManager->getBattleResult(), G_BATTLE_RESULT_TAB::Failed);
}

TEST_F(BattleResultTest, TheWorldRefusesACheckRecordThatIsNotBattlePositions) {
    // Each refused row breaks one rule: 21 is not a battle position, six numbers are one short of
    // seven, 0.5 is not whole, and "03" is not the plain spelling of 3. An empty record is
    // accepted.
    const struct {
        Json list;
        bool ok;
    } cases[] = {{Json::object(), true},
                 {{{"151", {0, 0, 0, 0, 0, 0, 0}}}, true},
                 {{{"21", {0, 0, 0, 0, 0, 0, 0}}}, false},
                 {{{"3", {0, 0, 0, 0, 0, 0}}}, false},
                 {{{"3", {0, 0, 0.5, 0, 0, 0, 0}}}, false},
                 {{{"03", {0, 0, 0, 0, 0, 0, 0}}}, false}};
    for (const auto& c : cases) EXPECT_EQ(devserver::BattleResults::isCheckList(c.list), c.ok) << c.list.dump();
    // An accepted checkList is not enough: the request is refused without checkFP, and the next
    // call shows that adding it, even as 0, gets a win.
    EXPECT_EQ(devserver::BattleResults::answer("leagueChallenge", {{"checkList", Json::object()}})->code,
              "common_game_praram");
    auto won = devserver::BattleResults::answer("leagueChallenge", {{"checkList", Json::object()}, {"checkFP", 0}});
    // The reply carries its data as JSON text, so it is parsed before a field can be read.
    EXPECT_EQ(Json::parse(won->dataText)["battleResult"], 1);
}

TEST_F(BattleResultTest, AGuildWarReplyAtAnOrdinaryPositionStartsTheNextBattle) {
    g_guildManager->writeSelBuildData("cityData", {{"cityID", 6}});
    // The chain reads its city from this stored state, so both entries are written before the
    // battle is won.
    g_guildManager->writeSelBuildData("battleMsg", {{"position", 3}, {"cityID", 6}});
    g_battleManager->battleStart(BT::BattleGuildFight, {{"position", 3}, {"cityID", 6}, {"enemyDB", Json::object()}});
    // A won reply at position 3 is not the end of the chain: it makes the client ask for the next
    // defender through allianceBattle, answered below with position 4.
    world->server().onAct("allianceAttackCity", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success({{"battleResult", 1}, {"battleType", 1}, {"position", 3},
                                          {"battle_score", 5}, {"damage", 70}});
    });
    // This role is at war with nobody in the world: the next defender is answered here.
    world->server().onAct("allianceBattle", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success({{"roleInfo", {{"roleID", 0}, {"lvl", 1}, {"name", ""}}},
                                          {"position", 4},
                                          {"enemyDB", {{"monster", Json::object()}}}});
    });
    // The first battleStart has already entered the battle scene. Clearing the list makes the
    // count of 1 below stand for the next battle alone.
    entered.clear();
    g_battleManager->onWin();
    // The wait is for the scene, not for a view, because a battle in the middle of the chain opens
    // no result view.
    ASSERT_TRUE(world->pumpUntil([this] { return enteredCount("BattleScene") == 1; }, 10));
    EXPECT_EQ(sent("allianceBattle"), Json({{"cityID", 6}}));
    EXPECT_EQ(g_battleManager->getGuildScore(), 5);
    EXPECT_EQ(g_battleManager->getGuildDamage(), 70);
    EXPECT_EQ(g_guildManager->readSelBuildData("battleMsg")["cityID"], 6);
    EXPECT_TRUE(g_battleManager->getResultViewName().empty());

    // The guard's position ends the chain on the win view.
    world->server().onAct("allianceAttackCity", [](const Json&, const devserver::Request&) {
        // This reply names neither a score nor damage, so the total keeps the 5 from the first
        // battle.
        return devserver::Reply::success({{"battleResult", 1}, {"battleType", 1}, {"position", 4}});
    });
    g_battleManager->onWin();
    ASSERT_TRUE(waitForView());
    EXPECT_EQ(g_battleManager->getResultViewName(), "s_Battle.WinView");
    EXPECT_EQ(g_battleManager->getGuildScore(), 5);  // the chain's battles add up

    // A new chain starts its totals afresh.
    g_battleManager->battleStart(BT::BattleGuildFight, {{"position", 1}, {"cityID", 6}, {"enemyDB", Json::object()}});
    EXPECT_EQ(g_battleManager->getGuildScore(), 0);
    EXPECT_EQ(g_battleManager->getGuildDamage(), 0);
}

TEST_F(BattleResultTest, ARefusedNextGuildWarBattleShowsTheWinJustReported) {
    g_guildManager->writeSelBuildData("cityData", {{"cityID", 6}});
    g_battleManager->battleStart(BT::BattleGuildFight, {{"position", 2}, {"cityID", 6}, {"enemyDB", Json::object()}});
    world->server().onAct("allianceAttackCity", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success({{"battleResult", 1}, {"battleType", 1}, {"position", 2}});
    });
    // Only the follow-up request is refused here; the result itself was accepted. That is why the
    // win view stays, unlike a refused result request, which leads to the failure view.
    world->server().onAct("allianceBattle", [](const Json&, const devserver::Request&) {
        return devserver::Reply::error("alliance_battle_over");
    });
    g_battleManager->onWin();
    ASSERT_TRUE(waitForView());
    EXPECT_EQ(g_battleManager->getResultViewName(), "s_Battle.WinView");
}

TEST_F(BattleResultTest, ShowResultCountsTheCardDropOnceAndDropsTheLastStar) {
    g_battleManager->battleStart(BT::BattleArena, {{"baseInfo", {{"roleID", 100042}}}});
    // The gold shown is the reply's 100 plus the 30 of the dropped card object 43001.
    g_battleManager->DealWinCbkData(
        {{"gold", 100}, {"cardDrop", Json::array({Json::array({{{"objectID", 43001}, {"objectCount", 30}}})})}});
    EXPECT_EQ(g_battleManager->getBattleShowResult()["changeAttr"]["gold"], 130);
    // Reading the result again must give the same 130. Adding the drop on every read would make it
    // 160.
    EXPECT_EQ(g_battleManager->getBattleShowResult()["changeAttr"]["gold"], 130);
    // The reply has no mp at all, yet the shown result carries a change of -2.
    EXPECT_EQ(g_battleManager->getBattleShowResult()["changeAttr"]["mp"], -2);

    // The elite star of one battle is not the star of the next battle's result.
    g_eliteManager->setStar(1);
    g_battleManager->battleStart(BT::BattleElite, {{"station1", 401}});
    (void)g_battleManager->onWin();
    g_battleManager->battleStart(BT::BattleExpedition, Json::array({401}));
    // The expedition's empty reply gives 2 stars. A star left over from the elite battle would
    // give 1.
    EXPECT_EQ(g_battleManager->DealWinCbkData(Json::object())["star"], 2);
}

TEST_F(BattleResultTest, LeavingGoesOnceToTheCityWithTheFeaturesView) {
    // Each row pairs a battle type and its enemy data with the view the city must open. Only the
    // listed keys are compared, so the scene data may hold more.
    const struct {
        int type;
        Json enemy;
        Json expected;
    } cases[] = {
        {BT::BattleLevel, {{"station1", 401}}, {{"folder", "level"}, {"view", "LevelView"}}},
        {BT::BattleGuide, {{"index", 2}}, {{"folder", "level"}, {"view", "LevelView"}}},
        {BT::BattleArena, {{"baseInfo", {{"roleID", 100001}}}}, {{"folder", "arena"}, {"view", "ArenaView"}}},
        {BT::BattleRobHoly,
         {{"baseInfo", {{"roleID", 100001}}}},
         {{"folder", "holy"}, {"view", "RobHolyListView"}, {"protoID", 7001}, {"fragmentID", 70101}}},
        {BT::BattleDailyCopy,
         {{"station1", 401}},
         {{"folder", "level"}, {"view", "LevelMainView"}, {"selViewIndex", "daily"}}},
        {BT::BattleScore, {{"baseInfo", {{"roleID", 100001}}}}, {{"folder", "league"}, {"view", "LeaguePointRaceView"}}},
        {BT::BattleMiJing, {{"baseInfo", {{"roleID", 100001}}}}, {{"folder", "mijing"}, {"view", "MiJingMainView"}}},
    };
    // The robbery's fragment is the one the opponent list's fight was for.
    g_holyManager->setHolyRobFightData({{"mopup", 0}, {"opponentID", 100001}, {"fragmentID", 70101}});
    for (const auto& c : cases) {
        g_battleManager->battleStart(c.type, c.enemy);
        // battleStart may have entered a scene of its own, so the list is emptied before leaving
        // is counted.
        entered.clear();
        g_battleManager->exitBattleScene();
        // A second call stands for a repeated tap or a late callback and must not enter the city
        // again.
        g_battleManager->exitBattleScene();
        ASSERT_EQ(enteredCount("CityScene"), 1) << c.type;
        // For the robbery, protoID 7001 is not in the fight data given above, which names only
        // fragment 70101; leaving has to supply it.
        for (const auto& [key, value] : c.expected.items()) EXPECT_EQ(entered[0].data[key], value) << c.type << key;
    }
    g_battleManager->battleStart(BT::BattleCorsair, Json::array({401}));
    g_battleManager->exitBattleScene();
    // A pirate battle also leaves a mark in the pirate manager that the player is coming back from
    // a fight.
    EXPECT_TRUE(g_pirateManager->isFightBack());
}

TEST_F(BattleResultTest, SkipButtonShowsAtTheThirdActionOutsideTutorials) {
    auto holder = platform::Node::create();
    auto button = platform::Node::create();
    // The manager is handed only the holder, so the button carries the name it is known by.
    button->setName("skipButton");
    button->setVisible(false);
    button->setPosition(500, 40);
    holder->addChild(button);
    g_battleManager->setSkipMask(holder);
    // The skip mask stands in the battle scene each start enters.
    auto attach = [this, &holder] {
        // The pump comes first so that the new battle scene is the running one. The holder must
        // then leave its old parent before it can be added to this scene.
        world->pump();
        holder->removeFromParent();
        platform::Director::getInstance().getRunningScene()->addChild(holder);
    };

    g_battleManager->battleStart(BT::BattleGuide, {{"index", 2}});
    attach();
    for (int i = 0; i < 3; ++i) g_battleManager->addAtkCount();
    // In a tutorial battle even the third action leaves the button hidden.
    EXPECT_FALSE(button->isVisible());

    g_battleManager->battleStart(BT::BattleLevel, {{"station1", 401}});
    attach();
    g_battleManager->addAtkCount();
    g_battleManager->addAtkCount();
    EXPECT_FALSE(button->isVisible());
    g_battleManager->addAtkCount();
    EXPECT_TRUE(button->isVisible());
    // The reveal starts 150 to the right of the button's resting place at 500 and slides in from
    // there.
    EXPECT_EQ(button->getPosition().x, 650);
    world->pumpFor(0.35);
    // The button may still be shaking around its resting place, so up to about 6 units either way
    // is accepted.
    EXPECT_NEAR(button->getPosition().x, 500, 6.01);
    button->setVisible(false);
    // The fourth action must not bring back a button that was hidden after the reveal, so the
    // third action alone triggers it.
    g_battleManager->addAtkCount();
    EXPECT_FALSE(button->isVisible());

    // A mask that has left the stage is let go.
    holder->removeFromParent();
    g_battleManager->battleStart(BT::BattleLevel, {{"station1", 401}});
    for (int i = 0; i < 3; ++i) g_battleManager->addAtkCount();
    // The test still owns holder, so the node is alive. Being off the stage is enough for the
    // manager to drop it.
    EXPECT_FALSE(g_battleManager->getSkipMask());
}

TEST_F(BattleResultTest, SoundScaleAndWaveBackgroundsFollowTheirRules) {
    g_battleManager->soundScale = 0.1;
    g_battleManager->battleStart(BT::BattleArena, {{"baseInfo", {{"roleID", 100001}}}});
    // With sound on, the scale is returned as set. Switching the sound setting off makes it 0
    // without changing the stored 0.1.
    EXPECT_DOUBLE_EQ(g_battleManager->getSoundScale(), 0.1);
    EXPECT_EQ(g_battleManager->getBattleBGData(2)["code"], "battle_map_001");
    g_localShare->update("sound", false);
    EXPECT_DOUBLE_EQ(g_battleManager->getSoundScale(), 0);
    g_localShare->update("sound", true);

    g_levelManager->setLevelDataBeforeFight({{"mapid", 1}, {"levelid", 1}});
    g_battleManager->battleStart(BT::BattleLevel, {{"station1", 401}});
    // A campaign level uses one background for all three waves.
    for (int wave : {1, 2, 3}) EXPECT_EQ(g_battleManager->getBattleBGData(wave)["code"], "battle_map_002") << wave;
    g_levelManager->setLevelDataBeforeFight({{"mapid", 1}, {"levelid", 2}});
    // No new battleStart was made, so the background follows the level manager's current choice at
    // the time of the call.
    EXPECT_EQ(g_battleManager->getBattleBGData(2)["code"], "battle_map_003");
    g_battleManager->battleStart(BT::BattleExpedition, Json::array({401}));
    // This battle type has no background row, and callers get null.
    EXPECT_TRUE(g_battleManager->getBattleBGData(1).is_null());
    // A dungeon level's backgrounds come from its fight data: the wave's entry, else the first.
    g_dungeonManager->setFightData({{"id", 1204}, {"bg", Json::array({2, 3})}});
    g_battleManager->battleStart(BT::BattleDungeon, {{"station1", 401}});
    EXPECT_EQ(g_battleManager->getBattleBGData(1)["code"], "battle_map_002");
    EXPECT_EQ(g_battleManager->getBattleBGData(2)["code"], "battle_map_003");
    // The list [2, 3] has no third entry, so wave 3 goes back to the first one, 2.
    EXPECT_EQ(g_battleManager->getBattleBGData(3)["code"], "battle_map_002");

    std::vector<bool> heard;
    auto listening = g_gameContext->addEvt(BATTLE_MSG::CHANGE_AUTO_BARRIER, [&heard](const Json& e) {
        heard.push_back(e["isAutoBarrier"].get<bool>());
    });
    // With false as the second argument the switch turns on and listeners hear of it, but nothing
    // is written to the local share.
    g_battleManager->setAutoBarrier(true, false);
    EXPECT_TRUE(g_battleManager->isAutoBarrier());
    EXPECT_TRUE(g_localShare->get("isAutoBarrier").is_null());
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(BattleResultTest, ReportLinesFormatTheirPartsAndAreSilentWhenSkipped) {
    std::vector<Json> lines;
    auto listening = g_gameContext->addEvt(BATTLE_MSG::INSERT_REPORT_EVT, [&lines](const Json& e) { lines.push_back(e); });
    const std::string enemyName = BattleReportManager::namePart(10002);
    EXPECT_EQ(enemyName, "[fontColor=" + UIHelper::getLabelColorHexByQuality(1) + "][Emberclaw] [/fontColor]");

    // The sign picks the wording: a negative value is a heal and is shown without its minus, a
    // positive one is damage.
    g_battleReportManager->reportHurtMsg({10002, -1}, -250, {{"isNormal", true}});
    // The skill's name goes into the line when the hit is not a normal one, and 120.4 is shown as
    // 120.
    g_battleReportManager->reportHurtMsg({10001, 1}, 120.4, {{"isNormal", false}, {"skill", {{"name", "Tide"}}}});
    g_battleReportManager->reportHurtMsg({10001, 1}, 0, {{"isNormal", true}});
    // The buff value is in hundredths of a percent and the fraction is dropped: 1550 becomes 15%.
    g_battleReportManager->reportTriggerBuffMsg(TYP_ATKPER, {10001, 1}, {10002, -1}, 2, 1550);
    g_battleReportManager->reportTriggerBuffMsg(TYP_CLEARSUB, {10002, -1}, {10002, -1}, 2, 0);
    // A buff type without a wording gives no line.
    g_battleReportManager->reportTriggerBuffMsg(999, {10002, -1}, {10002, -1}, 2, 0);
    // Six reports make four lines, because the hit of 0 and type 999 are left out. The assertion
    // guards the indexed reads below.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["msg"], enemyName + " heals the enemy by [fontColor=00ff00]250[/fontColor]");
    // The side of a line is that of the acting fighter, the first one passed in.
    EXPECT_EQ(lines[0]["side"], -1);
    EXPECT_EQ(lines[1]["msg"], BattleReportManager::namePart(10001) +
                                   " casts [fontColor=cc7700]\u201cTide\u201d[/fontColor] on the enemy for "
                                   "[fontColor=ff0000]120[/fontColor]");
    EXPECT_EQ(lines[2]["msg"], BattleReportManager::namePart(10001) + " gives " + enemyName + " " +
                                   g_clientDB->getTextByID(127150) + " up 15% for 2 rounds");
    EXPECT_EQ(lines[3]["side"], -1);

    lines.clear();
    g_battleManager->setSkipBattle(true);
    g_battleReportManager->reportHurtMsg({10002, -1}, -250, {{"isNormal", true}});
    g_battleReportManager->reportNormalMsg("idle");
    EXPECT_TRUE(lines.empty());
    g_battleManager->setSkipBattle(false);
    g_battleReportManager->reportNormalMsg("idle");
    // Lines held back during the skip are not delivered later; only the new one arrives.
    ASSERT_EQ(lines.size(), 1u);
    // A plain message belongs to neither side and is sent with 0.
    EXPECT_EQ(lines[0]["side"], 0);
}

}  // namespace

namespace {

TEST_F(BattleResultTest, ABattleLayerEndsTheBattleAndIsForgottenWhenItLeaves) {
    g_levelManager->setLevelDataBeforeFight({{"mapid", 1}, {"levelid", 1}});
    g_battleManager->battleStart(BT::BattleLevel, {{"station1", 401}});
    // The scene change has to be carried out before the layer is added, otherwise the layer would
    // go into the scene that is being left.
    world->pump();
    auto layer = std::make_shared<FakeBattleLayer>();
    g_battleManager->setBattleLayer(layer);
    platform::Director::getInstance().getRunningScene()->addChild(layer);
    EXPECT_EQ(g_battleManager->getBattleLayer(), layer);
    // The layer itself reports the end of the fight here, so this covers the way from layer to
    // result request without a direct onWin.
    layer->processGameOver(true);
    ASSERT_TRUE(world->pumpUntil([this] { return sent("challengeBarrier").is_object(); }, 10));
    // The chosen level's mapid and levelid are sent as mapID and sceneID.
    EXPECT_EQ(sent("challengeBarrier")["mapID"], 1);
    EXPECT_EQ(sent("challengeBarrier")["sceneID"], 1);
    EXPECT_EQ(sent("challengeBarrier")["battleReport"], "battle");
    EXPECT_FALSE(g_battleManager->isBattleStart());

    layer->removeFromParent();
    // The test still holds the layer, so it is leaving the stage, not being destroyed, that makes
    // the manager forget it.
    EXPECT_FALSE(g_battleManager->getBattleLayer());
    // With no layer there are no soldiers to add up, and the total is 0.
    EXPECT_EQ(g_battleManager->getTotalHp(-1), 0);
}

}  // namespace
