// The local world's group purchase: each purchase pays the tier its sale count reached,
// less the coupons it may use, adds what it paid to the score and a tenth to the rebate;
// a score reward pays once its need is met, the rebate once there is one; every refusal
// leaves the role as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/GroupPurchaseAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::GroupPurchaseAnswers;
using devserver::Reply;
using platform::Json;

class GroupPurchaseAnswersTest : public ::testing::Test {
protected:
    GroupPurchaseAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}
    Reply ask(const std::string& act, const Json& params = Json::object()) {
        return devserver::answerOnCopy(state, [&](Json& copy) {
            return answers.answer(act, {{"params", params}}, copy);
        });
    }
    // Buys `slot` and returns the diamonds it took.
    int64_t buy(int64_t slot) {
        const Reply bought = ask("groupPurchaseBuy", {{"slot", slot}});
        EXPECT_EQ(bought.code, "success") << bought.dataText;
        return bought.code == "success" ? Json::parse(bought.dataText)["diamond"].get<int64_t>() : -1;
    }
    const Json& role() { return state[GroupPurchaseAnswers::BLOCK]["roleInfo"]; }
    // Expects `code` and no change of the role.
    void refused(const char* act, const Json& params, const char* code) {
        const Json before = state;
        EXPECT_EQ(ask(act, params).code, code) << act << " " << params.dump();
        EXPECT_EQ(state, before) << act << " " << params.dump();
    }

    GroupPurchaseAnswers answers;
    Json state = {{"roleDB", {{"roleID", 7}, {"diamond", 1000}}}};
};

TEST_F(GroupPurchaseAnswersTest, APurchasePaysItsTierLessTheCouponsAndScoresWhatItPaid) {
    const Json first = Json::parse(ask("queryGroupPurchaseInfo").dataText);
    EXPECT_EQ(first["saleCount"]["1"], 8);
    EXPECT_EQ(first["roleInfo"]["coupon"], GroupPurchaseAnswers::kStartingCoupons);

    EXPECT_EQ(buy(1), 97) << "tier 1 at 100, three coupons of the five it may use";
    EXPECT_EQ(role()["coupon"], 0);
    EXPECT_EQ(buy(1), 100);
    EXPECT_EQ(buy(1), 90) << "the tenth sale reaches tier 2";
    EXPECT_EQ(state[GroupPurchaseAnswers::BLOCK]["saleCount"]["1"], 11);
    EXPECT_EQ(role()["buy_num"]["1"], 3);
    EXPECT_EQ(state["itemDB"]["40531"], 3);
    refused("groupPurchaseBuy", {{"slot", 1}}, "shop_limit_not_enough");
    EXPECT_EQ(buy(3), 180) << "forty sold: tier 5";
    EXPECT_EQ(role()["score"], 467);
    EXPECT_EQ(state["roleDB"]["diamond"], 1000 - 97 - 100 - 90 - 180);
}

TEST_F(GroupPurchaseAnswersTest, RewardsPayOnceTheirNeedIsMetAndTheRebateOnceThereIsOne) {
    refused("groupPurchaseTakeAward", Json::object(), "prize_not_reached");
    buy(1), buy(1), buy(1), buy(3);
    refused("groupPurchaseTakeAward", {{"slot", 1}}, "prize_not_reached");
    EXPECT_EQ(buy(2), 180);
    const int64_t before = state["roleDB"]["diamond"].get<int64_t>();
    const Reply reward = ask("groupPurchaseTakeAward", {{"slot", 1}});
    ASSERT_EQ(reward.code, "success") << reward.dataText;
    EXPECT_EQ(Json::parse(reward.dataText)["roleInfo"]["award_score"], Json::array({1}));
    EXPECT_EQ(state["roleDB"]["diamond"], before + 20);
    refused("groupPurchaseTakeAward", {{"slot", 1}}, "prize_taken");
    refused("groupPurchaseTakeAward", {{"slot", 9}}, "common_game_praram");

    EXPECT_EQ(role()["rebate"], 9 + 10 + 9 + 18 + 18);
    ASSERT_EQ(ask("groupPurchaseTakeAward").code, "success");
    EXPECT_EQ(state["roleDB"]["diamond"], before + 20 + 64);
    EXPECT_EQ(role()["award_rebate"], 1);
    refused("groupPurchaseTakeAward", Json::object(), "prize_taken");
    state["roleDB"]["diamond"] = 10;
    refused("groupPurchaseBuy", {{"slot", 2}}, "role_diamond_not_enough");
    refused("groupPurchaseBuy", {{"slot", 4}}, "common_game_praram");
}

}  // namespace
