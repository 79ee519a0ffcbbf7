// The activity replies of the server link, against the sample world's activity acts where
// the world plays the rule and with recorded replies where a row's shape is the point: the
// daily data and the configuration reach the store, each claim stores its block, credits
// its drops and hands back the reply, the costs and payments reach the player's currencies,
// a dig without drops opens no dialog yet takes its price, a charge rebate is gone before
// its diamonds arrive, the web promotion's gift code opens its own dialog and is logged
// after the caller heard, and a refused request changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/network/ServerLinkFixture.h"
#include "managers/ActivityManager.h"
#include "managers/ModelBinding.h"
#include "managers/SdkManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonField.h"
#include "platform/core/Registration.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;
using platform::JsonField;

// An array holding one drop: ten units of 43001, which the tests see arrive as 10 gold. Several
// expected sums below count on that amount.
const Json kGoldDrop = Json::array({{{"dropType", 0}, {"objectID", 43001}, {"objectCount", 10}}});

class ActivityRepliesTest : public ServerLinkFixture {
protected:
    ActivityRepliesTest() {
        g_clientDB->loadAll();
        singletons.create({&g_systemModelManager, &g_uiHelper, &g_activityManager, &g_sdkManager});
        ModelBinding::install();
        // Only counts the openings; the tests here care whether the reward dialog appeared, not
        // what it showed.
        TipManager::setOpener("STipGetReward", [this](const TipManager::TipArgs&) {
            ++rewardDialogs;
            return platform::Node::create();
        });
        TipManager::setOpener("GiftCodeTips", [this](const TipManager::TipArgs& args) {
            giftCodeDialogs.push_back({args.title, args.text, args.arg("itemID"), args.arg("count")});
            order.push_back("gift-code dialog");
            return platform::Node::create();
        });
        // The log hook writes to the same list as the gift-code dialog and the request callbacks,
        // so one vector shows the order in which the three happened.
        g_http->setLogHook([this](const std::string& step, const std::string& text) { order.push_back(step + " " + text); });
    }
    // The hook and both openers capture `this`, so they are removed here, before the members they
    // write to are destroyed.
    ~ActivityRepliesTest() override {
        g_http->setLogHook(nullptr);
        TipManager::setOpener("STipGetReward", nullptr);
        TipManager::setOpener("GiftCodeTips", nullptr);
        ModelBinding::uninstall();
    }
    // The request answered by the world's own act, its callback noted in `order`.
    Heard played(const std::string& key, const Json& params = Json::object()) {
        Heard heard;
        SvrManager::SendOptions options;
        // Both callbacks reach the result through the shared `at` and do nothing when it holds
        // null, so an answer that comes late does not write through a null pointer.
        options.onFailure = [at = heard.at] {
            if (*at) ++(*at)->failures;
        };
        g_svrManager->s_httpRequest(
            key,
            [this, at = heard.at, key](const Json& result, const std::string& code) {
                // Noted before the check of `at`, so `order` records that the callback ran even
                // when there is no `Heard` left to fill.
                order.push_back("callback " + key);
                if (!*at) return;
                ++(*at)->replies;
                (*at)->result = result;
                (*at)->code = code;
            },
            params, options);
        // Ends on a reply or a failure; if neither comes, the check fails with the key's name and
        // the caller still gets the empty counters.
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << key;
        return heard;
    }
    // Returns a reference into the manager's values. A test that wants the state from before a
    // request has to copy it into a `Json` of its own.
    static const Json& stored(const char* name) { return g_activityManager->getValue(name); }
    // Reaches the wanted balance by adding the difference, which is negative when the player holds
    // more: from 50, a target of 10 adds -40.
    void setDiamonds(int64_t n) { g_selfModel->addDiamond(n - g_selfModel->getDiamond()); }

    struct GiftCodeDialog {
        std::string title, text;
        Json itemID, count;
    };
    int rewardDialogs = 0;
    std::vector<GiftCodeDialog> giftCodeDialogs;
    // Collects from the start of the test; clear it before checking the sequence of a later
    // request.
    std::vector<std::string> order;
};

TEST_F(ActivityRepliesTest, TheDailyDataAndTheConfigurationReachTheStore) {
    Heard daily = played("queryDailyDB");
    ASSERT_EQ(daily.replies, 1);
    EXPECT_TRUE(daily.result.contains("activityControlConfig")) << "the world's configuration comes along";
    EXPECT_EQ(stored("goldMineDB")["digNum"], 0);
    EXPECT_EQ(stored("dailyDB")["fund"], 0);
    // Activity 10207 is not yet claimable in the sample world, which the refusal test at the end
    // relies on as well.
    EXPECT_EQ(stored("topupDB")["10207"]["s"], 0);
    EXPECT_EQ(stored("openDay"), 3);
    // The login-days activities (the world lists two) count the role's days; no other does.
    for (const char* loginDays : {"2", "9001"})
        EXPECT_EQ(stored("activityDB")[loginDays]["day"], stored("registerDay")) << loginDays;
    EXPECT_FALSE(stored("activityDB").contains("3"));

    auto& clock = world.clock();
    ASSERT_EQ(played("queryActivityConfig").replies, 1);
    const double first = g_activityManager->getQueryActivityConfigTimestamp();
    // The stamp is compared with the current `SystemClock`, and one second of tolerance covers
    // what passes between the reply and this check.
    EXPECT_NEAR(first, platform::SystemClock::current().epochSeconds(), 1.0);
    clock.advance(120);
    Heard again = played("queryActivityConfig");
    ASSERT_EQ(again.replies, 1);
    EXPECT_TRUE(again.result.contains("activityCaseConfig"));
    // A lower bound, so the check still holds if the clock moves on by more than the 120 seconds
    // while the reply is awaited.
    EXPECT_GE(g_activityManager->getQueryActivityConfigTimestamp(), first + 120) << "a second reply restamps";
}

TEST_F(ActivityRepliesTest, EachClaimStoresItsBlockCreditsItsDropsAndHandsBackTheReply) {
    // One row for each claim: the key the client sends, the server's act that answers it, and the
    // stored block the reply should replace.
    struct Claim {
        const char* key;
        const char* act;
        const char* block;  // null: the claim stores none
    };
    // The order matters at the end: `takeMonthFundAward` is the last row that stores `activityDB`,
    // so its mark is the one expected to remain. A row added after it with the same block would
    // change that expectation.
    const std::vector<Claim> claims = {
        {"takeVipDailyAward", "takeVipDailyAward", "actVipDB"},
        {"checkNormal", "checkNormal", "activityDB"},
        {"checkVip", "checkVip", "activityDB"},
        {"takeLoginGift", "takeLoginGift", "activityDB"},
        {"takeTopupOnceAward", "takeTopupOnceAward", "activityDB"},
        {"takeTopupAccuAward", "takeTopupAccuAward", "activityDB"},
        {"takeTopupAccuAwardMultiple", "takeTopupAccuAwardMultiple", "activityDB"},
        {"takeTopupOnceGreaterAndTimeAward", "takeTopupOnceGreaterAndTimeAward", "activityDB"},
        {"takeJoinTimeAward", "takeJoinTimeAward", "activityDB"},
        {"takeUserTimeAward", "takeUserTimeAward", "activityDB"},
        {"takeRoleLevelLoginGift", "takeRoleLevelLoginGift", "activityDB"},
        {"takeMonthFundAward", "takeMonthFundAward", "activityDB"},
        {"takeIOSFiveStart", "takeIOSFiveStart", nullptr},
    };
    // Seeds an entry that no reply contains. If a claim merged its block into the stored one, this
    // entry would survive and the equality check for `checkNormal` would fail, so it shows that
    // the block is replaced whole.
    g_activityManager->setValue("activityDB", {{"1", {{"checkNormal", 0}}}});
    for (const Claim& claim : claims) {
        // Read again for each row, so the gain of 10 gold and the one dialog are measured claim by
        // claim and not as a total.
        const int64_t gold = g_selfModel->getGold();
        const int dialogs = rewardDialogs;
        Json data = {{"dropData", kGoldDrop}};
        // Each block carries its own claim's key, so a block left over from the row before cannot
        // pass for a fresh one.
        if (claim.block) data[claim.block] = {{"by", claim.key}};
        Heard heard = answered(claim.key, claim.act, Reply::success(data), {{"actID", 1}});
        ASSERT_EQ(heard.replies, 1) << claim.key;
        // The caller gets the whole reply, drops and block included, even though both have already
        // been applied.
        EXPECT_EQ(heard.result, data) << claim.key;
        if (claim.block) EXPECT_EQ(stored(claim.block), data[claim.block]) << claim.key;
        EXPECT_EQ(g_selfModel->getGold(), gold + 10) << claim.key;
        EXPECT_EQ(rewardDialogs, dialogs + 1) << claim.key;
    }
    EXPECT_EQ(stored("activityDB"), Json({{"by", "takeMonthFundAward"}})) << "the five-star praise stores no block";

    // A claim whose reply leaves its block out keeps the stored progress.
    answered("checkNormal", "checkNormal", Reply::success({{"dropData", Json::array()}}), {{"actID", 1}});
    // The missing block must not be stored as null or as an empty object, which would wipe the
    // progress the client holds.
    EXPECT_EQ(stored("activityDB"), Json({{"by", "takeMonthFundAward"}}));
}

TEST_F(ActivityRepliesTest, PurchasesAndPaymentsReachTheCurrenciesWithTheirBlocks) {
    setDiamonds(1000);
    const int64_t gold = g_selfModel->getGold();
    const int64_t hp = g_selfModel->getHp();

    // The meaning of `diamond` depends on the request: here and in `buyFund` it is a price, while
    // in `takeHP` and `takeFundRebate` it is a gain.
    Heard weekly = answered("buyVipWeeklyAward", "buyVipWeeklyAward",
                            Reply::success({{"actVipDB", {{"vipWeekly", {1}}}}, {"diamond", 60}, {"dropData", kGoldDrop}}));
    EXPECT_EQ(weekly.result["diamond"], 60);
    EXPECT_EQ(stored("actVipDB")["vipWeekly"], Json::array({1}));
    // The accumulated gold arrives through `goldAccu` and not as a drop, and is credited in full.
    answered("takeGoldMineBox", "takeGoldMineBox", Reply::success({{"goldMineDB", {{"digRound", 0}}}, {"goldAccu", 6000}}));
    EXPECT_EQ(stored("goldMineDB")["digRound"], 0);
    // The cost is given in `itemExpend` by object ID. Object 43001 is gold, so this exchange takes
    // 500 of it from the player.
    answered("exchangeObject", "exchangeObject",
             Reply::success({{"activityDB", {{"5", {{"1", 1}}}}}, {"actExchange", {{"5_1", 7}}},
                             {"dropData", Json::array()}, {"itemExpend", {{"43001", 500}}}}));
    EXPECT_EQ(stored("actExchange")["5_1"], 7);
    answered("takeHP", "takeHP", Reply::success({{"dailyDB", {{"hpTime", 5}}}, {"hp", 60}, {"diamond", 5}}));
    EXPECT_EQ(stored("dailyDB")["hpTime"], 5);
    // The number of buyers is stored under another name, `fundNum`, beside the `dailyDB` block.
    answered("buyFund", "buyFund", Reply::success({{"dailyDB", {{"fund", 1}}}, {"diamond", 500}, {"buyerNum", 12}}));
    EXPECT_EQ(stored("fundNum"), 12);
    answered("takeFundRebate", "takeFundRebate", Reply::success({{"dailyDB", {{"fund", 1}, {"fundRebate", {1}}}}, {"diamond", 200}}),
             {{"rebateID", 1}});
    EXPECT_EQ(stored("dailyDB")["fundRebate"], Json::array({1}));
    answered("takeFundAward", "takeFundAward",
             Reply::success({{"dailyDB", {{"fund", 1}, {"fundAward", {1}}}}, {"dropData", kGoldDrop}}), {{"awardID", 1}});
    EXPECT_EQ(stored("dailyDB")["fundAward"], Json::array({1}));
    answered("takeTopupAward", "takeTopupAward",
             Reply::success({{"actID", 10207}, {"topupDB", {{"10207", {{"s", 2}}}}}, {"dropData", kGoldDrop}}), {{"actID", 10207}});
    EXPECT_EQ(stored("topupDB")["10207"]["s"], 2);

    // Comes to 645: the weekly award costs 60, the meal adds 5, the fund costs 500 and its rebate
    // returns 200.
    EXPECT_EQ(g_selfModel->getDiamond(), 1000 - 60 + 5 - 500 + 200);
    // A net gain of 5530: three drops of 10 from the weekly, fund and top-up awards, 6000 from the
    // mine's box, less the 500 exchanged. The requests below also drop gold, so this sum has to be
    // checked before them.
    EXPECT_EQ(g_selfModel->getGold(), gold + 10 + 6000 - 500 + 10 + 10);
    EXPECT_EQ(g_selfModel->getHp(), hp + 60);

    answered("takeMonthCardAward", "takeMonthCardAward",
             Reply::success({{"dropData", kGoldDrop}, {"vipDB", {{"vipExp", 300}, {"mcard", Json::object()}}}}));
    EXPECT_EQ(g_selfModel->getVipDB()["vipExp"], 300);

    // Unlike the claims in the test above, these three store their block and then give the caller
    // null, so the store is the place to look.
    for (const char* key : {"takePromotionGift", "takePromotionCodeGift", "NewPackage"}) {
        // `key` is a plain character pointer; making a `std::string` of the other side compares
        // the text and not the addresses. Only this request's act differs from its key, by its
        // first letter.
        const std::string act = key == std::string("NewPackage") ? "newPackage" : key;
        Heard heard = answered(key, act, Reply::success({{"promotionDB", {{"by", key}}}, {"dropData", kGoldDrop}}));
        ASSERT_EQ(heard.replies, 1) << key;
        EXPECT_TRUE(heard.result.is_null()) << key << " hands back nothing";
        EXPECT_EQ(stored("promotionDB")["by"], key);
    }
    answered("takeWebGiftCode", "takeWebGiftCode", Reply::success({{"activityDB", {{"10", {{"webGiftCode", "AB12"}}}}}}));
    EXPECT_EQ(stored("activityDB")["10"]["webGiftCode"], "AB12");
    // The reply is empty, so the 1 in `epicSuitAd` is set by the client when the reply arrives and
    // not copied from it.
    Heard ad = answered("clickAd", "clickAd", Reply::success(Json::object()));
    EXPECT_EQ(ad.replies, 1);
    EXPECT_EQ(stored("epicSuitAd"), 1);
}

TEST_F(ActivityRepliesTest, ADigWithoutDropsOpensNoDialogYetTakesItsDiamonds) {
    setDiamonds(100);
    const int64_t gold = g_selfModel->getGold();
    // These digs are played by the world's own rule: each raises `digRound` by one, finds nothing
    // and leaves the 100 diamonds untouched.
    for (int dig = 1; dig <= 3; ++dig) {
        Heard free = played("digGoldMine");
        ASSERT_EQ(free.replies, 1);
        EXPECT_EQ(rewardDialogs, 0) << "the free dig found nothing";
        EXPECT_EQ(stored("goldMineDB")["digRound"], dig);
        EXPECT_EQ(g_selfModel->getDiamond(), 100);
    }

    // A scripted paid dig with a find: the dialog opens, 20 diamonds go and 1000 gold comes in.
    answered("digGoldMine", "digGoldMine",
             Reply::success({{"goldMineDB", {{"digNum", 4}}},
                             {"dropData", {{{"dropType", 0}, {"objectID", 43001}, {"objectCount", 1000}}}},
                             {"diamondExpend", 20}}));
    EXPECT_EQ(rewardDialogs, 1);
    EXPECT_EQ(g_selfModel->getDiamond(), 80);
    EXPECT_EQ(g_selfModel->getGold(), gold + 1000);

    // The same price with an empty find. The balance falls from 80 to 60 although nothing is
    // shown, so the payment must not depend on there being drops.
    answered("digGoldMine", "digGoldMine",
             Reply::success({{"goldMineDB", {{"digNum", 3}}}, {"dropData", Json::array()}, {"diamondExpend", 20}}));
    EXPECT_EQ(rewardDialogs, 1) << "an empty find opens no dialog";
    EXPECT_EQ(g_selfModel->getDiamond(), 60);
    // The stored number goes from 4 to 3 because the client takes over what the reply says and
    // does not count digs itself.
    EXPECT_EQ(stored("goldMineDB")["digNum"], 3);
}

TEST_F(ActivityRepliesTest, AChargeRebateIsGoneBeforeItsDiamondsArrive) {
    // Set before the listener is added, so this change of balance is not among the events
    // recorded.
    setDiamonds(10);
    g_activityManager->setValue("topupRebate", {{"money", 6}, {"diamond", 60}, {"vipExp", 60}});
    // One entry for each modify event, true if the rebate was still stored at that moment. A
    // listener that redraws on the event would otherwise still find the rebate on offer.
    std::vector<bool> rebateLeftWhenPaid;
    platform::Registration heard = g_gameContext->addEvt(MODIFY_MSG::MODIFY_MSG_, [&](Json&) {
        rebateLeftWhenPaid.push_back(!stored("topupRebate").is_null());
    });
    Heard taken = answered("takeChargeRebateAward", "takeChargeRebateAward",
                           Reply::success({{"addDiamond", 60}, {"vipDB", {{"vipExp", 60}}}}));
    ASSERT_EQ(taken.replies, 1);
    EXPECT_TRUE(taken.result.is_null());
    // Has to stop the test, since calling `front()` on an empty vector is undefined.
    ASSERT_FALSE(rebateLeftWhenPaid.empty());
    // The first event is the one that counts: if the rebate was already gone then, it was cleared
    // before the player's values began to change.
    EXPECT_FALSE(rebateLeftWhenPaid.front()) << "the diamonds were heard while the rebate was still stored";
    EXPECT_EQ(g_selfModel->getDiamond(), 70);
    EXPECT_EQ(g_selfModel->getVipDB()["vipExp"], 60);
}

TEST_F(ActivityRepliesTest, TheWebGiftCodeOpensItsOwnDialogAndIsLoggedAfterTheCaller) {
    Heard web = played("useGiftCode", {{"giftCode", "WEBGIFT"}});
    ASSERT_EQ(web.replies, 1);
    EXPECT_EQ(rewardDialogs, 0) << "the gift-code dialog stands in for the reward dialog";
    ASSERT_EQ(giftCodeDialogs.size(), 1u);
    EXPECT_EQ(giftCodeDialogs[0].title, text(145006));
    EXPECT_EQ(giftCodeDialogs[0].text, text(145007));
    EXPECT_EQ(giftCodeDialogs[0].itemID, 48005);
    EXPECT_EQ(giftCodeDialogs[0].count, 1);
    // The dialog opens first, then the caller hears the reply, and the log entry with the code
    // comes last.
    EXPECT_EQ(order, (std::vector<std::string>{"gift-code dialog", "callback useGiftCode",
                                               "10001 " + text(145008) + "：WEBGIFT"}));

    // Starts the sequence afresh, so the last entry checked below belongs to the second code.
    order.clear();
    const int64_t gold = g_selfModel->getGold();
    // An ordinary code for contrast: it opens the normal reward dialog, pays 10000 gold and leaves
    // the gift-code dialogs at one, but is logged last in the same way.
    ASSERT_EQ(played("useGiftCode", {{"giftCode", "WELCOME"}}).replies, 1);
    EXPECT_EQ(rewardDialogs, 1);
    EXPECT_EQ(giftCodeDialogs.size(), 1u);
    EXPECT_EQ(g_selfModel->getGold(), gold + 10000);
    EXPECT_EQ(order.back(), "10001 " + text(145008) + "：WELCOME");
}

TEST_F(ActivityRepliesTest, ARefusedRequestChangesNothing) {
    // Fills the store from a real reply first, so the blocks compared at the end hold the world's
    // data.
    ASSERT_EQ(played("queryDailyDB").replies, 1);
    // With no diamonds in hand, and gold compared at the end, a reward paid by mistake would show.
    setDiamonds(0);
    // These are copies, not references into the store; a reference would follow any change and the
    // comparison would prove nothing.
    const Json mine = stored("goldMineDB");
    const Json progress = stored("activityDB");
    const Json promotion = stored("promotionDB");
    const int64_t gold = g_selfModel->getGold();
    // Each row names the request, its parameters and the error code the world answers with. The
    // refused request is then expected to fail exactly once and to show the text belonging to that
    // code.
    for (const auto& [key, params, code] : std::vector<std::tuple<std::string, Json, std::string>>{
             {"takeGoldMineBox", Json::object(), "activity_goldmine_round"},
             {"takeTopupAward", {{"actID", 10207}}, "activity_award_not_reached"},
             {"useGiftCode", {{"giftCode", "NOSUCHCODE"}}, "activity_giftcode_invalid"},
             {"takeChargeRebateAward", Json::object(), "activity_rebate_none"},
             {"buyFund", Json::object(), "activity_fund_vip"},
             {"takeTopupOnceAward", {{"actID", 3}, {"topupID", 1}}, "activity_award_not_reached"},
             {"takeJoinTimeAward", {{"actID", 7}, {"joinID", 1}}, "activity_award_not_reached"},
             {"takeMonthFundAward", {{"actID", 112}, {"slot", 1}}, "activity_award_not_reached"},
             {"takeRoleLevelLoginGift", {{"actID", 8027}, {"day", 2}}, "activity_award_not_reached"},  // day 1 yet
             {"takeTopupAccuAwardMultiple", {{"actID", 12}, {"topupID", 1}}, "activity_award_not_reached"},
             {"takeTopupOnceGreaterAndTimeAward", {{"actID", 14}, {"topupID", 1}}, "activity_award_not_reached"},
             {"takeUserTimeAward", {{"actID", 11}, {"joinID", 1}}, "activity_award_not_reached"},
             {"takePromotionGift", {{"actID", 8}, {"promotionID", 1}}, "activity_award_not_reached"},
         }) {
        Heard heard = played(key, params);
        EXPECT_EQ(heard.replies, 0) << key;
        EXPECT_EQ(heard.failures, 1) << key;
        EXPECT_TRUE(showsText(g_svrManager->getErrorText(code))) << key << " floats " << code;
    }
    EXPECT_EQ(stored("goldMineDB"), mine);
    EXPECT_EQ(stored("activityDB"), progress);
    EXPECT_EQ(stored("promotionDB"), promotion);
    EXPECT_EQ(stored("topupDB")["10207"]["s"], 0);
    EXPECT_EQ(g_selfModel->getGold(), gold);
    EXPECT_EQ(rewardDialogs, 0);
    EXPECT_TRUE(giftCodeDialogs.empty());
    // The callback is noted whenever it runs, so a count of 0 confirms that the refused code never
    // reached the caller's success path.
    EXPECT_EQ(std::count(order.begin(), order.end(), "callback useGiftCode"), 0);
}

}  // namespace
