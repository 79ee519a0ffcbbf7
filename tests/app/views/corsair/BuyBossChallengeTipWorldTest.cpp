// The purchase of boss challenges against a copy of the sample world (prices 10, 20 and 40
// for the day's first three buys, the last price beyond them): the price of the next buys
// after those made today; the amount cut to the buys the diamonds pay for; a held +10
// repeating every 0.2 s; and the confirmation that buys through the boss screen, which
// floats its message and shows the new challenges.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ViewWorldFixture.h"
#include "app/views/corsair/BuyBossChallengeTip.h"
#include "app/views/corsair/CorsairBossView.h"
#include "config/Texts.h"
#include "engine/ConfigTable.h"
#include "managers/PirateBossManager.h"
#include "managers/RiskManager.h"
#include "managers/TipManager.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// Drives the purchase dialog by tapping its buttons by node name and checking its amount, its
// labels and the request sent. Most tests fix the day's limits with allow() and then open the
// dialog alone with openTip(), so it opens on limits already in place. The last test leaves the
// sample world's limits as they are and goes through the boss screen's buy button to the server's
// answer.
class BuyBossChallengeTipWorldTest : public ViewWorldFixture {
protected:
    BuyBossChallengeTipWorldTest()
        : ViewWorldFixture(
              [](Json& data) {
                  data["roleDB"]["level"] = 45;
                  data["pirateBoss"] = {{"open", true}};
              },
              {&g_pirateBossManager, &g_riskManager}) {}

    // The player's VIP row allows `perDay` buys; `bought` of them are made.
    void allow(int64_t perDay, int64_t bought, int64_t diamonds) {
        // The table put here holds a single row, the one the player's VIP level points to. Rows
        // are numbered from 1 while levels start at 0, so level 0 reads row 1.
        ConfigTable vip = ConfigTable::keyed("id");
        vip.put(ConfigKey(g_selfModel->getMyVipLevel() + 1),
                Json{{"id", g_selfModel->getMyVipLevel() + 1}, {"pirateBossChallengeBuyCount", perDay}});
        g_clientDB->setTable("vip", std::move(vip));
        // The counts are written straight into the manager, with no server reply involved. The
        // buys left are perDay minus bought, so allow(7, 2, ...) leaves 5.
        g_pirateBossManager->setValue("pirateBossRoleInfo",
                                      Json{{"challenge_num", 0}, {"buy_challenge_num", bought}, {"camp", 1}});
        g_selfModel->getRoleVo()["diamond"] = diamonds;
    }
    std::shared_ptr<BuyBossChallengeTip> openTip() {
        TipManager::TipArgs args;
        args.reply = [this](const Json& amount) { bought.push_back(amount); };
        // The cast gives null when some other dialog, or none, comes up, so the tests assert on
        // the result before using it.
        auto tip =
            std::dynamic_pointer_cast<BuyBossChallengeTip>(g_tipManager->showTipLayer(BuyBossChallengeTip::NAME, args));
        harness().advance(0.5);
        return tip;
    }
    std::string shownText(const std::shared_ptr<BuyBossChallengeTip>& tip, const char* name) {
        return textOf(tip->contentNode()->findByName(name));
    }
    void tap(const std::shared_ptr<BuyBossChallengeTip>& tip, const char* name) {
        // The node is dereferenced unchecked, so the name must exist in the dialog's layout.
        harness().tap(*tip->contentNode()->findByName(name));
    }

    std::vector<Json> bought;
};

TEST_F(BuyBossChallengeTipWorldTest, TheNextBuysCostTheirDaysPrices) {
    // The first argument is the buys already made and the second the buys wanted. After two buys
    // the next is the third, at 40, and three more cost 40 + 40 + 40 = 120.
    EXPECT_EQ(BuyBossChallengeTip::totalPrice(2, 1), 40);
    EXPECT_EQ(BuyBossChallengeTip::totalPrice(2, 3), 120) << "beyond the third buy the last price holds";
    // Five buys are left and would cost 200, so 1000 diamonds do not lower the limit of 5.
    allow(7, 2, 1000);
    auto tip = openTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->maxBuyCount(), 5);
    EXPECT_EQ(shownText(tip, "lb_num"), "1");
    EXPECT_EQ(shownText(tip, "lblPrice1"), "40");
    EXPECT_EQ(shownText(tip, "buyLabel"), texts::get(105072, int64_t(5)));
    // Each btn_j tap adds one, taking the amount from 1 to 3, and btn_s takes one off again. The
    // price label follows: 120 for three, 80 for two.
    tap(tip, "btn_j");
    tap(tip, "btn_j");
    EXPECT_EQ(shownText(tip, "lb_num"), "3");
    EXPECT_EQ(shownText(tip, "lblPrice1"), "120");
    tap(tip, "btn_s");
    EXPECT_EQ(shownText(tip, "lb_num"), "2");
    EXPECT_EQ(shownText(tip, "lblPrice1"), "80");
}

// Each step keeps the amount from 1 to the buys left (999 when none are left) and then to
// what the diamonds pay for, never below 1.
TEST_F(BuyBossChallengeTipWorldTest, TheAmountStaysWithinTheBuysLeftAndTheDiamonds) {
    struct Case {
        const char* why;
        int64_t perDay, bought, diamonds;
        const char* button;
        int taps;
        int64_t amount;
    };
    // A btn_jj tap asks for 1 + 10 = 11, which is then cut. With 100 diamonds three buys cost 70
    // and a fourth would make 110, so 3 remain. With 5 diamonds not even the first buy at 10 is
    // paid for, yet the amount stays 1. A btn_ss tap asks for 1 - 10 = -9 and gives 1.
    const Case cases[] = {
        {"100 diamonds pay for 10 + 20 + 40, not the fourth 40", 5, 0, 100, "btn_jj", 1, 3},
        {"the buys left bound the amount", 4, 0, 100000, "btn_jj", 1, 4},
        {"no buys left: still an amount of 1", 2, 2, 100000, "btn_jj", 1, 1},
        {"too few diamonds: still an amount of 1", 5, 0, 5, "btn_j", 2, 1},
        {"below 1 is 1", 5, 0, 100000, "btn_ss", 1, 1},
    };
    for (const Case& c : cases) {
        // The limits change before a new dialog opens, so each case starts again from an amount of
        // 1.
        allow(c.perDay, c.bought, c.diamonds);
        auto tip = openTip();
        ASSERT_TRUE(tip) << c.why;
        for (int i = 0; i < c.taps; ++i) tap(tip, c.button);
        EXPECT_EQ(tip->number(), c.amount) << c.why;
        EXPECT_EQ(shownText(tip, "lb_num"), std::to_string(c.amount)) << c.why;
        // The dialog is hidden and given time to go, so the next case does not open over it.
        tip->hide();
        harness().advance(0.5);
    }
}

TEST_F(BuyBossChallengeTipWorldTest, HoldingPlusTenRepeatsItEveryFifthOfASecond) {
    // All 100 buys together cost 70 + 97 * 40 = 3950, so neither limit cuts the amounts below and
    // only the timing of the steps shows.
    allow(100, 0, 100000);
    auto tip = openTip();
    ASSERT_TRUE(tip);
    // One second holds five intervals of 0.2 s: 1 + 5 * 10 = 51. Half a second holds only two
    // whole ones: 51 - 2 * 10 = 31.
    harness().hold(*tip->contentNode()->findByName("btn_jj"), 1.0);
    EXPECT_EQ(tip->number(), 51) << "five steps of 10 in a second, and none more on release";
    harness().hold(*tip->contentNode()->findByName("btn_ss"), 0.5);
    EXPECT_EQ(tip->number(), 31) << "two steps of -10";
    tap(tip, "btn_jj");
    EXPECT_EQ(tip->number(), 41) << "a tap is one step";
}

TEST_F(BuyBossChallengeTipWorldTest, ConfirmingBuysThroughTheBossScreen) {
    world.server().clearRequests();
    auto view = openView<CorsairBossView>();
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    g_selfModel->getRoleVo()["vip"] = 0;
    // Read before the purchase, since the last diamond check compares against it: the first two
    // buys cost 10 + 20 = 30.
    const int64_t diamonds = g_selfModel->getDiamond();
    harness().tap(*view->part("btnBuy"));
    harness().advance(0.5);
    auto tip = tipOf<BuyBossChallengeTip>();
    ASSERT_TRUE(tip) << "the buy button opens the purchase";
    tap(tip, "btn_j");
    ASSERT_EQ(tip->number(), 2);
    tap(tip, "btn_confirm");
    ASSERT_TRUE(world.settle());
    harness().advance(0.2);
    ASSERT_EQ(received("boosBuyChallengeNum"), 1u);
    EXPECT_EQ(Json::parse(world.server().lastRequest("boosBuyChallengeNum")->paramsText)["buyNum"], 2);
    EXPECT_TRUE(showsText(texts::get(122096)));
    // The sample world starts the role with five challenges, and the two bought make 7.
    EXPECT_EQ(textOf(view->part("lblChallenges")), texts::get(122095, int64_t(7)));
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds - 30);
    harness().advance(0.5);
    EXPECT_FALSE(tipOf<BuyBossChallengeTip>());
}

}  // namespace
