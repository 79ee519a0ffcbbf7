// The group purchase's replies through the client's link, answered by the local world's
// own acts: the query keeps the sale counts and the player's record, a purchase shows its
// goods, takes the diamonds the world took and keeps both again, a claim shows its reward
// and tells the screens after the caller heard; a refused claim changes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "app/network/RichWorldFixture.h"
#include "managers/GroupPurchaseManager.h"

namespace {

using platform::Json;

class GroupPurchaseRepliesTest : public RichWorldFixture {
protected:
    GroupPurchaseRepliesTest() {
        singletons.create({&g_groupPurchaseManager});
        logIn();
        listening = g_gameContext->addEvt("GroupPurchaseTakeAward", [this](Json&) { ++taken; });
    }
    const Json& roleInfo() const { return g_groupPurchaseManager->getValue("roleInfo"); }

    platform::Registration listening;
    int taken = 0;
};

TEST_F(GroupPurchaseRepliesTest, APurchaseKeepsTheCountsAndAClaimTellsTheScreensAfterTheCaller) {
    Heard query = request("QueryGroupPurchaseInfo");
    ASSERT_EQ(query.replies, 1);
    EXPECT_EQ(query.result["saleCount"], g_groupPurchaseManager->getValue("saleCount"));
    EXPECT_EQ(g_groupPurchaseManager->getValue("saleCount")["1"], 8);

    Heard bought = request("GroupPurchaseBuy", {{"slot", 1}});
    ASSERT_EQ(bought.replies, 1);
    EXPECT_EQ(bought.result["diamond"], 97);
    EXPECT_EQ(g_selfModel->getDiamond(), 2000 - 97);
    EXPECT_EQ(rewardPanels, 1);
    EXPECT_EQ(g_groupPurchaseManager->getValue("saleCount")["1"], 9);
    EXPECT_EQ(roleInfo()["buy_num"]["1"], 1);
    EXPECT_EQ(roleInfo()["coupon"], 0);

    Heard refused = request("GroupPurchaseTakeAward", {{"slot", 1}});
    EXPECT_EQ(refused.failures, 1) << "97 points of the 500 needed";
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(rewardPanels, 1);

    int takenWhenCalled = -1;
    Heard rebate;
    g_svrManager->s_httpRequest("GroupPurchaseTakeAward", [&](const Json&, const std::string&) {
        takenWhenCalled = taken;
        ++rebate.replies;
    });
    ASSERT_TRUE(world.pumpUntil([&] { return rebate.replies == 1; }));
    EXPECT_EQ(takenWhenCalled, 0);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(g_selfModel->getDiamond(), 2000 - 97 + 9) << "a tenth of what was paid";
    EXPECT_EQ(roleInfo()["award_rebate"], 1);
    EXPECT_EQ(rewardPanels, 2);
    expectTheWorldAgrees({40531});
}

}  // namespace
