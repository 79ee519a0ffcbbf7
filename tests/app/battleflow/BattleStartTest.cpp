// Both sides' fighter lists by battle type, the first attempts and the check record.
#include <cstdlib>
#include <ctime>

#include "app/battleflow/BattleFlowFixture.h"
#include "config/GlobalConstants.h"
#include "data/BattlePet.h"
#include "data/Pet.h"

namespace {

namespace BT = G_BATTLE_TYPE_TAB;
using Json = platform::Json;

// It adds nothing to the fixture and exists to give these tests their own suite name.
class BattleStartTest : public BattleFlowFixture {};

// Builds an opponent with one pet fighting on cell 7 and one waiting in standby, both with the
// same attributes. The roleID decides whether those pets are used at all, and power decides who
// moves first.
Json snapshot(int64_t roleID, double power) {
    // The values are picked to show rules: the energy is negative to test the floor at 0, and the
    // pvp rates 50 and 70 are small enough to be recognised when added to 500 and 600.
    Json attr{{"speedValue", 120},   {"atkValue", 500},        {"hpValue", 4000},        {"phyDefValue", 80},
              {"speDefValue", 70},   {"energyValue", -3},      {"angAdd", 1},            {"hitProb", 100},
              {"dodgeProb", 200},    {"critProb", 300},        {"antiCritProb", 400},    {"damageDelProb", 500},
              {"damageAddProb", 600}, {"pvpDamageDelProb", 50}, {"pvpDamageAddProb", 70}, {"sumHp", 4000}};
    return Json{{"baseInfo", {{"roleID", roleID}, {"lvl", 30}, {"name", "Ann"}, {"face", "pet10002"}, {"power", power}}},
                {"pet",
                 {{"9001", {{"id", 10001}, {"formation", 1}, {"formation_p", 7}, {"wait_for_battle", 0}, {"attr", attr}}},
                  {"9002", {{"id", 10002}, {"formation", 2}, {"formation_p", 0}, {"wait_for_battle", 1}, {"attr", attr}}}}}};
}

// The boundary is 100000. One below it, the snapshot's pets, name and power are ignored in favour
// of the robot's data; at the boundary itself they are read from the snapshot.
TEST_F(BattleStartTest, RobotIdBelowTheBoundaryBuildsRobotFightersAndTheBoundaryReadsPets) {
    g_battleManager->battleStart(BT::BattleArena, snapshot(99999, 0));
    const Json robots = g_battleManager->getFightList(-1, 1);
    ASSERT_EQ(robots.size(), 2u);
    EXPECT_EQ(robots[0]["typeID"], 10001);
    EXPECT_EQ(robots[0]["posindex"], 1);
    EXPECT_EQ(robots[0]["style"], 1);
    EXPECT_FALSE(robots[0].contains("battlePos"));  // placed by its station
    EXPECT_EQ(robots[1]["posindex"], 3);
    // The top monster (401) at three quarters, the bottom one (402) at a quarter.
    const Json& a = robots[0]["otherAttr"];
    // Each mix is rounded down after adding: speed is 75 + 50 = 125, attack 82.5 + 75 = 157.5, so
    // 157, and life 787.5 + 750 = 1537.5, so 1537.
    EXPECT_EQ(a["_speed"], std::floor(100 * 0.75 + 200 * 0.25));
    EXPECT_EQ(a["_atk"], std::floor(110 * 0.75 + 300 * 0.25));
    EXPECT_EQ(a["_hp"], std::floor(1050 * 0.75 + 3000 * 0.25));
    EXPECT_EQ(a["_def1"], std::floor(62 * 0.75 + 150 * 0.25));
    EXPECT_EQ(a["_crit"], std::floor(300 * 0.75 + 700 * 0.25));
    EXPECT_EQ(a["_ang"], 2);
    EXPECT_EQ(a["_noReduceEnergy"], 1);
    // The snapshot says "Ann" with a power of 0, so this name and the 4500 below can only belong
    // to the robot.
    EXPECT_EQ(g_battleManager->getEnemy()["name"], "Iron Drill");
    EXPECT_EQ(g_battleManager->getEnemy()["face"], "pet10002");
    EXPECT_EQ(g_battleManager->getEnemy()["power"], 4500);
    EXPECT_FALSE(g_battleManager->isFirstFighter());  // a team of no power against 4500

    g_battleManager->battleStart(BT::BattleArena, snapshot(100000, 0));
    const Json pets = g_battleManager->getFightList(-1, 1);
    // The snapshot has two pets, but the one with wait_for_battle set goes to the standby list
    // instead of the fight list.
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0]["typeID"], 10001);
    EXPECT_EQ(pets[0]["battlePos"], 7);
    EXPECT_EQ(pets[0]["otherAttr"]["_ang"], 0);  // a negative energy starts at 0
    ASSERT_EQ(g_battleManager->getStandbyList(-1, 1).size(), 1u);
    EXPECT_EQ(g_battleManager->getStandbyList(-1, 1)[0]["standbyPos"], 1);
    EXPECT_TRUE(g_battleManager->isFirstFighter());  // equal power: the player's side first
    EXPECT_EQ(g_battleManager->getEnemy()["name"], "Ann");
    EXPECT_EQ(enteredCount("BattleScene"), 2);
}

// In the first four types the pvp rates are added to the normal ones: 600 + 70 = 670 for _addhurt
// and 500 + 50 = 550 for _subhurt. Energy and friend battles keep 600 and 500.
TEST_F(BattleStartTest, OpponentsGetThePvpRatesExceptInEnergyAndFriendBattles) {
    const struct {
        int type;
        double addhurt, subhurt;
    } cases[] = {{BT::BattleArena, 670, 550},  {BT::BattleRobHoly, 670, 550}, {BT::BattleScore, 670, 550},
                 {BT::BattleMiJing, 670, 550}, {BT::BattleEngergy, 600, 500}, {BT::BattlePlayer, 600, 500}};
    for (const auto& c : cases) {
        // A power of 1 is enough to beat the player's team, which has none, so the opponent moves
        // first in all six types.
        g_battleManager->battleStart(c.type, snapshot(100001, 1));
        const Json list = g_battleManager->getFightList(-1, 1);
        ASSERT_EQ(list.size(), 1u) << c.type;
        EXPECT_EQ(list[0]["otherAttr"]["_addhurt"], c.addhurt) << c.type;
        EXPECT_EQ(list[0]["otherAttr"]["_subhurt"], c.subhurt) << c.type;
        EXPECT_FALSE(g_battleManager->isFirstFighter()) << c.type;
    }
}

TEST_F(BattleStartTest, MonsterSidesFillTheirStationsAndLeaveTheRestEmpty) {
    Json ids = Json::array();
    // The array has one id per station, and 0 marks an empty one. The fighter list drops the empty
    // ones, so battlePos, counted from 1, is what still tells where a monster stands.
    for (int i = 1; i <= 15; ++i) ids.push_back(i == 4 ? 402 : i == 15 ? 403 : 0);
    g_battleManager->battleStart(BT::BattleExpedition, ids);
    const Json list = g_battleManager->getFightList(-1, 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["battlePos"], 4);
    EXPECT_EQ(list[1]["battlePos"], 15);
    EXPECT_EQ(list[0]["typeID"], 10002);
    EXPECT_EQ(g_battleManager->totalRound(), 1);
    // The one array fills one round; asking for round 2 gives an empty list on either side instead
    // of failing.
    EXPECT_TRUE(g_battleManager->getFightList(-1, 2).empty());
    EXPECT_TRUE(g_battleManager->getFightList(1, 2).empty());

    // The monster record's values: percentages on the base, the shared defence on both.
    const Json m = BattleManager::createMonsterFighter(401, 2, -1);
    EXPECT_EQ(m["otherAttr"]["_atk"], 110);
    EXPECT_EQ(m["otherAttr"]["_hp"], 1050);
    EXPECT_EQ(m["otherAttr"]["_def1"], 62);
    EXPECT_EQ(m["otherAttr"]["_def2"], 52);
    EXPECT_EQ(m["otherAttr"]["_subhurt"], 500);
    EXPECT_EQ(m["style"], 2);
    // Both an id of 0 and an id without a record give null, so callers have to test the result
    // before reading fields from it.
    EXPECT_TRUE(BattleManager::createMonsterFighter(0, 1, -1).is_null());
    EXPECT_TRUE(BattleManager::createMonsterFighter(999, 1, -1).is_null());
}

// The level replaces the usual life: at level 10 the factor is 1 + 5 + 1 + 1 = 8, which gives 8000
// and 16000. It multiplies the base of 1000 for monster 401, not the 1050 that
// createMonsterFighter gives.
TEST_F(BattleStartTest, PirateMonstersTakeTheLifeOfTheLevelPolynomial) {
    choosePirate({{"id", 1}, {"level", 10}, {"hp", {800, 0}}}, 1);
    Json ids = Json::array();
    for (int i = 1; i <= 15; ++i) ids.push_back(i == 2 ? 401 : i == 5 ? 403 : 0);
    g_battleManager->battleStart(BT::BattleCorsair, ids);
    const Json list = g_battleManager->getFightList(-1, 1);
    ASSERT_EQ(list.size(), 2u);
    const double k = 1 + 0.5 * 10 + 0.01 * 100 + 0.001 * 1000;  // 8
    EXPECT_EQ(list[0]["otherAttr"]["_hp"], std::ceil(1000 * k));
    EXPECT_EQ(list[1]["otherAttr"]["_hp"], std::ceil(2000 * k));
    // The life the pirate has left is kept apart from the fighters' full life: the second entry is
    // 0 here, yet that monster's _hp is still 16000.
    EXPECT_EQ(g_battleManager->getPirateHp(), Json({800, 0}));
}

// posindex and battlePos are separate numbers: the first own fighter has index 2 but stands on
// cell 3, the second has index 4 and stands on cell 8. The gaps in posindex show that it is not
// the place in the returned list.
TEST_F(BattleStartTest, TutorialSidesPlaceTheKeptIdsOnTheListedCells) {
    g_battleManager->battleStart(BT::BattleGuide, {{"index", 1}, {"talk1", 1301}});
    const Json own = g_battleManager->getFightList(1, 1);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]["posindex"], 2);
    EXPECT_EQ(own[0]["battlePos"], 3);
    EXPECT_EQ(own[1]["posindex"], 4);
    EXPECT_EQ(own[1]["battlePos"], 8);
    EXPECT_EQ(own[0]["style"], 3);
    EXPECT_EQ(own[0]["side"], 1);
    const Json enemy = g_battleManager->getFightList(-1, 1);
    ASSERT_EQ(enemy.size(), 1u);
    EXPECT_EQ(enemy[0]["battlePos"], 12);
    EXPECT_EQ(g_battleManager->getIndex(), 1);
    EXPECT_EQ(g_battleManager->getTalks()["talk1"], 1301);

    // The later tutorials take the part of the role's camp.
    g_selfModel->getRoleVo()["newbieCamp"] = 2;
    // The camp has to be in the role's record before this start, because the fighter lists are
    // built during battleStart.
    g_battleManager->battleStart(BT::BattleGuide, {{"index", 2}});
    ASSERT_EQ(g_battleManager->getFightList(1, 1).size(), 1u);
    EXPECT_EQ(g_battleManager->getFightList(1, 1)[0]["typeID"], 10002);
    EXPECT_EQ(g_battleManager->getFightList(1, 1)[0]["battlePos"], 2);
    EXPECT_EQ(g_battleManager->getFightList(-1, 1)[0]["battlePos"], 7);
}

// The barrier's id is map * 100 + level, so map 3 and level 5 give 305. The id is logged under the
// start key at once, and under LOG_LEVEL when the battle is won.
TEST_F(BattleStartTest, FirstAttemptAtABarrierIsLoggedAndWinningItEndsTheFirstAttempt) {
    g_levelManager->setLevelDataBeforeFight({{"mapid", 3}, {"levelid", 5}});
    g_battleManager->battleStart(BT::BattleLevel, {{"station1", 401}});
    EXPECT_EQ(g_battleManager->getNewFight(), 305);
    EXPECT_EQ(g_battleManager->getStartId(), 305);
    EXPECT_EQ(g_localShare->get("LOG_LEVEL_START"), 305);
    // A first attempt has four dialog lists even if all are empty; a repeated one has null.
    // Callers can therefore tell the two apart without looking at the contents.
    EXPECT_EQ(g_battleManager->getDialogs(), Json::array({Json::array(), Json::array(), Json::array(), Json::array()}));

    g_battleManager->setNewFightWin();
    EXPECT_EQ(g_localShare->get("LOG_LEVEL"), 305);
    // This is the same barrier again. With 305 now in LOG_LEVEL it is no longer a first attempt,
    // so the id reads 0.
    g_battleManager->battleStart(BT::BattleLevel, {{"station1", 401}});
    EXPECT_EQ(g_battleManager->getNewFight(), 0);
    EXPECT_TRUE(g_battleManager->getDialogs().is_null());
}

// A dungeon level is new when it lies above both the highest level won on the server and the local
// log. An epic is measured against its own log alone.
TEST_F(BattleStartTest, FirstAttemptsAtDungeonAndEpicLevelsFollowTheirLogs) {
    // The biography levels won so far: 1203 is the highest.
    g_dungeonManager->setDungeonData({{"bio", Json::array({1201, 1203, 1202})}});
    // The server's list is deliberately out of order, so the 1203 has to be found by value. With
    // it, 1203 is old even with a log of 0, and 1205 is old because the log already has it. Epic
    // 12 is new against a log of 11, although 12 is far below 1203.
    struct Case {
        const char* what;
        int type;
        int64_t fought;
        const char* logKey;
        int64_t logged;
        int64_t nf;
    } cases[] = {
        {"a dungeon level above the highest won and the log", BT::BattleDungeon, 1204, "LOG_DUNGEON_LEVEL", 1203, 1204},
        {"a dungeon level already won on the server", BT::BattleDungeon, 1203, "LOG_DUNGEON_LEVEL", 0, 0},
        {"a dungeon level the log has", BT::BattleDungeon, 1205, "LOG_DUNGEON_LEVEL", 1205, 0},
        {"an epic above the log, whatever the dungeon's level", BT::BattleEpic, 12, "LOG_EPIC_LEVEL", 11, 12},
        {"an epic the log has", BT::BattleEpic, 12, "LOG_EPIC_LEVEL", 12, 0},
    };
    for (const Case& c : cases) {
        // The log is written for each case because it is the value the next start compares with,
        // and earlier cases may have left another one.
        g_localShare->update(c.logKey, c.logged);
        g_dungeonManager->setFightData({{"id", c.fought}});
        g_battleManager->battleStart(c.type, {{"station1", 401}});
        EXPECT_EQ(g_battleManager->getNewFight(), c.nf) << c.what;
        // The dialogs follow the same decision as the id: they are null exactly in the cases where
        // nf is 0.
        EXPECT_EQ(g_battleManager->getDialogs().is_null(), c.nf == 0) << c.what;
    }
    // The win logs the epic; its start key holds the id it was first tried at.
    g_localShare->update("LOG_EPIC_LEVEL", 11);
    g_dungeonManager->setFightData({{"id", 12}});
    g_battleManager->battleStart(BT::BattleEpic, {{"station1", 401}});
    EXPECT_EQ(g_localShare->get("LOG_EPIC_LEVEL_START"), 12);
    g_battleManager->setNewFightWin();
    EXPECT_EQ(g_localShare->get("LOG_EPIC_LEVEL"), 12);
    // The epic's win moved its own log to 12 and left the dungeon's highest level alone.
    EXPECT_EQ(g_dungeonManager->getNowLevel(), 1203);
}

// The record has seven slots per fighter. Kind 1 counts calls in the first slot, kind 3 keeps the
// most negative value in the third and the sum in the fifth, and kinds 4 and 7 fill the fourth and
// seventh.
TEST_F(BattleStartTest, CheckRecordKeepsTheLargestHitAndTheSums) {
    g_battleManager->battleStart(BT::BattleLevel, {{"station1", 401}});
    for (double v : {-120.0, -300.6, 50.0}) g_battleManager->setCheckInfo(3, 3, v);
    g_battleManager->setCheckInfo(3, 1);
    g_battleManager->setCheckInfo(3, 1);
    g_battleManager->setCheckInfo(103, 4, -200);
    g_battleManager->setCheckInfo(103, 4, 200);
    g_battleManager->setCheckInfo(104, 7, 4);
    const Json& list = g_battleManager->getCheckList();
    // -300.6 is the largest hit and is kept rounded as -301. The sum of -120, -300.6 and 50 is
    // -370.6, stored as -371, so the positive value counts there although it never replaces the
    // hit. The leading 2 is the two calls of kind 1.
    EXPECT_EQ(list["3"], Json({2, 0, -301, 0, -371, 0, 0}));
    // The later 200 does not displace the -200 already held.
    EXPECT_EQ(list["103"], Json({0, 0, 0, -200, 0, 0, 0}));
    EXPECT_EQ(list["104"], Json({0, 0, 0, 0, 0, 0, 4}));
    g_battleManager->battleStart(BT::BattleLevel, {{"station1", 401}});
    // The record is fetched again after the new start, which empties it so that one battle's
    // numbers cannot reach the next one's report.
    EXPECT_TRUE(g_battleManager->getCheckList().empty());
}

// The double-reward hours are the server's: the process's own zone is elsewhere.
TEST_F(BattleStartTest, PirateDoubleRewardFollowsTheServersClock) {
    const char* before = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer getenv returned. Afterwards the
    // pointer serves only to remember whether TZ was set at all.
    const std::string saved = before ? before : "";
    setenv("TZ", "America/Los_Angeles", 1);
    // The C library picks up the changed variable here. Until the zone is restored, local time
    // functions in the whole process use it.
    tzset();
    // 2026-06-01 20:00:00 at UTC+8 is 12:00:00 UTC.
    const int64_t eight = 1780315200;
    // Both ends belong to the window: 18:00:00 (7200 seconds before eight) and 20:00:00 are
    // doubled, while one second outside either end is not.
    const struct {
        int64_t at;
        bool doubled;
    } cases[] = {{eight, true}, {eight + 1, false}, {eight - 7200, true}, {eight - 7201, false}};
    // The checks in this loop are EXPECTs on purpose of order: a failed ASSERT would return from
    // the test at once and skip the lines that restore the zone.
    for (const auto& c : cases) {
        g_svrManager->setServerTime(c.at);
        choosePirate({{"id", 1}, {"level", 1}}, 0);
        g_battleManager->battleStart(BT::BattleCorsair, Json::array({401}));
        EXPECT_EQ(g_pirateManager->isDoubleReward(), c.doubled) << c.at;
    }
    // A variable that was not set has to be removed again, since an empty TZ is not the same as a
    // missing one.
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace

namespace {

// With a pet of grade 3 the attack multiplier is 10 against a pirate and 4 against the pirate
// boss. An expedition with the same team gets 1, so the multiplier does not leak into other battle
// types.
TEST_F(BattleStartTest, PiratesMultiplyTheAttackByGradeAndFightType) {
    auto pet = g_petManager->addPetByServiceData(106, {{"id", 10001}, {"grade", 3}, {"formation", 1}, {"formation_p", 3}});
    ASSERT_TRUE(pet);
    g_petManager->setTeamPetList({pet});
    choosePirate({{"id", 1}, {"level", 1}}, 1);
    g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleCorsair, Json::array({401}));
    ASSERT_EQ(g_battleManager->getFightList(1, 1).size(), 1u);
    const Json own = g_battleManager->getFightList(1, 1)[0];
    EXPECT_EQ(own["attMul"], 10);
    EXPECT_EQ(own["petId"], 106);
    EXPECT_EQ(own["typeID"], 10001);
    EXPECT_EQ(own["battlePos"], 3);
    EXPECT_EQ(own["side"], 1);
    g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleCorsairBoss, Json::array({401}));
    EXPECT_EQ(g_battleManager->getFightList(1, 1)[0]["attMul"], 4);
    g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleExpedition, Json::array({401}));
    EXPECT_EQ(g_battleManager->getFightList(1, 1)[0]["attMul"], 1);
}


// A battle pet of kind 110005 at refine 3: its team row gives zone 1 attack +30, zone 2 hit
// points +300, zone 5 physical defence +15.
Json battlePetRecord(int64_t id, int64_t formation, int64_t star) {
    // Formation 100 is the slot whose pet takes part in the battle; the tests use 0 for one that
    // does not. Refine stays at 3 so that the zone values above hold for all records built here.
    return {{"battle_pet_id", id}, {"base_id", 110005}, {"level", 1},     {"star", star},
            {"refine", {{"level", 3}, {"exp", 0}}},     {"formation", formation}, {"ally", 0}};
}

// The same three entries are built twice, first without and then with a battle pet, so any
// difference between plain and lent comes from that pet.
TEST_F(BattleStartTest, TheTeamsBattlePetLendsItsZonesEffectsAndTakesAFifthOfEveryPet) {
    for (int64_t id : {106, 107, 108})
        g_petManager->addPetByServiceData(id, {{"id", 10001}, {"grade", 3}});
    // The three pets are of one kind and grade and differ in place: cell 1, cell 13, and off the
    // grid in standby.
    const Json entries = Json::array({{{"id", 106}, {"posidx", 1}, {"battlePos", 1}, {"standbyPos", 0}},
                                      {{"id", 107}, {"posidx", 2}, {"battlePos", 13}, {"standbyPos", 0}},
                                      {{"id", 108}, {"posidx", 3}, {"battlePos", 0}, {"standbyPos", 1}}});
    // setFightList is called directly here, without battleStart, so the battle type has to be set
    // by hand first.
    g_battleManager->setBattleType(BT::BattleExpedition);
    g_battleManager->setFightList(entries, Json::array());
    const Json plain = g_battleManager->getFightList(1, 1);
    EXPECT_TRUE(g_battleManager->getBattlePet(1).is_null());

    auto pet = std::make_shared<BattlePet>(110005);
    pet->setData(battlePetRecord(31, 100, 0));
    g_battleManager->setFightList(entries, Json::array(), pet);
    const Json lent = g_battleManager->getFightList(1, 1);
    ASSERT_EQ(lent.size(), 3u);
    ASSERT_EQ(plain.size(), 3u);
    // Cell 1 is zone 1 (attack), cell 13 zone 5 (physical defence); a pet off the grid gets none.
    EXPECT_EQ(lent[0]["otherAttr"]["_atk"], plain[0]["otherAttr"]["_atk"].get<double>() + 30);
    // A zone lends its own attribute and no other: the pet on cell 1 gains attack while its life
    // stays as it was.
    EXPECT_EQ(lent[0]["otherAttr"]["_hp"], plain[0]["otherAttr"]["_hp"]);
    EXPECT_EQ(lent[1]["otherAttr"]["_def1"], plain[1]["otherAttr"]["_def1"].get<double>() + 15);
    EXPECT_EQ(lent[1]["otherAttr"]["_atk"], plain[1]["otherAttr"]["_atk"]);
    EXPECT_EQ(lent[2]["otherAttr"], plain[2]["otherAttr"]);

    const Json fighter = g_battleManager->getBattlePet(1);
    ASSERT_TRUE(fighter.is_object());
    // Cell 51 lies outside the 15 cells of the pets, so the battle pet never takes one of their
    // places.
    EXPECT_EQ(fighter["battlePos"], 51);
    EXPECT_EQ(fighter["posindex"], 10);
    EXPECT_EQ(fighter["side"], 1);
    EXPECT_EQ(fighter["typeID"], 110005);
    EXPECT_EQ(fighter["petId"], 31);
    // The field is one above the pet's star: star 0 gives 1 here, and star 1 gives 2 in the
    // opponent's test.
    EXPECT_EQ(fighter["sikllStar"], 1);
    // Its base values (at refine 3) plus the floored fifths of all three pets.
    const auto base = pet->getBaseAttr();
    // Each pet's fifth is rounded down before adding, so rounding once at the end could give a
    // larger number. The values are read from lent, after the zone bonus, and the standby pet
    // counts too.
    auto fifths = [&](const char* field) {
        double sum = 0;
        for (const Json& f : lent) sum += std::floor(f["otherAttr"][field].get<double>() / 5);
        return sum;
    };
    EXPECT_EQ(fighter["otherAttr"]["_atk"], base[0] + fifths("_atk"));
    EXPECT_EQ(fighter["otherAttr"]["_hp"], base[1] + fifths("_hp"));
    EXPECT_EQ(fighter["otherAttr"]["_def2"], base[3] + fifths("_def2"));
    // This value has no base part of its own: all of it comes from the three pets.
    EXPECT_EQ(fighter["otherAttr"]["_crit"], fifths("_crit"));

    // Every battle start drops the last battle's pets; without the open system none fights.
    g_petManager->setTeamPetList({g_petManager->getPetBySvrID(106)});
    g_battleManager->battleStart(BT::BattleExpedition, Json::array({401}));
    EXPECT_TRUE(g_battleManager->getBattlePet(1).is_null());
}

TEST_F(BattleStartTest, AnOpponentsBattlePetInSlot100FightsAtCell151) {
    Json s = snapshot(100001, 1);
    // Of the two records, 77 in slot 100 is the one that fights. The second is there to show that
    // the slot decides, not merely having a battle pet.
    s["battlePet"] = {{"77", battlePetRecord(77, 100, 1)}, {"78", battlePetRecord(78, 0, 0)}};
    g_battleManager->battleStart(BT::BattleArena, s);
    EXPECT_EQ(g_battleManager->getEnemy()["battlePetData"]["battle_pet_id"], 77);
    const Json list = g_battleManager->getFightList(-1, 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["otherAttr"]["_atk"], 530);  // cell 7: zone 1
    EXPECT_EQ(g_battleManager->getStandbyList(-1, 1)[0]["otherAttr"]["_atk"], 500);  // standby: no zone
    const Json fighter = g_battleManager->getBattlePet(-1);
    ASSERT_TRUE(fighter.is_object());
    // The opponent's battle pet stands 100 cells above the player's 51, and its posindex is 20
    // instead of 10, so the two cannot be confused when both fight.
    EXPECT_EQ(fighter["battlePos"], 151);
    EXPECT_EQ(fighter["posindex"], 20);
    EXPECT_EQ(fighter["side"], -1);
    EXPECT_EQ(fighter["petId"], 77);
    EXPECT_EQ(fighter["sikllStar"], 2);
    // Star 1 (x 1.1) and refine 3 (x 1.15), then the fifths of the fighting and standby pets.
    EXPECT_EQ(fighter["otherAttr"]["_atk"], 253 + 106 + 100);
    // Both pets have 4000 life, so each gives 800. For attack the fighting pet gives 530 / 5 =
    // 106, zone bonus included, and the standby one 500 / 5 = 100; for defence it is 80 / 5 = 16
    // from each.
    EXPECT_EQ(fighter["otherAttr"]["_hp"], 2530 + 800 + 800);
    EXPECT_EQ(fighter["otherAttr"]["_def1"], 126 + 16 + 16);

    // Without a battle pet in slot 100 there is none, and the next start forgets the last.
    s["battlePet"] = {{"78", battlePetRecord(78, 0, 0)}};
    g_battleManager->battleStart(BT::BattleArena, s);
    EXPECT_TRUE(g_battleManager->getBattlePet(-1).is_null());
    EXPECT_FALSE(g_battleManager->getEnemy().contains("battlePetData"));
    // Without the battle pet the zone bonus goes as well: the attack on cell 7 is back from 530 to
    // 500.
    EXPECT_EQ(g_battleManager->getFightList(-1, 1)[0]["otherAttr"]["_atk"], 500);
}


TEST_F(BattleStartTest, GuildCopyAndLeagueCampsRaiseTheDamageOfTheirPets) {
    auto pet = g_petManager->addPetByServiceData(106, {{"id", 10001}, {"formation", 1}, {"formation_p", 3}});
    ASSERT_TRUE(pet);
    g_petManager->setTeamPetList({pet});
    // The camp is read from the pet instead of being written as a number, so the match and the
    // mismatch below hold whatever camp this kind has.
    const double camp = static_cast<double>(pet->getCamp());

    // The guild copy fights the monster group of its fight type, and pets gain the rate of that group.
    g_guildManager->saveFightInfo({{"fightId", 7}, {"fighttype", 2}});
    // Fight type 2 selects the keys that begin with group2, so monster 401 stands on station 3 and
    // the 402 of group 1 is left out. The same 2 picks which of the three _addhurt rates gets the
    // 5000.
    g_battleManager->battleStart(BT::BattleGuild, {{"group1station1", 402}, {"group2station3", 401}});
    const Json enemy = g_battleManager->getFightList(-1, 1);
    ASSERT_EQ(enemy.size(), 1u);
    EXPECT_EQ(enemy[0]["posindex"], 3);
    const Json own = g_battleManager->getFightList(1, 1)[0]["otherAttr"];
    EXPECT_EQ(own["_addhurt2"], 5000);
    EXPECT_EQ(own["_addhurt1"], 0);
    EXPECT_EQ(own["_addhurt3"], 0);

    // The league adds its camp's bonus to pets of the player's league camp only.
    const Json opponent = snapshot(100001, 0);
    g_battleManager->battleStart(BT::BattleScore, opponent);
    // This value is taken before the league data is set, so it is the pet's rate without any camp
    // bonus and the base for the comparisons below.
    const double plain = g_battleManager->getFightList(1, 1)[0]["otherAttr"]["_addhurt"];
    g_leagueManager->setScoreDB({{"ScoreMatchInfo", {{"CampID", camp}, {"WinNum", 3}}}});
    g_battleManager->battleStart(BT::BattleScore, opponent);
    EXPECT_EQ(g_battleManager->getFightList(1, 1)[0]["otherAttr"]["_addhurt"], plain + 2000);
    // The matching league data is still in place here, so the plain value shows that the bonus
    // depends on the battle type as well as on the camp.
    g_battleManager->battleStart(BT::BattleArena, opponent);
    EXPECT_EQ(g_battleManager->getFightList(1, 1)[0]["otherAttr"]["_addhurt"], plain);
    // One above the pet's camp is certain to be a different one, and the 2000 is gone although the
    // battle is a league battle again.
    g_leagueManager->setScoreDB({{"ScoreMatchInfo", {{"CampID", camp + 1}}}});
    g_battleManager->battleStart(BT::BattleScore, opponent);
    EXPECT_EQ(g_battleManager->getFightList(1, 1)[0]["otherAttr"]["_addhurt"], plain);
}

}  // namespace
