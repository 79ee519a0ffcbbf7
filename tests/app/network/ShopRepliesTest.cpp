// The pet shop's, the discount shop's and the sacred shop's replies through the client's
// link, answered by the local world's own acts: each purchase takes exactly the price the
// world took and credits its objects without the reward panel, a pet-shop refresh is
// free, then takes the refresh token (no diamonds), then diamonds, the discount shop's
// welfare row shows its reward, a purchase from a stale copy brings the shop as it stands
// for the screen, and a refused request changes nothing.
#include <gtest/gtest.h>

#include "app/network/RichWorldFixture.h"
#include "engine/Context.h"
#include "managers/SacredManager.h"
#include "managers/ShopManager.h"

namespace {

using platform::Json;

constexpr int64_t kToken = 45021, kDust = 40531, kSpirit = 45071;

class ShopRepliesTest : public RichWorldFixture {
protected:
    ShopRepliesTest() {
        singletons.create({&g_shopManager, &g_sacredManager});
        logIn();
    }
    // What a refused request leaves: the diamonds, the bag and the shops' records.
    Json snapshot() const {
        const Json* pets = g_shopManager->getPetShop(1);
        return {{"diamond", g_selfModel->getDiamond()},
                {"dust", items(kDust)},
                {"token", items(kToken)},
                {"petShop", pets ? *pets : Json()},
                {"discount", g_shopManager->getLimitTimeShop()},
                {"score", g_sacredManager->getScore()},
                {"bought", g_shopManager->getShopDB()}};
    }
    void refused(const std::string& key, const Json& params) {
        const Json before = snapshot();
        Heard heard = request(key, params);
        EXPECT_EQ(heard.replies, 0) << key;
        EXPECT_EQ(heard.failures, 1) << key;
        EXPECT_EQ(snapshot(), before) << key;
    }
};

TEST_F(ShopRepliesTest, APetShopPurchaseMarksTheGoodAndARefreshAtNoDiamondsTakesTheToken) {
    ASSERT_EQ(request("PetShopQuery").replies, 1);
    const Json* shop = g_shopManager->getPetShop(1);
    ASSERT_TRUE(shop);
    EXPECT_EQ((*shop)["data"].size(), 6u);
    EXPECT_EQ(g_shopManager->_shopDBUpTm[1], g_svrManager->getNowServerTime());

    Heard bought = request("PetShopBuy", {{"shopID", 2}});
    ASSERT_EQ(bought.replies, 1);
    EXPECT_TRUE(bought.result.is_null()) << "the caller hears nothing";
    EXPECT_EQ(g_selfModel->getDiamond(), 1980);
    EXPECT_EQ(items(kDust), 8);
    EXPECT_EQ((*g_shopManager->getPetShop(1))["data"]["2"]["buy"], 1);
    EXPECT_EQ(rewardPanels, 0);
    refused("PetShopBuy", {{"shopID", 2}});

    struct Step {
        const char* why;
        int64_t diamonds, tokens;
    };
    for (const Step& step :
         {Step{"the first free refresh", 1980, 1}, Step{"the second", 1980, 1}, Step{"the third", 1980, 1},
          Step{"no diamonds: the token", 1980, 0}, Step{"then diamonds", 1960, 0}}) {
        ASSERT_EQ(request("PetShopRefresh", {{"shopType", 1}}).replies, 1) << step.why;
        EXPECT_EQ(g_selfModel->getDiamond(), step.diamonds) << step.why;
        EXPECT_EQ(items(kToken), step.tokens) << step.why;
        EXPECT_EQ((*g_shopManager->getPetShop(1))["data"]["2"]["buy"], 0) << step.why;
    }
    refused("PetShopQuery", {{"shopType", 4}});
    expectTheWorldAgrees({kDust, kToken});
}

TEST_F(ShopRepliesTest, TheDiscountShopKeepsItsRecordAndTheWelfareRowShowsItsReward) {
    Heard query = request("LimitTimeDiscountQuery");
    ASSERT_EQ(query.replies, 1);
    EXPECT_EQ(query.result["discountDB"], g_shopManager->getLimitTimeShop());
    EXPECT_EQ(g_shopManager->getLimitTimeShop()["progress"], 0);

    ASSERT_EQ(request("LimitTimeDiscountBuy", {{"shopID", 2}}).replies, 1);
    EXPECT_EQ(g_selfModel->getDiamond(), 1970);
    EXPECT_EQ(items(kSpirit), 25);
    EXPECT_EQ(g_shopManager->getLimitTimeShop()["shopData"]["2"]["buy"], 1);
    EXPECT_EQ(g_shopManager->getLimitTimeShop()["progress"], 40);
    EXPECT_EQ(rewardPanels, 0);

    Heard award = request("LimitTimeDiscountTakeAward", {{"awardID", 1}});
    ASSERT_EQ(award.replies, 1);
    EXPECT_EQ(g_selfModel->getDiamond(), 2020);
    EXPECT_EQ(rewardPanels, 1);
    EXPECT_EQ(g_shopManager->getLimitTimeShop()["discountRebate"], Json::array({1}));
    refused("LimitTimeDiscountTakeAward", {{"awardID", 1}});
    refused("LimitTimeDiscountTakeRebate", Json::object());
    Json fresh;
    platform::Registration listening =
        g_gameContext->addEvt("kLimitTime_Discount_FreshData", [&](Json& event) { fresh = event.value("data", Json()); });
    refused("LimitTimeDiscountBuy", {{"shopID", 2}});
    EXPECT_EQ(fresh["discountDB"], g_shopManager->getLimitTimeShop()) << "a stale purchase brings the shop as it stands";
    expectTheWorldAgrees({kSpirit});
}

TEST_F(ShopRepliesTest, ASacredPurchaseKeepsTheRecordCountsTheUnitsAndCreditsSilently) {
    Heard bought = request("Wondershop", {{"shopID", 11001}, {"shopNum", 2}});
    ASSERT_EQ(bought.replies, 1);
    EXPECT_EQ(bought.result["shopNum"], 2);
    EXPECT_EQ(g_sacredManager->getScore(), 140);
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(11001), 2);
    EXPECT_EQ(items(kDust), 8);
    EXPECT_EQ(rewardPanels, 0);
    refused("Wondershop", {{"shopID", 12001}, {"shopNum", 2}});
    refused("Wondershop", {{"shopID", 11001}, {"shopNum", 4}});
    expectTheWorldAgrees({kDust});
}

}  // namespace
