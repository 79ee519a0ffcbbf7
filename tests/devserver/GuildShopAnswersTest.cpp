// The local world's guild shop over a member of a level-2 guild with 500 honour and 30
// diamonds: the assortments by shop type, the stock's renewal time and the clearing of its
// counts at the renewal, purchases that take honour and diamonds, credit the objects and
// count the units, the tab-4 flag after its last buyable good, and the refusals that
// change nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "devserver/GuildAnswers.h"
#include "devserver/GuildShopAnswers.h"
#include "devserver/ShopAnswers.h"

namespace {

using devserver::GuildShopAnswers;
using devserver::Reply;
using platform::Json;

// 2027-01-02 20:57:55 UTC: two minutes and five seconds before the 21 o'clock renewal.
constexpr int64_t kNow = 1798923475;

// The defaults are enough for an ordinary purchase. The refusals lower honour or diamonds to just
// below a price, and no shop counts are stored until something is bought.
Json member(int64_t honor = 500, int64_t diamond = 30, int64_t guildLevel = 2) {
    return {{"roleDB", {{"roleID", 7}, {"level", 40}, {"diamond", diamond}}},
            {devserver::GuildAnswers::BLOCK,
             {{"allianceDB", {{"alliance_id", 7}, {"level", guildLevel}}}, {"memberDB", {{"rank", 0}, {"honor", honor}}}}}};
}

// The shop's parameters travel one level down, under "params", unlike the flat parameters of the
// other guild acts, so each request is wrapped here.
Reply ask(const std::string& act, Json& state, const Json& inner, int64_t now = kNow) {
    return GuildShopAnswers::answer(act, Json{{"params", inner}}, state, now);
}

// Throws on text that is not JSON, which ends the test as a failure.
Json dataOf(const Reply& reply) { return Json::parse(reply.dataText); }

int64_t honorOf(const Json& state) { return state[devserver::GuildAnswers::BLOCK]["memberDB"]["honor"].get<int64_t>(); }

TEST(GuildShopAnswersTest, EachAssortmentListsItsGoodsAndTheStockCountsDownToItsRenewal) {
    Json state = member();
    // Purchase counts are kept per good, under the good's id as text. Two units of 7001 are set
    // beforehand so that the listing has something to return.
    state[devserver::ShopAnswers::BLOCK] = {{"7001", 2}};
    const Json first = dataOf(ask("allianceShop", state, {{"shopType", 7}}));
    // A set keeps each tab value once, so the comparison below asks which values occur and not how
    // many goods carry them.
    std::set<int64_t> tips;
    for (const Json& good : first["goods"]) {
        EXPECT_EQ(good["shopType"], 7);
        tips.insert(good["showTips"].get<int64_t>());
    }
    EXPECT_EQ(tips, (std::set<int64_t>{1, 2, 3})) << "two tabs and goods shown in neither";
    EXPECT_EQ(first["shopDB"], (Json{{"7001", 2}}));
    // Only the stock, shop type -1, renews during the day, so the other assortments send no
    // countdown.
    EXPECT_FALSE(first.contains("refreshTime"));

    const Json special = dataOf(ask("allianceShop", state, {{"shopType", 8}}));
    for (const Json& good : special["goods"]) EXPECT_EQ(good["shopType"], 8);

    const Json stock = dataOf(ask("allianceShop", state, {{"shopType", -1}}));
    // From 20:57:55 to 21:00:00 is 2 * 60 + 5 = 125 seconds.
    EXPECT_EQ(stock["refreshTime"], 125);
    for (const Json& good : stock["goods"]) {
        EXPECT_EQ(good["shopType"], -1);
        EXPECT_EQ(good["buyTimes"], 0);
        EXPECT_TRUE(good.contains("currencyValueOrig"));
    }
    EXPECT_EQ(dataOf(ask("allianceShop", state, {{"shopType", -1}}, kNow + 100))["refreshTime"], 25);
    // At the very second of a renewal the next one is twelve hours off, not zero seconds.
    EXPECT_EQ(GuildShopAnswers::nextRenewal(kNow + 125), kNow + 125 + 12 * 3600) << "then 9 o'clock next day";
}

TEST(GuildShopAnswersTest, APurchaseTakesHonourAndDiamondsCreditsTheObjectsAndCountsTheUnits) {
    Json state = member();
    const Reply reply = ask("allianceShopBuy", state, {{"shopID", 7003}, {"shopType", 7}, {"shopNum", 1}});
    ASSERT_EQ(reply.code, "success") << reply.dataText;
    const Json data = dataOf(reply);
    // The spending is listed by object id: 120 honour and 20 diamonds. That leaves 500 - 120 = 380
    // honour and 30 - 20 = 10 diamonds.
    EXPECT_EQ(data["objectExpend"], (Json{{"43553", 120}, {"43501", 20}})) << "honour and diamonds";
    EXPECT_EQ(data["dropData"][0]["objectID"], 40531);
    EXPECT_EQ(honorOf(state), 380);
    EXPECT_EQ(state["roleDB"]["diamond"], 10);
    EXPECT_EQ(state[devserver::ShopAnswers::BLOCK]["7003"], 1);

    ASSERT_EQ(ask("allianceShopBuy", state, {{"shopID", 7002}, {"shopType", "7"}, {"shopNum", 3}}).code, "success");
    // The price is multiplied by the units: 380 - 3 * 80 = 140. The shop type is sent as text this
    // time and must still match.
    EXPECT_EQ(honorOf(state), 140) << "three units at 80";
    // Units are counted, not purchases, so one request for three uses three of the limit.
    EXPECT_EQ(state[devserver::ShopAnswers::BLOCK]["7002"], 3);
}

TEST(GuildShopAnswersTest, TheStockRenewsItsCountsAndTheSpecialFlagFollowsTheLastBuyableGood) {
    Json state = member();
    // Two units use up the whole limit of good 9901, so the single unit asked for below is
    // refused.
    ASSERT_EQ(ask("allianceShopBuy", state, {{"shopID", 9901}, {"shopType", -1}, {"shopNum", 2}}).code, "success");
    EXPECT_EQ(dataOf(ask("allianceShop", state, {{"shopType", -1}}))["goods"][0]["buyTimes"], 2);
    EXPECT_EQ(ask("allianceShopBuy", state, {{"shopID", 9901}, {"shopType", -1}, {"shopNum", 1}}).code,
              "shop_limit_not_enough");
    // 125 seconds on is exactly 21:00, and the counts are already cleared at that second. The next
    // renewal is then 43200 seconds away.
    const Json renewed = dataOf(ask("allianceShop", state, {{"shopType", -1}}, kNow + 125));
    EXPECT_EQ(renewed["goods"][0]["buyTimes"], 0) << "the renewal starts the stock again";
    EXPECT_EQ(renewed["refreshTime"], 12 * 3600);
    // The same purchase that was refused before the renewal goes through after it, so the limit is
    // measured against the cleared count.
    EXPECT_EQ(ask("allianceShopBuy", state, {{"shopID", 9901}, {"shopType", -1}, {"shopNum", 1}}, kNow + 130).code,
              "success");

    // Tab 4 in a level-2 guild: 8002 needs level 5, so 8001 is the only buyable good.
    ASSERT_EQ(ask("allianceShopBuy", state, {{"shopID", 8001}, {"shopType", 8}, {"shopNum", 1}}).code, "success");
    // The member starts without any signal, so the purchase itself has to write the flag as 0.
    EXPECT_EQ(state[devserver::GuildAnswers::BLOCK]["signal"]["shop_award"], 0);
    EXPECT_EQ(devserver::GuildAnswers::counters(state)["allianceSignal"]["shop_award"], 0) << "the heartbeat tells";
}

TEST(GuildShopAnswersTest, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        Json state;
        const char* act;
        Json params;
        const char* code;
    };
    // An empty allianceDB means no guild; the member record with its 500 honour remains and must
    // not open the shop.
    Json outsider = member();
    outsider[devserver::GuildAnswers::BLOCK]["allianceDB"] = Json::object();
    Json low = member();
    low["roleDB"]["level"] = 19;
    // Four units of 7001 are already bought, so a request for two more goes over the limit even
    // though honour and diamonds are at their full defaults.
    Json bought = member();
    bought[devserver::ShopAnswers::BLOCK] = {{"7001", 4}};
    // Rows are built so that a single condition fails. Good 8001 exists but is sold under type 8,
    // not 7. In the last row 500 honour covers the 120 asked while 19 diamonds fall one short of
    // 20, so the honour must not be taken before the diamonds are checked.
    const Case cases[] = {
        {"below the guild's team level", low, "allianceShop", {{"shopType", 7}}, "common_system_not_open"},
        {"in no guild", outsider, "allianceShop", {{"shopType", 7}}, "alliance_not_member"},
        {"another shop type", member(), "allianceShop", {{"shopType", 9}}, "common_game_praram"},
        {"no shop type", member(), "allianceShop", Json::object(), "common_game_praram"},
        {"a good of another assortment", member(), "allianceShopBuy",
         {{"shopID", 8001}, {"shopType", 7}, {"shopNum", 1}}, "common_game_praram"},
        {"an unknown good", member(), "allianceShopBuy", {{"shopID", 1}, {"shopType", 7}, {"shopNum", 1}},
         "common_game_praram"},
        {"no units", member(), "allianceShopBuy", {{"shopID", 7001}, {"shopType", 7}, {"shopNum", 0}},
         "common_game_praram"},
        {"beyond the limit", bought, "allianceShopBuy", {{"shopID", 7001}, {"shopType", 7}, {"shopNum", 2}},
         "shop_limit_not_enough"},
        {"above the guild's level", member(), "allianceShopBuy",
         {{"shopID", 7004}, {"shopType", 7}, {"shopNum", 1}}, "alliance_level_not_enough"},
        {"too little honour", member(100), "allianceShopBuy", {{"shopID", 7001}, {"shopType", 7}, {"shopNum", 3}},
         "alliance_honor_not_enough"},
        {"too few diamonds", member(500, 19), "allianceShopBuy",
         {{"shopID", 7003}, {"shopType", 7}, {"shopNum", 1}}, "role_diamond_not_enough"},
    };
    for (const Case& c : cases) {
        Json state = c.state;
        const Json before = state;
        EXPECT_EQ(ask(c.act, state, c.params).code, c.code) << c.name;
        // `value` gives null where the block is missing, so a refusal that merely created an empty
        // purchase block would be noticed as well.
        EXPECT_EQ(state.value(devserver::ShopAnswers::BLOCK, Json()), before.value(devserver::ShopAnswers::BLOCK, Json()))
            << c.name;
        EXPECT_EQ(state["roleDB"], before["roleDB"]) << c.name;
        if (before.contains(devserver::GuildAnswers::BLOCK))
            EXPECT_EQ(state[devserver::GuildAnswers::BLOCK]["memberDB"], before[devserver::GuildAnswers::BLOCK]["memberDB"])
                << c.name;
    }
}

}  // namespace
