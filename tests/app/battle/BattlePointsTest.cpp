// The screen points of the battle grid's places.
#include "app/battle/BattlePoints.h"

#include <gtest/gtest.h>

#include <utility>

#include "launcher/LauncherConfig.h"
#include "support/SingletonScope.h"

namespace {

TEST(BattlePointsTest, APlacePicksItsSidesListAndIsRaisedByHalfTheExtraHeight) {
    platform::test::SingletonScope singletons;
    g_launcherConfig.ADPAT_SUB_HEIGHT = 88;
    struct Case {
        int position, side;
        float x, y;  // before the raise of 44
    };
    const Case cases[] = {
        {1, 1, 273, 710},    {20, 1, 93, 547},   // the own side
        {8, 2, 425, 636},    {8, 0, 425, 636},   // any other side reads the enemy's
        {108, -1, 425, 636}, {8, -1, 425, 636},  // side -1 drops the enemy's 100
        {115, -1, 495, 547},
    };
    for (const auto& c : cases) {
        const platform::Vec2 p = getDestPos(c.position, c.side);
        EXPECT_EQ(p.x, c.x) << c.position << " " << c.side;
        EXPECT_EQ(p.y, c.y + 44) << c.position << " " << c.side;
    }
}

TEST(BattlePointsTest, APlaceOffTheGridHasNoPointAndReadsNothingPastTheTable) {
    platform::test::SingletonScope singletons;
    const std::pair<int, int> cases[] = {{0, 1}, {21, 1}, {108, 2}, {-5, -1}};
    for (auto [position, side] : cases) {
        const platform::Vec2 p = getDestPos(position, side);
        EXPECT_EQ(p.x, 0) << position;
        EXPECT_EQ(p.y, 0) << position;
    }
}

}  // namespace
