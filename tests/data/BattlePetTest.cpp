// Battle pets: base attributes by level, star and refine; team keys, effects and power;
// skills of a star grade; experience still needed; the fragments.
#include <nlohmann/json.hpp>

#include "data/BattlePet.h"
#include "data/BattlePetFragment.h"
#include "data/RecordsFixture.h"
#include "managers/BattlePetManager.h"

namespace {

using BattlePetTest = RecordsFixture;
using platform::Json;

Json record(int64_t level, int64_t star, int64_t refine, int64_t exp = 0, int64_t refineExp = 0) {
    return {{"battle_pet_id", 31}, {"base_id", 110005}, {"level", level}, {"exp", exp}, {"star", star},
            {"refine", {{"level", refine}, {"exp", refineExp}}}, {"ally", 0}};
}

TEST_F(BattlePetTest, BaseAttributesFollowLevelStarAndRefine) {
    struct Case {
        const char* what;
        int64_t level, star, refine;
        std::array<int64_t, 4> attrs;
    };
    const std::vector<Case> cases = {
        {"level 1, full rate, refine without a row: the row's stats", 1, 0, 0, {200, 2000, 100, 100}},
        // (stat x 1.1 + 4 x grow x 1.05) x 1.05, rounded down once at the end
        {"level 5, star 1, refine 1", 5, 1, 1, {319, 3192, 159, 159}},
        {"a star without a row counts no rate", 1, 9, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        BattlePet hoof(110005);
        hoof.setData(record(c.level, c.star, c.refine));
        EXPECT_EQ(hoof.getBaseAttr(), c.attrs) << c.what;
    }
    BattlePet hoof(110005);
    EXPECT_EQ(hoof.getBaseAttr(5, 1, 1), (std::array<int64_t, 4>{319, 3192, 159, 159}));
}

TEST_F(BattlePetTest, TeamRowKeyIsTheAnimalIndexAndTwoDigitsOfRefine) {
    BattlePet hoof(110005);
    EXPECT_EQ(hoof.getTeamKey(), 500);
    EXPECT_EQ(hoof.getTeamKey(3), 503);
    EXPECT_EQ(hoof.getTeamKey(12), 512);
    EXPECT_EQ(BattlePet(110123).getTeamKey(3), 12303);

    auto effects = hoof.getTeamEffectValues(3);
    ASSERT_EQ(effects.size(), 6u);
    EXPECT_EQ(effects[0], std::make_pair(int64_t(1), 30.0));
    EXPECT_EQ(effects[5], std::make_pair(int64_t(4), 15.0));
    EXPECT_DOUBLE_EQ(hoof.getTeamPower(3), 250);
    EXPECT_DOUBLE_EQ(hoof.getTeamPower(12), 900);
    // Refine 0 has no team row: no effects, no power.
    EXPECT_TRUE(hoof.getTeamEffectValues().empty());
    EXPECT_DOUBLE_EQ(hoof.getTeamPower(), 0);
}

TEST_F(BattlePetTest, SkillsOfAStarGrade) {
    BattlePet hoof(110005);
    Json skills = hoof.getSkills();  // star 0: the first extra skill
    EXPECT_EQ(skills["base"]["id"], 2001);
    ASSERT_EQ(skills["extra"].size(), 1u);
    EXPECT_EQ(skills["extra"][0]["id"], 2011);
    EXPECT_EQ(hoof.getSkills(1)["extra"][0]["id"], 2021);
    Json all = hoof.getSkills(std::nullopt, true);
    ASSERT_EQ(all["extra"].size(), 2u);
    EXPECT_EQ(all["extra"][1]["id"], 2021);
    EXPECT_TRUE(hoof.getSkills(5)["extra"].empty());  // past the list

    Json plain = BattlePet(110123).getSkills();  // skill 0 and no extra skills
    EXPECT_FALSE(plain.contains("base"));
    EXPECT_FALSE(plain.contains("extra"));
}

TEST_F(BattlePetTest, ExperienceNeededStopsAtTheHighestLevel) {
    EXPECT_EQ(g_battlePetManager->max_level, 5);
    EXPECT_EQ(g_battlePetManager->max_refine_level, 3);
    BattlePet hoof(110005);
    hoof.setData(record(2, 0, 1, 30, 20));
    // Level 2 with 30 exp; refine 1 with 20 refine exp.
    struct Case {
        int64_t target, need;
    };
    const std::vector<Case> levels = {
        {4, 300 + 400 - 30},        // the rows above the current one, minus what is held
        {5, 300 + 400 + 500 - 30},  // up to the highest level
        {6, 0},                     // one past the highest: nothing, not a partial sum
        {2, -30},                   // at the current level: minus the exp held
        {1, -30},
    };
    for (const auto& c : levels) EXPECT_EQ(hoof.getLevelUpNeedExp(c.target), c.need) << c.target;
    const std::vector<Case> refines = {{3, 300 + 450 - 20}, {4, 0}, {2, 300 - 20}, {1, -20}};
    for (const auto& c : refines) EXPECT_EQ(hoof.getRefineUpNeedExp(c.target), c.need) << c.target;
}

TEST_F(BattlePetTest, IdsAndTheWearingPet) {
    auto hoof = g_battlePetManager->createBattlePet(110005);
    EXPECT_EQ(hoof->getID(), -1);
    hoof->setID(31);
    g_battlePetManager->addBattlePet(hoof);
    auto loose = g_battlePetManager->createBattlePet(110123);
    loose->setID(32);
    g_battlePetManager->addBattlePet(loose);
    // Battle pets that nobody wears hold ally 0, which names no pet.
    EXPECT_EQ(g_battlePetManager->getPetByPetID(0), nullptr);
    EXPECT_EQ(g_battlePetManager->getPetByPetID(501), nullptr);
    hoof->setToPetID(501);
    EXPECT_EQ(g_battlePetManager->getPetByPetID(501), hoof);
    EXPECT_EQ(g_battlePetManager->getAlbumDB(), (std::vector<int64_t>{110005, 110123}));
}

TEST_F(BattlePetTest, FragmentsLieOverTheirAnimal) {
    for (int64_t id : {120005, 110005}) {
        BattlePetFragment fragment(id);
        ASSERT_NE(fragment.getBase(), nullptr) << id;
        EXPECT_EQ((*fragment.getBase())["ID"], 110005);
        EXPECT_EQ(fragment.getID(), 120005);
        EXPECT_TRUE(fragment.isFragment());
        fragment.AddCount(3);
        fragment.AddCount(2);
        EXPECT_EQ(fragment.getCount(), 5);
    }
}

}  // namespace
