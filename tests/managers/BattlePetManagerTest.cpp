// The battle pets in use and free, the kinds worn as allies, the ally slots that the team
// level opens, and the team's red point as the unlock rules ask the manager for it.
#include "managers/BattlePetManager.h"

#include <fstream>
#include <map>

#include "config/ConfigFixture.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"

namespace {

using platform::Json;

class BattlePetManagerTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // The shipped tables, with three ally slots opening at 20, 35 and 50.
        useTempFolder();
        std::ifstream shipped((_root / "res/config/Control.json").string());
        Json rows = Json::parse(shipped);
        for (Json& row : rows)
            if (row.value("name", std::string()) == "animal_wear_level") row["value"] = "20;35;50";
        writeTable("Control.json", rows);
        makeStore().loadAll();
        _singletons->create({&g_gameContext, &g_selfModel, &g_systemModelManager, &g_petManager, &g_battlePetManager});
        setLevel(35);
    }
    void setLevel(int64_t level) { g_selfModel->getRoleVo()["level"] = level; }
    std::shared_ptr<BattlePet> add(int64_t id, int64_t kind, int64_t formation, int64_t ally, int64_t power = 0) {
        auto pet = g_battlePetManager->createBattlePet(kind);
        pet->setData({{"battle_pet_id", id}, {"base_id", kind}, {"formation", formation}, {"ally", ally}, {"power", power}});
        g_battlePetManager->addBattlePet(pet);
        return pet;
    }
    static std::vector<int64_t> ids(const std::vector<std::shared_ptr<BattlePet>>& pets) {
        std::vector<int64_t> out;
        for (const auto& pet : pets) out.push_back(pet->getID());
        return out;
    }
};

TEST_F(BattlePetManagerTest, AllySlotsOpenByTeamLevel) {
    struct Case {
        int64_t level, open;
        std::optional<int64_t> next;
    };
    for (const Case& c : std::vector<Case>{{19, 0, 20}, {34, 1, 35}, {35, 2, 50}, {50, 3, std::nullopt}, {80, 3, std::nullopt}}) {
        setLevel(c.level);
        EXPECT_EQ(g_battlePetManager->getMaxAllyPetNum(), c.open) << c.level;
        EXPECT_EQ(g_battlePetManager->getNextAllyLevel(), c.next) << c.level;
    }
    EXPECT_EQ(g_battlePetManager->getMaxAllyPetNum(34), 1) << "an explicit level, not the player's";
}

TEST_F(BattlePetManagerTest, OneDeployedTwoWornAndTheRestFree) {
    add(1, 110001, 0, 0);
    add(2, 110002, 100, 0);
    add(3, 110005, 0, 11);
    add(4, 110001, 0, 0);
    add(5, 110002, 0, 12);
    EXPECT_EQ(ids(g_battlePetManager->getPetByTeamPos()), (std::vector<int64_t>{2, 3, 5}));
    EXPECT_EQ(g_battlePetManager->getAllyPetNum(), 2);
    EXPECT_EQ(ids(g_battlePetManager->getFreePetList()), (std::vector<int64_t>{1, 4}));
    EXPECT_TRUE(g_battlePetManager->hasPetFree());
    EXPECT_TRUE(g_battlePetManager->hasPetFree(true)) << "kind 110001 is worn by nobody";
}

TEST_F(BattlePetManagerTest, FreeBattlePetsOfAWornKindDoNotCountForANewAlly) {
    add(1, 110001, 0, 11);  // worn
    add(2, 110001, 0, 0);
    add(3, 110002, 100, 0);  // in the formation: its kind is not worn
    EXPECT_TRUE(g_battlePetManager->hasPetFree());
    EXPECT_FALSE(g_battlePetManager->hasPetFree(true));
    add(4, 110002, 0, 0);
    EXPECT_TRUE(g_battlePetManager->hasPetFree(true)) << "only the worn allies' kinds are passed over";

    g_battlePetManager->setBattlePetDB(Json::object());
    EXPECT_FALSE(g_battlePetManager->hasPetFree());
    EXPECT_FALSE(g_battlePetManager->hasPetFree(true));
}

TEST_F(BattlePetManagerTest, TheTeamRedPointAsksForAFreeBattlePetAndAFreeAllySlot) {
    auto pet = g_petManager->createPetByTypeID(10001);
    pet->setID(1);
    pet->setData({{"level", 10}, {"formation", 1}, {"formation_p", 3}});
    g_petManager->addPet(pet);
    g_petManager->updateInfo();
    setLevel(35);  // battle pets open at 30; two ally slots
    ASSERT_TRUE(g_systemModelManager->isSystemOpen(5200).value_or(false));

    EXPECT_FALSE(g_systemModelManager->isRedPoint(500)) << "no battle pet at all";
    add(1, 110001, 0, 0);
    EXPECT_TRUE(g_systemModelManager->isRedPoint(500)) << "a free one and two free slots";
    add(2, 110002, 0, 1);
    add(3, 110005, 0, 2);
    EXPECT_FALSE(g_systemModelManager->isRedPoint(500)) << "both slots worn";
    setLevel(50);
    EXPECT_TRUE(g_systemModelManager->isRedPoint(500)) << "the third slot opens";
}

}  // namespace
