// The pet record: talents, fates, skills, server state, potential reset, culture caps,
// awakening checks and the experience it gives as food.
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "data/AwakeItem.h"
#include "data/Pet.h"
#include "data/RecordsFixture.h"
#include "data/SkillVo.h"
#include "managers/AwakeItemManager.h"
#include "managers/ItemManager.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"

namespace {

using PetTest = RecordsFixture;
using platform::Json;

std::vector<int64_t> talentIds(const std::vector<Json>& talents) {
    std::vector<int64_t> ids;
    for (const auto& t : talents) ids.push_back(t["id"].get<int64_t>());
    return ids;
}

TEST_F(PetTest, AGapInTheTalentsMovesTheLaterOnesUp) {
    Pet pet(10025);  // talent1 1, talent2 2, talent3 0, talent4 5
    EXPECT_EQ(talentIds(pet.getTalentList()), (std::vector<int64_t>{1, 2, 5}));
    struct Case {
        int64_t grade;
        std::vector<int64_t> active;
    };
    const std::vector<Case> cases = {{0, {}}, {2, {1, 2}}, {3, {1, 2, 5}}, {9, {1, 2, 5}}};
    for (const auto& c : cases) {
        pet.setGrade(c.grade);
        EXPECT_EQ(talentIds(pet.getActiveTalentList()), c.active) << c.grade;
    }
}

TEST_F(PetTest, EightFateEntriesWhateverTheRowNames) {
    Pet moss(10030);  // fates at indexes 1 and 4 only
    const Json& groups = moss.getAllGroup();
    ASSERT_EQ(groups.size(), 8u);
    EXPECT_EQ(groups[0]["group"], "Grove");
    EXPECT_EQ(groups[0]["des"], "Two of the wood camp");
    EXPECT_EQ(groups[0]["eftType"], "buffType1");
    EXPECT_EQ(groups[0]["eftValue"], "buffResult1");
    EXPECT_EQ(groups[3]["eftType"], "buffType4");
    for (size_t i : {1, 2, 4, 5, 6, 7}) {
        EXPECT_EQ(groups[i]["group"], "") << i;
        EXPECT_EQ(groups[i]["eftType"], 0) << i;
        EXPECT_EQ(groups[i]["isActive"], false) << i;
    }
    EXPECT_EQ(moss.getAllBaseGroup(), Json::parse("[[1, 2], [10028]]"));
    EXPECT_EQ(moss.getYfActiveCount(), 0);
    moss.editAllGroup()[3]["isActive"] = true;
    EXPECT_EQ(moss.getYfActiveCount(), 1);
}

TEST_F(PetTest, ServerStateArrivesWithItsPositionsAndSkillLevel) {
    Pet pet(10025);
    EXPECT_EQ(pet.getNorSkill().getId(), 1001);
    EXPECT_EQ(pet.getBigSkill().getId(), 1002);
    EXPECT_EQ(pet.getSelfValue(), 0);
    pet.setData({{"evolve", 1}, {"grade", 2}, {"formation", 3}, {"ally", nullptr}, {"temple", 4}, {"power", 999},
                 {"level", 3}, {"exp", 40}, {"skillLvl", 6}, {"awake", {{"level", 1}, {"wear", {80001, 0, 0, 0}}}}});
    EXPECT_EQ(pet.getGrade(), 2);
    EXPECT_EQ(pet.getEvolve(), 1);
    EXPECT_EQ(pet.getTeamPos(), 3);
    EXPECT_EQ(pet.getBattlePos(), 0);  // missing: stored as 0
    EXPECT_EQ(pet.getAllyPos(), 0);    // null: stored as 0
    EXPECT_EQ(pet.getStandbyPos(), 0);
    EXPECT_EQ(pet.getTemplePos(), 4);
    EXPECT_EQ(pet.getPower(), 999);
    EXPECT_EQ(pet.getLevel(), 3);
    EXPECT_EQ(pet.getBigSkill().getLevel(), 6);
    EXPECT_EQ(pet.getNorSkill().getLevel(), 1);
    EXPECT_EQ(pet.getSelfValue(), 1);
    EXPECT_EQ(pet.getAwakeLevel(), 1);
    // The caches follow the state: the base set at level 3, grade 2, and a full set.
    EXPECT_EQ(pet.getBaseAttr(), g_petCalculateManager->getBaseAttr(pet, 3, 2));
    EXPECT_GT(pet.getSumAttr()._atk, pet.getBaseAttr()._atk);
}

TEST_F(PetTest, PotentialExpStartsAfreshOnANewDay) {
    setenv("TZ", "UTC", 1);
    tzset();
    _singletons->create({&g_svrManager});
    const int64_t now = 1767182400;  // midday in UTC
    g_svrManager->setServerTime(now);
    Pet pet(10025);
    pet.setPotential({{"exp", 120}, {"level", 2}, {"time", now - 3600}});
    EXPECT_EQ(pet.getPotential()["exp"], 120);
    pet.setPotential({{"exp", 120}, {"level", 2}, {"time", now - 2 * 86400}});
    EXPECT_EQ(pet.getPotential()["exp"], 0);
    EXPECT_EQ(pet.getPotentialLevel(), 2);
}

TEST_F(PetTest, CultureCapMultipliesTheGrowthBaseWholeTimes) {
    // Mossback: qualityEffect 2.5, so 1.2 is taken twice; hit points 1000; culture 1.5 at
    // level 1 and 2.5 at level 3.
    Pet moss(10030);
    EXPECT_EQ(moss.getMaxTrainValue(1), 2160);
    EXPECT_EQ(moss.getMaxTrainValue(1, 3), 3600);
    EXPECT_EQ(moss.getMaxTrainValue(2), 127);  // 70 x 1.21 x 1.5
    EXPECT_EQ(moss.getMaxTrainValue(3), 45);
    EXPECT_EQ(moss.getMaxTrainValue(5), 0);

    EXPECT_FALSE(moss.isCultured());
    EXPECT_FALSE(moss.isTrainMax());
    moss.setCulture({{"hp", {3600, 0}}, {"atk", {211, 0}}, {"def", {75, 0}}, {"spe", {75, 0}}});
    EXPECT_TRUE(moss.isCultured());
    EXPECT_FALSE(moss.isTrained());
    EXPECT_TRUE(moss.isTrainMax());  // every kept value at its cap at the highest level (3)
    moss.setCulture({{"hp", {3599, 12}}, {"atk", {211, 0}}, {"def", {75, 0}}, {"spe", {75, 0}}});
    EXPECT_TRUE(moss.isTrained());
    EXPECT_FALSE(moss.isTrainMax());
}

TEST_F(PetTest, FoodExperienceAndRecycling) {
    Pet pet(10025);  // quality 2, expSupport 100
    pet.setLevel(3);
    pet.setExp(25);
    EXPECT_EQ(pet.getMaxSupportExp(), 100 + 200 + 25 + 100);
    EXPECT_FALSE(pet.isCanAutoRecycle());  // it has exp
    pet.setExp(0);
    EXPECT_TRUE(pet.isCanAutoRecycle());
    pet.setStandbyPos(1);
    EXPECT_FALSE(pet.isCanAutoRecycle());
    pet.setStandbyPos(0);
    pet.setGrade(3);
    EXPECT_FALSE(pet.isCanAutoRecycle());
    EXPECT_TRUE(pet.isGradeMax());
}

TEST_F(PetTest, AwakeningNeedsLevelItemsMaterialsAndGold) {
    EXPECT_EQ(Pet::awakeKey(10025, 12), 10025012);
    Pet pet(10025);
    pet.setID(501);
    EXPECT_EQ(pet.getWakeMaxLevel(), 2);
    ASSERT_TRUE(pet.getNextLevelVo());
    EXPECT_EQ((*pet.getNextLevelVo())["index"], 10025001);
    EXPECT_TRUE(pet.isAwakeNeedLevelOK());

    // The item is held in the bag, not worn: only the bag form accepts it.
    g_awakeItemManager->updateItem(80001, 1);
    EXPECT_FALSE(pet.isAwakeItemNeedOK());
    EXPECT_TRUE(pet.isAwakeItemNeedOK(true));
    // A record whose count fell to 0 stays in the stock's list but is not held.
    g_awakeItemManager->updateItem(80001, -1);
    ASSERT_EQ(g_awakeItemManager->getItemIDList().size(), 1u);
    EXPECT_FALSE(pet.isAwakeItemNeedOK(true));
    g_awakeItemManager->updateItem(80001, 1);
    pet.setAwake({{"level", 0}, {"wear", {80001, 0, 0, 0}}});
    EXPECT_TRUE(pet.isAwakeItemNeedOK());

    // Two pills and one untouched pet of the same kind.
    EXPECT_FALSE(pet.isAwakeMaterialNeedOK());
    g_itemManager->addItemByID(40551, 2);
    EXPECT_FALSE(pet.isAwakeMaterialNeedOK());
    auto spare = g_petManager->createPetByTypeID(10025);
    spare->setID(777);
    g_petManager->addPet(spare);
    EXPECT_TRUE(pet.isAwakeMaterialNeedOK());
    spare->setExp(10);  // a pet that has been fed is no material
    EXPECT_FALSE(pet.isAwakeMaterialNeedOK());
    spare->setExp(0);

    EXPECT_TRUE(pet.isAwakeGoldNeedOK());  // 6000 against 5000
    EXPECT_TRUE(pet.isAwakeNeedOK());
    g_selfModel->getRoleVo()["gold"] = 4999;
    EXPECT_FALSE(pet.isAwakeNeedOK());

    pet.setAwake({{"level", 2}, {"wear", {0, 0, 0, 0}}});  // at the top
    EXPECT_FALSE(pet.getNextLevelVo());
    EXPECT_FALSE(pet.isAwakeNeedLevelOK());
    EXPECT_FALSE(pet.isAwakeGoldNeedOK());
}

}  // namespace
