// The purchase of league challenges against a copy of the sample world (prices 10, 20 and
// 30 for the league's first three purchases, the last price beyond them): the price of the
// next purchases after those made; the number held to the purchases left and to what the
// diamonds pay for, down to 0 without diamonds, when confirming closes and sends nothing;
// and the confirmation that buys through the point race, which shows the new challenges.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ViewWorldFixture.h"
#include "app/views/league/BuyLeagueChallengeTip.h"
#include "app/views/league/LeaguePointRaceView.h"
#include "config/Texts.h"
#include "engine/ConfigTable.h"
#include "managers/LeagueManager.h"
#include "managers/RiskManager.h"
#include "managers/TipManager.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// A test sets the limits with allow(), opens the dialog with openTip() and reads what was
// confirmed from `bought`. The last test goes through the point race instead and looks at the
// server's request.
class BuyLeagueChallengeTipWorldTest : public ViewWorldFixture {
protected:
    BuyLeagueChallengeTipWorldTest()
        : ViewWorldFixture([](Json& data) { data["roleDB"]["level"] = 40; }, {&g_leagueManager, &g_riskManager}) {}

    // The player's VIP row allows `count` purchases; `bought` of them are made.
    void allow(int64_t count, int64_t bought, int64_t diamonds) {
        // The row's id is one above the VIP level: level 0 reads row 1. The new table takes the
        // place of the whole vip table, so after this call no other level has a row.
        ConfigTable vip = ConfigTable::keyed("id");
        vip.put(ConfigKey(g_selfModel->getMyVipLevel() + 1),
                Json{{"id", g_selfModel->getMyVipLevel() + 1}, {"leagueBuyCount", count}});
        g_clientDB->setTable("vip", std::move(vip));
        // BuyChallengeNum does two jobs: it is taken off the allowed count, and it decides at
        // which price the next purchase starts. With 5 allowed and 2 made, 3 are left and the next
        // one costs 30.
        g_leagueManager->setScoreMatchInfo({{"ChallengeNum", 2}, {"BuyChallengeNum", bought}});
        g_selfModel->getRoleVo()["diamond"] = diamonds;
    }
    // Call allow() first, so that the dialog finds its limits in place. The reply puts each number
    // handed on into `bought`. The result is null if no dialog was shown or it is of another type.
    std::shared_ptr<BuyLeagueChallengeTip> openTip() {
        TipManager::TipArgs args;
        args.reply = [this](const Json& number) { bought.push_back(number); };
        auto tip = std::dynamic_pointer_cast<BuyLeagueChallengeTip>(
            g_tipManager->showTipLayer(BuyLeagueChallengeTip::NAME, args));
        harness().advance(0.5);
        return tip;
    }
    std::string shownText(const std::shared_ptr<BuyLeagueChallengeTip>& tip, const char* name) {
        return textOf(tip->contentNode()->findByName(name));
    }
    // The name has to exist in the dialog's content, since the node found is dereferenced without
    // a check.
    void tap(const std::shared_ptr<BuyLeagueChallengeTip>& tip, const char* name) {
        harness().tap(*tip->contentNode()->findByName(name));
    }

    // One entry for each confirmation that was handed on; it stays empty when the dialog closes
    // without a purchase.
    std::vector<Json> bought;
};

TEST_F(BuyLeagueChallengeTipWorldTest, TheNextPurchasesCostTheirPricesAndTheLastBeyondThem) {
    // The first argument is the number of purchases already made, the second how many are to be
    // bought. From 0, three cost 10 + 20 + 30 = 60.
    EXPECT_EQ(BuyLeagueChallengeTip::totalPrice(2, 2), 60) << "30, then the last entry 30";
    EXPECT_EQ(BuyLeagueChallengeTip::totalPrice(0, 3), 60);
    allow(5, 2, 1000);
    auto tip = openTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->maxBuyCount(), 3);
    EXPECT_EQ(shownText(tip, "lb_num"), "1");
    EXPECT_EQ(shownText(tip, "lblPrice1"), "30");
    EXPECT_EQ(shownText(tip, "itemName"), texts::get(123005));
    EXPECT_EQ(shownText(tip, "itemCount"), "2");
    EXPECT_EQ(shownText(tip, "buyLabel"), texts::get(105072, int64_t(3)));
    // This button adds one. The number goes from 1 to 2 and the price from 30 to 30 + 30 = 60, as
    // the fourth purchase repeats the last price.
    tap(tip, "btn_j");
    EXPECT_EQ(shownText(tip, "lb_num"), "2");
    EXPECT_EQ(shownText(tip, "lblPrice1"), "60");
}

TEST_F(BuyLeagueChallengeTipWorldTest, TheNumberStaysWithinThePurchasesLeftAndTheDiamonds) {
    struct Case {
        const char* why;
        int64_t count, bought, diamonds;
        const char* button;
        int64_t number;
    };
    // The dialog opens at 1 and each case taps one button. For the second case, two purchases cost
    // 30 and a third would bring the sum to 60, above the 50 diamonds, so +10 stops at 2. Where
    // nothing can be bought the upper limit is 0 and wins over the lower limit of 1, so +1 takes
    // the number down from 1 to 0.
    const Case cases[] = {
        {"+10 from 1 with three left gives 3", 3, 0, 1000, "btn_jj", 3},
        {"50 diamonds pay for 10 + 20, not the third 30", 3, 0, 50, "btn_jj", 2},
        {"no diamonds: +1 gives 0", 3, 0, 0, "btn_j", 0},
        {"no purchases left: 0 as well", 2, 2, 1000, "btn_j", 0},
        {"below 1 is 1", 3, 0, 1000, "btn_ss", 1},
    };
    for (const Case& c : cases) {
        allow(c.count, c.bought, c.diamonds);
        auto tip = openTip();
        ASSERT_TRUE(tip) << c.why;
        tap(tip, c.button);
        EXPECT_EQ(tip->number(), c.number) << c.why;
        EXPECT_EQ(shownText(tip, "lb_num"), std::to_string(c.number)) << c.why;
        // Each case closes its dialog and lets it go, so the next one starts again from 1 with its
        // own limits.
        tip->hide();
        harness().advance(0.5);
    }
    allow(3, 0, 0);
    auto tip = openTip();
    // The tap brings the number to 0 as in the third case; without it the dialog would still show
    // the 1 it opens with.
    tap(tip, "btn_j");
    tap(tip, "btn_confirm");
    harness().advance(0.5);
    // No case above taps the confirm button, so an entry here could only come from this one.
    EXPECT_TRUE(bought.empty()) << "0 is not handed on";
    EXPECT_FALSE(tipOf<BuyLeagueChallengeTip>()) << "the dialog closes all the same";
}

TEST_F(BuyLeagueChallengeTipWorldTest, ConfirmingBuysThroughThePointRace) {
    auto view = openView<LeaguePointRaceView>();
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    // The sample world's own VIP table is used here, as allow() is not called. Level 0 fixes which
    // row counts.
    g_selfModel->getRoleVo()["vip"] = 0;
    const int64_t diamonds = g_selfModel->getDiamond();
    // The first purchase costs 10. With fewer diamonds the number would be held to 0 and nothing
    // could be bought.
    ASSERT_GE(diamonds, 10);
    harness().tap(*view->part("btnBuy"));
    harness().advance(0.5);
    auto tip = tipOf<BuyLeagueChallengeTip>();
    ASSERT_TRUE(tip) << "the buy button opens the purchase";
    ASSERT_EQ(tip->number(), 1);
    tap(tip, "btn_confirm");
    ASSERT_TRUE(world.settle());
    harness().advance(0.2);
    ASSERT_EQ(received("leagueBuychallengeNum"), 1u);
    // The request keeps its parameters as text, so they are parsed before the number is compared.
    EXPECT_EQ(Json::parse(world.server().lastRequest("leagueBuychallengeNum")->paramsText)["num"], 1);
    EXPECT_EQ(textOf(view->part("lblChallenges")), texts::get(123032, int64_t(6)));
    // The diamonds are compared with the amount read before the purchase, so the test does not
    // depend on how many the sample role owns.
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds - 10);
    harness().advance(0.5);
    EXPECT_FALSE(tipOf<BuyLeagueChallengeTip>());
}

}  // namespace
