// The local world's pet-family shops over a role with 100 gold-less diamonds: a shop's
// record is made from its store rows on first sight, a purchase takes the good's price
// in its currency and credits its objects once, and a refresh spends the free refresh,
// then a refresh token, then diamonds; every refusal leaves the role as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/PetShopAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::PetShopAnswers;
using devserver::Reply;
using platform::Json;

// Each test shares one role state among its calls. An act runs on a copy that replaces the state
// only on success, so purchases and refreshes add up while a refusal leaves no trace.
class PetShopAnswersTest : public ::testing::Test {
protected:
    PetShopAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}
    // The parameters go under "params", the form in which the shops read a request.
    Reply ask(const std::string& act, const Json& params) {
        return devserver::answerOnCopy(state, [&](Json& copy) {
            return answers.answer(act, {{"params", params}}, copy);
        });
    }
    static Json dataOf(const Reply& reply) { return Json::parse(reply.dataText); }

    PetShopAnswers answers;
    // There are no items, VIP level or shop record yet, so whatever appears under them was made by
    // the acts.
    Json state = {{"roleDB", {{"roleID", 7}, {"diamond", 100}, {"gold", 6000}}}};
};

TEST_F(PetShopAnswersTest, AShopIsItsStoreRowsAndAPurchaseTakesItsPriceOnce) {
    // A request without shopType means shop 1, as the record stored under "1" below shows.
    const Json shop = dataOf(ask("petShopQuery", Json::object()))["shopDB"];
    ASSERT_EQ(shop["data"].size(), 6u) << "the pet shop's six store rows";
    // Currency 43501 is paid from the role's diamonds: the price of 20 takes 100 to 80.
    EXPECT_EQ(shop["data"]["2"]["curType"], 43501);
    EXPECT_EQ(shop["data"]["2"]["curValue"], 20);
    EXPECT_EQ(shop["free_num"], 3) << "the control table's free total";
    EXPECT_EQ(dataOf(ask("petShopQuery", {{"shopType", 5}}))["shopDB"]["free_num"], 2) << "the battle-pet shop's own";

    const Reply bought = ask("petShopBuy", {{"shopID", 2}});
    ASSERT_EQ(bought.code, "success") << bought.dataText;
    EXPECT_EQ(dataOf(bought)["curValue"], 20);
    EXPECT_EQ(dataOf(bought)["dropData"][0]["objectID"], 40531);
    EXPECT_EQ(state["roleDB"]["diamond"], 80);
    // The good gives two pieces of its object, counted under the object's id as text.
    EXPECT_EQ(state["itemDB"]["40531"], 2);
    // The purchase is marked on the good in the stored record, and that mark is what refuses a
    // second one.
    EXPECT_EQ(state[PetShopAnswers::BLOCK]["1"]["data"]["2"]["buy"], 1);

    ASSERT_EQ(ask("petShopBuy", {{"shopID", 1}}).code, "success");
    // The price is 5000, taking 6000 to 1000, and the diamonds are not touched.
    EXPECT_EQ(state["roleDB"]["gold"], 1000) << "the other good is priced in gold";
    EXPECT_TRUE(dataOf(ask("petShopQuery", {{"shopType", 2}}))["shopDB"]["data"].contains("3"))
        << "the awake shop's own rows";
}

TEST_F(PetShopAnswersTest, ARefreshSpendsTheFreeOneThenATokenThenDiamonds) {
    // Bought first so that good 2 is marked as sold and the refresh has something to clear; it
    // also leaves 80 diamonds.
    ASSERT_EQ(ask("petShopBuy", {{"shopID", 2}}).code, "success");
    state["itemDB"]["45021"] = 1;
    // The first two fields are what one refresh spends, diamonds and tokens; the other two are
    // what is left after it. Free refreshes leave refreshNum at 5, while the token and the
    // diamonds each take one: 4, then 3.
    struct Step {
        int64_t diamond, itemNum, diamondsLeft, refreshNum;
    };
    // Three free refreshes (the control table's total), a token, then the control price,
    // from the five paid refreshes of VIP level 0.
    for (const Step& step :
         {Step{0, 0, 80, 5}, Step{0, 0, 80, 5}, Step{0, 0, 80, 5}, Step{0, 1, 80, 4}, Step{20, 0, 60, 3}}) {
        const Reply refreshed = ask("petShopRefresh", Json::object());
        ASSERT_EQ(refreshed.code, "success") << refreshed.dataText;
        const Json data = dataOf(refreshed);
        EXPECT_EQ(data["diamond"], step.diamond);
        EXPECT_EQ(data["itemID"], PetShopAnswers::kRefreshToken);
        EXPECT_EQ(data["itemNum"], step.itemNum);
        EXPECT_EQ(state["roleDB"]["diamond"], step.diamondsLeft);
        EXPECT_EQ(data["shopDB"]["refreshNum"], step.refreshNum);
        EXPECT_EQ(data["shopDB"]["data"]["2"]["buy"], 0) << "every good is for sale again";
    }
    // The entry is removed at zero and not kept with a count of 0.
    EXPECT_FALSE(state["itemDB"].contains("45021")) << "the token is used up";

    state["vipDB"] = {{"vipLevel", 4}};
    // Asked after the VIP level is set, since a new record takes its allowance from that level.
    state[PetShopAnswers::BLOCK]["5"] = dataOf(ask("petShopQuery", {{"shopType", 5}}))["shopDB"];
    EXPECT_EQ(state[PetShopAnswers::BLOCK]["5"]["refreshNum"], 9) << "VIP 4's awake-shop allowance";
    // With no free refresh and no token left, the next refresh has to be paid in diamonds, and 60
    // cover the 30.
    state[PetShopAnswers::BLOCK]["5"]["free_num"] = 0;
    const Reply animal = ask("petShopRefresh", {{"shopType", 5}});
    ASSERT_EQ(animal.code, "success") << animal.dataText;
    EXPECT_EQ(dataOf(animal)["diamond"], 30) << "the battle-pet shop's control price";
}

TEST_F(PetShopAnswersTest, RefusalsChangeNothing) {
    // This makes the record of shop 1 and marks good 2 as sold, which the sold-out row needs.
    ASSERT_EQ(ask("petShopBuy", {{"shopID", 2}}).code, "success");
    struct Case {
        const char* why;
        const char* act;
        Json params;
        Json roleDB;
        const char* code;
    };
    // Enough for the goods in its rows, so those refusals cannot come from the purse.
    const Json rich = {{"roleID", 7}, {"diamond", 100}, {"gold", 6000}};
    const Case cases[] = {
        {"a shop type without a record", "petShopQuery", {{"shopType", 3}}, rich, "common_game_praram"},
        {"a good the shop does not hold", "petShopBuy", {{"shopID", 3}}, rich, "common_game_praram"},
        {"a good bought already", "petShopBuy", {{"shopID", 2}}, rich, "shop_sold_out"},
        {"too little gold", "petShopBuy", {{"shopID", 1}}, {{"roleID", 7}, {"gold", 10}}, "role_gold_not_enough"},
        {"too few diamonds to refresh",
         "petShopRefresh",
         {{"shopType", 1}},
         {{"roleID", 7}, {"diamond", 5}},
         "role_diamond_not_enough"},
    };
    // Without this the last row would use a free refresh and succeed with its 5 diamonds.
    state[PetShopAnswers::BLOCK]["1"]["free_num"] = 0;
    for (const Case& c : cases) {
        // Set before the snapshot, so the change of purse is not taken for the act's own.
        state["roleDB"] = c.roleDB;
        const Json before = state;
        EXPECT_EQ(ask(c.act, c.params).code, c.code) << c.why;
        EXPECT_EQ(state, before) << c.why;
    }
    // The role still has the 5 diamonds of the last row, too few to pay, yet the code names the
    // used-up allowance: that is checked before the price.
    state[PetShopAnswers::BLOCK]["1"]["refreshNum"] = 0;
    EXPECT_EQ(ask("petShopRefresh", Json::object()).code, "pet_shop_refresh_none");
}

}  // namespace
