// The rules the battle pet growth tabs ask the manager: how far a level walk may go (the
// lower of the role's level and the table's top), the levels an amount of exp covers, the
// automatic pick of exp items, the one-key level and refine counts with the stones they
// spend, and the order in which the next star's requirements are tested.
#include "managers/BattlePetManager.h"

#include <fstream>

#include "config/ClientDB.h"
#include "config/ConfigFixture.h"
#include "engine/ConfigTable.h"
#include "data/BattlePet.h"
#include "data/Item.h"
#include "managers/ItemManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"

namespace {

using platform::Json;

constexpr int64_t kKind = 110001;  // quality 3
constexpr int64_t kCheapExp = 45002, kDearExp = 45001;
constexpr int64_t kStone1 = 45134, kStone2 = 45133, kStone3 = 45132;

class BattlePetGrowthRulesTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        useTempFolder();
        Json control = shipped("Control.json");
        for (Json& row : control) {
            // Half a gold per exp; the cheap exp item is listed after the dear one.
            if (row.value("name", std::string()) == "animal_upgrade_coin") row["value"] = "5000";
            if (row.value("name", std::string()) == "animal_level_obj_id") row["value"] = "45001;45002";
        }
        writeTable("Control.json", control);
        Json items = shipped("item.json");
        for (Json& row : items) {
            if (row["ID"] == kCheapExp) row["effect"] = 100;
            if (row["ID"] == kDearExp) row["effect"] = 300;
        }
        const std::pair<int64_t, int64_t> stones[] = {{kStone1, 25}, {kStone2, 50}, {kStone3, 100}};
        for (const auto& [id, exp] : stones)
            items.push_back({{"ID", id}, {"name", "303026"}, {"quality", 2}, {"itemType", 3}, {"code", "item45120"},
                             {"effect", exp}});
        writeTable("item.json", items);
        // Twelve levels of 100 exp each: the table's top is below the role's level.
        Json levels = Json::array();
        for (int level = 1; level <= 12; ++level) levels.push_back({{"level", level}, {"needExp3", 100}});
        writeTable("animalLevel.json", levels);
        writeTable("animalRefineLevel.json",
                   Json{{{"refineLevel", 1}, {"needLevel", 0}, {"refineExp3", 100}, {"attrAdd", 500}},
                        {{"refineLevel", 2}, {"needLevel", 10}, {"refineExp3", 100}, {"attrAdd", 1000}},
                        {{"refineLevel", 3}, {"needLevel", 0}, {"refineExp3", 100}, {"attrAdd", 1500}}});
        writeTable("animalStar.json",
                   Json{{{"level", 0}, {"attrRate", 10000}, {"attrGrowRate", 10000}},
                        {{"level", 1}, {"attrRate", 11000}, {"attrGrowRate", 10500}, {"needLevel", 20},
                         {"needObj3", 2}, {"needFragment3", 5}, {"needCoin3", 1000}}});
        makeStore().loadAll();
        _singletons->create({&g_gameContext, &g_selfModel, &g_systemModelManager, &g_itemManager, &g_petManager,
                             &g_battlePetManager});
        roleLevel(35);
    }
    Json shipped(const char* file) const {
        std::ifstream in((_root / "res/config" / file).string());
        return Json::parse(in);
    }
    void roleLevel(int64_t level) { g_selfModel->getRoleVo()["level"] = level; }
    void gold(int64_t amount) { g_selfModel->getRoleVo()["gold"] = amount; }
    std::shared_ptr<BattlePet> pet(int64_t level, int64_t exp = 0, int64_t refine = 0, int64_t star = 0) {
        auto record = g_battlePetManager->createBattlePet(kKind);
        record->setData({{"battle_pet_id", 7},
                         {"base_id", kKind},
                         {"level", level},
                         {"exp", exp},
                         {"star", star},
                         {"refine", {{"level", refine}, {"exp", 0}}}});
        return record;
    }
};

TEST_F(BattlePetGrowthRulesTest, EveryLevelWalkStopsAtTheLowerOfRoleLevelAndTableTop) {
    ASSERT_EQ(g_battlePetManager->max_level, 12);
    EXPECT_EQ(g_battlePetManager->getLevelCap(), 12) << "role 35 above the table's top";
    struct Case {
        int64_t role, level, exp;
        double added;
        int64_t covered;
    };
    const Case cases[] = {
        {35, 10, 0, 99, 0},     // not one level
        {35, 10, 0, 100, 1},    // exactly one
        {35, 10, 50, 150, 2},   // the pet's own exp counts
        {35, 10, 0, 5000, 2},   // the table's top: the levels past it are not free
        {11, 10, 0, 5000, 1},   // the role's level
        {35, 12, 0, 5000, 0},   // already at the top
        {8, 10, 0, 5000, 0},    // above the role: nothing
    };
    for (const Case& c : cases) {
        roleLevel(c.role);
        EXPECT_EQ(g_battlePetManager->getReachLevels(*pet(c.level, c.exp), c.added), c.covered)
            << "role " << c.role << " level " << c.level << " exp " << c.exp << " added " << c.added;
    }
}

TEST_F(BattlePetGrowthRulesTest, TheAutomaticPickTakesTheCheapUnitsUntilTheCapIsCovered) {
    g_itemManager->addItemByID(kDearExp, 3);
    g_itemManager->addItemByID(kCheapExp, 7);
    using Slots = std::array<int64_t, BattlePetManager::kFeedSlots>;
    // A long way to go: five of the seven cheap units, the dear ones untouched.
    EXPECT_EQ(g_battlePetManager->getAutoChips(*pet(1)), (Slots{kCheapExp, kCheapExp, kCheapExp, kCheapExp, kCheapExp}));
    // Two levels to the table's top (the role is far above it): two units, not one.
    EXPECT_EQ(g_battlePetManager->getAutoChips(*pet(10)), (Slots{kCheapExp, kCheapExp, 0, 0, 0}));
    EXPECT_EQ(g_battlePetManager->getAutoChips(*pet(10, 50)), (Slots{kCheapExp, kCheapExp, 0, 0, 0}));
    EXPECT_EQ(g_battlePetManager->getAutoChips(*pet(11, 50)), (Slots{kCheapExp, 0, 0, 0, 0}));
    EXPECT_EQ(g_battlePetManager->getAutoChips(*pet(12)), Slots{}) << "at the top nothing is picked";
    roleLevel(10);
    EXPECT_EQ(g_battlePetManager->getAutoChips(*pet(10)), Slots{}) << "at the role's level nothing is picked";

    // Equal qualities keep the order of the control list, so every run picks the same.
    std::vector<int64_t> order;
    for (const auto& item : g_battlePetManager->getLevelUpMaterial())
        order.push_back(platform::JsonField::wholeOr(item->getBase(), "ID", 0));
    std::vector<int64_t> expected(7, kCheapExp);
    expected.insert(expected.end(), 3, kDearExp);
    EXPECT_EQ(order, expected);
}

TEST_F(BattlePetGrowthRulesTest, TheChooserStopsAtFiveUnitsOrOnceTheCapIsCovered) {
    using Slots = std::array<int64_t, BattlePetManager::kFeedSlots>;
    struct Case {
        int64_t level;
        Slots slots;
        bool more;
    };
    const Case cases[] = {
        {1, {}, true},
        {1, {kCheapExp, kCheapExp, 0, kCheapExp, kCheapExp}, true},  // a gap is a free slot
        {1, {kCheapExp, kCheapExp, kCheapExp, kCheapExp, kCheapExp}, false},
        {10, {kCheapExp, 0, 0, 0, 0}, true},                           // 100 of the 200 to the top
        {10, {0, kCheapExp, 0, kCheapExp, 0}, false},                  // the top is covered
        {12, {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g_battlePetManager->canAddChip(*pet(c.level), c.slots), c.more)
            << "level " << c.level << " exp " << BattlePetManager::getChipsExp(c.slots);
}

TEST_F(BattlePetGrowthRulesTest, TheLevelBarIsFullAtTheTopAndWhereTheNeedIsZero) {
    EXPECT_DOUBLE_EQ(g_battlePetManager->getLevelBarShare(*pet(5, 25)), 0.25);
    EXPECT_DOUBLE_EQ(g_battlePetManager->getLevelBarShare(*pet(5, 25), 50), 0.75);
    EXPECT_DOUBLE_EQ(g_battlePetManager->getLevelBarShare(*pet(5, 25), 500), 1);
    EXPECT_DOUBLE_EQ(g_battlePetManager->getLevelBarShare(*pet(12)), 1) << "the table's top";
    // A level whose row asks nothing draws full rather than dividing by zero.
    g_clientDB->findTable("animallevel")->findById(ConfigKey(6))->erase("needExp3");
    EXPECT_DOUBLE_EQ(g_battlePetManager->getLevelBarShare(*pet(5, 25)), 1);
}

TEST_F(BattlePetGrowthRulesTest, OneKeyLevelsArePaidByTheBagAndTheGold) {
    g_itemManager->addItemByID(kDearExp, 20);  // 6000 exp
    struct Case {
        int64_t role, level, gold;
        int64_t levels;
    };
    // From level 1 the levels cost 100, 200, 300 exp in total: 50, 100, 150 gold.
    const Case cases[] = {
        {35, 1, 49, 0},
        {35, 1, 100, 2},    // gold for two levels
        {35, 1, 149, 2},    // the quotient is compared unrounded
        {35, 1, 150, 3},
        {35, 10, 1000000, 2},  // the role above the table's top stops there
        {11, 10, 1000000, 1},
        {10, 10, 1000000, 0},
    };
    for (const Case& c : cases) {
        roleLevel(c.role);
        EXPECT_EQ(g_battlePetManager->getOneKeyLevels(*pet(c.level), static_cast<double>(c.gold)), c.levels)
            << "role " << c.role << " level " << c.level << " gold " << c.gold;
    }
    roleLevel(35);
    EXPECT_EQ(g_battlePetManager->getOneKeyLevels(*pet(1), 1e9), 11) << "6000 exp reach the top, 11 levels";
}

TEST_F(BattlePetGrowthRulesTest, OneKeyRefineCountsReachableLevelsAndTheStonesTheySpend) {
    using Stones = std::array<int64_t, 3>;
    // Nothing held: no level.
    EXPECT_EQ(g_battlePetManager->getOneKeyRefineLevels(*pet(30)), 0);
    g_itemManager->addItemByID(kStone1, 6);  // 150 exp
    EXPECT_EQ(g_battlePetManager->getOneKeyRefineLevels(*pet(30)), 1);
    EXPECT_EQ(g_battlePetManager->getRefineStones(*pet(30), 1), (Stones{4, 0, 0})) << "stone 1 alone is enough";
    g_itemManager->addItemByID(kStone2, 1);
    g_itemManager->addItemByID(kStone3, 3);  // 150 + 50 + 300 = 500 exp, three levels of 100 left
    EXPECT_EQ(g_battlePetManager->getOneKeyRefineLevels(*pet(30)), 3) << "the table's top";
    EXPECT_EQ(g_battlePetManager->getOneKeyRefineLevels(*pet(5)), 1) << "level 2 wants the pet at level 10";
    EXPECT_EQ(g_battlePetManager->getRefineStones(*pet(30), 2), (Stones{6, 1, 0}));
    EXPECT_EQ(g_battlePetManager->getRefineStones(*pet(30), 3), (Stones{6, 1, 1}));
    // Whole units: 25 exp missing still takes a stone of 100 once the cheaper ones are gone.
    g_itemManager->updateMyItemCountByTypeID(kStone1, -6);
    g_itemManager->updateMyItemCountByTypeID(kStone2, -1);
    EXPECT_EQ(g_battlePetManager->getRefineStones(*pet(30), 1), (Stones{0, 0, 1}));
}

TEST_F(BattlePetGrowthRulesTest, TheStarRequirementsAreTestedInTheirOrder) {
    using Check = BattlePetManager::StarCheck;
    ASSERT_EQ(g_battlePetManager->max_star_level, 1);
    const int64_t fragment = BattlePetManager::getBattlePetFragmentID(kKind);
    struct Case {
        int64_t level, energy, fragments, gold;
        Check first;
    };
    const Case cases[] = {
        {19, 0, 0, 0, Check::Level},  // the level first, though nothing else is met
        {20, 1, 0, 0, Check::Energy},
        {20, 2, 4, 0, Check::Fragments},
        {20, 2, 5, 999, Check::Gold},
        {20, 2, 5, 1000, Check::Ready},  // exactly enough of everything
    };
    for (const Case& c : cases) {
        g_itemManager->setItemDB(Json::object());
        if (c.energy > 0) g_itemManager->addItemByID(BattlePetManager::kStarEnergy, c.energy);
        g_battlePetManager->updateFragment(fragment, -1000000);
        if (c.fragments > 0) g_battlePetManager->updateFragment(fragment, c.fragments);
        gold(c.gold);
        EXPECT_EQ(g_battlePetManager->checkStarUp(*pet(c.level)), c.first)
            << "level " << c.level << " energy " << c.energy << " fragments " << c.fragments << " gold " << c.gold;
    }
    EXPECT_EQ(g_battlePetManager->checkStarUp(*pet(20, 0, 0, 1)), Check::AtCap);
}

}  // namespace
