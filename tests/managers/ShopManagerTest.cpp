// The currency shops' goods by slot and the bought counts: the guild shop's types share
// its slot, a type outside the table is kept nowhere, the arena's slots stay absent until
// asked for, and counts sent as text add up as numbers; the buy state puts a bought-up
// limit before an unmet arena-rank condition, and the league list is its slot as sent; a
// pet-family shop's record is kept by its type and a purchase marks only a good it holds;
// the listed goods come in a steady order with their states written, freshness is the
// whole local date, and the city's questions about the shops are answered.
#include "managers/ShopManager.h"

#include <cstdlib>

#include "config/ConfigFixture.h"
#include "managers/ArenaManager.h"
#include "managers/ExpeditionManager.h"
#include "managers/GuildManager.h"
#include "managers/SacredManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/LocalTime.h"

namespace {

using platform::Json;

// Every test starts with all tables loaded and five managers made. The arena, guild and sacred
// managers are not among them, so a test that needs one creates it first.
class ShopManagerTest : public ConfigFixture {
protected:
    // The tables are loaded before the managers are made. The time zone is set to UTC so that the
    // local dates in the freshness test do not shift with the machine that runs it.
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore();
        g_clientDB->loadAll();
        ::setenv("TZ", "UTC", 1);
        _singletons->create({&g_svrManager, &g_selfModel, &g_systemModelManager, &g_expeditionManager, &g_shopManager});
    }

    // Reduces a list of goods to its ids in list order, so that a test can compare which goods are
    // listed and how they are sorted. A good without an ID shows up as 0.
    static std::vector<int64_t> ids(const Json& list) {
        std::vector<int64_t> out;
        for (const Json& good : list) out.push_back(good.value("ID", int64_t(0)));
        return out;
    }
};

TEST_F(ShopManagerTest, GoodsGoToTheSlotOfTheirShopType) {
    // Slot 1 reads as null until a list is set, while slot 3 starts out as an array.
    EXPECT_TRUE(g_shopManager->getValue("1").is_null());
    EXPECT_TRUE(g_shopManager->getValue("3").is_array());
    struct Case {
        int64_t type;
        const char* slot;
    };
    // Types 7, 8 and -1 all land in slot 6, each replacing the list before it. The ids differ by
    // type (700, 800, -100), so a list left over from the previous case would fail the comparison.
    for (const Case c : {Case{1, "1"}, Case{2, "2"}, Case{9, "9"}, Case{7, "6"}, Case{8, "6"}, Case{-1, "6"}}) {
        const Json goods = {{{"ID", c.type * 100}}};
        g_shopManager->setShopItemList(c.type, goods);
        EXPECT_EQ(g_shopManager->getValue(c.slot), goods) << c.type;
    }
    // Types 13 and 0 lie just past either end of the table. Their lists are dropped, and no slot
    // of that name appears.
    g_shopManager->setShopItemList(13, Json::array({1}));
    g_shopManager->setShopItemList(0, Json::array({1}));
    EXPECT_TRUE(g_shopManager->getValue("13").is_null());
    EXPECT_TRUE(g_shopManager->getValue("0").is_null());
}

TEST_F(ShopManagerTest, BoughtCountsAddUpAndAQueryReplacesThemWhole) {
    // One count is text and one a number. Adding 3 to the text "2" must give 5, not "23".
    g_shopManager->setShopDB({{"11", "2"}, {"12", 5}});
    g_shopManager->updateShopItemBuyTimes(11, 3);
    // Good 40 has no count yet, so its purchase starts from 0 and gives 1.
    g_shopManager->updateShopItemBuyTimes(40, 1);
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(11), 5);
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(40), 1);
    // The new record replaces the old one and is not merged into it: good 12 loses its 5 and reads
    // 0, and good 40 reads 9, not 1 + 9.
    g_shopManager->setShopDB({{"40", 9}});
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(12), 0);
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(40), 9);
    // A list in place of a record leaves no counts at all, so good 40 falls from 9 to 0.
    g_shopManager->setShopDB(Json::array());
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(40), 0);
}

TEST_F(ShopManagerTest, EachShopTypeHasItsAnalyticsName) {
    EXPECT_EQ(g_shopManager->getShopTypeByType(1), "Arena shop");
    EXPECT_EQ(g_shopManager->getShopTypeByType(2), "Arena honour shop");
    // Type 6 has no name although a slot 6 exists. Types 0 and 13 are outside the table and give
    // the same empty text, not an error.
    EXPECT_EQ(g_shopManager->getShopTypeByType(6), "");
    EXPECT_EQ(g_shopManager->getShopTypeByType(0), "");
    EXPECT_EQ(g_shopManager->getShopTypeByType(13), "");
}

TEST_F(ShopManagerTest, TheBuyStateWeighsTheLimitBeforeTheCondition) {
    _singletons->create({&g_arenaManager});
    // The counts the cases rely on: good 1 is at a limit of 5, good 2 one short of it, and good 3
    // far past any small limit. Good 4 is left out and counts as 0.
    g_shopManager->setShopDB({{"1", 5}, {"2", 4}, {"3", 9}});
    struct Case {
        const char* name;
        Json goods;
        int64_t rank;
        int state;
    };
    // State 1 is buyable, 2 an unmet condition, 3 a limit reached. Condition 1 asks for a rank
    // number no higher than condValue, so 100 meets 100 and 101 does not; rank 0 means no rank yet
    // and passes. A limit of 0 is no limit, and the unknown condition kind 9 locks nothing.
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
        // The arena manager is shared by all the cases, so each sets its own rank before asking.
        g_arenaManager->setRank(c.rank);
        EXPECT_EQ(g_shopManager->getBuyState(c.goods), c.state) << c.name;
    }
}

TEST_F(ShopManagerTest, TheLeagueListIsItsSlotAsSent) {
    // A league slot that was not filled reads as an empty list, not as null.
    EXPECT_EQ(g_shopManager->getLeagueShopItemList(), Json::array());
    // The sort values run against the order of the list, so sorting would put 9001 first and fail
    // the comparison.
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
    // An object in place of a list also clears what was stored: the two goods set above are gone.
    g_shopManager->setGuildShopItemList(Json{{"ID", 1}});
    EXPECT_EQ(g_shopManager->getGuildShopItemList(), Json::array()) << "a list or nothing";
    g_shopManager->setGuildDelayTime(125);
    EXPECT_EQ(g_shopManager->getGuildDelayTime(), 125);

    // Good 5 has used up the limit of 1 that the cases give it, while good 4 has no count and can
    // fail on the guild level alone.
    g_shopManager->setShopDB({{"5", 1}});
    struct Case {
        const char* name;
        Json level;  // the guild record's level, null for none
        int64_t condValue;
        int64_t id;
        int state;
    };
    // A missing level counts as 1, so it meets 1 and fails 2. The text "3" is read as a number.
    // The last case fails both rules, level 1 against 3 and one bought of one, and the limit
    // decides: state 3.
    const Case cases[] = {
        {"no guild meets level 1", Json(), 1, 4, 1},
        {"no guild fails level 2", Json(), 2, 4, 2},
        {"a level as text", "3", 3, 4, 1},
        {"below the level", 2, 3, 4, 2},
        {"sold out before locked", 1, 3, 5, 3},
    };
    for (const Case& c : cases) {
        // For a null level the guild record is left empty, so the case has no level key at all
        // rather than a null under it.
        g_guildManager->setBaseInfo(c.level.is_null() ? Json::object() : Json{{"level", c.level}});
        const Json good = {{"ID", c.id}, {"limit", 1}, {"condType", 3}, {"condValue", c.condValue}};
        EXPECT_EQ(g_shopManager->getBuyState(good), c.state) << c.name;
    }
}

}  // namespace

namespace {

TEST_F(ShopManagerTest, APetShopRecordIsKeptByTypeAndAPurchaseMarksOnlyAGoodItHolds) {
    EXPECT_EQ(g_shopManager->getPetShop(), nullptr);
    // The goods sit under "data", keyed by their shopID as text. The buy field starts at 0 and is
    // what a purchase changes.
    const Json record = {{"data", {{"4", {{"objID", 40531}, {"buy", 0}}}, {"5", {{"objID", 45071}, {"buy", 0}}}}},
                         {"free_num", 1}};
    // The record is the reply's shopDB part alone, kept under the type given as the second
    // argument.
    g_shopManager->setPetShop({{"shopDB", record}, {"shopType", 2}}, 2);
    EXPECT_EQ(g_shopManager->getPetShop(1), nullptr) << "the awake shop's record is not the pet shop's";
    ASSERT_NE(g_shopManager->getPetShop(2), nullptr);
    // Storing shop 2 leaves no update time for shop 5.
    EXPECT_EQ(g_shopManager->_shopDBUpTm.count(5), 0u);

    // Of the three purchases only the first may change anything: the text "5" finds its good, 9 is
    // not in the record, and shop 1 has no record. Shop 2 does hold a good 4, so a purchase
    // applied to the wrong shop would show as its buy turning 1.
    g_shopManager->buyPetShop({{"shopID", "5"}}, 2);
    g_shopManager->buyPetShop({{"shopID", 9}}, 2);
    g_shopManager->buyPetShop({{"shopID", 4}}, 1);
    Json expected = record;
    expected["data"]["5"]["buy"] = 1;
    // The whole record is compared, so a good added for id 9 or a changed free_num would fail too.
    EXPECT_EQ(*g_shopManager->getPetShop(2), expected) << "good 9 is not held; shop 1 has no record";

    EXPECT_EQ(g_shopManager->getStoreTypeByType(1), g_clientDB->getTextByID(126003));
    EXPECT_EQ(g_shopManager->getStoreTypeByType(2), g_clientDB->getTextByID(126001));
    // A type without a store name gives empty text.
    EXPECT_EQ(g_shopManager->getStoreTypeByType(5), "");
}

TEST_F(ShopManagerTest, TheDiscountRecordIsTheRepliesDiscountDB) {
    EXPECT_EQ(g_shopManager->getLimitTimeShop(), Json::object());
    // The dropData beside the record is part of the reply but must not end up in what is kept.
    g_shopManager->setLimitTimeShop({{"discountDB", {{"progress", 40}}}, {"dropData", Json::array()}});
    EXPECT_EQ(g_shopManager->getLimitTimeShop(), (Json{{"progress", 40}}));
}

// The expedition-star condition: the best star total, not the current run's.
TEST_F(ShopManagerTest, TheExpeditionStarConditionReadsTheBestStarTotal) {
    struct Case {
        const char* name;
        int64_t starMax, starCurr, condValue;
        int state;
    };
    // The second case gives the current run 40 stars, well over the 30 asked, and the best total
    // 29. State 2 there shows that the current run is not read. Meeting the bound exactly is
    // enough, and 0 asked is met by 0.
    const Case cases[] = {
        {"stars at the bound", 30, 0, 30, 1},
        {"one star short", 29, 40, 30, 2},
        {"no expedition yet", 0, 0, 1, 2},
        {"no stars asked", 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        g_expeditionManager->setValue("starMax", c.starMax);
        g_expeditionManager->setValue("starCurr", c.starCurr);
        const Json good = {{"ID", 31}, {"condType", 2}, {"condValue", c.condValue}};
        EXPECT_EQ(g_shopManager->getBuyState(good), c.state) << c.name;
    }
    // Good 31 is now bought up at a limit of 1, and the last case left the best total at 0, far
    // below 99. Both rules fail and the limit wins.
    g_shopManager->setShopDB({{"31", 1}});
    EXPECT_EQ(g_shopManager->getBuyState({{"ID", 31}, {"limit", 1}, {"condType", 2}, {"condValue", 99}}), 3)
        << "sold out before locked";
}

// The honour of the sacred team battles decides condition 4.
TEST_F(ShopManagerTest, TheSacredHonourConditionComparesTheHonour) {
    // A newly made manager holds less than the 500 honour asked, so the good is locked.
    _singletons->create({&g_sacredManager});
    const Json good = {{"ID", 41}, {"condType", 4}, {"condValue", 500}};
    EXPECT_EQ(g_shopManager->getBuyState(good), 2) << "no honour yet";
}

// The equipment shop's tab: slot 3 for tabs 1 to 3, only that tab's goods the level lists,
// states written into the stored goods, buyable first, then by sort, then by id.
TEST_F(ShopManagerTest, TheEquipmentShopListsATabsGoodsWithinTheLevelBuyableFirst) {
    _singletons->create({&g_arenaManager});
    // Level 30 decides which goods are listed at all; the best total of 10 stars decides which
    // listed goods are locked.
    g_selfModel->getRoleVo()["level"] = 30;
    g_expeditionManager->setValue("starMax", 10);
    // Builds a good with the common fields, then lays the extra ones, such as a limit or a
    // condition, over them.
    auto good = [](int64_t id, int64_t tab, Json needLevel, int64_t sort, Json more = Json::object()) {
        Json g = {{"ID", id}, {"shopType", 3}, {"showTips", tab}, {"needLevel", needLevel}, {"sort", sort}};
        g.update(more);
        return g;
    };
    // Good 304 needs exactly level 30, so it is listed, but asks 20 stars of 10 and is locked.
    // Good 306 has its level as text and must still be compared as a number. Good 307 has the
    // lowest sort value and would come first if it were not bought up.
    g_shopManager->setShopItemList(
        3, Json::array({good(301, 2, 10, 5), good(302, 2, 31, 1), good(303, 1, 1, 1),
                        good(304, 2, 30, 5, {{"condType", 2}, {"condValue", 20}}), good(305, 2, 1, 9),
                        good(306, 2, "20", 5), good(307, 2, 1, 1, {{"limit", 1}})}));
    g_shopManager->setShopItemList(4, Json::array({good(401, 4, 1, 1)}));
    g_shopManager->setShopDB({{"307", 1}});

    // Buyable goods come first: 301 and 306 share sort 5 and go by id, then 305 with sort 9. Good
    // 304 follows with state 2 and 307 with state 3.
    const Json tab2 = g_shopManager->getEquipShopItemList(2);
    EXPECT_EQ(ids(tab2), (std::vector<int64_t>{301, 306, 305, 304, 307}))
        << "302 is above the level, 303 another tab; equal sort by id; locked, then sold out";
    std::vector<int64_t> states;
    for (const Json& g : tab2) states.push_back(g["state"].get<int64_t>());
    EXPECT_EQ(states, (std::vector<int64_t>{1, 1, 1, 2, 3}));
    // Index 3 is still good 304, so the listing is sorted as a copy while the stored goods keep
    // the order they were sent in.
    EXPECT_EQ(g_shopManager->getValue("3")[3]["state"], 2) << "the state stays on the stored good";
    EXPECT_FALSE(g_shopManager->getValue("3")[1].contains("state")) << "a good not listed keeps no state";
    // Tab 4 is read from slot 4, which is why good 401 turns up here and not among the goods of
    // slot 3.
    EXPECT_EQ(ids(g_shopManager->getEquipShopItemList(4)), (std::vector<int64_t>{401}));
    EXPECT_EQ(ids(g_shopManager->getEquipShopItemList(1)), (std::vector<int64_t>{303}));
}

TEST_F(ShopManagerTest, TheArenaAndSacredListsAreSortedAndAnAbsentArenaSlotReadsAsNone) {
    _singletons->create({&g_arenaManager, &g_sacredManager});
    EXPECT_FALSE(g_shopManager->getHonorShopItemList(1)) << "never asked for";
    EXPECT_FALSE(g_shopManager->getHonorShopItemList(2));
    g_shopManager->setShopItemList(1, Json::array());
    // Asserted rather than expected, because the next line reads through the result.
    ASSERT_TRUE(g_shopManager->getHonorShopItemList(1));
    EXPECT_EQ(*g_shopManager->getHonorShopItemList(1), Json::array()) << "asked for and empty differs from absent";

    // Rank 50 misses the top 10 that good 22 asks for. It is locked and goes last despite its
    // lowest sort value, while 20 and 21 share sort 2 and go by id.
    g_arenaManager->setRank(50);
    g_shopManager->setShopItemList(2, Json::array({{{"ID", 22}, {"sort", 1}, {"condType", 1}, {"condValue", 10}},
                                                   {{"ID", 21}, {"sort", 2}},
                                                   {{"ID", 20}, {"sort", 2}}}));
    EXPECT_EQ(ids(*g_shopManager->getHonorShopItemList(2)), (std::vector<int64_t>{20, 21, 22}));

    g_selfModel->getRoleVo()["level"] = 10;
    // At level 10 the good needing 11 is left out and the one needing exactly 10 stays.
    g_shopManager->setShopItemList(11, Json::array({{{"ID", 111}, {"needLevel", 11}}, {{"ID", 112}, {"needLevel", 10}}}));
    EXPECT_EQ(ids(g_shopManager->getSacredShopItemList(11)), (std::vector<int64_t>{112}));
    // Slot 12 was not filled, and unlike the arena's lists it reads as an empty list.
    EXPECT_EQ(g_shopManager->getSacredShopItemList(12), Json::array());
    // The ids run downwards, so a list sorted by id would come out as 51, 52.
    g_shopManager->setShopItemList(5, Json::array({{{"ID", 52}}, {{"ID", 51}}}));
    EXPECT_EQ(ids(g_shopManager->getCorsairShopItemList()), (std::vector<int64_t>{52, 51})) << "as sent";
}

// Bought counts are keyed by the good's id written as text; a key written otherwise
// still reads as the number.
TEST_F(ShopManagerTest, BoughtCountKeysAreComparedAsNumbers) {
    // The key "007" is the number 7 for reading and for adding: 2 and 3 more make 5.
    g_shopManager->setShopDB({{"007", 2}});
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(7), 2);
    g_shopManager->updateShopItemBuyTimes(7, 3);
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(7), 5);
    // A second entry under "7" would make the size 2 and leave two counts for one good.
    EXPECT_EQ(g_shopManager->getShopDB().size(), 1u) << "the count grows where it stands";
    g_shopManager->updateShopItemBuyTimes(8, 4);
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(8), 4) << "a good never bought counts exactly n";
}

// A pet-family record is fresh on the local date it was stored: the same day of the next
// month, or just past midnight, is stale.
TEST_F(ShopManagerTest, APetShopRecordIsFreshOnlyOnTheDateItWasStored) {
    const int64_t stored = platform::LocalTime::toEpoch(2027, 1, 5, 9);
    // The clock is set before the record is stored, since the record is stamped with the server
    // time of that moment.
    g_svrManager->setServerTime(stored);
    EXPECT_FALSE(g_shopManager->hasShopDBUpdatedToday(1)) << "never stored";
    g_shopManager->setPetShop({{"shopDB", {{"data", {{"1", {{"buy", 0}}}}}}}}, 1);
    // Shop 2 gets an empty record at the same moment, to tell apart a missing date and a missing
    // record.
    g_shopManager->setPetShop({{"shopDB", Json::object()}}, 2);
    struct Case {
        const char* name;
        int64_t now;
        bool fresh;
    };
    // Three of the stale cases are chosen to catch a shortcut: midnight is less than a day later,
    // and the 5th of February and the 5th of January 2028 share their day number with the stored
    // date.
    const Case cases[] = {
        {"the same hour", stored, true},
        {"the last second of the day", platform::LocalTime::toEpoch(2027, 1, 5, 23, 59, 59), true},
        {"just past midnight", platform::LocalTime::toEpoch(2027, 1, 6, 0, 0, 1), false},
        {"the same day of the next month", platform::LocalTime::toEpoch(2027, 2, 5, 9), false},
        {"the same day of the next year", platform::LocalTime::toEpoch(2028, 1, 5, 9), false},
    };
    // The clock moves and the record stays as stored, so the answer changes through the date
    // alone.
    for (const Case& c : cases) {
        g_svrManager->setServerTime(c.now);
        EXPECT_EQ(g_shopManager->hasShopDBUpdatedToday(1), c.fresh) << c.name;
    }
    // Back on the stored date, shop 2 can be stale only because its record is empty.
    g_svrManager->setServerTime(stored);
    EXPECT_FALSE(g_shopManager->hasShopDBUpdatedToday(2)) << "an empty record";
    EXPECT_FALSE(g_shopManager->hasShopDBUpdatedToday(5)) << "no time for the battle-pet shop yet";
}

// The limited shop's red point: lit before any record, then by the top-up discount, then
// by a rebate row of the table (needing 5, 10 and 15) that is reached and not taken.
TEST_F(ShopManagerTest, TheLimitedShopsRedPointFollowsItsThreeRules) {
    EXPECT_TRUE(g_shopManager->isShowLimitTimeShop()) << "before the first record";
    struct Case {
        const char* name;
        Json record;
        bool charge, welfare, shown;
    };
    // A top-up state of 0 or 1 lights the discount, while false or a missing state does not. A
    // rebate number of 10 reaches rows 1 and 2: with 1 taken, row 2 still lights the point, and
    // with both taken nothing does. The number 4 reaches no row. In the last case all three rows
    // are reached and taken, one of them noted as text.
    const Case cases[] = {
        {"top-up rebate to take", {{"topup", {{"state", 1}}}, {"discountRebateNum", 0}}, true, false, true},
        {"top-up discount waiting", {{"topup", {{"state", 0}}}, {"discountRebateNum", 0}}, true, false, true},
        {"nothing reached", {{"topup", Json::object()}, {"discountRebateNum", 4}}, false, false, false},
        {"a row reached, not taken", {{"topup", Json::object()}, {"discountRebateNum", 10}, {"discountRebate", {1}}},
         false, true, true},
        {"every reached row taken", {{"topup", {{"state", false}}}, {"discountRebateNum", 10}, {"discountRebate", {1, 2}}},
         false, false, false},
        {"all taken", {{"discountRebateNum", 99}, {"discountRebate", {"1", 2, 3}}}, false, false, false},
    };
    for (const Case& c : cases) {
        g_shopManager->setLimitTimeShop({{"discountDB", c.record}});
        EXPECT_EQ(g_shopManager->isShowLimitTimeShopChargeDiscount(), c.charge) << c.name;
        EXPECT_EQ(g_shopManager->isShowLimitTimeShopNationalWelfare(), c.welfare) << c.name;
        // The red point is shown when either of the two answers above is true.
        EXPECT_EQ(g_shopManager->isShowLimitTimeShop(), c.shown) << c.name;
    }
    // A rebate number of 500 meets a need of 500 but not 501. Row 2 stands in the taken list and
    // row 1 does not.
    g_shopManager->setLimitTimeShop({{"discountDB", {{"discountRebateNum", 500}, {"discountRebate", {2}}}}});
    EXPECT_TRUE(g_shopManager->isEnabledAwardDraw(500));
    EXPECT_FALSE(g_shopManager->isEnabledAwardDraw(501));
    EXPECT_TRUE(g_shopManager->isFundAwardDraw(2));
    EXPECT_FALSE(g_shopManager->isFundAwardDraw(1));
}

// The city asks the system model, which asks the shop manager: the pet-family shops'
// icons and red points, and the limited shop's red point.
TEST_F(ShopManagerTest, TheCitysShopQuestionsAreAnswered) {
    // No pet-family record has been stored in this test, and the points are already lit.
    for (int64_t id : {1410, 1430}) EXPECT_TRUE(g_systemModelManager->isRedPoint(id)) << id;
    g_selfModel->getRoleVo()["level"] = 999;
    EXPECT_TRUE(g_systemModelManager->isRedPoint(1420)) << "the awake shop, past the awakening's level";
    EXPECT_TRUE(g_systemModelManager->isRedPoint(5000)) << "no discount record yet";
    // A record with a rebate number of 0 and no top-up reaches no row, so the point goes out; the
    // top-up state below lights it again.
    g_shopManager->setLimitTimeShop({{"discountDB", {{"discountRebateNum", 0}}}});
    EXPECT_FALSE(g_systemModelManager->isRedPoint(5000));
    g_shopManager->setLimitTimeShop({{"discountDB", {{"topup", {{"state", 1}}}}}});
    EXPECT_TRUE(g_systemModelManager->isRedPoint(5000));
    EXPECT_TRUE(g_systemModelManager->isMainIconShow({{"id", 1410}}));
    // The system model outlives the shop manager here. A question that still leads to the shop
    // must then answer false instead of reaching into a manager that is gone.
    g_shopManager.reset();
    EXPECT_FALSE(g_systemModelManager->isRedPoint(1410)) << "an answer left behind says no";
}

// The equipment shop opens at the expedition's level.
TEST_F(ShopManagerTest, TheEquipmentShopOpensAtTheExpeditionsLevel) {
    // The opening level is taken from the system's own record, so the test holds whatever level
    // the tables give.
    const auto need = g_systemModelManager->getSystemByID(1300);
    ASSERT_TRUE(need);
    const int64_t level = need->value("teamLv", int64_t(0));
    // With a level of 1 or less there would be no real level below it to try.
    ASSERT_GT(level, 1);
    g_selfModel->getRoleVo()["level"] = level - 1;
    // The answer pairs the open state with the level needed, and the level is given in both cases.
    EXPECT_EQ(g_shopManager->isEquipShopAvaliable(), std::make_pair(false, level));
    g_selfModel->getRoleVo()["level"] = level;
    EXPECT_EQ(g_shopManager->isEquipShopAvaliable(), std::make_pair(true, level));
}

}  // namespace
