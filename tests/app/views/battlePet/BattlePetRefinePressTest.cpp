// A long press on a refine stone: the units it spends on screen, when it completes the
// next refine level or runs dry, the level gate, and that the spent exp stays with the
// press while the record the manager shares keeps the server's refine exp.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/views/battlePet/BattlePetRefinePress.h"
#include "data/BattlePet.h"
#include "managers/BattlePetManager.h"
#include "managers/ItemManager.h"

namespace {

using platform::Json;
using Tick = BattlePetRefinePress::Tick;

// The quality in this kind's animal row decides which exp column the refine table is read from.
constexpr int64_t kKind = 110001;
// One unit is worth 25 exp by the row written in SetUp, so four units fill a level of 100.
constexpr int64_t kStone = 45134;

// The tests drive a press by calling tick by hand, so no clock or touch is involved and the number
// of ticks is exact.
class BattlePetRefinePressTest : public LayerFixture {
protected:
    // The base set-up runs first, then the rows are replaced. The column name ends in the kind's
    // quality, so quality 3 writes refineExp3. Level 1 has no gate and level 2 needs battle pet
    // level 10; both ask 100 exp. The highest refine level is lowered to 2 to match these two
    // rows.
    void SetUp() override {
        LayerFixture::SetUp();
        const std::string key = "refineExp" + std::to_string(row("animal", kKind)["quality"].get<int>());
        row("animalrefinelevel", 1) = {{"refineLevel", 1}, {"needLevel", 0}, {key, 100}};
        row("animalrefinelevel", 2) = {{"refineLevel", 2}, {"needLevel", 10}, {key, 100}};
        g_battlePetManager->max_refine_level = 2;
        row("item", kStone) = {{"ID", kStone}, {"quality", 2}, {"name", "303026"}, {"code", "item45120"}, {"effect", 25}};
    }
    // The record is not put in the roster here; a test that needs the manager to share it adds it
    // itself.
    std::shared_ptr<BattlePet> pet(int64_t level, int64_t refine, int64_t refineExp) {
        auto record = g_battlePetManager->createBattlePet(kKind);
        record->setData({{"battle_pet_id", 7},
                         {"base_id", kKind},
                         {"level", level},
                         {"refine", {{"level", refine}, {"exp", refineExp}}}});
        return record;
    }
    // Ticking goes on after a final answer, which lets a case check that later ticks repeat it and
    // spend nothing more.
    std::vector<Tick> run(BattlePetRefinePress& press, int ticks) {
        std::vector<Tick> out;
        for (int i = 0; i < ticks; ++i) out.push_back(press.tick());
        return out;
    }
};

TEST_F(BattlePetRefinePressTest, TicksSpendUnitsUntilTheLevelIsCompleteOrTheStonesRunOut) {
    // held is the number of stones in the bag, answers has one entry per tick, and count is the
    // units spent at the end.
    struct Case {
        const char* what;
        int64_t level, refine, refineExp, held;
        int ticks;
        std::vector<Tick> answers;
        int64_t count;
    };
    // In the first case 4 x 25 = 100 completes the level, and the fifth tick answers Completed
    // again with the count still 4. In the fourth, 90 + 25 passes 100 with a single unit. The last
    // has stones enough, but level 5 is below the 10 that refine 2 asks.
    const Case cases[] = {
        {"four quarter units complete the level on the fourth tick", 30, 0, 0, 4, 5,
         {Tick::Spent, Tick::Spent, Tick::Spent, Tick::Completed, Tick::Completed}, 4},
        {"two units short of the level run dry on the third tick", 30, 0, 0, 2, 3,
         {Tick::Spent, Tick::Spent, Tick::RanDry}, 2},
        {"a lift after three ticks", 30, 0, 0, 9, 3, {Tick::Spent, Tick::Spent, Tick::Spent}, 3},
        {"a unit worth more than what is missing completes at once", 30, 0, 90, 9, 1, {Tick::Completed}, 1},
        {"no unit held", 30, 0, 0, 0, 1, {Tick::RanDry}, 0},
        {"below the next level's needLevel nothing is spent", 5, 1, 0, 9, 2, {Tick::LevelGate, Tick::LevelGate}, 0},
    };
    for (const Case& c : cases) {
        // The bag is emptied for each case, or stones left from the one before would add to held.
        g_itemManager->setItemDB(Json::object());
        if (c.held > 0) g_itemManager->addItemByID(kStone, c.held);
        auto record = pet(c.level, c.refine, c.refineExp);
        BattlePetRefinePress press(record, kStone);
        EXPECT_EQ(run(press, c.ticks), c.answers) << c.what;
        EXPECT_EQ(press.count(), c.count) << c.what;
    }
}

TEST_F(BattlePetRefinePressTest, TheSpentExpStaysWithThePressNotInTheSharedRecord) {
    g_itemManager->addItemByID(kStone, 9);
    auto record = pet(30, 0, 10);
    g_battlePetManager->addBattlePet(record);
    BattlePetRefinePress press(record, kStone);
    ASSERT_EQ(run(press, 2), (std::vector<Tick>{Tick::Spent, Tick::Spent}));
    // Two units at 25 each; the record's own 10 is not part of it.
    EXPECT_EQ(press.pendingExp(), 50);
    EXPECT_EQ(press.shownExp(), 60) << "the record's 10 plus the two units on screen";
    // 100 for the level less the 60 shown.
    EXPECT_EQ(press.missingExp(), 40);
    EXPECT_EQ(g_battlePetManager->getPet(7)->getData()["refine"]["exp"], 10)
        << "only a reply changes the record, so an error reply leaves the server's exp";
    // The server's answer replaces the record; the next press counts from it.
    record->setData({{"battle_pet_id", 7}, {"base_id", kKind}, {"level", 30}, {"refine", {{"level", 0}, {"exp", 60}}}});
    BattlePetRefinePress next(record, kStone);
    EXPECT_EQ(next.shownExp(), 60);
    // From 60 the first unit makes 85 and the second 110, which passes 100.
    EXPECT_EQ(run(next, 2), (std::vector<Tick>{Tick::Spent, Tick::Completed}));
}

}  // namespace
