// What the battle flow reads from the features' managers: the guild war's guard and the
// guild copy's station life, the pirate boss, the secret realm's defenders, the elite and
// idle backgrounds, the idle battle's start and the soldiers of the registered layer.
#include "app/battleflow/BattleWorldFixture.h"
#include "config/GlobalConstants.h"
#include "serviceModel/EventNames.h"

namespace {

namespace BT = G_BATTLE_TYPE_TAB;
using Json = platform::Json;

class BattleInputsTest : public BattleFlowFixture {
protected:
    // The enemy fighter at a battle position of wave 1; null when none stands there.
    static Json enemyAt(int pos) {
        for (const Json& f : g_battleManager->getFightList(-1, 1))
            if (f["battlePos"] == pos) return f;
        return nullptr;
    }
    std::shared_ptr<platform::Scene> enterScene(const std::string& name) {
        g_sceneManager->changeScene(name);
        harness().step();
        return platform::Director::getInstance().getRunningScene();
    }
};

TEST_F(BattleInputsTest, TheCitysGuardFightsWithTheLifeTheLastReplyLeftIt) {
    g_guildManager->setBuildFightData({{"cityID", 6}, {"level", 2}});
    g_guildManager->setGuildMonsterHp({{"enemyDB", {{"monster", {{"3", 700}, {"8", 0}}}}}});
    // A reply without the guard's life keeps what the last one gave.
    g_guildManager->setGuildMonsterHp({{"enemyDB", Json::object()}});
    ASSERT_EQ(g_guildManager->getGuildMonsterHp().size(), 20u);
    EXPECT_EQ(g_guildManager->getGuildMonsterHp()[2], 700);
    EXPECT_TRUE(g_guildManager->getGuildMonsterHp()[0].is_null());
    EXPECT_EQ(g_guildManager->readSelBuildData("hplist"), g_guildManager->getGuildMonsterHp());

    g_battleManager->battleStart(BT::BattleGuildFight,
                                 {{"position", 4}, {"cityID", 6}, {"roleInfo", {{"name", "Keep"}}}, {"enemyDB", Json::object()}});
    const Json list = g_battleManager->getFightList(-1, 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(enemyAt(3)["typeID"], 10001);
    EXPECT_EQ(enemyAt(3)["otherAttr"]["_curhp"], 700);
    EXPECT_EQ(enemyAt(3)["otherAttr"]["_hp"], 1050);
    EXPECT_EQ(enemyAt(8)["typeID"], 10003);
    EXPECT_EQ(enemyAt(8)["otherAttr"]["_curhp"], 0);
    EXPECT_EQ(g_battleManager->getEnemy()["name"], "Keep");

    // A city level without a row has no guard monsters.
    g_guildManager->setBuildFightData({{"cityID", 6}, {"level", 9}});
    EXPECT_EQ(g_guildManager->getBuildFightData(), Json(std::vector<int>(20, 0)));
}

TEST_F(BattleInputsTest, GuildCopyMonstersStartWithTheServersStationLife) {
    g_guildManager->saveFightInfo({{"fightId", 7}, {"fighttype", 2}});
    g_guildManager->setSvrMonsterHp({{"1", 300}});
    g_battleManager->battleStart(BT::BattleGuild, *g_guildManager->getConfigMapDataById(7));
    EXPECT_EQ(enemyAt(1)["otherAttr"]["_curhp"], 300);
    EXPECT_EQ(enemyAt(1)["otherAttr"]["_hp"], 1050);  // the monster's raised life
    EXPECT_FALSE(enemyAt(4)["otherAttr"].contains("_curhp"));
    EXPECT_EQ(enemyAt(4)["otherAttr"]["_hp"], 3000);
}

TEST_F(BattleInputsTest, PirateBossDefaultsAndItsStationsLifeByTheBossLevel) {
    // Before any reply: level 1, nine stations of 2000, a record of camp 0.
    EXPECT_EQ(g_pirateBossManager->getSvrBossLevel(), 1);
    EXPECT_EQ(g_pirateBossManager->getSvrBossMonsterHp(), Json(std::vector<int>(9, 2000)));
    EXPECT_EQ(g_battleManager->getSelectedCamp(), 0);
    EXPECT_EQ(g_pirateBossManager->getBossRoleInfo()["challenge_num"], 0);
    g_pirateBossManager->setData({{"pirateBossRoleInfo", {{"challenge_num", 2}}}});
    EXPECT_EQ(g_battleManager->getSelectedCamp(), 1);  // a record without a camp
    g_pirateBossManager->setData({{"pirateBossRoleInfo", {{"camp", 3}}}});
    EXPECT_EQ(g_battleManager->getSelectedCamp(), 3);

    g_pirateBossManager->setData({{"bossInfo", {{"level", 3}, {"monster", {500, 0, 9}}}}});
    EXPECT_EQ(g_battleManager->getSvrBossMonsterHp(), Json({500, 0, 9}));
    g_battleManager->battleStart(BT::BattleCorsairBoss, Json::array({402, 402, 0, 401}));
    const double k = 2 + 1 * 3;  // the boss row's coefficients at level 3
    EXPECT_EQ(enemyAt(1)["otherAttr"]["_hp"], 3000 * k);
    EXPECT_EQ(enemyAt(1)["otherAttr"]["_curhp"], 500);
    EXPECT_EQ(enemyAt(2)["otherAttr"]["_curhp"], 0);
    // The boss row has no monster at station 4 and the server no life for it.
    EXPECT_EQ(enemyAt(4)["otherAttr"]["_hp"], 1050);
    EXPECT_FALSE(enemyAt(4)["otherAttr"].contains("_curhp"));
}

TEST_F(BattleInputsTest, SecretRealmDefendersGiveTheirFullLife) {
    const Json detail{{"baseInfo", {{"roleID", 100007}, {"name", "Ivo"}}},
                      {"pet",
                       {{"11", {{"id", 10001}, {"attr", {{"hpValue", 40}, {"sumHp", 100}}}}},
                        {"12", {{"id", "10002"}, {"attr", {{"hpValue", 0}, {"sumHp", 250}}}}}}}};
    g_miJingManager->setFightMapIndexAndInfo(7, {{"state", 1}, {"detail", detail}});
    g_miJingManager->setMonsterHpValue(detail);
    EXPECT_EQ(g_miJingManager->getMapIndex(), 7);
    EXPECT_EQ(g_miJingManager->getFightInfo()["detail"]["baseInfo"]["name"], "Ivo");
    EXPECT_EQ(g_miJingManager->getMonsterNum(), 2);
    EXPECT_EQ(g_miJingManager->getHp(), Json({40, 0}));
    EXPECT_EQ(g_battleManager->getMonsterHpValue(10001), 100);
    EXPECT_EQ(g_battleManager->getMonsterHpValue(10002), 250);  // ids compared as numbers
    EXPECT_EQ(g_battleManager->getMonsterHpValue(10003), 0);
}

TEST_F(BattleInputsTest, EliteAndIdleBattlesTakeTheirBarriersBackgrounds) {
    g_eliteManager->setLevelDataBeforeFight({{"mapid", 2}, {"levelid", 1}});
    g_battleManager->battleStart(BT::BattleElite, {{"station1", 401}});
    EXPECT_EQ(g_battleManager->getBattleBGData(1)["code"], "battle_map_003");
    EXPECT_EQ(g_battleManager->getBattleBGData(2)["code"], "battle_map_002");
    EXPECT_EQ(g_battleManager->getBattleBGData(3)["code"], "battle_map_003");

    // The idle battle stays in the city: no scene change, the current barrier's row.
    entered.clear();
    g_battleManager->battleStart(BT::BattleAuto, {{"station1", 401}});
    EXPECT_EQ(enteredCount("BattleScene"), 0);
    EXPECT_EQ(g_battleManager->getBattleBGData(2)["code"], "battle_map_002");  // barrier 101 before any pass
    g_levelManager->setLevelData({{"map", {{"101", {3}}, {"102", {2}}}}});
    EXPECT_EQ(g_levelManager->getCurBarrierID(), 102);
    EXPECT_EQ(g_battleManager->getBattleBGData(1)["code"], "battle_map_001");
    EXPECT_EQ(g_battleManager->getBattleBGData(2)["code"], "battle_map_003");
    EXPECT_EQ(g_battleManager->getBattleBGData(3)["code"], "battle_map_001");
}

// Records what the battle interface is asked to show.
class RecordingHost : public BattleHost {
public:
    void showAutoFightUI(bool show) override { autoFightUI.push_back(show); }
    void updatePanelMsg() override { ++panelUpdates; }
    std::vector<bool> autoFightUI;
    int panelUpdates = 0;
};

TEST_F(BattleInputsTest, AnIdleBattleStartTurnsTheRegisteredInterfaceToItsIdleForm) {
    int redPoints = 0;
    auto listening = g_gameContext->addEvt(BATTLE_MSG::UPDATE_RED_POINT, [&redPoints](const Json&) { ++redPoints; });
    // Without a battle layer there is no interface to turn.
    g_battleManager->battleStart(BT::BattleAuto, {{"station1", 401}});
    EXPECT_EQ(redPoints, 0);

    auto scene = enterScene("CityScene");
    auto host = std::make_shared<RecordingHost>();
    auto layer = std::make_shared<FakeBattleLayer>(host);
    scene->addChild(layer);
    g_battleManager->setBattleLayer(layer);
    auto holder = platform::Node::create();
    auto button = platform::Node::create();
    button->setName("skipButton");
    button->setPosition(500, 40);
    holder->addChild(button);
    scene->addChild(holder);
    g_battleManager->setSkipMask(holder);
    for (int i = 0; i < 3; ++i) g_battleManager->addAtkCount();
    ASSERT_TRUE(button->isVisible());
    harness().advance(0.45);  // slid in, in the middle of a shake

    g_battleManager->battleStart(BT::BattleAuto, {{"station1", 401}});
    EXPECT_FALSE(button->isVisible());
    // Hidden at its resting place: the next idle fight's reveal slides in from the same spot.
    EXPECT_EQ(button->getPosition().x, 500);
    for (int i = 0; i < 3; ++i) g_battleManager->addAtkCount();
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getPosition().x, 650);
    harness().advance(0.45);
    g_battleManager->battleStart(BT::BattleAuto, {{"station1", 401}});
    EXPECT_EQ(button->getPosition().x, 500);
    EXPECT_EQ(host->autoFightUI, std::vector<bool>({true, true}));
    EXPECT_EQ(host->panelUpdates, 2);
    EXPECT_EQ(redPoints, 2);
    // Other battles leave the interface as it is.
    g_battleManager->battleStart(BT::BattleLevel, {{"station1", 401}});
    EXPECT_EQ(host->panelUpdates, 2);
    EXPECT_EQ(redPoints, 2);
}

TEST_F(BattleInputsTest, DamageInfoNamesThePositionsWithASoldierOnTheField) {
    auto scene = enterScene("BattleScene");
    g_battleManager->battleStart(BT::BattleExpedition, Json::array({401}));
    auto layer = std::make_shared<FakeBattleLayer>();
    scene->addChild(layer);
    g_battleManager->setBattleLayer(layer);
    auto own = layer->field(BattleManager::createMonsterFighter(402, 3, 1), 100);
    auto enemy = layer->field(BattleManager::createMonsterFighter(401, 1, -1), 100);
    EXPECT_EQ(g_battleManager->getSoldierByBattlePos(3), own);
    EXPECT_EQ(g_battleManager->getSoldierByBattlePos(101), enemy);
    EXPECT_FALSE(g_battleManager->getSoldierByBattlePos(5));

    g_battleManager->setCheckInfo(3, 3, -120);
    g_battleManager->setCheckInfo(3, 4, -50.5);
    g_battleManager->setCheckInfo(101, 3, 30);
    g_battleManager->setCheckInfo(5, 3, -999);  // nobody stands there
    const auto info = g_battleManager->getDamageInfo();
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info.at(3).soldier, own);
    EXPECT_EQ(info.at(3).hurtValue, -171);
    EXPECT_EQ(info.at(101).hurtValue, 30);

    // A layer that left the stage has no soldiers to name.
    layer->removeFromParent();
    EXPECT_FALSE(g_battleManager->getSoldierByBattlePos(3));
    EXPECT_TRUE(g_battleManager->getDamageInfo().empty());
}

}  // namespace
