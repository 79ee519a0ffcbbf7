// The mall manager's answers to the summoning tab: whether a draw can be made now by the
// tickets in the bag and the draw record, whether the draw record must be asked for again
// on a new server day, the price tiers of the goods, and the summon rebate of the
// activities. Server time runs on the virtual clock; TZ is pinned.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "data/ShopItem.h"
#include "managers/ActivityManager.h"
#include "managers/ItemManager.h"
#include "managers/MallManager.h"
#include "managers/ModelBinding.h"
#include "managers/SvrManager.h"
#include "platform/core/LocalTime.h"
#include "platform/fs/FileUtils.h"
#include "serviceModel/SelfModel.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"

namespace {

using platform::Json;

class MallManagerTest : public ::testing::Test {
protected:
    MallManagerTest() {
        ::setenv("TZ", "UTC", 1);
        platform::FileUtils::getInstance().setResourceRoot(
            platform::test::sourceFolder().empty() ? "." : platform::test::sourceFolder());
        singletons.create({&g_clientDB, &g_svrManager, &g_selfModel, &g_itemManager, &g_mallManager,
                           &g_activityManager});
        g_clientDB->loadAll();
        ModelBinding::install();
        g_svrManager->setServerTime(kNoon);
    }
    ~MallManagerTest() override { ModelBinding::uninstall(); }

    // 2027-01-05 12:00:00 UTC
    static constexpr int64_t kNoon = 1799150400;

    void give(int64_t type) { g_svrManager->dealWithItemData(type, 1, true); }

    platform::test::SingletonScope singletons;
    platform::test::Harness harness;
};

TEST_F(MallManagerTest, ADrawIsDueByTicketOrByItsFreeTime) {
    struct Case {
        const char* what;
        Json record;
        double wait;
        int64_t ticket;
        bool junior, medium, either;
    };
    const std::vector<Case> cases{
        {"no record, no ticket", Json::object(), 0, 0, false, false, false},
        {"junior free time reached", {{"juniorFreeCount", 2}, {"juniorFreeTime", 10}, {"mediumFreeTime", 99}}, 10, 0,
         true, false, true},
        {"three free junior draws used", {{"juniorFreeCount", 3}, {"juniorFreeTime", 0}, {"mediumFreeTime", 99}}, 10,
         0, false, false, false},
        {"three used, but a junior ticket", {{"juniorFreeCount", 3}, {"juniorFreeTime", 0}, {"mediumFreeTime", 99}},
         0, ITEM_JUNIOR_CALL, true, false, true},
        {"medium free time not yet", {{"juniorFreeCount", 3}, {"mediumFreeTime", 30}}, 29, 0, false, false, false},
        {"medium free time reached", {{"juniorFreeCount", 3}, {"mediumFreeTime", 30}}, 30, 0, false, true, true},
        {"a medium ticket, no record", Json::object(), 0, ITEM_MEDIUM_CALL, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_svrManager->setServerTime(kNoon);
        g_selfModel->setDrawDB(c.record);
        if (c.ticket) give(c.ticket);
        harness.advance(c.wait);
        EXPECT_EQ(g_mallManager->canCallPet(1), c.junior);
        EXPECT_EQ(g_mallManager->canCallPet(2), c.medium);
        EXPECT_EQ(g_mallManager->canCallPet(), c.either);
        if (c.ticket) g_itemManager->updateMyItemCountByTypeID(c.ticket, -1);
    }
}

TEST_F(MallManagerTest, TheDrawRecordIsAskedForOncePerServerDay) {
    EXPECT_TRUE(g_mallManager->IsNeedSendGetDrawData());  // never stamped
    g_mallManager->setCurTime(kNoon - 12 * 3600);         // midnight of the same day
    EXPECT_FALSE(g_mallManager->IsNeedSendGetDrawData());
    harness.advance(12 * 3600 - 1);  // 23:59:59
    EXPECT_FALSE(g_mallManager->IsNeedSendGetDrawData());
    harness.advance(1);
    EXPECT_TRUE(g_mallManager->IsNeedSendGetDrawData());
    // The same day of another month is another date.
    g_mallManager->setCurTime(platform::LocalTime::toEpoch(2026, 12, 6, 10));
    EXPECT_TRUE(g_mallManager->IsNeedSendGetDrawData());
}

TEST_F(MallManagerTest, ThePriceOfAPurchaseIsTheLastTierThatCoversIt) {
    g_mallManager->setShopItemData({{"goods", {{{"index", 7}, {"sort", 1}}, {{"index", 8}, {"sort", 0}}}},
                                    {"prices",
                                     {{{"jdIndex", 7}, {"timeMin", 6}, {"timeMax", 10}, {"diamond", 40}},
                                      {{"jdIndex", 7}, {"timeMin", 1}, {"timeMax", 5}, {"diamond", 20}},
                                      {{"jdIndex", 7}, {"timeMin", 11}, {"timeMax", 0}, {"diamond", 80}},
                                      {{"jdIndex", 7}, {"timeMin", 8}, {"timeMax", 9}, {"diamond", 55}},
                                      {{"jdIndex", 8}, {"timeMin", 1}, {"timeMax", 3}, {"diamond", 10}}}},
                                    {"mallDB", {{"data", {{"7", 7}, {"8", 3}}}}}});
    EXPECT_EQ(g_mallManager->getShopItemCurrentPrice(7, 1), 20);
    EXPECT_EQ(g_mallManager->getShopItemCurrentPrice(7, 6), 40);
    EXPECT_EQ(g_mallManager->getShopItemCurrentPrice(7, 8), 55);  // the greater timeMin wins
    EXPECT_EQ(g_mallManager->getShopItemCurrentPrice(7, 100), 80);
    EXPECT_EQ(g_mallManager->getShopItemCurrentPrice(8, 4), 0);  // past the only tier
    const auto& list = g_mallManager->getShopItemList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->getJDData().value("index", 0), 8);
    EXPECT_EQ(list[1]->getPriceValue(), 55);  // the eighth purchase
    EXPECT_EQ(list[1]->getTimesValue(), 7);
}

TEST_F(MallManagerTest, TheSummonRebateIsTheMultipleOfTheRunningRebateActivity) {
    EXPECT_EQ(g_activityManager->getCallRebate(), 1);
    Json config = {{"activityControlConfig",
                    {{"a", {{"tp", 7}, {"activity", 70}, {"needLevel", 1}}},
                     {"b", {{"tp", 3}, {"activity", 30}, {"needLevel", 1}}}}},
                   {"activityCaseConfig",
                    {{"70", {{"1", {{"type", 2}, {"multiple", 9}}}, {"2", {{"type", 5}, {"multiple", 0.75}}}}},
                     {"30", {{"1", {{"type", 5}, {"multiple", 0.5}}}}}}}};
    g_selfModel->getRoleVo()["level"] = 5;
    g_activityManager->setData(config);
    EXPECT_DOUBLE_EQ(g_activityManager->getCallRebate(), 0.75);
    // Not open below its level.
    config["activityControlConfig"]["a"]["needLevel"] = 6;
    g_activityManager->setData(config);
    EXPECT_EQ(g_activityManager->getCallRebate(), 1);
}

}  // namespace
