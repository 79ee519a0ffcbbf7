// The local world's currency shops over a small role: the goods with the role's bought
// counts, purchases that take the shop's currency, credit the objects and count the units,
// and the refusals (a shop type without goods, an unknown good, a bad count, a reached
// limit, too little currency, a level or expedition-star condition unmet) that change
// nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/ShopAnswers.h"

namespace {

using devserver::Reply;
using devserver::ShopAnswers;
using platform::Json;

Json role(int64_t medal) { return {{"roleDB", {{"roleID", 7}, {"level", 40}, {"medal", medal}}}}; }

Reply ask(const ShopAnswers& shops, const std::string& act, Json& state, const Json& inner) {
    return shops.answer(act, Json{{"params", inner}}, state);
}

TEST(ShopAnswersTest, TheLeagueShopListsItsGoodsWithTheRolesBoughtCounts) {
    const ShopAnswers shops;
    Json state = role(0);
    state[ShopAnswers::BLOCK] = {{"9001", 2}};
    const Reply reply = ask(shops, "shopQuery", state, {{"shopType", 9}});
    ASSERT_EQ(reply.code, "success");
    const Json data = Json::parse(reply.dataText);
    ASSERT_EQ(data["goods"].size(), 3u);
    for (const Json& good : data["goods"]) {
        EXPECT_EQ(good["shopType"], 9);
        EXPECT_EQ(good["currencyType"], Json::array({ShopAnswers::kMedal})) << "paid in medals";
    }
    EXPECT_EQ(data["shopDB"], (Json{{"9001", 2}}));
}

TEST(ShopAnswersTest, APurchaseTakesTheMedalsCreditsTheObjectsAndCountsTheUnits) {
    const ShopAnswers shops;
    Json state = role(100);
    const Reply reply = ask(shops, "shopBuyObject", state, {{"shopID", 9002}, {"shopNum", 2}});
    ASSERT_EQ(reply.code, "success") << reply.dataText;
    const Json data = Json::parse(reply.dataText);
    EXPECT_EQ(data["shopID"], 9002);
    EXPECT_EQ(data["shopNum"], 2);
    EXPECT_EQ(data["objectExpend"], (Json{{"43555", 60}})) << "two units at 30";
    ASSERT_EQ(data["dropData"].size(), 1u);
    EXPECT_EQ(data["dropData"][0]["objectID"], 45061);
    EXPECT_EQ(data["dropData"][0]["objectCount"], 4) << "two units of two";
    EXPECT_EQ(state["roleDB"]["medal"], 40);
    EXPECT_EQ(state[ShopAnswers::BLOCK]["9002"], 2);

    // The count adds up; the query then reports it.
    ASSERT_EQ(ask(shops, "shopBuyObject", state, {{"shopID", 9002}, {"shopNum", 1}}).code, "success");
    EXPECT_EQ(state[ShopAnswers::BLOCK]["9002"], 3);
    EXPECT_EQ(state["roleDB"]["medal"], 10);
    EXPECT_EQ(Json::parse(ask(shops, "shopQuery", state, {{"shopType", 9}}).dataText)["shopDB"]["9002"], 3);
}

TEST(ShopAnswersTest, RefusalsChangeNothing) {
    const ShopAnswers shops;
    struct Case {
        const char* name;
        const char* act;
        Json params;
        int64_t medal;
        int64_t boughtBefore;  // of good 9001 (limit 5)
        const char* code;
    };
    const Case cases[] = {
        {"a shop type without goods", "shopQuery", {{"shopType", 10}}, 100, 0, "common_game_praram"},
        {"no shop type", "shopQuery", Json::object(), 100, 0, "common_game_praram"},
        {"an unknown good", "shopBuyObject", {{"shopID", 1}, {"shopNum", 1}}, 100, 0, "common_game_praram"},
        {"no count", "shopBuyObject", {{"shopID", 9001}}, 100, 0, "common_game_praram"},
        {"a count of 0", "shopBuyObject", {{"shopID", 9001}, {"shopNum", 0}}, 100, 0, "common_game_praram"},
        {"a count over 999", "shopBuyObject", {{"shopID", 9002}, {"shopNum", 1000}}, 100000, 0, "common_game_praram"},
        {"beyond the limit", "shopBuyObject", {{"shopID", 9001}, {"shopNum", 2}}, 100, 4, "shop_limit_not_enough"},
        {"the limit reached", "shopBuyObject", {{"shopID", 9001}, {"shopNum", 1}}, 100, 5, "shop_limit_not_enough"},
        {"too few medals", "shopBuyObject", {{"shopID", 9001}, {"shopNum", 2}}, 39, 0, "role_medal_not_enough"},
    };
    for (const Case& c : cases) {
        Json state = role(c.medal);
        state[ShopAnswers::BLOCK] = {{"9001", c.boughtBefore}};
        const Json before = state;
        EXPECT_EQ(ask(shops, c.act, state, c.params).code, c.code) << c.name;
        EXPECT_EQ(state, before) << c.name;
    }
    // Exactly the medals for two units is enough.
    Json state = role(40);
    EXPECT_EQ(ask(shops, "shopBuyObject", state, {{"shopID", 9001}, {"shopNum", 2}}).code, "success");
    EXPECT_EQ(state["roleDB"]["medal"], 0);
}

// Each stocked shop sells first in its own currency; the equipment shop's goods carry their
// tab, level and star condition, some arena goods a rank condition or a second price in
// gold, and the world holds a purchase to them as the client does.
TEST(ShopAnswersTest, EachShopSellsInItsCurrencyAndHoldsItsConditions) {
    const ShopAnswers shops;
    struct Stocked {
        int64_t type, currency;
    };
    for (const Stocked s : {Stocked{1, ShopAnswers::kHonor}, Stocked{2, ShopAnswers::kHonor},
                            Stocked{3, ShopAnswers::kTitan}, Stocked{4, ShopAnswers::kTitan},
                            Stocked{5, ShopAnswers::kPrestige}}) {
        Json state = role(0);
        const Reply reply = ask(shops, "shopQuery", state, {{"shopType", s.type}});
        ASSERT_EQ(reply.code, "success") << s.type;
        const Json goods = Json::parse(reply.dataText)["goods"];
        ASSERT_FALSE(goods.empty()) << s.type;
        for (const Json& good : goods) {
            EXPECT_EQ(good["shopType"], s.type);
            EXPECT_EQ(good["currencyType"][0], s.currency) << s.type << " sells first in its own currency";
        }
    }

    // Good 3301 (tab 3): 2 units of 40531 for 80 titan, twice at most, from 30 best stars;
    // good 3201 is listed from level 20.
    auto rich = [](int64_t level, int64_t starMax) {
        Json state = {{"roleDB", {{"roleID", 7}, {"level", level}, {"titan", 200}, {"honor", 10}, {"prestige", 0}}},
                      {"expeditionDB", {{"starMax", starMax}, {"starCurr", 40}}}};
        return state;
    };
    // A role on the arena's ladder at `rank` (none: never entered), with honour and gold.
    auto arena = [](Json rank, int64_t honor, int64_t gold) {
        Json state = {{"roleDB", {{"roleID", 7}, {"level", 40}, {"honor", honor}, {"gold", gold}}}};
        if (!rank.is_null()) state["arenaDB"] = {{"rank", rank}};
        return state;
    };
    struct Case {
        const char* name;
        Json state;
        Json params;
        const char* code;
    };
    // Good 1103: 3 of 45061 for 60 honour from rank 100; good 1202: 5 of fragment 20001 for
    // 30 honour and 1000 gold.
    const Case cases[] = {
        {"never on the ladder", arena(Json(), 500, 0), {{"shopID", 1103}, {"shopNum", 1}}, "shop_arena_rank_low"},
        {"ranked below the condition", arena(101, 500, 0), {{"shopID", 1103}, {"shopNum", 1}}, "shop_arena_rank_low"},
        {"at the rank asked", arena(100, 500, 0), {{"shopID", 1103}, {"shopNum", 1}}, "success"},
        {"gold short, honour enough", arena(5, 500, 1999), {{"shopID", 1202}, {"shopNum", 2}}, "role_gold_not_enough"},
        {"honour short, gold enough", arena(5, 59, 5000), {{"shopID", 1202}, {"shopNum", 2}}, "role_honor_not_enough"},
        {"both enough", arena(5, 60, 2000), {{"shopID", 1202}, {"shopNum", 2}}, "success"},
        {"stars short of the condition", rich(40, 29), {{"shopID", 3301}, {"shopNum", 1}}, "expedition_star_not_enough"},
        {"the stars reached", rich(40, 30), {{"shopID", 3301}, {"shopNum", 2}}, "success"},
        {"above the role's level", rich(19, 0), {{"shopID", 3201}, {"shopNum", 1}}, "common_game_praram"},
        {"at the good's level", rich(20, 0), {{"shopID", 3201}, {"shopNum", 1}}, "success"},
        {"titan short", rich(40, 30), {{"shopID", 3201}, {"shopNum", 6}}, "role_titan_not_enough"},
        {"honour short", rich(40, 0), {{"shopID", 1101}, {"shopNum", 1}}, "role_honor_not_enough"},
        {"prestige short", rich(40, 0), {{"shopID", 5101}, {"shopNum", 1}}, "role_prestige_not_enough"},
    };
    for (const Case& c : cases) {
        Json state = c.state;
        const Json before = state;
        const Reply reply = ask(shops, "shopBuyObject", state, c.params);
        EXPECT_EQ(reply.code, c.code) << c.name;
        if (reply.code != "success") EXPECT_EQ(state, before) << c.name;
    }
    Json state = rich(40, 30);
    ASSERT_EQ(ask(shops, "shopBuyObject", state, {{"shopID", 3301}, {"shopNum", 2}}).code, "success");
    EXPECT_EQ(state["roleDB"]["titan"], 40);
    EXPECT_EQ(state[ShopAnswers::BLOCK]["3301"], 2);
    EXPECT_EQ(ask(shops, "shopBuyObject", state, {{"shopID", 3301}, {"shopNum", 1}}).code, "shop_limit_not_enough");
}

// The sacred shop's tabs are listed by the same query (and bought by their own act); a good
// priced in honour and gold takes both, and its fragments are credited.
TEST(ShopAnswersTest, TheSacredTabsAndAGoodOfTwoCurrencies) {
    const ShopAnswers shops;
    Json state = role(0);
    for (const int64_t type : {11, 12}) {
        const Reply reply = ask(shops, "shopQuery", state, {{"shopType", type}});
        ASSERT_EQ(reply.code, "success") << type;
        const Json goods = Json::parse(reply.dataText)["goods"];
        ASSERT_FALSE(goods.empty()) << type;
        for (const Json& good : goods) EXPECT_EQ(good["shopType"], type);
    }
    for (const int64_t type : {6, 10, 13})
        EXPECT_EQ(ask(shops, "shopQuery", state, {{"shopType", type}}).code, "common_game_praram") << type;
    // Sacred goods are bought by their own act.
    EXPECT_EQ(ask(shops, "shopBuyObject", state, {{"shopID", 11001}, {"shopNum", 1}}).code, "common_game_praram");

    state = {{"roleDB", {{"roleID", 7}, {"level", 40}, {"honor", 60}, {"gold", 2000}}}};
    const Reply reply = ask(shops, "shopBuyObject", state, {{"shopID", 1202}, {"shopNum", 2}});
    ASSERT_EQ(reply.code, "success");
    EXPECT_EQ(Json::parse(reply.dataText)["objectExpend"], (Json{{"44501", 60}, {"43001", 2000}})) << "both prices";
    EXPECT_EQ(state["roleDB"]["honor"], 0);
    EXPECT_EQ(state["roleDB"]["gold"], 0);
    EXPECT_EQ(state["stoneDB"]["20001"], 10) << "the fragments credited";
}

}  // namespace
