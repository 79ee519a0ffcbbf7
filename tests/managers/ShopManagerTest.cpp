// The currency shops' goods by slot and the bought counts: the guild shop's types share
// its slot, a type outside the table is kept nowhere, the arena's slots stay absent until
// asked for, and counts sent as text add up as numbers; the buy state puts a bought-up
// limit before an unmet arena-rank condition, and the league list is its slot as sent; a
// pet-family shop's record is kept by its type and a purchase marks only a good it holds.
#include "managers/ShopManager.h"

#include "config/ConfigFixture.h"
#include "managers/ArenaManager.h"
#include "managers/GuildManager.h"

namespace {

using platform::Json;

class ShopManagerTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore();
        g_clientDB->loadAll();
        _singletons->create({&g_shopManager});
    }
};

TEST_F(ShopManagerTest, GoodsGoToTheSlotOfTheirShopType) {
    EXPECT_TRUE(g_shopManager->getValue("1").is_null());
    EXPECT_TRUE(g_shopManager->getValue("3").is_array());
    struct Case {
        int64_t type;
        const char* slot;
    };
    for (const Case c : {Case{1, "1"}, Case{2, "2"}, Case{9, "9"}, Case{7, "6"}, Case{8, "6"}, Case{-1, "6"}}) {
        const Json goods = {{{"ID", c.type * 100}}};
        g_shopManager->setShopItemList(c.type, goods);
        EXPECT_EQ(g_shopManager->getValue(c.slot), goods) << c.type;
    }
    g_shopManager->setShopItemList(13, Json::array({1}));
    g_shopManager->setShopItemList(0, Json::array({1}));
    EXPECT_TRUE(g_shopManager->getValue("13").is_null());
    EXPECT_TRUE(g_shopManager->getValue("0").is_null());
}

TEST_F(ShopManagerTest, BoughtCountsAddUpAndAQueryReplacesThemWhole) {
    g_shopManager->setShopDB({{"11", "2"}, {"12", 5}});
    g_shopManager->updateShopItemBuyTimes(11, 3);
    g_shopManager->updateShopItemBuyTimes(40, 1);
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(11), 5);
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(40), 1);
    g_shopManager->setShopDB({{"40", 9}});
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(12), 0);
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(40), 9);
    g_shopManager->setShopDB(Json::array());
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(40), 0);
}

TEST_F(ShopManagerTest, EachShopTypeHasItsAnalyticsName) {
    EXPECT_EQ(g_shopManager->getShopTypeByType(1), "Arena shop");
    EXPECT_EQ(g_shopManager->getShopTypeByType(2), "Arena honour shop");
    EXPECT_EQ(g_shopManager->getShopTypeByType(6), "");
    EXPECT_EQ(g_shopManager->getShopTypeByType(0), "");
    EXPECT_EQ(g_shopManager->getShopTypeByType(13), "");
}

TEST_F(ShopManagerTest, TheBuyStateWeighsTheLimitBeforeTheCondition) {
    _singletons->create({&g_arenaManager});
    g_shopManager->setShopDB({{"1", 5}, {"2", 4}, {"3", 9}});
    struct Case {
        const char* name;
        Json goods;
        int64_t rank;
        int state;
    };
    const Case cases[] = {
        {"no limit, however often bought", {{"ID", 3}, {"limit", 0}}, 0, 1},
        {"limit reached", {{"ID", 1}, {"limit", 5}}, 0, 3},
        {"limit not yet reached", {{"ID", 2}, {"limit", 5}}, 0, 1},
        {"never bought", {{"ID", 4}, {"limit", 1}}, 0, 1},
        {"reached and rank unmet", {{"ID", 1}, {"limit", 5}, {"condType", 1}, {"condValue", 100}}, 101, 3},
        {"rank at the bound", {{"ID", 4}, {"condType", 1}, {"condValue", 100}}, 100, 1},
        {"no rank yet", {{"ID", 4}, {"condType", 1}, {"condValue", 100}}, 0, 1},
        {"rank below the bound", {{"ID", 4}, {"condType", 1}, {"condValue", 100}}, 101, 2},
        {"no condition kind", {{"ID", 4}, {"condType", 9}, {"condValue", 100}}, 101, 1},
    };
    for (const Case& c : cases) {
        g_arenaManager->setRank(c.rank);
        EXPECT_EQ(g_shopManager->getBuyState(c.goods), c.state) << c.name;
    }
}

TEST_F(ShopManagerTest, TheLeagueListIsItsSlotAsSent) {
    EXPECT_EQ(g_shopManager->getLeagueShopItemList(), Json::array());
    const Json goods = {{{"ID", 9002}, {"sort", 2}}, {{"ID", 9001}, {"sort", 1}}};
    g_shopManager->setShopItemList(9, goods);
    EXPECT_EQ(g_shopManager->getLeagueShopItemList(), goods) << "unsorted, unfiltered";
}

// The guild shop: one list and one delay, and a guild-level condition that a player
// without a guild meets at level 1 only.
TEST_F(ShopManagerTest, TheGuildShopKeepsOneListAndJudgesTheGuildLevel) {
    _singletons->create({&g_guildManager});
    EXPECT_EQ(g_shopManager->getGuildShopItemList(), Json::array());
    const Json goods = {{{"ID", 702}, {"shopType", 7}}, {{"ID", 701}, {"shopType", 7}}};
    g_shopManager->setGuildShopItemList(goods);
    EXPECT_EQ(g_shopManager->getGuildShopItemList(), goods) << "unsorted, unfiltered";
    g_shopManager->setGuildShopItemList(Json{{"ID", 1}});
    EXPECT_EQ(g_shopManager->getGuildShopItemList(), Json::array()) << "a list or nothing";
    g_shopManager->setGuildDelayTime(125);
    EXPECT_EQ(g_shopManager->getGuildDelayTime(), 125);

    g_shopManager->setShopDB({{"5", 1}});
    struct Case {
        const char* name;
        Json level;  // the guild record's level, null for none
        int64_t condValue;
        int64_t id;
        int state;
    };
    const Case cases[] = {
        {"no guild meets level 1", Json(), 1, 4, 1},
        {"no guild fails level 2", Json(), 2, 4, 2},
        {"a level as text", "3", 3, 4, 1},
        {"below the level", 2, 3, 4, 2},
        {"sold out before locked", 1, 3, 5, 3},
    };
    for (const Case& c : cases) {
        g_guildManager->setBaseInfo(c.level.is_null() ? Json::object() : Json{{"level", c.level}});
        const Json good = {{"ID", c.id}, {"limit", 1}, {"condType", 3}, {"condValue", c.condValue}};
        EXPECT_EQ(g_shopManager->getBuyState(good), c.state) << c.name;
    }
}

}  // namespace

namespace {

TEST_F(ShopManagerTest, APetShopRecordIsKeptByTypeAndAPurchaseMarksOnlyAGoodItHolds) {
    EXPECT_EQ(g_shopManager->getPetShop(), nullptr);
    const Json record = {{"data", {{"4", {{"objID", 40531}, {"buy", 0}}}, {"5", {{"objID", 45071}, {"buy", 0}}}}},
                         {"free_num", 1}};
    g_shopManager->setPetShop({{"shopDB", record}, {"shopType", 2}}, 2);
    EXPECT_EQ(g_shopManager->getPetShop(1), nullptr) << "the awake shop's record is not the pet shop's";
    ASSERT_NE(g_shopManager->getPetShop(2), nullptr);
    EXPECT_EQ(g_shopManager->_shopDBUpTm.count(5), 0u);

    g_shopManager->buyPetShop({{"shopID", "5"}}, 2);
    g_shopManager->buyPetShop({{"shopID", 9}}, 2);
    g_shopManager->buyPetShop({{"shopID", 4}}, 1);
    Json expected = record;
    expected["data"]["5"]["buy"] = 1;
    EXPECT_EQ(*g_shopManager->getPetShop(2), expected) << "good 9 is not held; shop 1 has no record";

    EXPECT_EQ(g_shopManager->getStoreTypeByType(1), g_clientDB->getTextByID(126003));
    EXPECT_EQ(g_shopManager->getStoreTypeByType(2), g_clientDB->getTextByID(126001));
    EXPECT_EQ(g_shopManager->getStoreTypeByType(5), "");
}

TEST_F(ShopManagerTest, TheDiscountRecordIsTheRepliesDiscountDB) {
    EXPECT_EQ(g_shopManager->getLimitTimeShop(), Json::object());
    g_shopManager->setLimitTimeShop({{"discountDB", {{"progress", 40}}}, {"dropData", Json::array()}});
    EXPECT_EQ(g_shopManager->getLimitTimeShop(), (Json{{"progress", 40}}));
}

}  // namespace
