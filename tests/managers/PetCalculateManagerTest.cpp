// The pet attribute calculation: the base formula, the full assembly from every source,
// the guild war's own rule, the fight point and the single sources.
#include "managers/PetCalculateManager.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>

#include "config/GlobalConstants.h"
#include "data/ModelRevision.h"
#include "managers/TeamFixture.h"

namespace {

using PetCalculateManagerTest = TeamFixture;

struct Main {
    double atk, hp, def1, def2, speed;
};

void expectMain(const PetAttr& set, const Main& m, const std::string& what) {
    EXPECT_DOUBLE_EQ(set._atk, m.atk) << what;
    EXPECT_DOUBLE_EQ(set._hp, m.hp) << what;
    EXPECT_DOUBLE_EQ(set._def1, m.def1) << what;
    EXPECT_DOUBLE_EQ(set._def2, m.def2) << what;
    EXPECT_DOUBLE_EQ(set._speed, m.speed) << what;
}

TEST_F(PetCalculateManagerTest, BaseValuesFromTheRowAtALevelAndGrade) {
    // Emberclaw: attack 100 (+10), hp 1000 (+100), defence 50 (+5), special defence 40
    // (+4), speed 100; qualityEffect 2, qualityEffectBase 1.5; growth bases att 1.1,
    // hp 1.2, def 1, spe_def 1, speed 1.
    struct Case {
        int64_t level, grade;
        Main expected;
    };
    const std::vector<Case> cases = {
        // floor(base x G^qE x qB) at level 1, grade 0
        {1, 0, {181, 2160, 75, 60, 100}},
        // the grade raises the power and adds 0.25 (g^2 + 3g) x base
        {3, 1, {339, 4110, 140, 112, 100}},
        {10, 2, {667, 8409, 267, 214, 100}},
    };
    Pet pet(10025);
    for (const auto& c : cases) {
        PetAttr set = g_petCalculateManager->getBaseAttr(pet, c.level, c.grade);
        expectMain(set, c.expected, "level " + std::to_string(c.level) + " grade " + std::to_string(c.grade));
        EXPECT_DOUBLE_EQ(set._crit, 0);
    }
    pet.setLevel(3);
    pet.setGrade(1);
    expectMain(g_petCalculateManager->getBaseAttr(pet), {339, 4110, 140, 112, 100}, "the pet's own level and grade");
}

TEST_F(PetCalculateManagerTest, FullAttributesGatherEverySource) {
    equipEmberclaw();
    PetAttr set = g_petCalculateManager->getAttr(*ember);
    // attack: base 181, training 20, awakening 20, sword 30, upgrade master 15, sword star
    // 35, sun idol 19, star chart 3, outfit growth 10, battle pet 20, title 25 = 378;
    // x (1 + (potential 100 + fate 1000 + sword refine 200) / 10000)
    // hit points: 2160 + 100 + guild 40 + awakening 200 + mail 100 + suit of two 300 + relic
    // master 100 + outfit 100 + battle pet 200
    // defence: 75 + 10 + awakening 10 + helm 20 + moon idol 5 + battle pet 10, x 1.01
    // special defence: 60 + 10 + 10 + boots 20 + battle pet 10, x 1.01
    // speed: 100 x (1 + album 500 / 10000)
    expectMain(set, {427, 3300, 131, 111, 105}, "every source");
    EXPECT_DOUBLE_EQ(set._atkper, 1300);
    EXPECT_DOUBLE_EQ(set._def1per, 100);
    EXPECT_DOUBLE_EQ(set._def2per, 100);
    EXPECT_DOUBLE_EQ(set._speedper, 500);
    EXPECT_DOUBLE_EQ(set._def, 10);
    // Frostfang's team talents: anger gain 3 (capped at 1) and 300 critical for the fire
    // camp; Tidehorn is an ally, so its own fire-camp talent counts for nothing.
    EXPECT_DOUBLE_EQ(set._angAdd, 1);
    EXPECT_DOUBLE_EQ(set._crit, 300 + 100);  // and the outfit talent of level 3
    EXPECT_DOUBLE_EQ(set._uncrit, 200);      // the wake talent
    EXPECT_DOUBLE_EQ(set._exact, 150);       // the worn awake item
    EXPECT_DOUBLE_EQ(set._dodge, 50);        // the completed outfit set
    EXPECT_DOUBLE_EQ(set._addhurt, 100);     // the idol's skill of refine 2
    EXPECT_DOUBLE_EQ(set._subhurt, 0);       // its skill of refine 4 is not reached

    // (427 x 2.5 + 3300 x 0.3125 + 131 x 6.25 + 111 x 6.25) x (1 + 5 / 1000 + 900 / 10000)
    EXPECT_EQ(g_petCalculateManager->getFightPoint(*ember), 3954);
    ember->updateAttInfo();
    EXPECT_EQ(ember->getSumAttr(), set);
}

TEST_F(PetCalculateManagerTest, TheGuildWarCountsOnlyThePetsOwnStrengthAndOnlyInsideIt) {
    equipEmberclaw();
    const PetAttr outside = g_petCalculateManager->getAttr(*ember);
    PetAttr war = g_petCalculateManager->getAttr(*ember, std::nullopt, G_BATTLE_TYPE_TAB::BattleGuildFight);
    // Base, training, potential, guild city, talents, fate and awakening stay.
    expectMain(war, {245, 2500, 95, 80, 100}, "guild war");
    EXPECT_DOUBLE_EQ(war._atkper, 1100);
    EXPECT_DOUBLE_EQ(war._crit, 300);
    EXPECT_DOUBLE_EQ(war._uncrit, 200);
    EXPECT_DOUBLE_EQ(war._exact, 0);
    EXPECT_DOUBLE_EQ(war._dodge, 0);
    EXPECT_EQ(g_petCalculateManager->getFightPoint(*ember, G_BATTLE_TYPE_TAB::BattleGuildFight), 2611);
    // The war leaves nothing behind: other battles and the screens see every source.
    EXPECT_EQ(g_petCalculateManager->getAttr(*ember), outside);
    EXPECT_EQ(g_petCalculateManager->getAttr(*ember, std::nullopt, G_BATTLE_TYPE_TAB::BattleArena), outside);
}

TEST_F(PetCalculateManagerTest, AnAwakeLevelPreviewTakesThatLevelsRowAndEveryTalentUpToIt) {
    equipEmberclaw();
    PetAttr preview = g_petCalculateManager->getAttr(*ember, 2);
    // Level 2's row gives 40 / 400 / 20 instead of level 1's 20 / 200 / 10; the wake
    // talents of levels 1 and 2 both count.
    expectMain(preview, {449, 3500, 141, 121, 105}, "awake level 2");
    EXPECT_DOUBLE_EQ(preview._uncrit, 200);
    EXPECT_DOUBLE_EQ(preview._exact, 150 + 70);
    EXPECT_DOUBLE_EQ(g_petCalculateManager->getAttr(*ember, 0)._uncrit, 0);
}

TEST_F(PetCalculateManagerTest, SelfTalentsCountOnlyWhileThePetStandsInTheTeam) {
    // Tidehorn's own talent (fire-camp critical) does not reach a fire pet from the allies;
    // Emberclaw's self talents wait for its grade.
    ember->setGrade(1);  // talent 1: +1000 attack to itself
    EXPECT_DOUBLE_EQ(g_petCalculateManager->getAttr(*ember)._crit, 300);
    PetAttr inTeam = g_petCalculateManager->getAttr(*ember);
    ember->setTeamPos(0);
    ember->setStandbyPos(2);
    g_petManager->updateTeamPets();
    PetAttr onStandby = g_petCalculateManager->getAttr(*ember);
    EXPECT_DOUBLE_EQ(inTeam._atk - onStandby._atk, 1000);
    EXPECT_DOUBLE_EQ(onStandby._crit, 300);
}

TEST_F(PetCalculateManagerTest, AttributeTypesReachTheirFields) {
    struct Case {
        int64_t type;
        double PetAttr::*field;
    };
    const std::vector<Case> single = {
        {1, &PetAttr::_atk},        {2, &PetAttr::_hp},          {3, &PetAttr::_def1},     {4, &PetAttr::_def2},
        {6, &PetAttr::_ang},        {7, &PetAttr::_angAdd},      {8, &PetAttr::_speed},    {21, &PetAttr::_addAtk},
        {22, &PetAttr::_addHp},     {25, &PetAttr::_addDef},     {51, &PetAttr::_atkper},  {52, &PetAttr::_hpper},
        {53, &PetAttr::_def1per},   {54, &PetAttr::_def2per},    {56, &PetAttr::_speedper}, {101, &PetAttr::_exact},
        {102, &PetAttr::_dodge},    {103, &PetAttr::_crit},      {104, &PetAttr::_uncrit}, {105, &PetAttr::_subhurt},
        {106, &PetAttr::_addhurt},  {115, &PetAttr::_pvpSubHurt}, {116, &PetAttr::_pvpAddHurt},
        {117, &PetAttr::ignoreTargetDefRate}, {119, &PetAttr::blood},
    };
    for (const auto& c : single) {
        PetAttr set;
        PetCalculateManager::setTypeAttr(set, 7, c.type);
        PetAttr expected;
        expected.*c.field = 7;
        EXPECT_EQ(set, expected) << "type " << c.type;
    }
    PetAttr both;
    PetCalculateManager::setTypeAttr(both, 40, 5);
    PetCalculateManager::setTypeAttr(both, 300, 55);
    EXPECT_DOUBLE_EQ(both._def1, 40);
    EXPECT_DOUBLE_EQ(both._def2, 40);
    EXPECT_DOUBLE_EQ(both._def, 40);
    EXPECT_DOUBLE_EQ(both._def1per, 300);
    EXPECT_DOUBLE_EQ(both._def2per, 300);
    EXPECT_DOUBLE_EQ(both._defper, 300);
    for (int64_t ignored : {0, 9, 301, 314, 999}) {
        PetAttr set;
        PetCalculateManager::setTypeAttr(set, 5, ignored);
        EXPECT_EQ(set, PetAttr{}) << "type " << ignored;
    }
    // Merging leaves the anger gain alone: it arrives only through its capped path.
    PetAttr target, source;
    source._angAdd = 4;
    source._crit = 12.5;
    PetCalculateManager::addAttr(target, source);
    EXPECT_DOUBLE_EQ(target._crit, 12.5);
    EXPECT_DOUBLE_EQ(target._angAdd, 0);
}

TEST_F(PetCalculateManagerTest, FightPointWeighsTheMainValuesBySpeedAndModifiers) {
    struct Case {
        double speed, crit;
        int64_t point;
    };
    // 100 x 2.5 + 1000 x 0.3125 + 10 x 6.25 + 10 x 6.25 = 687.5
    const std::vector<Case> cases = {{100, 0, 687}, {200, 0, 756}, {100, 1000, 756}, {0, 0, 618}};
    for (const auto& c : cases) {
        PetAttr set;
        set._atk = 100, set._hp = 1000, set._def1 = 10, set._def2 = 10, set._speed = c.speed, set._crit = c.crit;
        EXPECT_EQ(PetCalculateManager::fightPointOf(set), c.point) << c.speed << " " << c.crit;
    }
}

TEST_F(PetCalculateManagerTest, SuitsCountPiecesOfOneGroup) {
    equipEmberclaw();  // three pieces of group 7 (rows for 2 and 4), one of group 8
    PetAttr suit = g_petCalculateManager->getSuitPropertyValue(*ember);
    EXPECT_DOUBLE_EQ(suit._hp, 300);
    EXPECT_DOUBLE_EQ(suit._atk, 0);
    wear(30011, 5, {{"enhance", 1}});  // a second sword worn: four of group 7 now
    EXPECT_DOUBLE_EQ(g_petCalculateManager->getSuitPropertyValue(*ember)._atk, 0);  // one per type
}

TEST_F(PetCalculateManagerTest, RelicMastersNeedFourPiecesOfEquipment) {
    equipEmberclaw();
    EXPECT_EQ(g_petCalculateManager->getMasterLevels(*ember), (std::array<int64_t, 4>{1, 1, 1, 1}));
    g_equipManager->getEquipBySvrID(4)->setOwner(0);  // three pieces and both relics
    EXPECT_EQ(g_petCalculateManager->getMasterLevels(*ember), (std::array<int64_t, 4>{0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(g_petCalculateManager->getMasterPropertyValue(0, 1, 1), 0);
    EXPECT_DOUBLE_EQ(g_petCalculateManager->getMasterPropertyValue(1, 1, 1), 15);
    EXPECT_DOUBLE_EQ(g_petCalculateManager->getMasterPropertyValue(2, 2, 53), 200);
    EXPECT_EQ(g_petCalculateManager->getMasterConfigDataByType(5, 1), nullptr);
}

TEST_F(PetCalculateManagerTest, TheStarChartLightsFourStarsAPage) {
    struct Case {
        int64_t star;
        double atk;
    };
    // Stars 11..15 add 1, 2, 4, 8, 16; stars 21..24 add 32, 64, 128, 256.
    const std::vector<Case> cases = {{10, 0}, {12, 3}, {15, 15}, {23, 239}, {24, 495}, {30, 495}};
    for (const auto& c : cases) {
        g_selfModel->setRoleStar(c.star);
        EXPECT_DOUBLE_EQ(g_petCalculateManager->getStarPropertyValue()._atk, c.atk) << c.star;
    }
}

TEST_F(PetCalculateManagerTest, GuildCitiesAreVisitedUpToTheFirstMissingNumber) {
    g_guildManager->setCityInfo({{"1", {{"cityID", 1}, {"level", 2}}},
                                 {"2", {{"cityID", 2}, {"level", 1}}},
                                 {"4", {{"cityID", 3}, {"level", 1}}}});
    PetAttr guild = g_petCalculateManager->getGuildBuildValue();
    EXPECT_DOUBLE_EQ(guild._hp, 40);
    EXPECT_DOUBLE_EQ(guild._atk, 7);  // city 4's thousand attack is never reached
    g_guildManager->setCityInfo({{"1", {{"cityID", 1}, {"level", 0}}}, {"2", {{"cityID", 2}, {"level", 1}}}});
    guild = g_petCalculateManager->getGuildBuildValue();
    EXPECT_DOUBLE_EQ(guild._hp, 0);
    EXPECT_DOUBLE_EQ(guild._atk, 7);
}

TEST_F(PetCalculateManagerTest, ARelicSkillHoldsFromItsRefineLevelOn) {
    auto relic = wearRelic(60011, 21, {{"enhance", 1}});
    for (auto [refine, addhurt] : std::vector<std::pair<int64_t, double>>{{2, 0}, {3, 100}, {4, 100}}) {
        relic->setRefine(refine);
        EXPECT_DOUBLE_EQ(g_petCalculateManager->getHolySkillAttr(*ember)._addhurt, addhurt) << refine;
    }
}

TEST_F(PetCalculateManagerTest, AnOutfitGainedRecomputesTheTeam) {
    // Owning the Walker completes its set (50 dodge for every pet); the team takes it up at
    // once, the standby pet at its next calculation.
    ember->updateAttInfo();
    ash->updateAttInfo();
    EXPECT_DOUBLE_EQ(ember->getSumAttr()._dodge, 0);
    g_mechaManager->updateMacha(100001);
    EXPECT_DOUBLE_EQ(ember->getSumAttr()._dodge, 50);
    EXPECT_DOUBLE_EQ(frost->getSumAttr()._dodge, 50);
    EXPECT_DOUBLE_EQ(ash->getSumAttr()._dodge, 0);
    EXPECT_DOUBLE_EQ(g_petCalculateManager->getAttr(*ash)._dodge, 50);
}

// A pet's set is kept between asks, and whatever it is worked out from changing gives the
// new figure at the next ask: each change below moves the fight point, and the kept figure
// is what a manager asked for the first time works out.
TEST_F(PetCalculateManagerTest, TheKeptFightPointFollowsEveryChangeOfWhatItIsWorkedOutFrom) {
    equipEmberclaw();
    auto sword = g_equipManager->getEquipBySvrID(1);
    ASSERT_TRUE(sword);
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"the pet's level", [&] { ember->setLevel(12); }},
        {"a fate taken back", [&] { ember->editAllGroup()[0]["isActive"] = false; }},
        {"a piece of gear enhanced", [&] { sword->setData(1, {{"enhance", 30}, {"refine", 2}, {"owner", 501}}); }},
        {"a piece of gear taken off", [&] { g_equipManager->delEquip(4); }},
        {"a relic taken off", [&] { g_holyManager->delHoly(12); }},
        {"a team mate leaving", [&] {
             frost->setTeamPos(0);
             g_petManager->updateTeamPets();
         }},
        {"a team mate coming back", [&] {
             frost->setTeamPos(2);
             g_petManager->updateTeamPets();
         }},
        {"a team mate's grade (its team talents)", [&] { frost->setGrade(1); }},
        {"the role's stars", [&] { g_selfModel->setRoleStar(20); }},
        {"a title", [&] { g_titleManager->setTitleData(Json::array()); }},
        {"the battle pet", [&] { g_battlePetManager->deleteBattlePet(31); }},
        {"the tables", [&] { g_clientDB->removeTable("animallist"); }},
    };
    for (const auto& change : changes) {
        const int64_t before = g_petCalculateManager->getFightPoint(*ember);
        EXPECT_EQ(g_petCalculateManager->getFightPoint(*ember), before) << change.what;
        change.make();
        const int64_t after = g_petCalculateManager->getFightPoint(*ember);
        EXPECT_NE(after, before) << change.what;
        EXPECT_EQ(after, PetCalculateManager().getFightPoint(*ember)) << change.what;
    }
}

TEST_F(PetCalculateManagerTest, SimpleValuesOfTheSummoningCards) {
    Pet fresh(10025);
    EXPECT_EQ(fresh.getAtk(), 121);  // floor(100 x 1.1^2): no quality base, no grade term
    EXPECT_EQ(fresh.getHp(), 1440);
    EXPECT_EQ(fresh.getSpeed(), 100);
    equipEmberclaw();
    // (121 + sword 30 + idol 19 + master 15) x (100 + sword refine 200) / 100
    EXPECT_EQ(ember->getAtk(), 555);
}

}  // namespace

namespace {

// The shipped sample tables carry every column the calculation reads: a pet of each row,
// in the team with a piece of equipment, a relic and a battle pet, gets a whole set.
class ShippedTablesTest : public ConfigFixture {};

TEST_F(ShippedTablesTest, EveryShippedPetGetsItsAttributes) {
    makeStore().loadAll();
    makeManagers();
    g_selfModel->getRoleVo() = {{"level", 30}};
    int64_t serverId = 100;
    std::vector<int64_t> configIds;
    g_clientDB->table("pet").forEachRow([&](const Json& row) { configIds.push_back(row["ID"].get<int64_t>()); });
    ASSERT_FALSE(configIds.empty());
    for (int64_t configId : configIds) {
        auto pet = g_petManager->createPetByTypeID(configId);
        pet->setID(++serverId);
        pet->setData(
            {{"formation", 1}, {"grade", 2}, {"level", 5}, {"awake", {{"level", 1}, {"wear", {80001, 0, 0, 0}}}}});
        g_petManager->addPet(pet);
    }
    g_petManager->updateTeamPets();
    auto sword = g_equipManager->createEquipByID(30011);
    sword->setData(1, {{"owner", 101}, {"enhance", 5}, {"refine", 1}});
    g_equipManager->addEquip(sword);
    g_holyManager->addHolyBySvrID(2, 60001);
    g_holyManager->getHoly(2)->setOwner(101);
    for (const auto& pet : g_petManager->getPetList()) {
        PetAttr set = g_petCalculateManager->getAttr(*pet);
        EXPECT_GT(set._atk, 0) << pet->getConfigID();
        EXPECT_GT(set._hp, 0) << pet->getConfigID();
        EXPECT_GT(g_petCalculateManager->getFightPoint(*pet), 0) << pet->getConfigID();
    }
}

}  // namespace

// Every level, star and count the server sends can be as large as the reply allows; the
// loops over levels walk the tables' rows, so an answer never counts up to the number.
TEST_F(PetCalculateManagerTest, LevelsAndCountsUpTo2To53AnswerAtOnce) {
    equipEmberclaw();
    auto msOf = [](const std::function<void()>& answer) {
        auto start = std::chrono::steady_clock::now();
        answer();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // What the same answers cost with the fixture's own small numbers: the sanitizers and
    // a busy machine slow every answer alike, so the bound is a few times that, and never
    // under a quarter second, which a thread put aside on a loaded machine can take; one
    // pass over two billion levels takes seconds.
    double ordinary = 0;
    for (int i = 0; i < 3; ++i) {
        ordinary = std::max(ordinary, msOf([&] { (void)g_petCalculateManager->getAttr(*ember); }));
        ordinary = std::max(ordinary, msOf([&] { (void)g_petCalculateManager->getFightPoint(*ember); }));
    }
    const double limitMs = std::max(250.0, 1 + 4 * ordinary);
    auto relic = wearRelic(60003, 13, {{"enhance", 1}, {"refine", 1}});
    const std::vector<std::string> petFields = {"level", "grade", "exp", "evolve", "quality", "skillLvl",
                                                "awake.level", "potential.level", "potential.time", "feeds"};
    const std::vector<std::string> roleFields = {"level", "exp", "vip", "star", "gold", "diamond", "hp", "mp"};
    double slowest = 0;
    std::string slowestWhat;
    auto timed = [&](const std::string& what, const std::function<void()>& answer) {
        const double ms = msOf(answer);
        if (ms > slowest) slowest = ms, slowestWhat = what;
        EXPECT_LT(ms, limitMs) << what;
    };
    for (int64_t big : {int64_t(1) << 31, int64_t(1) << 53}) {
        const std::string n = std::to_string(big);
        for (const std::string& field : petFields) {
            Json state = Json::object();
            if (auto dot = field.find('.'); dot != std::string::npos)
                state[field.substr(0, dot)] = {{field.substr(dot + 1), big}};
            else
                state[field] = big;
            if (field.rfind("awake", 0) == 0) state["awake"]["wear"] = {80001, 0, 0, 0};
            ember->setData(state);
            timed("pet " + field + " = " + n, [&] { (void)g_petCalculateManager->getAttr(*ember); });
            timed("fight point, pet " + field + " = " + n, [&] { (void)g_petCalculateManager->getFightPoint(*ember); });
        }
        timed("awake preview " + n, [&] { (void)g_petCalculateManager->getAttr(*ember, big); });
        for (const std::string& field : roleFields) {
            g_selfModel->setRoleData({{field, big}});
            timed("role " + field + " = " + n, [&] { (void)g_petCalculateManager->getAttr(*ember); });
        }
        g_selfModel->setRoleStar(big);
        timed("role star " + n, [&] { (void)g_petCalculateManager->getStarPropertyValue(); });
        g_guildManager->setCityInfo({{"1", {{"cityID", 1}, {"level", big}}}});
        timed("guild city level " + n, [&] { (void)g_petCalculateManager->getGuildBuildValue(); });
        relic->setData(13, {{"enhance", big}, {"refine", big}, {"owner", 501}});
        timed("relic enhance " + n, [&] { (void)relic->getPrice(); });
        timed("relic on the pet " + n, [&] { (void)g_petCalculateManager->getAttr(*ember); });
    }
    std::cout << "ordinary answer: " << ordinary << " ms, slowest with large numbers: " << slowest << " ms ("
              << slowestWhat << ")\n";
}

namespace {

// With the outfit feature closed for the role level, and in the guild fight, the worn
// outfit, its talents and the complete sets add nothing: the pet stands as it would
// without a single outfit.
TEST_F(PetCalculateManagerTest, OutfitBonusesNeedTheOpenFeatureAndStayOutOfTheGuildFight) {
    equipEmberclaw();
    const PetAttr dressed = g_petCalculateManager->getAttr(*ember);
    const PetAttr dressedWar = g_petCalculateManager->getAttr(*ember, std::nullopt, G_BATTLE_TYPE_TAB::BattleGuildFight);
    g_mechaManager->setMechaDB(Json());
    const PetAttr bare = g_petCalculateManager->getAttr(*ember);
    EXPECT_NE(dressed, bare);
    EXPECT_EQ(dressedWar, g_petCalculateManager->getAttr(*ember, std::nullopt, G_BATTLE_TYPE_TAB::BattleGuildFight));

    equipEmberclaw();
    g_selfModel->getRoleVo()["level"] = 9;  // the fixture opens outfits at level 10
    ModelRevision::bump();
    EXPECT_EQ(g_petCalculateManager->getAttr(*ember), bare);
    g_selfModel->getRoleVo()["level"] = 10;
    ModelRevision::bump();
    EXPECT_EQ(g_petCalculateManager->getAttr(*ember), dressed);
}

}  // namespace
