// The count chooser of the shops over the sample world whose role holds 100 medals, 5000
// gold and 100 diamonds: the count keeps to 1 or more, to the purchases the limit leaves
// (999 without one) and to what the scarcer currency pays for, and a good of which not one
// unit can be bought shows 0 and cannot be confirmed; a held +10 repeats every 0.2 s up to
// the cap and its release adds nothing; confirm hands (good, count) to the caller once and
// closes; the sacred challenges are priced purchase by purchase; the mall counts its VIP
// cap and prices by tier; the magic-clock shop shows up to three currencies in its row.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/BuyItemTipNew.h"
#include "app/views/ViewWorldFixture.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/ShopItem.h"
#include "managers/MallManager.h"
#include "managers/SacredManager.h"
#include "managers/ShopManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// Opens the count dialog in its shop, exchange, mall, clock and sacred modes, steps the count by
// command or by simulated touch, and compares count, labels, prices and button state with worked
// figures. open goes through the tips manager and gathers what the confirm callback receives in
// one list, which the table tests clear after each row. The goods come from good or, for the mall,
// from mallGood, which finds a row only after setUpMall has filled the manager. Balance and VIP
// level are set before a dialog is opened.
class BuyItemTipNewTest : public ViewWorldFixture {
protected:
    BuyItemTipNewTest()
        : ViewWorldFixture(
              [](Json& data) {
                  data["roleDB"]["medal"] = 100;
                  data["roleDB"]["gold"] = 5000;
                  data["roleDB"]["diamond"] = 100;
              },
              {&g_shopManager, &g_sacredManager, &g_mallManager}) {
        // With 7 purchases of good 11 on record, a limit of 10 leaves 3 and a limit of 7 leaves
        // none.
        g_shopManager->setShopDB({{"11", 7}});
        BuyItemTipNew::install();  // a test before may have put a stand-in in its place
    }
    // Takes down a dialog that a test left open while the base fixture's world still stands.
    ~BuyItemTipNewTest() override { TipManager::clearLayer(*g_tipManager->getTipsLayer()); }

    std::shared_ptr<BuyItemTipNew> open(int64_t mode, const Json& goods, Json index = Json()) {
        harness().advance(0.3);  // past the guard of the dialog before
        auto node = g_tipManager->showBuyItemTip(Json(mode), goods,
                                                 [this](const Json& choice) { confirmed.push_back(choice); }, index);
        harness().advance(0.3);
        // The cast gives null when the opener returned something else or nothing, so the tests
        // check the pointer before using it.
        return std::dynamic_pointer_cast<BuyItemTipNew>(node);
    }
    // `limit` of good 11 (7 bought), priced in medals and optionally gold.
    static Json good(int64_t limit, int64_t medals, int64_t gold = 0) {
        Json goods = {{"ID", 11}, {"shopType", 9}, {"objID", 40531}, {"objNum", 1}, {"limit", limit}};
        // One currency is written as a plain number and two as an array, so both forms of a row
        // get read. Type and value are matched by position and must change together.
        goods["currencyType"] = gold ? Json::array({43555, 43001}) : Json(43555);
        goods["currencyValue"] = gold ? Json::array({medals, gold}) : Json(medals);
        return goods;
    }
    // The mall as a "GetMallData" reply leaves it: good 1 (`maxTime` 10, 3 bought) priced
    // 10 for purchases 1 to 5 and 20 from the 6th on; good 2 (no `maxTime`, a VIP extra
    // from VIP 1 on) at 100 a unit; good 3 (`maxTime` 3, all 3 bought) at 30.
    static void setUpMall() {
        const Json goods = Json::array({
            {{"index", 1}, {"itemId", 40531}, {"itemNum", 5}, {"title", "Potions"}, {"maxTime", 10}, {"sort", 1}},
            {{"index", 2}, {"itemId", 40531}, {"title", "A potion"}, {"maxTime", 0}, {"sort", 2}},
            {{"index", 3}, {"itemId", 40531}, {"title", "Sold out"}, {"maxTime", 3}, {"sort", 3}},
        });
        // The bounds count purchases from the first one ever made, not from the opening of the
        // dialog: with 3 bought, the next is the 4th. A timeMax of 0 leaves the tier open at the
        // top.
        const Json prices = Json::array({
            {{"jdIndex", 1}, {"timeMin", 1}, {"timeMax", 5}, {"diamond", 10}},
            {{"jdIndex", 1}, {"timeMin", 6}, {"timeMax", 0}, {"diamond", 20}},
            {{"jdIndex", 2}, {"timeMin", 1}, {"timeMax", 0}, {"diamond", 100}},
            {{"jdIndex", 3}, {"timeMin", 1}, {"timeMax", 0}, {"diamond", 30}},
        });
        // The bought count of good 3 is a string and that of good 1 a number; both have to be read
        // as 3.
        g_mallManager->setShopItemData(
            {{"goods", goods}, {"prices", prices}, {"mallDB", {{"data", {{"1", 3}, {"3", "3"}}}}}});
    }
    static Json mallGood(int64_t index) {
        auto item = g_mallManager->getShopItemByJDIndex(index);
        // An unknown index gives an empty object instead of following a null pointer.
        return item ? item->getJDData() : Json::object();
    }
    static void setDiamonds(int64_t diamonds) { g_selfModel->getRoleVo()["diamond"] = diamonds; }
    // VIP level 0 to 5 by the sample table's experience.
    static void setVip(int level) {
        // The level is used as the index here, so it must stay within 0 to 5.
        const int64_t exp[] = {0, 60, 300, 1000, 3000, 10000};
        g_selfModel->setVipDB({{"vipExp", exp[level]}}, false);
    }
    // Each confirmation adds one object with the good under "item" and the chosen number under
    // "count".
    std::vector<Json> confirmed;
};

TEST_F(BuyItemTipNewTest, TheCountKeepsToTheLimitAndTheBalance) {
    struct Case {
        const char* name;
        Json goods;
        std::vector<const char*> steps;
        int64_t count;
        std::string price;
        // The count shown before any step: 1, or 0 when not even one unit can be bought.
        int64_t opening = 1;
    };
    // The steps add 1 or 10 and the result is then cut to the cap. From 1, +10 gives 11, cut to
    // the 3 left; the free good goes 1, 11, 21, 22; 100 medals at 3 each pay for 33 units, 99 in
    // all. At 1 medal and 1000 gold a unit, the medals would allow 100 but 5000 gold only 5. With
    // 7 of 7 bought, the 0 left must not be taken for "no limit".
    const Case cases[] = {
        {"-1 at 1 keeps 1", good(0, 1), {"subj"}, 1, "1"},
        {"limit 10 with 7 bought: +10 from 1 gives 3", good(10, 1), {"crejj"}, 3, "3"},
        {"a price of 0 sets no cap", good(0, 0), {"crejj", "crejj", "crej"}, 22, "0"},
        {"no limit: as far as the medals reach", good(0, 3), {"crejj", "crejj", "crejj", "crejj"}, 33, "99"},
        {"no limit and free: up to 999", good(0, 0), std::vector<const char*>(101, "crejj"), 999, "0"},
        {"the scarcer currency caps", good(0, 1, 1000), {"crejj"}, 5, "5"},
        {"too little for one unit shows 0", good(0, 101), {"crej"}, 0, "0", 0},
        {"sold out (7 of 7 bought) shows 0, not 999", good(7, 1), {"crejj", "crej"}, 0, "0", 0},
        {"-10 after +10 comes back to 1", good(0, 1), {"crejj", "subjj"}, 1, "1"},
    };
    for (const Case& c : cases) {
        auto tip = open(9, c.goods);
        ASSERT_TRUE(tip) << c.name;
        EXPECT_EQ(textOf(tip->part("lb_num")), std::to_string(c.opening)) << c.name;
        for (const char* step : c.steps) tip->cmd(step);
        EXPECT_EQ(tip->number(), c.count) << c.name;
        EXPECT_EQ(textOf(tip->part("lb_num")), std::to_string(c.count)) << c.name;
        EXPECT_EQ(textOf(tip->part("lblPrice1")), c.price) << c.name;
        EXPECT_EQ(tip->part<platform::ui::Button>("btn_confirm")->isEnabled(), c.count > 0) << c.name;
        // Sent as a command, so it gets past the disabled button: a count of 0 has to be refused
        // by the dialog itself.
        tip->cmd("confirm");
        if (c.count > 0) harness().advance(0.6);  // past the touch guard
        EXPECT_EQ(confirmed.size(), c.count > 0 ? 1u : 0u) << c.name << ": a count of 0 is never handed over";
        confirmed.clear();
        // A refused confirmation leaves the dialog up, so it is closed here before the next row
        // opens its own.
        if (c.count == 0) tip->cmd("cancel");
    }
}

TEST_F(BuyItemTipNewTest, TheLabelsShowTheGoodTheOwnedAmountAndThePurchasesLeft) {
    auto tip = open(9, good(10, 2, 100), Json(2));
    ASSERT_TRUE(tip);
    EXPECT_EQ(textOf(tip->part("lb_title")), texts::get(BuyItemTipNew::kTextTitle));
    EXPECT_EQ(tip->maxBuyCount(), 3);
    EXPECT_TRUE(tip->part("buyLabel")->isVisible());
    EXPECT_EQ(textOf(tip->part("buyLabel")), texts::get(BuyItemTipNew::kTextLeftToday, int64_t(3))) << "tab 2";
    EXPECT_TRUE(tip->part("imgIcon2")->isVisible()) << "two currencies";
    EXPECT_EQ(textOf(tip->part("lblPrice2")), "100");
    tip->cmd("cancel");

    tip = open(9, good(0, 2));
    EXPECT_FALSE(tip->part("buyLabel")->isVisible()) << "no limit, no count left";
    EXPECT_FALSE(tip->part("imgIcon2")->isVisible());
    tip->cmd("cancel");
    // The same 7 purchases would leave nothing of a limit of 4 in the ordinary shop; here all 4
    // remain.
    tip = open(101, good(4, 2), Json(101));
    EXPECT_EQ(tip->maxBuyCount(), 4) << "an exchange ignores the bought counts";
    EXPECT_EQ(textOf(tip->part("buyLabel")), texts::get(BuyItemTipNew::kTextLeftExchange, int64_t(4)));
}

TEST_F(BuyItemTipNewTest, AHeldTenStepRepeatsUpToTheCapAndItsReleaseAddsNothing) {
    auto tip = open(9, good(0, 1));
    ASSERT_TRUE(tip);
    auto plus = tip->part("btn_jj");
    ASSERT_TRUE(plus);
    int64_t whileHeld = 0;
    // The callback reads the count while the button is still down, so a step added by the release
    // would show as a difference afterwards.
    harness().hold(*plus, 1.0, [&] { whileHeld = tip->number(); });
    // Four repeats give 41 and five give 51; the range allows for the fifth falling right at the
    // end of the second.
    EXPECT_GE(whileHeld, 41) << "about five repeats in a second";
    EXPECT_LE(whileHeld, 51);
    EXPECT_EQ(tip->number(), whileHeld) << "the release adds nothing";
    harness().tap(*plus);
    EXPECT_EQ(tip->number(), whileHeld + 10) << "a tap steps once";
    // At a step every 0.2 s, 3 s would go far beyond 100, so the count can stop there only through
    // the cap.
    harness().hold(*plus, 3.0);
    EXPECT_EQ(tip->number(), 100) << "capped by the 100 medals";
}

TEST_F(BuyItemTipNewTest, ConfirmHandsTheGoodAndCountOverOnceAndCloses) {
    auto tip = open(9, good(0, 2));
    ASSERT_TRUE(tip);
    tip->cmd("crej");
    harness().tap(*tip->part("btn_confirm"));
    harness().advance(0.3);
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0]["count"], 2);
    EXPECT_EQ(confirmed[0]["item"]["ID"], 11);
    EXPECT_FALSE(tip->getParent()) << "closed";
}

TEST_F(BuyItemTipNewTest, SacredChallengesArePricedPurchaseByPurchase) {
    // The row has no ID and no currency: objNum is shown as the number held and limit as the
    // number left.
    const Json item = {{"shopType", 113}, {"objNum", 2}, {"limit", 3}};
    auto tip = open(BuyItemTipNew::kSacredMode, item);
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->part("icon")->isVisible());
    EXPECT_EQ(textOf(tip->part("itemName")), texts::get(BuyItemTipNew::kTextSacredName));
    EXPECT_EQ(textOf(tip->part("lb_explain")), texts::get(BuyItemTipNew::kTextHeld) + "2");
    EXPECT_EQ(textOf(tip->part("itemCount")), texts::get(BuyItemTipNew::kTextLeft) + "3");
    tip->cmd("crejj");
    // +10 from 1 would be 11, but only 3 challenges are left.
    EXPECT_LE(tip->number(), 3);
    // The expected price is asked of the manager for the count reached, so the check compares
    // label and manager and does not fix an amount.
    EXPECT_EQ(textOf(tip->part("lblPrice1")), "x" + std::to_string(g_sacredManager->getBuyChallengesPrice(tip->number())));
}

TEST_F(BuyItemTipNewTest, TheMallCountsItsVipCapAndPricesByTier) {
    setUpMall();
    struct Case {
        const char* name;
        int64_t index;
        int vip;
        int64_t diamonds;
        std::vector<const char*> steps;
        int64_t count;
        std::string price;
        int64_t left;  // the purchases left, -1 for no label
    };
    // Good 1 has 3 purchases behind it, so the next two cost 10 and the ones after them 20. Four
    // cost 10 + 10 + 20 + 20 = 60; with 50 diamonds the fourth is out of reach and three cost 40.
    // All 7 left cost 2 x 10 + 5 x 20 = 120. For good 2, 250 diamonds pay for two at 100, and
    // 99999 for 999. With 9 diamonds the count is 0, yet the label still says 7, since it follows
    // the limit and not the balance.
    const Case cases[] = {
        {"count 1 shows the next price", 1, 0, 100, {}, 1, "10", 7},
        {"3 bought, count 4, 100 diamonds: two at 10, two at 20", 1, 0, 100, {"crej", "crej", "crej"}, 4, "60", 7},
        {"3 bought, count 4, 50 diamonds: two at 10, one at 20", 1, 0, 50, {"crej", "crej", "crej"}, 3, "40", 7},
        {"the cap of 10 leaves 7", 1, 0, 1000, {"crejj"}, 7, "120", 7},
        {"no cap: 100 a unit, 250 diamonds, count 5 gives 2", 2, 0, 250, {"crej", "crej", "crej", "crej"}, 2, "200", -1},
        {"no cap goes on to 999 as the diamonds allow", 2, 0, 99999, std::vector<const char*>(101, "crejj"), 999,
         "99900", -1},
        {"maxTime 0 with a VIP extra of 3 caps at 3", 2, 3, 1000, {"crejj"}, 3, "300", 3},
        {"the VIP row is that of the level + 1", 2, 1, 1000, {"crejj"}, 1, "100", 1},
        {"too few diamonds for one purchase shows 0", 1, 0, 9, {"crej"}, 0, "0", 7},
        {"the cap reached shows 0", 3, 0, 1000, {"crejj"}, 0, "0", -1},
    };
    for (const Case& c : cases) {
        // Both settings outlast a row, so each row sets them again before its dialog opens.
        setVip(c.vip);
        setDiamonds(c.diamonds);
        auto tip = open(BuyItemTipNew::kMallMode, mallGood(c.index));
        ASSERT_TRUE(tip) << c.name;
        for (const char* step : c.steps) tip->cmd(step);
        EXPECT_EQ(tip->number(), c.count) << c.name;
        EXPECT_EQ(textOf(tip->part("lb_num")), std::to_string(c.count)) << c.name;
        EXPECT_EQ(textOf(tip->part("lblPrice1")), c.price) << c.name;
        EXPECT_EQ(tip->part("buyLabel")->isVisible(), c.left > 0) << c.name;
        if (c.left > 0)
            EXPECT_EQ(textOf(tip->part("buyLabel")), texts::get(BuyItemTipNew::kTextLeftBuy, c.left)) << c.name;
        EXPECT_EQ(tip->part<platform::ui::Button>("btn_confirm")->isEnabled(), c.count > 0) << c.name;
        tip->cmd("confirm");
        harness().advance(0.3);
        // Stops the test on a wrong number, because the first entry is read right after.
        ASSERT_EQ(confirmed.size(), c.count > 0 ? 1u : 0u) << c.name;
        if (c.count > 0) {
            EXPECT_EQ(confirmed[0]["count"], c.count) << c.name;
            EXPECT_EQ(confirmed[0]["item"]["index"], c.index) << c.name << ": the caller gets its mall row back";
        }
        confirmed.clear();
        // Needed for the rows with a count of 0, whose dialog is still open after the confirm
        // command.
        tip->cmd("cancel");
    }
}

TEST_F(BuyItemTipNewTest, TheMallShowsTheItemItsNumberAndTheAmountOwned) {
    setUpMall();
    auto tip = open(BuyItemTipNew::kMallMode, mallGood(1));
    ASSERT_TRUE(tip);
    EXPECT_FALSE(textOf(tip->part("itemName")).empty());
    EXPECT_EQ(textOf(tip->part("itemCount")), "6") << "the bag holds 6 of item 40531";
    EXPECT_TRUE(tip->part("imgIcon1")->isVisible());
    EXPECT_EQ(tip->part<platform::ui::ImageView>("imgIcon1")->getRenderFile(),
              BuyItemTipNew::currencyIcon(ITEM_DIAMOND));
    EXPECT_FALSE(tip->part("imgIcon2")->isVisible());
    // The number per purchase is drawn inside the icon, so it is looked for among all labels under
    // that node.
    const auto labels = platform::test::Harness::labelTexts(*tip->part("icon"));
    EXPECT_NE(std::find(labels.begin(), labels.end(), "x5"), labels.end()) << "5 a purchase";
    tip->cmd("cancel");
    // Index 99 is not among the goods set up, so the row itself has to be enough; for gold the
    // amount owned comes from the role's balance.
    tip = open(BuyItemTipNew::kMallMode, {{"index", 99}, {"itemId", ITEM_GOLD}});
    EXPECT_EQ(textOf(tip->part("itemCount")), "5000") << "gold counts the balance";
}

// The magic-clock shop: medals at 2, gold at 100 and diamonds at 5 a unit.
TEST_F(BuyItemTipNewTest, TheClockShopShowsUpToThreeCurrenciesInItsRow) {
    // Starts from a plain row without a limit and replaces both currency lists, which must stay
    // equally long.
    Json goods = good(0, 2);
    goods["currencyType"] = Json::array({43555, ITEM_GOLD, ITEM_DIAMOND});
    goods["currencyValue"] = Json::array({2, 100, 5});
    auto tip = open(BuyItemTipNew::kClockMode, goods);
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->part("Panel_1")->isVisible());
    EXPECT_FALSE(tip->part("nodePrice")->isVisible()) << "the ordinary price stays hidden";
    EXPECT_TRUE(tip->part("Text_1")->isVisible());
    EXPECT_EQ(textOf(tip->part("Text_1")), texts::get(BuyItemTipNew::kTextTotal));
    tip->cmd("crej");
    EXPECT_EQ(tip->number(), 2);
    // Each place shows its unit price times the count: 2 x 2, 2 x 100 and 2 x 5.
    EXPECT_EQ(textOf(tip->part("clockNum1")), "x4");
    EXPECT_EQ(textOf(tip->part("clockNum2")), "x200");
    EXPECT_EQ(textOf(tip->part("clockNum3")), "x10");
    for (const char* clock : {"clock1", "clock2", "clock3"})
        EXPECT_FLOAT_EQ(tip->part(clock)->getScale(), BuyItemTipNew::kClockIconScale) << clock;
    // The row is centred under its title.
    const float left = tip->part("clock1")->getBoundingBox().getMinX();
    const float right = tip->part("clockNum3")->getBoundingBox().getMaxX();
    // The edges are measured inside the panel, so the panel's own position is added before the
    // comparison with the title.
    EXPECT_NEAR((left + right) / 2 + tip->part("Panel_1")->getPositionX(), tip->part("Text_1")->getPositionX(), 1);
    EXPECT_GT(tip->part("Text_1")->getPositionY(), tip->part("Panel_1")->getBoundingBox().getMidY());
    tip->cmd("crejj");
    tip->cmd("crejj");
    // Two +10 steps from 2 give 22. Medals and gold would each pay for 50 units, the diamonds only
    // for 100 / 5 = 20.
    EXPECT_EQ(tip->number(), 20) << "the 100 diamonds are the scarcest";
    tip->cmd("cancel");

    goods["currencyType"] = Json::array({43555, ITEM_GOLD});
    goods["currencyValue"] = Json::array({2, 100});
    // Below the 7 purchases on record, so a mode that subtracted them would have nothing left to
    // sell.
    goods["limit"] = 4;
    tip = open(BuyItemTipNew::kClockMode, goods);
    EXPECT_FALSE(tip->part("clock3")->isVisible()) << "two currencies, two places";
    EXPECT_FALSE(tip->part("clockNum3")->isVisible());
    EXPECT_EQ(tip->maxBuyCount(), 4) << "the clock shop ignores the bought counts";
    tip->cmd("crejj");
    EXPECT_EQ(tip->number(), 4);
    EXPECT_EQ(textOf(tip->part("clockNum2")), "x400");
}

// Held for 1.1 s, +10 steps at 0.2, 0.4, 0.6, 0.8 and 1.0 s: from 1 that would be 51, and
// every mode stops at its 45 left.
TEST_F(BuyItemTipNewTest, AHeldTenStepStopsAtTheCapInEveryMode) {
    setUpMall();
    // 45 units at 100 cost 4500 diamonds; the balance has to be well above that so that the limit
    // stops the count, not the price.
    setDiamonds(100000);
    Json mall = mallGood(2);
    mall["maxTime"] = 45;
    // The manager's item gets the changed row too, so it agrees with the row handed to the dialog.
    g_mallManager->getShopItemByJDIndex(2)->setJDData(mall);
    Json clock = good(45, 1);
    // Three ways to 45: the shop subtracts 7 bought from 52, the mall has no purchases of good 2
    // on record, and the clock shop takes its limit as it stands. The 100 medals at 1 a unit stay
    // above the cap.
    const std::pair<int64_t, Json> modes[] = {
        {9, good(52, 1)}, {BuyItemTipNew::kMallMode, mall}, {BuyItemTipNew::kClockMode, clock}};
    for (const auto& [mode, goods] : modes) {
        auto tip = open(mode, goods);
        ASSERT_TRUE(tip) << mode;
        ASSERT_EQ(tip->maxBuyCount(), 45) << mode;
        int64_t whileHeld = 0, atHalfASecond = 0;
        auto plus = tip->part("btn_jj");
        // Steps at 0.2 and 0.4 s take the count from 1 to 21.
        harness().hold(*plus, 0.5, [&] { atHalfASecond = tip->number(); });
        EXPECT_EQ(atHalfASecond, 21) << mode << ": two steps in half a second";
        // Two steps of -10 bring 21 back to 1, so the second hold starts from the same count as
        // the first.
        tip->cmd("subjj");
        tip->cmd("subjj");
        harness().hold(*plus, 1.1, [&] { whileHeld = tip->number(); });
        EXPECT_EQ(whileHeld, 45) << mode;
        EXPECT_EQ(tip->number(), 45) << mode << ": the release adds nothing";
        tip->cmd("cancel");
    }
}

TEST_F(BuyItemTipNewTest, ClosingTheDialogWhileTenIsHeldStopsTheRepeat) {
    // A free good without a limit has no cap near, so nothing but the closing can end the repeat.
    auto tip = open(9, good(0, 0));
    ASSERT_TRUE(tip);
    int64_t atClose = 0;
    // The dialog is closed from inside the hold, while the button is still pressed, and the
    // release comes only after it has gone.
    harness().hold(*tip->part("btn_jj"), 0.5, [&] {
        tip->cmd("cancel");
        harness().advance(0.3);  // the dialog has shrunk away
        atClose = tip->number();
        harness().advance(1.0);  // the finger still down
    });
    EXPECT_FALSE(tip->getParent()) << "closed";
    EXPECT_EQ(tip->number(), atClose) << "no step after the dialog left";
    // 21 at half a second, and at most one more step while the dialog shrinks.
    EXPECT_LE(atClose, 31);
}

TEST_F(BuyItemTipNewTest, TwoConfirmTapsWithinTheGuardHandOverOnce) {
    setUpMall();
    setDiamonds(1000);
    const std::pair<int64_t, Json> modes[] = {
        {9, good(0, 2)}, {BuyItemTipNew::kMallMode, mallGood(1)}, {BuyItemTipNew::kClockMode, good(0, 2)}};
    for (const auto& [mode, goods] : modes) {
        auto tip = open(mode, goods);
        ASSERT_TRUE(tip) << mode;
        auto ok = tip->part("btn_confirm");
        harness().tap(*ok);
        harness().tap(*ok);
        // The command does not pass through the button, so the dialog must turn down a repeated
        // confirmation by itself, not just a second tap.
        tip->cmd("confirm");
        harness().advance(0.5);
        EXPECT_EQ(confirmed.size(), 1u) << mode;
        EXPECT_FALSE(tip->getParent()) << mode;
        // The list is emptied so that the next mode again expects exactly one entry.
        confirmed.clear();
    }
}

}  // namespace
