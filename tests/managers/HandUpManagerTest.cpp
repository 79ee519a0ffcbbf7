// The idle battle's model: the end of an idle fight pays the cached reward only when both
// the gold and the experience are above 0, and always says what was cached.
#include "managers/HandUpManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Context.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"
#include "support/SingletonScope.h"

namespace {

TEST(HandUpManagerTest, TheEndOfAnIdleFightPaysTheCacheOnlyWhenBothAmountsAreThere) {
    struct Case {
        int64_t gold, exp;
        bool paid;
    };
    for (const Case& c : std::vector<Case>{{5000, 500, true}, {5000, 0, false}, {0, 500, false}, {0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.gold) + "/" + std::to_string(c.exp));
        platform::test::SingletonScope singletons{&g_gameContext, &g_selfModel, &g_handUpManager};
        g_selfModel->getRoleVo() = platform::Json{{"gold", 100}, {"exp", 10}, {"level", 5}};
        g_handUpManager->addCacheOnlineReward(c.gold, c.exp);
        const HandUpManager::OnlineReward reward = g_handUpManager->onSycnCacheOnlineReward();
        EXPECT_EQ(reward.gold, c.gold);
        EXPECT_EQ(reward.exp, c.exp);
        EXPECT_EQ(g_selfModel->getGold(), c.paid ? 5100 : 100);
        EXPECT_EQ(g_selfModel->getRoleVo().value("exp", 0), c.paid ? 510 : 10);
        // What was not paid waits in the cache for the next payment.
        EXPECT_EQ(g_handUpManager->getCacheGold(), c.paid ? 0 : c.gold);
        EXPECT_EQ(g_handUpManager->getCacheExp(), c.paid ? 0 : c.exp);
    }
}

TEST(HandUpManagerTest, TheSearchCountsDownAndTheIdleBarrierIsHeldOnce) {
    platform::test::SingletonScope singletons{&g_handUpManager};
    EXPECT_EQ(g_handUpManager->getOnlineHangupTimer(), 60);
    EXPECT_EQ(g_handUpManager->getHandupBarrierStatus(), Handup_BarrierStatus::Finding);
    EXPECT_FALSE(g_handUpManager->hasAutoBarrier());
    g_handUpManager->holdAutoBarrier(platform::Json{{"id", 103}});
    EXPECT_TRUE(g_handUpManager->hasAutoBarrier());
}

}  // namespace
