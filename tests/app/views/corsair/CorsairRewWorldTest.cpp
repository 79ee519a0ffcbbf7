// Today's feat rewards against a copy of the sample world: 150 feats, none taken, daily
// level 5 (counted as 35): rows 1 (100 feats), 5 (120), 2 (200), 3 (300) in that order.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "app/views/ViewWorldFixture.h"
#include "app/views/corsair/CorsairRedCell.h"
#include "app/views/corsair/CorsairRew.h"
#include "managers/PirateManager.h"
#include "managers/RiskManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"

namespace {

using platform::Json;

// 2026-06-01 23:59:58 on the server's clock (UTC+8).
constexpr int64_t kBeforeDayEnd = 1780315200 + 4 * 3600 - 2;

class CorsairRewWorldTest : public ViewWorldFixture {
protected:
    // Both clocks get the same time, two seconds before midnight, so the day's end lies just ahead
    // in each test. The pirate list is then asked for and awaited, because the rows the tests
    // expect rest on the feats it brings.
    CorsairRewWorldTest() : ViewWorldFixture(nullptr, {&g_pirateManager, &g_riskManager}) {
        world.server().setServerTime(kBeforeDayEnd);
        g_svrManager->setServerTime(kBeforeDayEnd);
        Heard list;
        send("CorsairQueryPirate", list);
        EXPECT_TRUE(world.pumpUntil([&] { return list.replies == 1; }));
    }
    // Returns null when the tip shown is no CorsairRew, so callers assert the result before using
    // it.
    std::shared_ptr<CorsairRew> open() {
        auto rew = std::dynamic_pointer_cast<CorsairRew>(g_tipManager->showTipLayerWithParams(CorsairRew::NAME, Json()));
        harness().advance(0.5);
        return rew;
    }
    // Award ids in row order, so one comparison checks both which rows exist and how they are
    // sorted.
    static std::vector<int64_t> ids(const CorsairRew& rew) {
        std::vector<int64_t> out;
        for (const auto& cell : rew.cells()) out.push_back(cell->awardID());
        return out;
    }
};

TEST_F(CorsairRewWorldTest, RowsSortUnclaimedFirstAndAClaimTakesTheRewardAndRebuildsTheList) {
    auto rew = open();
    ASSERT_TRUE(rew);
    EXPECT_EQ(ids(*rew), (std::vector<int64_t>{1, 5, 2, 3}));
    EXPECT_TRUE(rew->cells()[0]->takeable());
    EXPECT_FALSE(rew->cells()[2]->takeable()) << "200 feats are not reached";
    EXPECT_FALSE(rew->cells()[2]->part("btnTake")->isVisible());
    int claims = 0;
    // Set before the claim, so the answer cannot come unheard; the checks below wait for it.
    rew->setClaimListener([&claims] { ++claims; });
    rew->cells()[0]->onTake();
    ASSERT_TRUE(world.pumpUntil([&] { return claims == 1; }));
    const auto sent = world.server().lastRequest("corsairTakeAward");
    ASSERT_TRUE(sent);
    EXPECT_EQ(Json::parse(sent->paramsText).value("awardID", Json()), 1);
    EXPECT_TRUE(g_pirateManager->isAwardHasGet(1));
    EXPECT_EQ(ids(*rew), (std::vector<int64_t>{5, 2, 3, 1})) << "the taken row goes last";
    // The cells are read afresh: index 3 is now award 1, whose 100 feats are reached but which has
    // been taken.
    EXPECT_FALSE(rew->cells()[3]->takeable());
}

TEST_F(CorsairRewWorldTest, AServerClockJumpingPastTheDayEndStillRebuildsOnce) {
    auto rew = open();
    ASSERT_TRUE(rew);
    // The count is compared with its value after opening, so rebuilds made while opening don't
    // matter.
    const int before = rew->rebuilds();
    // Only the client's clock jumps here; the world server's is left alone.
    g_svrManager->setServerTime(kBeforeDayEnd + 3);  // 00:00:01: 23:59:59 was never ticked
    harness().advance(1.1);
    EXPECT_EQ(rew->rebuilds(), before + 1);
    // Three more seconds into the new day must not rebuild the list again.
    harness().advance(3);
    EXPECT_EQ(rew->rebuilds(), before + 1);
}

}  // namespace
