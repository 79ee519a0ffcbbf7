// The local world's limited-time discount shop: purchases take each good's price in its
// currency, sell it and fill the bar, a full bar opens the charge discount, whose rebate
// waits for its top-up, and the welfare rows pay once their count is reached; every
// refusal leaves the role as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/DiscountShopAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::DiscountShopAnswers;
using devserver::Reply;
using platform::Json;

// Drives DiscountShopAnswers over one in-memory state that carries from each request to the next,
// so the steps inside a test depend on their order. A request goes through ask, which wraps its
// parameters and hands them to answerOnCopy, and the tests then read both the reply text and the
// stored state. A purchase moves currency, items and the bar together, and the tests edit the
// stored record directly where they need something a request here does not bring about, such as
// the finished top-up.
class DiscountShopAnswersTest : public ::testing::Test {
protected:
    DiscountShopAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}
    Reply ask(const std::string& act, const Json& params = Json::object()) {
        return devserver::answerOnCopy(state, [&](Json& copy) {
            return answers.answer(act, {{"params", params}}, copy);
        });
    }
    // Inserts a null block if no request has stored one yet, so call it only after a successful
    // ask.
    Json& record() { return state[DiscountShopAnswers::BLOCK]; }

    DiscountShopAnswers answers;
    Json state = {{"roleDB", {{"roleID", 7}, {"diamond", 200}, {"gold", 5000}}}};
};

TEST_F(DiscountShopAnswersTest, PurchasesFillTheBarAndAFullBarOpensTheChargeDiscount) {
    const Json shop = Json::parse(ask("limitTimeDiscountQuery").dataText)[DiscountShopAnswers::BLOCK];
    EXPECT_EQ(shop["progress"], 0);
    EXPECT_EQ(shop["shopData"].size(), 3u);
    // Tested with contains because indexing a missing key on a const Json is not allowed, and on a
    // mutable one it would insert a null.
    EXPECT_FALSE(shop["topup"].contains("state"));

    const Reply gold = ask("limitTimeDiscountBuy", {{"shopID", 1}});
    ASSERT_EQ(gold.code, "success") << gold.dataText;
    EXPECT_EQ(Json::parse(gold.dataText)["curType"], 43001);
    EXPECT_EQ(state["roleDB"]["gold"], 3000);
    EXPECT_EQ(state["itemDB"]["40531"], 2);
    ASSERT_EQ(ask("limitTimeDiscountBuy", {{"shopID", 2}}).code, "success");
    // The first two goods bring the bar to 80, which is not yet full; the third brings it to 110
    // and opens the discount.
    EXPECT_EQ(record()["progress"], 80);
    EXPECT_FALSE(record()["topup"].contains("state"));
    ASSERT_EQ(ask("limitTimeDiscountBuy", {{"shopID", 3}}).code, "success");
    EXPECT_EQ(state["roleDB"]["diamond"], 120);
    EXPECT_EQ(record()["progress"], 110);
    EXPECT_EQ(record()["topup"]["state"], 0) << "waits for its top-up";
    EXPECT_EQ(ask("limitTimeDiscountTakeRebate").code, "limit_time_rebate_none");

    // Stands in for the top-up: state 0 was refused just above, and 1 makes the rebate payable.
    record()["topup"]["state"] = 1;
    const Reply rebate = ask("limitTimeDiscountTakeRebate");
    ASSERT_EQ(rebate.code, "success") << rebate.dataText;
    EXPECT_EQ(state["roleDB"]["diamond"], 120 + DiscountShopAnswers::kChargeRebate);
    // Taking the rebate removes the state key, rather than setting another value.
    EXPECT_FALSE(record()["topup"].contains("state"));
}

TEST_F(DiscountShopAnswersTest, AWelfareRowPaysOnceItsCountIsReached) {
    const Reply first = ask("limitTimeDiscountTakeAward", {{"awardID", 1}});
    ASSERT_EQ(first.code, "success") << first.dataText;
    // Row 1 is payable before any purchase and adds 50 to the starting 200.
    EXPECT_EQ(state["roleDB"]["diamond"], 250);
    EXPECT_EQ(record()["discountRebate"], Json::array({1}));

    struct Case {
        const char* why;
        const char* act;
        Json params;
        // Replaces the whole role section, so a case can leave out a currency its good does not
        // need.
        Json roleDB;
        const char* code;
    };
    const Json role = state["roleDB"];
    const Case cases[] = {
        {"a row taken already", "limitTimeDiscountTakeAward", {{"awardID", 1}}, role, "prize_taken"},
        {"a row whose count is not reached", "limitTimeDiscountTakeAward", {{"awardID", 2}}, role, "prize_not_reached"},
        {"a row the table lacks", "limitTimeDiscountTakeAward", {{"awardID", 9}}, role, "common_game_praram"},
        {"a good the shop lacks", "limitTimeDiscountBuy", {{"shopID", 7}}, role, "common_game_praram"},
        {"too few diamonds",
         "limitTimeDiscountBuy",
         {{"shopID", 2}},
         {{"roleID", 7}, {"diamond", 3}},
         "role_diamond_not_enough"},
        {"too little gold",
         "limitTimeDiscountBuy",
         {{"shopID", 1}},
         {{"roleID", 7}, {"gold", 3}},
         "role_gold_not_enough"},
    };
    for (const Case& c : cases) {
        state["roleDB"] = c.roleDB;
        // Copied after the role is swapped in, so the comparison covers the refusal alone; row 1
        // counts as taken because of the claim above.
        const Json before = state;
        EXPECT_EQ(ask(c.act, c.params).code, c.code) << c.why;
        EXPECT_EQ(state, before) << c.why;
    }
    state["roleDB"] = role;
    ASSERT_EQ(ask("limitTimeDiscountBuy", {{"shopID", 2}}).code, "success");
    // The good was sold one line earlier, and this refusal still carries the current shop for the
    // caller to redraw from.
    const Reply stale = ask("limitTimeDiscountBuy", {{"shopID", 2}});
    EXPECT_EQ(stale.code, "kLimitTime_Discount_FreshData") << "bought from a stale copy";
    EXPECT_EQ(Json::parse(stale.dataText)[DiscountShopAnswers::BLOCK], record()) << "the shop as it stands";
}

}  // namespace
