// The bag over a small item table: the login's map, gains and costs with their red points,
// spending, and the item classes.
#include "managers/ItemManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "config/ConfigFixture.h"
#include "data/Item.h"
#include "platform/core/Registration.h"
#include "serviceModel/EventNames.h"

namespace {

// Each test starts with a fresh bag over the small table that SetUp writes. The listener keeps the
// sysID of each red point in order, so a test can compare the whole list after one action and
// notice an extra event as well as a missing one.
class ItemManagerTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        useTempFolder();
        // One row per item type 1 to 17 (ids 41001 to 41017), the summoning ticket and the
        // constellation star.
        Json rows = Json::array();
        // An id is 41000 plus its type, so type 7 is id 41007 with the name "kind 7". The tests
        // rely on this to get from a type to its item.
        for (int64_t type = 1; type <= 17; ++type)
            rows.push_back({{"ID", 41000 + type}, {"name", "kind " + std::to_string(type)}, {"itemType", type}});
        rows.push_back({{"ID", 45001}, {"name", "Ticket"}, {"itemType", 10}});
        rows.push_back({{"ID", 45051}, {"name", "Star"}, {"itemType", 12}});
        writeTable("item.json", rows);
        makeStore().loadTable("item", "item.json");
        makeManagers();
        // The listener is added after the managers are made, so red points raised while they are
        // built never reach the list.
        listening = g_gameContext->addEvt(CITY_MSG::RED_POINT, [this](Json& e) { redPoints.push_back(e["sysID"]); });
    }
    // An id that is not held also reads as 0 here, because getItem hands out a record for it.
    // Tests that must tell "absent" from "held at 0" compare held() instead.
    static int64_t count(int64_t id) { return g_itemManager->getItem(id)->getCount(); }
    // The ids are read from each record's table row, without a check for a missing row. This works
    // because the bag keeps no record whose id has no row.
    static std::vector<int64_t> held() {
        std::vector<int64_t> ids;
        for (const auto& item : g_itemManager->getItemList()) ids.push_back((*item->getBase())["ID"].get<int64_t>());
        return ids;
    }

    std::vector<Json> redPoints;
    // Declared after redPoints, so it is destroyed first, while the list its callback writes to
    // still exists.
    platform::Registration listening;
};

TEST_F(ItemManagerTest, TheLoginMapIsOneRecordPerIdAndDropsIdsWithoutARow) {
    g_itemManager->addItemByID(41001, 9);  // what the last login left is replaced
    // The same id written two ways, an id without a row, a key that is no id, a count
    // that is no number (0).
    g_itemManager->setItemDB(Json{{"41002", 2}, {"041002", "3"}, {"49999", 7}, {"x", 1}, {"41003", "many"}});
    EXPECT_EQ(held(), (std::vector<int64_t>{41002, 41003}));
    // "41002" and "041002" are the same number, so their counts join in one record: 2 + 3 = 5,
    // with the text "3" read as a number.
    EXPECT_EQ(count(41002), 5);
    EXPECT_EQ(count(41003), 0);

    g_itemManager->setItemDB(Json());  // a reply without the field keeps the bag
    EXPECT_EQ(held(), (std::vector<int64_t>{41002, 41003}));
    // An empty map is a real answer that holds nothing, so it clears the bag, unlike the null
    // above.
    g_itemManager->setItemDB(Json::object());
    EXPECT_TRUE(g_itemManager->getItemList().empty());
}

TEST_F(ItemManagerTest, AddItemJoinsTheHeldRecordAndKeepsNoRecordWithoutARow) {
    auto first = g_itemManager->createItemByTypeID(41004);
    first->setCount(2);
    g_itemManager->addItem(first);
    auto second = g_itemManager->createItemByTypeID(41004);
    second->setCount(3);
    g_itemManager->addItem(second);
    // Creating a record works even for an id without a row. It is addItem that turns it away.
    auto rowless = g_itemManager->createItemByTypeID(49999);
    rowless->setCount(1);
    g_itemManager->addItem(rowless);
    g_itemManager->addItem(nullptr);
    EXPECT_EQ(held(), (std::vector<int64_t>{41004}));
    // This compares pointers, not contents: the second object's 3 is added to the first one's 2,
    // and the second object itself is not kept.
    EXPECT_EQ(g_itemManager->getMyItemByTypeID(41004), first) << "the held record takes the count";
    EXPECT_EQ(first->getCount(), 5);
}

TEST_F(ItemManagerTest, GainsAndCostsChangeTheHeldRecordAndACostOfNothingMakesNone) {
    g_itemManager->setItemDB(Json{{"41001", 3}});
    // 3 - 3 leaves the record in the bag at 0. The spending call, updateMyItemCountByTypeID,
    // removes it at that point instead.
    auto record = g_itemManager->addItemByID(41001, -3);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getCount(), 0);
    EXPECT_EQ(held(), (std::vector<int64_t>{41001})) << "a record may stand at 0";
    g_itemManager->addItemByID(41001, -1);
    EXPECT_EQ(count(41001), -1) << "counts are booked as the server reports them";

    EXPECT_EQ(g_itemManager->addItemByID(41002, -2), nullptr);
    EXPECT_EQ(g_itemManager->getMyItemByTypeID(41002), nullptr) << "a cost of an item not held creates nothing";
    EXPECT_EQ(g_itemManager->addItemByID(49999, 4), nullptr) << "an id without a row is not added";
    auto gained = g_itemManager->addItemByID(41002, 2);
    ASSERT_TRUE(gained);
    EXPECT_EQ(gained, g_itemManager->getMyItemByTypeID(41002));
    EXPECT_EQ(held(), (std::vector<int64_t>{41001, 41002}));
}

TEST_F(ItemManagerTest, TicketsAndStarsRaiseTheirRedPointsOnGainsAndCosts) {
    g_itemManager->addItemByID(45001, 1);
    EXPECT_EQ(redPoints, (std::vector<Json>{Json(700)}));
    EXPECT_EQ(count(45001), 1);
    redPoints.clear();
    g_itemManager->addItemByID(45051, -1);  // not held: nothing is made, the point still refreshes
    EXPECT_EQ(redPoints, (std::vector<Json>{Json(1000)}));
    redPoints.clear();
    // An item that is neither ticket nor star raises nothing, and the list was cleared just
    // before, so an empty list speaks for this gain alone.
    g_itemManager->addItemByID(41001, 5);
    EXPECT_TRUE(redPoints.empty());
}

TEST_F(ItemManagerTest, SpendingRemovesWhatFallsToZeroAndNeverCreates) {
    g_itemManager->setItemDB(Json{{"41001", 3}, {"41002", 4}});
    g_itemManager->updateMyItemCountByTypeID(41002, -1);
    EXPECT_EQ(count(41002), 3);
    g_itemManager->updateMyItemCountByTypeID(41001, -3);
    EXPECT_EQ(held(), (std::vector<int64_t>{41002}));
    g_itemManager->updateMyItemCountByTypeID(41003, 5);  // not held, even a gain
    // The record left the bag when it reached 0 above, so this further cost finds nothing to
    // change and must not bring it back at -1.
    g_itemManager->updateMyItemCountByTypeID(41001, -1);
    EXPECT_EQ(held(), (std::vector<int64_t>{41002}));
}

TEST_F(ItemManagerTest, LookupsOfAnIdNotHeldAddNothing) {
    // getItem answers for an id not held with a record that has its row and a count of 0 but stays
    // outside the bag. getMyItemByTypeID gives null in the same case.
    auto shown = g_itemManager->getItem(41005);
    ASSERT_TRUE(shown->getBase());
    EXPECT_EQ(shown->getCount(), 0);
    EXPECT_TRUE(g_itemManager->getItemList().empty());

    auto row = g_itemManager->getItemItem(41005);
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["name"], "kind 5");
    (*row)["name"] = "changed";  // a copy: the table keeps its row
    EXPECT_EQ((*g_itemManager->getItemItem(41005))["name"], "kind 5");
    EXPECT_FALSE(g_itemManager->getItemItem(49999));
    EXPECT_TRUE(g_itemManager->getItemList().empty());
}

TEST_F(ItemManagerTest, EachItemTypeBelongsToItsClasses) {
    // The types each class holds; every other type of 1 to 17 is outside it.
    const std::map<std::string, std::vector<int64_t>> classes = {
        {"stuff", {1}}, {"box", {2}}, {"pkg", {3}}, {"case", {2, 3}}, {"hp", {4}},
        {"mp", {5}},    {"med", {4, 5}}, {"other", {10, 11, 12, 13, 14, 15, 16, 17}}, {"potion", {}}, {"", {}}};
    // All 17 types are checked against all 10 names, so a type wrongly let into a class fails just
    // like one left out. Type 2 is in both "box" and "case", types 6 to 9 are in none, and
    // "potion" and the empty name hold nothing.
    for (int64_t type = 1; type <= 17; ++type) {
        const auto item = g_itemManager->createItemByTypeID(41000 + type);
        for (const auto& [name, types] : classes) {
            const bool in = std::find(types.begin(), types.end(), type) != types.end();
            EXPECT_EQ(g_itemManager->isType(name, *item), in) << "type " << type << " in \"" << name << "\"";
        }
    }
    EXPECT_FALSE(g_itemManager->isType("other", *g_itemManager->createItemByTypeID(49999))) << "no row, no class";
}

}  // namespace
