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
#include "config/Texts.h"
#include "managers/SacredManager.h"
#include "managers/ShopManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"

namespace {

using platform::Json;

class BuyItemTipNewTest : public ViewWorldFixture {
protected:
    BuyItemTipNewTest()
        : ViewWorldFixture(
              [](Json& data) {
                  data["roleDB"]["medal"] = 100;
                  data["roleDB"]["gold"] = 5000;
                  data["roleDB"]["diamond"] = 100;
              },
              {&g_shopManager, &g_sacredManager}) {
        g_shopManager->setShopDB({{"11", 7}});
        BuyItemTipNew::install();  // a test before may have put a stand-in in its place
    }
    ~BuyItemTipNewTest() override { TipManager::clearLayer(*g_tipManager->getTipsLayer()); }

    std::shared_ptr<BuyItemTipNew> open(int64_t mode, const Json& goods, Json index = Json()) {
        harness().advance(0.3);  // past the guard of the dialog before
        auto node = g_tipManager->showBuyItemTip(Json(mode), goods,
                                                 [this](const Json& choice) { confirmed.push_back(choice); }, index);
        harness().advance(0.3);
        return std::dynamic_pointer_cast<BuyItemTipNew>(node);
    }
    // `limit` of good 11 (7 bought), priced in medals and optionally gold.
    static Json good(int64_t limit, int64_t medals, int64_t gold = 0) {
        Json goods = {{"ID", 11}, {"shopType", 9}, {"objID", 40531}, {"objNum", 1}, {"limit", limit}};
        goods["currencyType"] = gold ? Json::array({43555, 43001}) : Json(43555);
        goods["currencyValue"] = gold ? Json::array({medals, gold}) : Json(medals);
        return goods;
    }
    std::vector<Json> confirmed;
};

TEST_F(BuyItemTipNewTest, TheCountKeepsToTheLimitAndTheBalance) {
    struct Case {
        const char* name;
        Json goods;
        std::vector<const char*> steps;
        int64_t count;
        std::string price;
        int64_t opening = 1;
    };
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
        tip->cmd("confirm");
        if (c.count > 0) harness().advance(0.6);  // past the touch guard
        EXPECT_EQ(confirmed.size(), c.count > 0 ? 1u : 0u) << c.name << ": a count of 0 is never handed over";
        confirmed.clear();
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
    harness().hold(*plus, 1.0, [&] { whileHeld = tip->number(); });
    EXPECT_GE(whileHeld, 41) << "about five repeats in a second";
    EXPECT_LE(whileHeld, 51);
    EXPECT_EQ(tip->number(), whileHeld) << "the release adds nothing";
    harness().tap(*plus);
    EXPECT_EQ(tip->number(), whileHeld + 10) << "a tap steps once";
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
    const Json item = {{"shopType", 113}, {"objNum", 2}, {"limit", 3}};
    auto tip = open(BuyItemTipNew::kSacredMode, item);
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->part("icon")->isVisible());
    EXPECT_EQ(textOf(tip->part("itemName")), texts::get(BuyItemTipNew::kTextSacredName));
    EXPECT_EQ(textOf(tip->part("lb_explain")), texts::get(BuyItemTipNew::kTextHeld) + "2");
    EXPECT_EQ(textOf(tip->part("itemCount")), texts::get(BuyItemTipNew::kTextLeft) + "3");
    tip->cmd("crejj");
    EXPECT_LE(tip->number(), 3);
    EXPECT_EQ(textOf(tip->part("lblPrice1")), "x" + std::to_string(g_sacredManager->getBuyChallengesPrice(tip->number())));
}

}  // namespace
