// The awake item stock and marks over the shipped sample tables: counts changed as reply
// maps give them (texts), the floor at 0, the compose-need test and the mark limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/ConfigFixture.h"
#include "data/AwakeItem.h"
#include "managers/AwakeItemManager.h"
#include "platform/core/JsonField.h"

namespace {

using Json = platform::Json;

// Runs the awake item manager over the loaded sample tables, changing its stock and marks and
// reading them back. The stock is a list of records by item id: setAwakeItemDB replaces it whole,
// updateItem changes one record or appends it, and the compose test only reads it. Marks are a
// separate list, measured against a limit from the control table. Set-up loads the tables before
// it makes the managers, since known ids, materials and the limit all come from there.
class AwakeItemManagerTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore().loadAll();
        makeManagers();
    }
    // An id that is not in stock gets a fresh record with count 0, so this reads 0 for it and adds
    // nothing to the stock.
    static int64_t count(int64_t id) { return g_awakeItemManager->getItem(id)->getCount(); }
    static std::vector<int64_t> held() { return g_awakeItemManager->getItemIDList(); }
    // The control row of the mark limit, rewritten in the loaded store.
    static void setMarkLimit(const std::string& value) {
        // The store hands out its rows as const. The cast writes into the loaded row itself, so
        // the manager sees the new limit on its next read.
        auto* row = const_cast<Json*>(g_clientDB->getCtrlCfgBtName("store_wake_flag_number"));
        // A failed assertion leaves only this helper, not the calling test, and it guards the
        // write that follows.
        ASSERT_NE(row, nullptr);
        (*row)["value"] = value;
    }
};

TEST_F(AwakeItemManagerTest, TheLoginMapRefillsTheStockAndSkipsIdsWithoutARow) {
    g_awakeItemManager->setAwakeItemDB(Json{{"80001", 4}, {"80002", "2"}, {"89999", 7}, {"x", 1}});
    auto ids = held();
    // Sorted so that the check does not depend on the order in which the map filled the stock.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int64_t>{80001, 80002}));
    EXPECT_EQ(count(80001), 4);
    EXPECT_EQ(count(80002), 2);

    g_awakeItemManager->setAwakeItemDB(Json());  // a reply without the field
    EXPECT_EQ(held().size(), 2u) << "an absent map keeps the stock";
    g_awakeItemManager->setAwakeItemDB(Json::object());
    EXPECT_TRUE(held().empty()) << "an empty map empties it";
}

// One table of changes, each applied to the state the previous rows left.
TEST_F(AwakeItemManagerTest, UpdateItemTakesReplyTextsAndNeverGoesBelowZero) {
    g_awakeItemManager->setAwakeItemDB(Json{{"80001", 1}});
    struct Step {
        const char* what;
        Json id;
        Json delta;
        bool answers;  // a record comes back
        std::vector<int64_t> heldAfter;
        int64_t countAfter;  // of the step's id
    };
    // Counts trace from the 1 held at the start: 80001 goes to 0 and stays there; 80003 goes 3,
    // then 3 + 2 = 5, then 5 - 9 stops at 0. Since every row builds on the one before, moving a
    // row changes the expected values after it.
    const std::vector<Step> steps = {
        {"texts, owned 1, minus 1: the record stays at 0", "80001", "-1", true, {80001}, 0},
        {"minus 1 again stops at 0", 80001, -1, true, {80001}, 0},
        {"a new id with 3 is appended", "80003", 3, true, {80001, 80003}, 3},
        {"a second change hits the same record", 80003, "2", true, {80001, 80003}, 5},
        {"taking what was never held creates nothing", "80005", "-2", false, {80001, 80003}, 0},
        {"more taken than held stops at 0", 80003, -9, true, {80001, 80003}, 0},
        {"a change that is not a number changes nothing", 80003, "lots", false, {80001, 80003}, 0},
        {"an id that is not a number changes nothing", "abc", 1, false, {80001, 80003}, 0},
    };
    for (const auto& step : steps) {
        auto record = g_awakeItemManager->updateItem(step.id, step.delta);
        EXPECT_EQ(record != nullptr, step.answers) << step.what;
        EXPECT_EQ(held(), step.heldAfter) << step.what;
        // An id that is not a number has no count to look up, so that step is checked only by its
        // answer and the list of held ids.
        if (auto id = platform::JsonField::whole(step.id)) EXPECT_EQ(count(*id), step.countAfter) << step.what;
    }
    // The zero-count records stay in the list for its readers.
    EXPECT_EQ(g_awakeItemManager->getItemList().size(), 2u);
}

TEST_F(AwakeItemManagerTest, GetItemOfAnUnheldIdGivesAFreshRecordAndAddsNothing) {
    auto first = g_awakeItemManager->getItem(80002);
    auto second = g_awakeItemManager->getItem(80002);
    // These are pointers to two separate records, both still alive, so a change made to such a
    // record would not reach the stock.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getCount(), 0);
    EXPECT_TRUE(held().empty());
    // Unlike getItem, this lookup answers null for an item that is not held.
    EXPECT_EQ(g_awakeItemManager->getMyItemByTypeID(80002), nullptr);
    g_awakeItemManager->updateItem(80002, 1);
    // Once the item is in stock, both lookups return the same stored record.
    EXPECT_EQ(g_awakeItemManager->getMyItemByTypeID(80002), g_awakeItemManager->getItem(80002));
}

// 80008 needs 2 of 80007, 1 of 80001 and 1 of 80006 (and 2000 gold, which is not asked).
TEST_F(AwakeItemManagerTest, ComposeNeedsEveryMaterialInItsCount) {
    struct Case {
        const char* what;
        Json stock;
        int64_t id;
        bool ok;
    };
    // The first case holds 99 of the raw item itself and still fails, because an empty material
    // list counts as not composable instead of as already met. For 80008, one 80007 is short of
    // the 2 needed even though the other materials are there.
    const std::vector<Case> cases = {
        {"a raw item (empty list) never composes", Json{{"80001", 99}}, 80001, false},
        {"nothing held", Json::object(), 80008, false},
        {"exact counts, no gold held", Json{{"80007", 2}, {"80001", 1}, {"80006", 1}}, 80008, true},
        {"one short of the first", Json{{"80007", 1}, {"80001", 1}, {"80006", 1}}, 80008, false},
        {"the last missing", Json{{"80007", 2}, {"80001", 1}}, 80008, false},
        {"a zero-count record is short", Json{{"80007", 2}, {"80001", 0}, {"80006", 1}}, 80008, false},
        {"more than enough", Json{{"80005", 9}, {"80006", 9}}, 80007, true},
    };
    for (const auto& c : cases) {
        // Each case replaces the stock, so nothing is left over from the case before.
        g_awakeItemManager->setAwakeItemDB(c.stock);
        EXPECT_EQ(g_awakeItemManager->isComposeNeedNumOK(c.id), c.ok) << c.what;
    }
}

TEST_F(AwakeItemManagerTest, TheMarkLimitComesFromTheControlTableEachTime) {
    EXPECT_EQ(g_awakeItemManager->getMarkMaxNum(), 3) << "the sample table's limit";
    g_awakeItemManager->setMarkData(Json{80002, 80004});
    EXPECT_TRUE(g_awakeItemManager->isItemMarked(80004));
    EXPECT_FALSE(g_awakeItemManager->isItemMarked(80001));
    // Two marks against a limit of 3 leave room for one more.
    EXPECT_FALSE(g_awakeItemManager->isMarkMax());
    g_awakeItemManager->setMarkData(Json{80002, 80004, 80007});
    EXPECT_TRUE(g_awakeItemManager->isMarkMax()) << "exactly the limit";

    // The row changes in the loaded store without the manager being made anew, so the next answer
    // shows that the limit is not cached.
    setMarkLimit("0");
    g_awakeItemManager->setMarkData(Json::array());
    EXPECT_TRUE(g_awakeItemManager->isMarkMax()) << "a limit of 0 allows no mark at all";

    // A value that is not a list is stored as an empty list, so readers of the marks can walk them
    // without checking the type.
    g_awakeItemManager->setMarkData(Json("not a list"));
    EXPECT_TRUE(g_awakeItemManager->getMarkData().is_array());
    EXPECT_TRUE(g_awakeItemManager->getMarkData().empty());
}

}  // namespace
