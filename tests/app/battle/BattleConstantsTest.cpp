// The battle grid: sides, rows and columns of positions, and the battle-type flags.
#include <gtest/gtest.h>

#include "app/battle/BattleConstants.h"
#include "config/GlobalConstants.h"

namespace {

TEST(BattleConstants, PositionsMapToSideRowAndColumn) {
    struct Case {
        int pos, side, place, row, col;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 1, 1},     {5, 1, 5, 1, 5},     {6, 1, 6, 2, 1},     {20, 1, 20, 4, 5},
        {101, 2, 1, 1, 1},   {107, 2, 7, 2, 2},   {120, 2, 20, 4, 5},  {115, 2, 15, 3, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sideOfPos(c.pos), c.side) << c.pos;
        EXPECT_EQ(placeOfPos(c.pos), c.place) << c.pos;
        EXPECT_EQ(rowOfPos(c.pos), c.row) << c.pos;
        EXPECT_EQ(colOfPos(c.pos), c.col) << c.pos;
        EXPECT_EQ(posOf(c.side, c.row, c.col), c.pos) << c.pos;
    }
    // The battle pets stand outside the grid but on their sides.
    EXPECT_EQ(sideOfPos(G_BATTLEPET_POS_TAB[0]), 1);
    EXPECT_EQ(sideOfPos(G_BATTLEPET_POS_TAB[1]), 2);
}

TEST(BattleConstants, EveryPlaceHasOneZoneAndPointsMirrorAcrossTheField) {
    for (int place = 1; place <= G_BATTLE_POS_MAX_COUNT; ++place) {
        const int zone = G_BATTLEPET_ADDATTR_FORMATION_TAB[place - 1];
        const int col = colOfPos(place);
        const int expected = (rowOfPos(place) <= 2 ? 0 : 3) + (col <= 2 ? 1 : col == 3 ? 2 : 3);
        EXPECT_EQ(zone, expected) << place;
        const auto own = G_BATTLE_POINT_TAB[0][place - 1];
        const auto enemy = G_BATTLE_POINT_TAB[1][place - 1];
        EXPECT_EQ(own.y, enemy.y) << place;  // a row lines up across the field
        EXPECT_LT(own.x, enemy.x) << place;  // the own side stands on the left
    }
    // The back row stands farthest from the middle.
    EXPECT_LT(G_BATTLE_POINT_TAB[0][19].x, G_BATTLE_POINT_TAB[0][4].x);
    EXPECT_GT(G_BATTLE_POINT_TAB[1][19].x, G_BATTLE_POINT_TAB[1][4].x);
}

TEST(BattleConstants, BattleTypeFlags) {
    namespace T = G_BATTLE_TYPE_TAB;
    struct Case {
        int type;
        bool pve, noLevelUp;
    };
    const std::vector<Case> cases = {
        {T::BattleLevel, true, false},      {T::BattleArena, false, false},
        {T::BattleRobHoly, false, false},   {T::BattleExpedition, true, true},
        {T::BattlePlayer, false, false},    {T::BattleGuide, true, true},
        {T::BattleScore, false, true},      {T::BattleMiJing, false, true},
        {T::BattleCorsairBoss, true, true}, {T::BattleAuto, true, true},
        {T::BattleElite, true, false},      {T::BattleGuildFight, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isPVEBattleType(c.type), c.pve) << c.type;
        EXPECT_EQ(isNotLevelUpBattleType(c.type), c.noLevelUp) << c.type;
    }
    EXPECT_FALSE(pvpFlagOf(T::BattleGuildFight).has_value());  // no entry at all

    // A type without a row plays as the plain battle: nothing of another type's own.
    const BattleTypeTraits& unknown = battleTraitsOf(999);
    EXPECT_FALSE(unknown.pvp.has_value());
    EXPECT_FALSE(unknown.idle || unknown.scripted || unknown.versusView || unknown.ownSideLives || unknown.growthOnly);
    EXPECT_EQ(unknown.campaign, BattleTypeTraits::Campaign::None);
    EXPECT_EQ(unknown.pirates, BattleTypeTraits::Pirates::None);
    EXPECT_EQ(unknown.firstWaveLife, BattleTypeTraits::FirstWaveLife::Table);
}

}  // namespace
