// The mall manager's answers to the summoning tab: whether a draw can be made now by the
// tickets in the bag and the draw record, whether the draw record must be asked for again
// on a new server day, the price tiers of the goods, and the summon rebate of the
// activities; the list's steady order, the purchase caps that grow with the VIP level,
// the VIP gift, the mall's red point and the goods list's freshness. Server time runs on
// the virtual clock; TZ is pinned.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "data/ShopItem.h"
#include "managers/ActivityManager.h"
#include "managers/ItemManager.h"
#include "managers/MallManager.h"
#include "managers/ModelBinding.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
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
        singletons.create({&g_clientDB, &g_svrManager, &g_selfModel, &g_systemModelManager, &g_itemManager,
                           &g_mallManager, &g_activityManager});
        g_clientDB->loadAll();
        ModelBinding::install();
        g_svrManager->setServerTime(kNoon);
    }
    ~MallManagerTest() override { ModelBinding::uninstall(); }

    // 2027-01-05 12:00:00 UTC
    static constexpr int64_t kNoon = 1799150400;

    void give(int64_t type) { g_svrManager->dealWithItemData(type, 1, true); }
    // The VIP level of that much VIP experience, by the sample VIP table (60, 300, 1000).
    void vipExp(int64_t exp, Json package = Json::array()) {
        g_selfModel->setVipDB({{"vipExp", exp}, {"package", package}}, false);
    }
    // Goods rows 2 (the sample VIP rows give it extra purchases) and 9 (none), each priced
    // 10 a purchase.
    void mall(int64_t maxTime2, int64_t maxTime9, int64_t bought2) {
        g_mallManager->setShopItemData(
            {{"goods", {{{"index", 2}, {"maxTime", maxTime2}}, {{"index", 9}, {"maxTime", maxTime9}}}},
             {"prices", {{{"jdIndex", 2}, {"timeMin", 1}, {"diamond", 10}}, {{"jdIndex", 9}, {"timeMin", 1}, {"diamond", 10}}}},
             {"mallDB", {{"data", {{"2", bought2}}}}}});
    }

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

// Entries of equal sort keep one order whatever the server's order: by their index.
TEST_F(MallManagerTest, EntriesOfEqualSortFollowTheirIndex) {
    g_mallManager->setShopItemData({{"goods",
                                     {{{"index", 5}, {"sort", 1}},
                                      {{"index", 3}, {"sort", 1}},
                                      {{"index", 4}, {"sort", 0}},
                                      {{"index", "1"}, {"sort", 1}}}}});
    std::vector<int64_t> order;
    for (const auto& item : g_mallManager->getShopItemList())
        order.push_back(platform::JsonField::wholeOr(item->getJDData(), "index", 0));
    EXPECT_EQ(order, (std::vector<int64_t>{4, 1, 3, 5}));
    ASSERT_NE(g_mallManager->getShopItemByJDIndex(1), nullptr) << "an index given as text";
    EXPECT_EQ(g_mallManager->getShopItemByJDIndex(6), nullptr);
    EXPECT_EQ(g_mallManager->getShopItemByJDIndex(3)->getPriceValue(), 0) << "no tier, no price";
}

// The cap is the goods' base cap plus the VIP row's extra for the index: the sample VIP
// levels 2 and 3 give goods 2 two and three more purchases, and goods 9 none.
TEST_F(MallManagerTest, TheCapGrowsWithTheVipLevel) {
    struct Case {
        const char* name;
        int64_t exp, maxTime, bought;
        int64_t cap;
        std::optional<int64_t> left;
    };
    const Case cases[] = {
        {"no base cap, no VIP extra", 0, 0, 4, 0, std::nullopt},
        {"no base cap, an extra of 3", 1000, 0, 1, 3, 2},
        {"a cap of 5 and an extra of 2", 300, 5, 6, 7, 1},
        {"after seven purchases", 300, 5, 7, 7, 0},
        {"bought past the cap", 300, 5, 9, 7, 0},
        {"a base cap alone", 0, 5, 2, 5, 3},
    };
    for (const Case& c : cases) {
        vipExp(c.exp);
        mall(c.maxTime, 4, c.bought);
        const auto item = g_mallManager->getShopItemByJDIndex(2);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(MallManager::getBuyCap(*item), c.cap) << c.name;
        EXPECT_EQ(MallManager::getLeftBuyTimes(*item), c.left) << c.name;
        EXPECT_EQ(MallManager::getBuyCap(*g_mallManager->getShopItemByJDIndex(9)), 4) << c.name << ": no extra for 9";
    }
}

// A VIP gift is offered from its VIP level until it is bought, by its item or its row id.
TEST_F(MallManagerTest, AVipGiftIsOfferedFromItsLevelUntilBought) {
    struct Case {
        const char* name;
        int64_t exp;
        Json package;
        bool offered;
    };
    const Case cases[] = {
        {"VIP 0: every gift needs a level", 0, Json::array(), false},
        {"VIP 1: the first gift", 60, Json::array(), true},
        {"VIP 1, its gift bought", 60, {40001}, false},
        {"VIP 1, its gift bought by row id", 60, {"1"}, false},
        {"VIP 2, the first gift bought", 300, {40001}, true},
    };
    for (const Case& c : cases) {
        vipExp(c.exp, c.package);
        EXPECT_EQ(g_mallManager->hasVipGift(), c.offered) << c.name;
    }
}

// The mall's red point (system 700): a draw that can be made, or a VIP gift to buy.
TEST_F(MallManagerTest, TheMallsRedPointAsksBothQuestions) {
    g_selfModel->setDrawDB({{"juniorFreeCount", 3}, {"mediumFreeTime", 99999}});
    vipExp(0);
    EXPECT_FALSE(g_systemModelManager->isRedPoint(700));
    give(ITEM_JUNIOR_CALL);
    EXPECT_TRUE(g_systemModelManager->isRedPoint(700)) << "a ticket lights it";
    g_itemManager->updateMyItemCountByTypeID(ITEM_JUNIOR_CALL, -1);
    vipExp(60);
    EXPECT_TRUE(g_systemModelManager->isRedPoint(700)) << "the VIP gift of level 1";
    vipExp(60, {40001});
    EXPECT_FALSE(g_systemModelManager->isRedPoint(700)) << "the level's gift bought";
    g_mallManager.reset();
    give(ITEM_JUNIOR_CALL);
    EXPECT_FALSE(g_systemModelManager->isRedPoint(700)) << "an answer left behind says no";
}

// The goods list may be shown without asking again on the local date it was built; the
// same day of the next month is another date.
TEST_F(MallManagerTest, TheGoodsListIsFreshOnTheDateItWasBuilt) {
    EXPECT_FALSE(g_mallManager->hasShopDBUpdatedToday()) << "never built";
    g_mallManager->setShopItemData({{"goods", Json::array()}});
    EXPECT_FALSE(g_mallManager->hasShopDBUpdatedToday()) << "built empty";
    mall(0, 0, 0);
    EXPECT_TRUE(g_mallManager->hasShopDBUpdatedToday());
    harness.advance(12 * 3600 - 1);
    EXPECT_TRUE(g_mallManager->hasShopDBUpdatedToday()) << "23:59:59";
    harness.advance(1);
    EXPECT_FALSE(g_mallManager->hasShopDBUpdatedToday()) << "midnight";
    g_svrManager->setServerTime(platform::LocalTime::toEpoch(2027, 2, 5, 12));
    EXPECT_FALSE(g_mallManager->hasShopDBUpdatedToday()) << "the 5th of the next month";
}

}  // namespace
