// The secret realm's model over small records: node indices to floors and slots, the
// beaten nodes that light lines and open the box, the life fraction of a team (an empty
// or zero-life team counts as untouched), a fight under way, and the nodes a fight opened.
#include "managers/MiJingManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/SingletonScope.h"

namespace {

using platform::Json;

// A node of `state` whose defenders have the given (left, full) life.
Json nodeOf(int64_t state, std::vector<std::pair<double, double>> lives = {{100, 100}}) {
    Json pets = Json::object();
    int key = 1;
    for (auto [left, full] : lives)
        pets[std::to_string(key++)] = {{"id", 10000 + key}, {"attr", {{"hpValue", left}, {"sumHp", full}}}};
    return {{"state", state}, {"detail", {{"pet", pets}}}};
}

// A record whose twelve nodes have the given states (index 1 first).
Json recordOf(const std::vector<int64_t>& states, int64_t draws = 0) {
    Json floors = Json::array();
    for (int f = 0; f < 4; ++f) {
        Json row = Json::array();
        for (int s = 0; s < 3; ++s) row.push_back(nodeOf(states[size_t(f * 3 + s)]));
        floors.push_back(row);
    }
    return {{"sceneID", 1}, {"challenge_num", 2}, {"resetNum", 1}, {"data", {{"drawNum", draws}, {"floorData", floors}}}};
}

class MiJingManagerTest : public ::testing::Test {
protected:
    platform::test::SingletonScope singletons{&g_miJingManager};
    MiJingManager& realm() { return *g_miJingManager; }
};

TEST_F(MiJingManagerTest, NodeIndicesNameFloorsAndSlots) {
    const struct {
        int64_t index, floor, slot;
    } cases[] = {{1, 1, 1}, {3, 1, 3}, {6, 2, 3}, {9, 3, 3}, {10, 4, 1}, {12, 4, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(MiJingManager::floorOf(c.index), c.floor) << c.index;
        EXPECT_EQ(MiJingManager::slotOf(c.index), c.slot) << c.index;
    }
    realm().setData({{"theFameDB", recordOf({2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})}});
    EXPECT_EQ(realm().getGuankaData(1, 2)->value("state", -1), 1);
    EXPECT_FALSE(realm().getGuankaData(5, 1).has_value());
    EXPECT_FALSE(realm().getGuankaData(1, 0).has_value());
    EXPECT_FALSE(realm().getNodeByIndex(13).has_value());
}

TEST_F(MiJingManagerTest, BeatenNodesLightLinesAndOpenTheBox) {
    // Node 4 beaten, 5 locked: the line 4-5 is lit.
    realm().setTheFameDB(recordOf({2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(realm().getLineState(4, 5));
    EXPECT_FALSE(realm().getLineState(5, 6));
    EXPECT_FALSE(realm().getBoxState());
    for (int64_t top : {10, 11, 12}) {
        std::vector<int64_t> states(12, 1);
        states[size_t(top - 1)] = 2;
        realm().setTheFameDB(recordOf(states));
        EXPECT_TRUE(realm().getBoxState()) << top;
    }
    // A record without floors answers no node at all.
    realm().setTheFameDB({{"sceneID", 2}});
    EXPECT_FALSE(realm().getNodeState(1));
    EXPECT_FALSE(realm().getBoxState());
    EXPECT_EQ(realm().getDrawNum(), 0);
}

TEST_F(MiJingManagerTest, TheLifeFractionNeverDividesByNothing) {
    const struct {
        std::vector<std::pair<double, double>> lives;
        double fraction;
    } cases[] = {
        {{{100, 100}, {50, 50}}, 1},
        {{{0, 100}, {0, 50}}, 0},
        {{{50, 100}, {25, 100}}, 0.375},
        {{{0, 0}}, 1},  // a team whose full life totals 0
        {{}, 1},        // no defenders
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(MiJingManager::getMonsterHpPercent(nodeOf(1, c.lives)), c.fraction);
    EXPECT_DOUBLE_EQ(MiJingManager::getMonsterHpPercent(Json{{"state", 1}}), 1);
}

TEST_F(MiJingManagerTest, AFightIsUnderWayOnlyOnADamagedOpenNode) {
    Json db = recordOf({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    realm().setTheFameDB(db);
    EXPECT_FALSE(realm().isAttack());
    db["data"]["floorData"][0][1] = nodeOf(1, {{40, 100}});
    realm().setTheFameDB(db);
    EXPECT_TRUE(realm().isAttack());
    db["data"]["floorData"][0][1] = nodeOf(2, {{0, 100}});  // just beaten
    realm().setTheFameDB(db);
    EXPECT_FALSE(realm().isAttack());
    db["data"]["floorData"][0][2] = nodeOf(0, {{40, 100}});  // locked nodes are not looked at
    realm().setTheFameDB(db);
    EXPECT_FALSE(realm().isAttack());
}

TEST_F(MiJingManagerTest, TheNodesAFightOpenedAreThoseThatWentFromLockedToOpen) {
    realm().setTheFameDB(recordOf({2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    realm().setPreMapData();
    // Node 2 beaten; 5 opened; 4 went straight to beaten; 3 was open already.
    realm().setTheFameDB(recordOf({2, 2, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(realm().getNeedFrshTable(), (std::vector<int64_t>{5}));
    // The fought node and its line-up outlive the record.
    realm().setFightMapIndexAndInfo(5, *realm().getNodeByIndex(5));
    realm().setTheFameDB(recordOf(std::vector<int64_t>(12, 0)));
    EXPECT_EQ(realm().getMapIndex(), 5);
    EXPECT_EQ(realm().getFightInfo().value("state", -1), 1);
    realm().saveDataBeforeExitMainView(-120);
    EXPECT_EQ(realm().getExitPosY(), -120);
}

}  // namespace
