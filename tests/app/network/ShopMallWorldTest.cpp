// The shop and mall managers as the world's replies fill them through the client's link:
// the mall's goods with overlapping and open-ended tiers and bought counts keyed by text,
// a purchase that rebuilds the next prices and a purchase past the cap that changes
// nothing, the equipment shop's goods with the expedition-star lock that the world holds
// too, and a pet shop's record that is fresh on the day it arrived.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/network/RichWorldFixture.h"
#include "data/ShopItem.h"
#include "managers/ExpeditionManager.h"
#include "managers/MallManager.h"
#include "managers/ShopManager.h"

namespace {

using devserver::Reply;
using platform::Json;

constexpr int64_t kTitanCoins = 500;

void withTitanCoins(Json& data) { data["roleDB"]["titan"] = kTitanCoins; }

class ShopMallWorldTest : public RichWorldFixture {
protected:
    ShopMallWorldTest() : RichWorldFixture(withTitanCoins) {
        ::setenv("TZ", "UTC", 1);
        singletons.create({&g_mallManager, &g_expeditionManager, &g_shopManager});
        logIn();
    }
    std::shared_ptr<ShopItem> entry(int64_t index) const { return g_mallManager->getShopItemByJDIndex(index); }
    static std::vector<int64_t> ids(const Json& list) {
        std::vector<int64_t> out;
        for (const Json& good : list) out.push_back(good.value("ID", int64_t(0)));
        return out;
    }
};

TEST_F(ShopMallWorldTest, TheMallsTiersAndTextKeysGiveEachEntryItsNextPrice) {
    world.server().onAct("getMallData", [](const Json&, const devserver::Request&) {
        return Reply::success(Json{
            {"goods",
             {{{"index", 7}, {"itemId", 45001}, {"title", "303020"}, {"sort", 1}},
              {{"index", 8}, {"itemId", 45002}, {"title", "A plain title"}, {"sort", 1}},
              {{"index", 9}, {"itemId", 40531}, {"sort", 0}}}},
            {"prices",
             {{{"jdIndex", 7}, {"timeMin", 3}, {"timeMax", 0}, {"diamond", 35}},
              {{"jdIndex", 7}, {"timeMin", 1}, {"timeMax", 5}, {"diamond", 20}},
              {{"jdIndex", 8}, {"timeMin", 1}, {"timeMax", 3}, {"diamond", 10}}}},
            {"mallDB", {{"data", {{"07", 1}, {"8", "3"}, {"9", 4}}}}}});
    });
    ASSERT_EQ(request("GetMallData").replies, 1);
    const auto& list = g_mallManager->getShopItemList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->getJDData().value("index", 0), 9);
    EXPECT_EQ(list[1]->getJDData().value("index", 0), 7) << "equal sorts by index";
    EXPECT_EQ(list[1]->getJDData().value("title", ""), "Junior Summon Ticket") << "a text id became its text";
    EXPECT_EQ(list[2]->getJDData().value("title", ""), "A plain title");

    EXPECT_EQ(entry(7)->getTimesValue(), 1) << "the key \"07\" reads as 7";
    EXPECT_EQ(entry(7)->getPriceValue(), 20) << "the second purchase: only the first tier covers it";
    EXPECT_EQ(g_mallManager->getShopItemCurrentPrice(7, 4), 35) << "both cover it: the greater timeMin wins";
    EXPECT_EQ(g_mallManager->getShopItemCurrentPrice(7, 400), 35) << "open-ended";
    EXPECT_EQ(entry(8)->getTimesValue(), 3);
    EXPECT_EQ(entry(8)->getPriceValue(), 0) << "past its only tier";
    EXPECT_EQ(entry(9)->getTimesValue(), 0) << "no tier: no count, whatever the record says";
    EXPECT_TRUE(g_mallManager->hasShopDBUpdatedToday());
}

// The sample world's mall: goods 1 at 20 without a cap, goods 2 capped at 5 and bought
// five times already.
TEST_F(ShopMallWorldTest, APurchaseRebuildsTheNextPricesAndOnePastTheCapChangesNothing) {
    ASSERT_EQ(request("GetMallData").replies, 1);
    ASSERT_TRUE(entry(1) && entry(2));
    EXPECT_EQ(MallManager::getLeftBuyTimes(*entry(2)), 0);
    EXPECT_EQ(MallManager::getLeftBuyTimes(*entry(1)), std::nullopt);

    const int64_t diamonds = g_selfModel->getDiamond();
    ASSERT_EQ(request("BuyObject", {{"mallID", 1}, {"mallNum", 3}}).replies, 1);
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds - 60);
    EXPECT_EQ(entry(1)->getTimesValue(), 3) << "the reply's record rebuilt the list";
    EXPECT_EQ(entry(1)->getPriceValue(), 20);
    EXPECT_EQ(entry(2)->getPriceValue(), 80) << "the sixth purchase's tier";

    const Heard refused = request("BuyObject", {{"mallID", 2}, {"mallNum", 1}});
    EXPECT_EQ(refused.failures, 1) << "past the cap";
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds - 60);
    EXPECT_EQ(entry(2)->getTimesValue(), 5);

    ASSERT_EQ(request("GetMallData").replies, 1);
    EXPECT_EQ(entry(1)->getTimesValue(), 3) << "the world kept the count";
}

// The equipment shop's tab 3 holds a good that needs 30 best expedition stars: the client
// lists it locked and the world refuses it the same.
TEST_F(ShopMallWorldTest, TheTitanShopsLockedGoodStaysLockedOnBothSides) {
    ASSERT_EQ(request("ShopQuery", {{"shopType", 3}}).replies, 1);
    g_expeditionManager->setValue("starMax", 29);
    const Json tab3 = g_shopManager->getEquipShopItemList(3);
    ASSERT_EQ(ids(tab3), (std::vector<int64_t>{3301}));
    EXPECT_EQ(tab3[0]["state"], 2);
    EXPECT_EQ(ids(g_shopManager->getEquipShopItemList(2)), (std::vector<int64_t>{3201})) << "level 30 lists it";

    const Heard locked = request("ShopBuyObject", {{"shopID", 3301}, {"shopNum", 1}});
    EXPECT_EQ(locked.failures, 1);
    EXPECT_EQ(g_selfModel->getTitan(), kTitanCoins);

    ASSERT_EQ(request("ShopBuyObject", {{"shopID", 3201}, {"shopNum", 2}}).replies, 1);
    EXPECT_EQ(g_selfModel->getTitan(), kTitanCoins - 80);
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(3201), 2);
}

TEST_F(ShopMallWorldTest, APetShopRecordIsFreshUntilMidnight) {
    EXPECT_FALSE(g_shopManager->hasShopDBUpdatedToday(1));
    ASSERT_EQ(request("PetShopQuery").replies, 1);
    EXPECT_TRUE(g_shopManager->hasShopDBUpdatedToday(1));
    const int64_t now = g_svrManager->getNowServerTime();
    g_svrManager->setServerTime(now - now % 86400 + 86400);
    EXPECT_FALSE(g_shopManager->hasShopDBUpdatedToday(1)) << "the next local day (TZ is UTC)";
}

}  // namespace
