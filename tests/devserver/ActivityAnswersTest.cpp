// The local world's activity answers over a small role and the sample tables: each gift,
// dig, claim and purchase is paid from the role's stored blocks once it is earned, each
// price is taken from the role, and every refusal names its code and changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/ActTable.h"
#include "devserver/ActivityAnswers.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

namespace {

using devserver::ActivityAnswers;
using devserver::Reply;
using platform::Json;

// 2027-01-02 13:00 UTC: inside the energy tree's first slot (12 to 14).
constexpr int64_t kNoon = 1798894800;
// Seconds in a day, used to step the clock to the same hour of another day.
constexpr int64_t kDay = 86400;

// Each test keeps a role as plain JSON and hands the clock to every answer as an argument, so days
// and slots are chosen by arithmetic on kNoon and nothing waits. Successes go through `on`,
// refusals through `refused`, and both work on the same state, so the totals checked late in a
// test include all earlier claims.
class ActivityAnswersTest : public ::testing::Test {
protected:
    ActivityAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}

    // Starts with 100 gold and 10 hp, the base of the sums in the tests. The role is registered at
    // kNoon, which makes kNoon its first login day. roleInfoEx is empty: the daily blocks exist
    // only after a successful answer or a test has made them.
    static Json role(int64_t diamonds, int64_t vip = 0, int64_t level = 5) {
        return {{"roleDB", {{"roleID", 10001}, {"level", level}, {"gold", 100}, {"diamond", diamonds}, {"hp", 10}, {"registerTime", kNoon}}},
                {"vipDB", {{"vipLevel", vip}, {"vipExp", 0}}},
                {"roleInfoEx", Json::object()}};
    }
    // The answer as the world gives it: the role keeps what a success changed, nothing else.
    template <class Answer>
    static Reply on(Json& state, Answer answer) {
        // answerOnCopy gives the answer a copy of the state, so whatever an answer changed before
        // it refused does not reach the caller's state.
        return devserver::answerOnCopy(state, [&](Json& copy) { return answer(copy); });
    }
    // Parses without exceptions: a text that is not JSON gives a discarded value, and the
    // comparisons then fail instead of a throw ending the test.
    static Json dataOf(const Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }
    // The non-const lookups create what is missing, so writing through this also makes the block.
    // The reference points into `state`, so fetch it again after a successful answer.
    static Json& daily(Json& state) { return state["roleInfoEx"]["dailyDB"]; }
    static int64_t of(const Json& state, const char* field) { return state["roleDB"][field].get<int64_t>(); }

    // Each refusal in order, with the role unchanged after it.
    template <class Answer>
    void refused(Json& state, const std::vector<std::pair<Json, const char*>>& cases, Answer answer) {
        // The cases run in order on one role, and since none may change it, each starts from the
        // same state. The whole JSON is compared, so a refusal that only adds an empty block fails
        // as well.
        for (const auto& [params, code] : cases) {
            const Json before = state;
            EXPECT_EQ(on(state, [&](Json& s) { return answer(s, params); }).code, code) << params.dump();
            EXPECT_EQ(state, before) << code;
        }
    }

    // The sample world's activity configuration, as the world reads it.
    static Json config() {
        // Takes the `data` part of the stored reply, which is the form the answers expect as their
        // rows.
        std::ifstream in(platform::test::sourceFolder() + "tools/devserver/world/acts/queryActivityConfig.json");
        return Json::parse(in, nullptr, false)["data"];
    }

    ActivityAnswers answers;
};

// Follows the dig counters over two days. Day one has 3 free digs and 2 paid ones, five rounds in
// all; the next day adds two free digs, so the box opens on seven digs.
TEST_F(ActivityAnswersTest, TheGoldMineDigsThreeTimesFreeThenTheVipAllowanceForDiamondsAndItsBoxPaysTheGoldOfSixRounds) {
    // VIP 2 may dig twice more (Vip.json), at the costCount prices of type 801 (10, then 20).
    Json state = role(200, 2);
    // The dig number doubles as a second offset, which keeps all three digs on the same day.
    for (int dig = 1; dig <= 3; ++dig) {
        Reply free = on(state, [&](Json& s) { return answers.digGoldMine(s, kNoon + dig); });
        ASSERT_EQ(free.code, "success") << dig;
        EXPECT_EQ(dataOf(free)["dropData"], Json::array()) << "a free dig finds nothing";
        EXPECT_EQ(dataOf(free)["diamondExpend"], 0);
    }
    // The price also moves the clock, to 20 and then 30 seconds after noon, so the digs stay in
    // order.
    for (const int64_t price : {10, 20}) {
        Reply paid = on(state, [&](Json& s) { return answers.digGoldMine(s, kNoon + 10 + price); });
        ASSERT_EQ(paid.code, "success") << price;
        EXPECT_EQ(dataOf(paid)["diamondExpend"], price);
        EXPECT_EQ(dataOf(paid)["dropData"][0]["objectCount"], ActivityAnswers::kDigGold);
    }
    // The two paid digs cost 10 + 20. Only they put gold into the role at once; what the free digs
    // earned waits in the box.
    EXPECT_EQ(of(state, "diamond"), 200 - 30);
    EXPECT_EQ(of(state, "gold"), 100 + 2 * ActivityAnswers::kDigGold);
    // This would be the sixth dig of the day: 3 free and 2 for VIP 2 are used up. The role still
    // holds 170 diamonds, so the limit refuses it and not the price.
    refused(state, {{Json(), "activity_goldmine_max"}}, [&](Json& s, const Json&) { return answers.digGoldMine(s, kNoon + 99); });
    // Five rounds have been dug, one short of the six that the box needs. The rounds are kept over
    // the change of day, as the steps below show.
    refused(state, {{Json(), "activity_goldmine_round"}}, [&](Json& s, const Json&) { return answers.takeGoldMineBox(s, kNoon); });

    // The next day counts afresh; the sixth round readies the box, and digging goes on
    // while it waits (the page offers no way to it).
    ASSERT_EQ(on(state, [&](Json& s) { return answers.digGoldMine(s, kNoon + kDay); }).code, "success");
    EXPECT_EQ(of(state, "diamond"), 170) << "the next day's first dig is free again";
    Reply waiting = on(state, [&](Json& s) { return answers.digGoldMine(s, kNoon + kDay + 1); });
    ASSERT_EQ(waiting.code, "success");
    // This is the seventh dig, yet digRound stands at kBoxRounds: the round count stops there
    // while the box is waiting.
    EXPECT_EQ(dataOf(waiting)["goldMineDB"]["digRound"], ActivityAnswers::kBoxRounds);
    Reply box = on(state, [&](Json& s) { return answers.takeGoldMineBox(s, kNoon + kDay); });
    ASSERT_EQ(box.code, "success");
    // The gold goes on adding up although the rounds stop: 5 digs on the first day and 2 on the
    // second make 7 shares, free digs included.
    EXPECT_EQ(dataOf(box)["goldAccu"], 7 * ActivityAnswers::kDigGold);
    // Nine shares on top of the first 100: two paid out by the paid digs and seven by the box.
    EXPECT_EQ(of(state, "gold"), 100 + 9 * ActivityAnswers::kDigGold);
    // Taking the box clears both counters, so the same digs cannot be paid a second time.
    EXPECT_EQ(dataOf(box)["goldMineDB"]["digRound"], 0);
    EXPECT_EQ(dataOf(box)["goldMineDB"]["digAccu"], 0);

    // VIP 1 with no diamonds: the fourth dig is within the allowance but cannot be paid, so the
    // refusal names the diamonds and not the limit.
    Json poor = role(0, 1);
    for (int dig = 1; dig <= 3; ++dig) ASSERT_EQ(on(poor, [&](Json& s) { return answers.digGoldMine(s, kNoon + dig); }).code, "success");
    refused(poor, {{Json(), "role_diamond_not_enough"}}, [&](Json& s, const Json&) { return answers.digGoldMine(s, kNoon + 9); });
}

// Walks through the checks of the fund in order: VIP, price, ownership, then the level for a
// rebate and the number of buyers for an award.
TEST_F(ActivityAnswersTest, TheFundIsBoughtOnceAndItsStepsPayOnceEachWhenReached) {
    Json state = role(100, 0, 10);
    // At VIP 0 with 100 diamonds both conditions fail; the code shows that the VIP level is
    // checked before the price.
    refused(state, {{Json(), "activity_fund_vip"}}, [&](Json& s, const Json&) { return answers.buyFund(s, kNoon); });
    state["vipDB"]["vipLevel"] = 1;
    refused(state, {{Json(), "activity_fund_diamond"}}, [&](Json& s, const Json&) { return answers.buyFund(s, kNoon); });
    // Row 1 is within reach at level 10, so what refuses it here is that the fund has not been
    // bought.
    refused(state, {{{{"rebateID", 1}}, "activity_fund_none"}},
            [&](Json& s, const Json& p) { return answers.takeFundRebate(s, p, kNoon); });
    // 600 covers the price of 500 and leaves 100, so the rebate's 200 can be told apart in the
    // later total of 300.
    state["roleDB"]["diamond"] = 600;
    Reply bought = on(state, [&](Json& s) { return answers.buyFund(s, kNoon); });
    ASSERT_EQ(bought.code, "success");
    EXPECT_EQ(dataOf(bought)["diamond"], 500);
    EXPECT_EQ(dataOf(bought)["buyerNum"], 1);
    EXPECT_EQ(of(state, "diamond"), 100);
    refused(state, {{Json(), "activity_fund_already"}}, [&](Json& s, const Json&) { return answers.buyFund(s, kNoon); });

    Reply rebate = on(state, [&](Json& s) { return answers.takeFundRebate(s, {{"rebateID", 1}}, kNoon); });
    ASSERT_EQ(rebate.code, "success");
    EXPECT_EQ(dataOf(rebate)["diamond"], 200);
    EXPECT_EQ(of(state, "diamond"), 300);
    EXPECT_EQ(dataOf(rebate)["dailyDB"]["fundRebate"], Json::array({1}));
    // Rebate 2 asks for more than level 10. Id 9 names no row and the last case names no id; both
    // are answered as bad parameters.
    refused(state,
            {{{{"rebateID", 1}}, "activity_fund_rebate_dup"},
             {{{"rebateID", 2}}, "activity_fund_rebate_level"},
             {{{"rebateID", 9}}, "common_game_praram"},
             {Json::object(), "common_game_praram"}},
            [&](Json& s, const Json& p) { return answers.takeFundRebate(s, p, kNoon); });

    // Awards depend on the number of buyers, not on the level. The role's own purchase made that
    // number 1, enough for award 1 and too few for award 2.
    Reply award = on(state, [&](Json& s) { return answers.takeFundAward(s, {{"awardID", 1}}, kNoon); });
    ASSERT_EQ(award.code, "success");
    EXPECT_EQ(of(state, "gold"), 100 + 10000);
    refused(state,
            {{{{"awardID", 1}}, "activity_fund_award_dup"}, {{{"awardID", 2}}, "activity_fund_award_buyer"}},
            [&](Json& s, const Json& p) { return answers.takeFundAward(s, p, kNoon); });
}

// Goes through four kinds of gift on one role, whose diamonds are set by hand between the steps so
// that each refusal has only one cause.
TEST_F(ActivityAnswersTest, GiftsRebatesAndTopUpStepsPayOnceAndOnlyWhatTheRoleHasEarned) {
    Json state = role(100, 1);
    Reply gift = on(state, [&](Json& s) { return answers.takeVipDailyAward(s, kNoon); });
    ASSERT_EQ(gift.code, "success");
    // The mark holds the VIP level whose gift was taken, not a plain flag: a VIP 15 role stores 15
    // here.
    EXPECT_EQ(dataOf(gift)["actVipDB"]["vipDaily"], 1);
    EXPECT_EQ(of(state, "gold"), 100 + 8000);
    // A minute later is still the same day, so the gift is refused; a whole day later it is open
    // again.
    refused(state, {{Json(), "activity_award_dup"}}, [&](Json& s, const Json&) { return answers.takeVipDailyAward(s, kNoon + 60); });
    EXPECT_EQ(on(state, [&](Json& s) { return answers.takeVipDailyAward(s, kNoon + kDay); }).code, "success");

    refused(state,
            {{{{"vipLevel", 2}}, "activity_vip_gift_none"},  // above the role's level
             {Json::object(), "common_game_praram"}},
            [&](Json& s, const Json& p) { return answers.buyVipWeeklyAward(s, p, kNoon); });
    // The pack costs 60 of the 100 diamonds. The reply's `diamond` is the amount spent, while the
    // role holds the 40 that remain.
    Reply weekly = on(state, [&](Json& s) { return answers.buyVipWeeklyAward(s, {{"vipLevel", 1}}, kNoon); });
    ASSERT_EQ(weekly.code, "success");
    EXPECT_EQ(dataOf(weekly)["diamond"], 60);
    EXPECT_EQ(of(state, "diamond"), 40);
    // With 10 diamonds left the pack of level 1 still answers as a duplicate, so the earlier
    // purchase is checked before the price. The pack of level 0 is open to this role and fails on
    // its price alone.
    state["roleDB"]["diamond"] = 10;
    refused(state, {{{{"vipLevel", 1}}, "activity_award_dup"}, {{{"vipLevel", 0}}, "role_diamond_not_enough"}},
            [&](Json& s, const Json& p) { return answers.buyVipWeeklyAward(s, p, kNoon); });

    refused(state, {{Json(), "activity_rebate_none"}}, [&](Json& s, const Json&) { return answers.takeChargeRebateAward(s, kNoon); });
    // Stands for a top-up that left a rebate waiting. The claim pays both the diamonds (10 + 60 =
    // 70) and the VIP experience.
    daily(state)["topupRebate"] = {{"money", 6}, {"diamond", 60}, {"vipExp", 60}};
    Reply rebate = on(state, [&](Json& s) { return answers.takeChargeRebateAward(s, kNoon); });
    ASSERT_EQ(rebate.code, "success");
    EXPECT_EQ(dataOf(rebate)["addDiamond"], 60);
    EXPECT_EQ(dataOf(rebate)["vipDB"]["vipExp"], 60);
    EXPECT_EQ(of(state, "diamond"), 70);
    // The block is removed rather than marked, so a second claim would find nothing to pay.
    EXPECT_FALSE(daily(state).contains("topupRebate"));

    // 10207 is a known step that has not been reached; 10206 is not a step of this kind at all.
    // The two cases must keep different codes.
    refused(state, {{{{"actID", 10207}}, "activity_award_not_reached"}, {{{"actID", 10206}}, "common_game_praram"}},
            [&](Json& s, const Json& p) { return answers.takeTopupAward(s, p, kNoon); });
    // In a step's record an `s` of 1 means that it can be claimed and 2 that it has been taken;
    // the claim moves it from one to the other.
    daily(state)["topupDB"]["10207"]["s"] = 1;
    Reply step = on(state, [&](Json& s) { return answers.takeTopupAward(s, {{"actID", 10207}}, kNoon); });
    ASSERT_EQ(step.code, "success");
    EXPECT_EQ(dataOf(step)["topupDB"]["10207"]["s"], 2);
    EXPECT_EQ(of(state, "diamond"), 170) << "the step's 100 diamonds";
    refused(state, {{{{"actID", 10207}}, "activity_award_dup"}},
            [&](Json& s, const Json& p) { return answers.takeTopupAward(s, p, kNoon); });
}

// The VIP gifts of a VIP 15 role, the top row of the sample table: its daily gift, then
// every level's weekly pack named by `vipLevel`, each once a week and for its price.
TEST_F(ActivityAnswersTest, VipGiftsOfTheTopLevelAreTakenOnceAndEachWeeklyPackIsBoughtOnceForItsPrice) {
    // 1000 diamonds pay for the pack of level 15, which costs 960, and leave 40, too few for the
    // pack of level 14.
    Json state = role(1000, 15);
    Reply gift = on(state, [&](Json& s) { return answers.takeVipDailyAward(s, kNoon); });
    ASSERT_EQ(gift.code, "success");
    EXPECT_EQ(dataOf(gift)["actVipDB"]["vipDaily"], 15);
    EXPECT_EQ(dataOf(gift)["dropData"].size(), 2u);

    Reply top = on(state, [&](Json& s) { return answers.buyVipWeeklyAward(s, {{"vipLevel", 15}}, kNoon); });
    ASSERT_EQ(top.code, "success");
    EXPECT_EQ(dataOf(top)["diamond"], 960);
    EXPECT_EQ(of(state, "diamond"), 40);
    // Each pack bought is kept by its level, so buying one does not close the others.
    EXPECT_EQ(dataOf(top)["actVipDB"]["vipWeekly"], Json::array({15}));
    // The last case sends `vip` instead of `vipLevel`: a parameter under another name counts as
    // missing. Level 16 has no row and lies above the role's level as well.
    refused(state,
            {{{{"vipLevel", 15}}, "activity_award_dup"},
             {{{"vipLevel", 16}}, "activity_vip_gift_none"},  // no such row
             {{{"vipLevel", 14}}, "role_diamond_not_enough"},
             {{{"vip", 14}}, "common_game_praram"}},
            [&](Json& s, const Json& p) { return answers.buyVipWeeklyAward(s, p, kNoon); });
}

TEST_F(ActivityAnswersTest, TheEnergyTreeGivesOncePerSlotAndTheGiftCodesOncePerRole) {
    Json state = role(0);
    // Two hours before kNoon it is 11:00, an hour before the first slot opens.
    refused(state, {{Json(), "activity_hp_hour"}}, [&](Json& s, const Json&) { return answers.takeHP(s, kNoon - 2 * 3600); });
    Reply hp = on(state, [&](Json& s) { return answers.takeHP(s, kNoon); });
    ASSERT_EQ(hp.code, "success");
    EXPECT_EQ(of(state, "hp"), 10 + ActivityAnswers::kTreeHp);
    // The time of the take is stored, not a flag. The next call can tell from it whether the last
    // take fell in the same slot of the same day.
    EXPECT_EQ(dataOf(hp)["dailyDB"]["hpTime"], kNoon);
    refused(state, {{Json(), "activity_hp_dup"}}, [&](Json& s, const Json&) { return answers.takeHP(s, kNoon + 1800); });
    // Six hours after kNoon it is 19:00, inside the second slot. The take at 13:00 does not block
    // it.
    EXPECT_EQ(on(state, [&](Json& s) { return answers.takeHP(s, kNoon + 6 * 3600); }).code, "success") << "the evening slot";

    // The code is sent in lower case and accepted, and the reply repeats it as it was typed. The
    // capital form below is refused as used, so letter case does not make a new code.
    Reply web = on(state, [&](Json& s) { return answers.useGiftCode(s, {{"giftCode", "webgift"}}, kNoon); });
    ASSERT_EQ(web.code, "success");
    EXPECT_EQ(dataOf(web)["giftCode"], "webgift");
    EXPECT_EQ(dataOf(web)["dropData"][0]["objectID"], 48005) << "the web promotion's reward";
    // Spaces and quotes fail on the form of the code, before it is looked up; a well-formed code
    // that the world does not know is invalid instead.
    refused(state,
            {{{{"giftCode", "WEBGIFT"}}, "activity_giftcode_used_type"},
             {{{"giftCode", "NOSUCHCODE"}}, "activity_giftcode_invalid"},
             {{{"giftCode", "a b"}}, "activity_giftcode_format"},
             {{{"giftCode", "x'; DROP"}}, "activity_giftcode_format"},
             {Json::object(), "activity_giftcode_format"}},
            [&](Json& s, const Json& p) { return answers.useGiftCode(s, p, kNoon); });
    // A code of another type still pays after the web code, so the limit of one use holds for each
    // type and not for all codes together.
    ASSERT_EQ(on(state, [&](Json& s) { return answers.useGiftCode(s, {{"giftCode", "WELCOME"}}, kNoon); }).code, "success");
    EXPECT_EQ(of(state, "gold"), 100 + 10000);
}

TEST_F(ActivityAnswersTest, ConfigurationRowsAreClaimedOnTheirDayAndExchangesTakeTheirItems) {
    const Json rows = config();
    Json state = role(0);
    refused(state, {{{{"actID", 999}}, "common_game_praram"}},
            [&](Json& s, const Json& p) { return answers.checkNormal(s, p, rows, kNoon); });
    // The second pass is a day later. The row follows the number of check-ins, so it pays 1000 on
    // the first day and 2000 on the second.
    for (int day = 1; day <= 2; ++day) {
        Reply checked = on(state, [&](Json& s) { return answers.checkNormal(s, {{"actID", 1}}, rows, kNoon + (day - 1) * kDay); });
        ASSERT_EQ(checked.code, "success") << day;
        EXPECT_EQ(dataOf(checked)["activityDB"]["1"]["checkNormal"], day);
        EXPECT_EQ(dataOf(checked)["dropData"][0]["objectCount"], 1000 * day) << "the row of the day";
    }
    // A minute after the second check-in, still on that day.
    refused(state, {{{{"actID", 1}}, "activity_check_dup"}},
            [&](Json& s, const Json& p) { return answers.checkNormal(s, p, rows, kNoon + kDay + 60); });
    // VIP 0 is refused by the level. Once the role is VIP 1 the refusal changes to the missing
    // top-up, so the level is checked first.
    refused(state, {{{{"actID", 1}}, "activity_vip_gift_none"}},
            [&](Json& s, const Json& p) { return answers.checkVip(s, p, rows, kNoon); });
    state["vipDB"]["vipLevel"] = 1;
    refused(state, {{{{"actID", 1}}, "activity_check_topup"}},
            [&](Json& s, const Json& p) { return answers.checkVip(s, p, rows, kNoon); });
    // The amount is already enough while the time is a day old, so only the day of the top-up can
    // cause the refusal. Moving the time to a minute before kNoon is all it takes to open the row.
    daily(state)["activityDB"]["1"]["topupTime"] = kNoon - kDay;  // a top-up, but yesterday's
    daily(state)["activityDB"]["1"]["topupNum"] = 6;
    refused(state, {{{{"actID", 1}}, "activity_check_topup"}},
            [&](Json& s, const Json& p) { return answers.checkVip(s, p, rows, kNoon); });
    daily(state)["activityDB"]["1"]["topupTime"] = kNoon - 60;
    ASSERT_EQ(on(state, [&](Json& s) { return answers.checkVip(s, {{"actID", 1}}, rows, kNoon); }).code, "success");
    EXPECT_EQ(of(state, "diamond"), 20) << "the VIP row's diamonds";

    // Registered today: the login gift of day 1 only.
    refused(state,
            {{{{"actID", 2}, {"day", 2}}, "activity_login_gift_day"}, {{{"actID", 2}, {"day", 9}}, "common_game_praram"}},
            [&](Json& s, const Json& p) { return answers.takeLoginGift(s, p, rows, kNoon); });
    // Day 1 is a choice row, so the claim has to name one of its slots; 43001 is its gold.
    ASSERT_EQ(on(state, [&](Json& s) { return answers.takeLoginGift(s, {{"actID", 2}, {"day", 1}, {"choose", 43001}}, rows, kNoon); }).code,
              "success");
    // Sent without a choice and still answered as a duplicate: a taken day is recognised before
    // the choice is looked at.
    refused(state, {{{{"actID", 2}, {"day", 1}}, "activity_login_gift_dup"}},
            [&](Json& s, const Json& p) { return answers.takeLoginGift(s, p, rows, kNoon); });

    refused(state, {{{{"actID", 5}, {"exchangeID", 1}, {"exchangeCnt", 1}}, "activity_exchange_cond"}},
            [&](Json& s, const Json& p) { return answers.exchangeObject(s, p, rows, kNoon); });
    // One exchange costs 5 of this item, so two take 10 of the 12 and leave 2.
    state["itemDB"] = {{"45115", 12}};
    Reply made = on(state, [&](Json& s) { return answers.exchangeObject(s, {{"actID", 5}, {"exchangeID", 1}, {"exchangeCnt", 2}}, rows, kNoon); });
    ASSERT_EQ(made.code, "success");
    EXPECT_EQ(dataOf(made)["itemExpend"], Json({{"45115", 10}}));
    // The key joins the activity and the exchange, so exchange 1 of activity 5 is counted under
    // "5_1".
    EXPECT_EQ(dataOf(made)["actExchange"]["5_1"], 2);
    EXPECT_EQ(dataOf(made)["dropData"].size(), 2u);
    EXPECT_EQ(state["itemDB"]["45115"], 2);
    // Only 2 items are left for a cost of 10, yet the refusal names the limit: the number of
    // exchanges is checked before the cost.
    refused(state, {{{{"actID", 5}, {"exchangeID", 1}, {"exchangeCnt", 2}}, "activity_exchange_max"}},
            [&](Json& s, const Json& p) { return answers.exchangeObject(s, p, rows, kNoon); });
}

// The day of the term comes from remainDay: with 10 of 30 days left it is day 30 - 10 + 1 = 21.
// Rows up to that day can be claimed in any order, later ones not yet.
TEST_F(ActivityAnswersTest, AMonthCardPaysEachDayOfItsTermReachedOnceMissedDaysIncluded) {
    // The sample's 30-day card of os 1 (sort 2: the rows of type 1, days 1 to 30 with ids 1
    // to 30) and its 7-day card (sort 1: type 2, ids 101 to 107, the last a choice row).
    const Json rows = config();
    Json state = role(0);
    const auto take = [&](Json& s, const Json& p) { return answers.takeMonthCardAward(s, p, rows, kNoon); };
    // Builds a claim as the page sends it. `solt` is the row id, and a `choose` of 0 means that no
    // slot was chosen.
    const auto claim = [](int64_t card, int64_t solt, int64_t choose = 0) {
        return Json{{"mcID", card}, {"actID", 3501}, {"solt", solt}, {"choose", choose}};
    };
    refused(state, {{claim(1100030, 3), "activity_mcard_not_exist"}}, take);
    // Day 21 of 30 (10 days left), days 1, 2 and 5 taken.
    state["vipDB"]["mcard"] = {{"1100030", {{"buyDay", "20261213"}, {"remainDay", 10}, {"useDay", {1, 2, 5}}, {"useToday", 0}}},
                               {"1100006", {{"buyDay", "20270102"}, {"remainDay", 0}, {"useDay", Json::array()}, {"useToday", 0}}}};
    // One refusal for each check: a day already taken, a day after today, a row of the wrong card,
    // an unknown row, and a card with no days left.
    refused(state,
            {{claim(1100030, 2), "activity_award_dup"},
             {claim(1100030, 22), "activity_award_not_reached"},
             {claim(1100030, 101), "common_game_praram"},  // a row of the other card
             {claim(1100030, 99), "common_game_praram"},
             {claim(1100006, 101), "activity_mcard_expire"}},
            take);
    // Day 3 was skipped earlier and is still paid. It is added at the end of useDay, so the list
    // is in the order of the claims and must not be read as sorted.
    Reply missed = on(state, [&](Json& s) { return take(s, claim(1100030, 3)); });
    ASSERT_EQ(missed.code, "success");
    EXPECT_EQ(dataOf(missed)["vipDB"]["mcard"]["1100030"]["useDay"], Json({1, 2, 5, 3}));
    EXPECT_EQ(dataOf(missed)["vipDB"]["mcard"]["1100030"]["useToday"], 0) << "a missed day is not today's";
    EXPECT_EQ(of(state, "diamond"), 100);
    // Row 21 is today's, so this claim alone sets useToday. The diamonds rise by 100, the same as
    // for the missed day.
    Reply today = on(state, [&](Json& s) { return take(s, claim(1100030, 21)); });
    ASSERT_EQ(today.code, "success");
    EXPECT_EQ(dataOf(today)["vipDB"]["mcard"]["1100030"]["useToday"], 1);
    EXPECT_EQ(dataOf(today)["vipDB"]["mcard"]["1100030"]["remainDay"], 10) << "the term runs by days, not by claims";
    EXPECT_EQ(of(state, "diamond"), 200);
    refused(state, {{claim(1100030, 21), "activity_award_dup"}}, take);

    // The 7-day card's choice row pays its chosen slot only and refuses any other choice.
    state["vipDB"]["mcard"]["1100006"] = {{"remainDay", 1}, {"useDay", Json::array()}};
    // A choice of 0 and an item that the row does not offer get the same code.
    refused(state, {{claim(1100006, 107), "common_game_praram"}, {claim(1100006, 107, 45117), "common_game_praram"}}, take);
    Reply chosen = on(state, [&](Json& s) { return take(s, claim(1100006, 107, 43001)); });
    ASSERT_EQ(chosen.code, "success");
    // One drop only: the other slots of the row are neither paid nor listed.
    EXPECT_EQ(dataOf(chosen)["dropData"], Json::array({{{"objectID", 43001}, {"objectCount", 20000}, {"dropType", 0}}}));
    EXPECT_EQ(of(state, "gold"), 100 + 20000);
}

TEST_F(ActivityAnswersTest, TopUpTiersPraiseWebCodesAndPromoterCodesPayOnceWhenEarned) {
    const Json rows = config();
    Json state = role(0);
    const auto tier = [&](Json& s, const Json& p) { return answers.takeTopupAccuAward(s, p, rows, kNoon); };
    // The role has no daily blocks yet. A missing count reads as nothing topped up, and an unknown
    // tier is still told apart from one that is not reached.
    refused(state,
            {{{{"actID", 4}, {"topupID", 1}}, "activity_award_not_reached"}, {{{"actID", 4}, {"topupID", 7}}, "common_game_praram"}},
            tier);
    ASSERT_EQ(on(state, [&](Json& s) { return answers.digGoldMine(s, kNoon); }).code, "success");  // makes the blocks
    // 150 lies between the two tiers, so tier 1 pays and tier 2 stays closed.
    daily(state)["activityDB"]["4"] = {{"accu", 150}};
    Reply first = on(state, [&](Json& s) { return tier(s, {{"actID", 4}, {"topupID", 1}}); });
    ASSERT_EQ(first.code, "success");
    // The claims are counted for each tier under its id, so taking one tier does not mark another.
    EXPECT_EQ(dataOf(first)["activityDB"]["4"]["awardNum"], Json({{"1", 1}}));
    EXPECT_EQ(of(state, "diamond"), 50);
    refused(state,
            {{{{"actID", 4}, {"topupID", 1}}, "activity_award_dup"}, {{{"actID", 4}, {"topupID", 2}}, "activity_award_not_reached"}},
            tier);

    // Called without the configuration, the praise pays the built-in kPraiseDiamonds.
    // ThePraisePaysItsRowAndTheWebCodeWaitsForItsLevel passes the rows and gets the row's reward
    // instead.
    ASSERT_EQ(on(state, [&](Json& s) { return answers.takeIOSFiveStart(s, {{"actID", 501}}, kNoon); }).code, "success");
    EXPECT_EQ(of(state, "diamond"), 50 + ActivityAnswers::kPraiseDiamonds);
    refused(state, {{{{"actID", 501}}, "activity_award_dup"}, {Json::object(), "common_game_praram"}},
            [&](Json& s, const Json& p) { return answers.takeIOSFiveStart(s, p, kNoon); });

    Reply web = on(state, [&](Json& s) { return answers.takeWebGiftCode(s, {{"actID", 10}}, kNoon); });
    ASSERT_EQ(web.code, "success");
    EXPECT_TRUE(dataOf(web)["activityDB"]["10"]["webGiftCode"].is_string());
    refused(state, {{{{"actID", 10}}, "activity_award_dup"}},
            [&](Json& s, const Json& p) { return answers.takeWebGiftCode(s, p, kNoon); });

    const auto claim = [&](Json& s, const Json& p) { return answers.takePromotionCodeGift(s, p, rows, kNoon); };
    // The package waits for a bound code, so it is refused until bindPromoterCode has succeeded.
    refused(state, {{{{"giftID", 50}, {"actID", 9}}, "activity_award_not_reached"}}, claim);
    // The role's own code already exists at this point, made by one of the earlier successes. It
    // is read here to show that a role cannot bind itself: the form is fine, but the code is
    // invalid.
    const std::string own = daily(state)["promotionDB"]["code"].get<std::string>();
    refused(state,
            {{{{"actID", 9}, {"friendCode", own}}, "activity_giftcode_invalid"},
             {{{"actID", 9}, {"friendCode", "../x"}}, "activity_giftcode_format"}},
            [&](Json& s, const Json& p) { return answers.bindPromoterCode(s, p, rows, kNoon); });
    Reply bound = on(state, [&](Json& s) { return answers.bindPromoterCode(s, {{"actID", 9}, {"friendCode", "P20002"}}, rows, kNoon); });
    ASSERT_EQ(bound.code, "success");
    EXPECT_EQ(dataOf(bound)["promotionDB"]["friendCode"], "P20002");
    // A different code is refused as well: a role binds once, and a later code does not replace
    // the first.
    refused(state, {{{{"actID", 9}, {"friendCode", "P30003"}}, "activity_award_dup"}},
            [&](Json& s, const Json& p) { return answers.bindPromoterCode(s, p, rows, kNoon); });
    ASSERT_EQ(on(state, [&](Json& s) { return claim(s, {{"giftID", 50}, {"actID", 9}}); }).code, "success");
    // Only the package has added gold to the first 100; the dig that made the blocks was a free
    // one, which pays none.
    EXPECT_EQ(of(state, "gold"), 100 + 20000) << "the package's gold";
    refused(state, {{{{"giftID", 50}, {"actID", 9}}, "activity_award_dup"}}, claim);
}

// Single top-up tiers and join rows, on a small configuration of one activity of each type.
TEST_F(ActivityAnswersTest, SingleTopUpTiersAndJoinRowsPayWhatTheRoleHasDoneAndNoMore) {
    // Two tables work together: activityControlConfig gives each activity its type in `tp`, and
    // activityCaseConfig holds its rows under the activity's number. The claims check the type
    // first, so a row of another type is a bad parameter even when its id exists.
    const Json rows = {
        {"activityControlConfig", {{"1", {{"activity", 30}, {"tp", 3}}}, {"2", {{"activity", 31}, {"tp", 13}}},
                                   {"3", {{"activity", 32}, {"tp", 6}}}, {"4", {{"activity", 4}, {"tp", 4}}}}},
        {"activityCaseConfig",
         {{"30", {{"1", {{"number_1", 1}, {"Recharge_number", 60}, {"number_of_times", 2}, {"rewardid1", 43501}, {"reward_number1", 30}}},
                  {"2", {{"number_1", 2}, {"Recharge_number", 300}, {"number", 2}, {"number_of_times", 1}, {"optional", 1},
                         {"rewardid1", 43501}, {"reward_number1", 100}, {"rewardid2", 43001}, {"reward_number2", 500}}}}},
          {"31", {{"1", {{"number_1", 1}, {"Recharge_number", 100}, {"rewardid1", 43501}, {"reward_number1", 10}}},
                  {"2", {{"number_1", 2}, {"rewardid1", 43001}, {"reward_number1", 700}, {"rewardid2", 43501}, {"reward_number2", 5}}}}},
          {"32", {{"1", {{"number_1", 1}, {"type", 1}, {"number", 10}, {"rewardid1", 43001}, {"reward_number1", 5000}}}}},
          {"4", {{"1", {{"number_1", 1}, {"Recharge_number", 60}, {"rewardid1", 43501}, {"reward_number1", 1}}}}}}}};
    Json state = role(0);
    const auto once = [&](Json& s, const Json& p) { return answers.takeTopupOnceAward(s, p, rows, kNoon); };
    const auto join = [&](Json& s, const Json& p) { return answers.takeJoinTimeAward(s, p, rows, kNoon); };
    // No blocks exist yet, so nothing counts as topped up. Activity 4 has a row 1, but its type 4
    // belongs to the accumulated tiers.
    refused(state,
            {{{{"actID", 30}, {"topupID", 1}}, "activity_award_not_reached"},
             {{{"actID", 30}, {"topupID", 9}}, "common_game_praram"},
             {{{"actID", 4}, {"topupID", 1}}, "common_game_praram"},  // an accumulated tier is not a single one
             {{{"actID", 31}, {"topupID", 1}}, "activity_award_not_reached"}},
            once);
    ASSERT_EQ(on(state, [&](Json& s) { return answers.digGoldMine(s, kNoon); }).code, "success");  // makes the blocks
    // Read afresh each time: a success replaces the role's record.
    const auto blocks = [&]() -> Json& { return daily(state)["activityDB"]; };
    // `complete` counts the single top-ups by their amount: one of 60 and one of 300.
    blocks()["30"] = {{"complete", {{"60", 1}, {"300", 1}}}};
    // Three top-ups of 60 make 180 together, but none of them alone reaches row 1's 100.
    blocks()["31"] = {{"complete", {{"60", 3}}}};
    // One short of the 10 that the row asks for.
    blocks()["32"] = {{"1", {{"accu", 9}, {"awardNum", 0}}}};

    // Type 3 without `number`: one claim for each top-up of the amount, at most number_of_times.
    Reply first = on(state, [&](Json& s) { return once(s, {{"actID", 30}, {"topupID", 1}}); });
    ASSERT_EQ(first.code, "success");
    // One claim is noted against one top-up of 60. The next claim is therefore not reached,
    // although the row allows two: there has been no second top-up to pay for.
    EXPECT_EQ(dataOf(first)["activityDB"]["30"]["awardNum"]["1"], 1);
    EXPECT_EQ(of(state, "diamond"), 30);
    refused(state,
            {{{{"actID", 30}, {"topupID", 1}}, "activity_award_not_reached"},
             {{{"actID", 30}, {"topupID", 2}}, "activity_award_not_reached"},  // one top-up of two needed
             {{{"actID", 31}, {"topupID", 2}}, "activity_award_not_reached"},  // smaller top-ups open nothing
             {{{"actID", 32}, {"joinID", 1}}, "activity_award_not_reached"},
             {{{"actID", 32}, {"joinID", 2}}, "common_game_praram"}},
            [&](Json& s, const Json& p) { return p.contains("joinID") ? join(s, p) : once(s, p); });
    // Five top-ups of 60 would cover five claims, but number_of_times is 2. The second claim
    // succeeds and the third is refused below as a duplicate.
    blocks()["30"]["complete"] = {{"60", 5}, {"300", 2}};
    ASSERT_EQ(on(state, [&](Json& s) { return once(s, {{"actID", 30}, {"topupID", 1}}); }).code, "success");
    // With `number`: after two top-ups, only the chosen slot of the choice row is paid.
    refused(state, {{{{"actID", 30}, {"topupID", 2}, {"choose", 45115}}, "common_game_praram"}}, once);
    Reply chosen = on(state, [&](Json& s) { return once(s, {{"actID", 30}, {"topupID", 2}, {"choose", 43001}}); });
    ASSERT_EQ(chosen.code, "success");
    EXPECT_EQ(dataOf(chosen)["dropData"], Json::parse(R"([{"objectID":43001,"objectCount":500,"dropType":0}])"));
    // Two claims of 30 diamonds from row 1. Row 2 paid its 500 gold and not its 100 diamonds.
    EXPECT_EQ(of(state, "diamond"), 60);
    EXPECT_EQ(of(state, "gold"), 600);
    refused(state,
            {{{{"actID", 30}, {"topupID", 1}}, "activity_award_dup"}, {{{"actID", 30}, {"topupID", 2}}, "activity_award_dup"}},
            once);

    // Type 13: one top-up of at least row 1's amount opens every row, each once.
    blocks()["31"]["complete"]["100"] = 1;
    // Row 2 names no amount of its own; it is open because row 1's amount of 100 was reached. Each
    // row still keeps its own mark.
    for (const int tier : {1, 2}) {
        ASSERT_EQ(on(state, [&](Json& s) { return once(s, {{"actID", 31}, {"topupID", tier}}); }).code, "success") << tier;
        refused(state, {{{{"actID", 31}, {"topupID", tier}}, "activity_award_dup"}}, once);
    }
    // 60 from before, 10 from row 1 and 5 from row 2. Both slots of row 2 are paid because it is
    // not a choice row.
    EXPECT_EQ(of(state, "diamond"), 75);
    EXPECT_EQ(of(state, "gold"), 1300);

    // Type 6: the row pays once its `accu` reaches its `number`.
    blocks()["32"]["1"]["accu"] = 10;
    // The page names the first slot even for a fixed row; the claim accepts it and pays the 5000
    // gold.
    Reply joined = on(state, [&](Json& s) { return join(s, {{"actID", 32}, {"joinID", 1}, {"choose", 43001}}); });
    ASSERT_EQ(joined.code, "success");
    EXPECT_EQ(dataOf(joined)["activityDB"]["32"]["1"]["awardNum"], 1);
    EXPECT_EQ(of(state, "gold"), 6300);
    refused(state, {{{{"actID", 32}, {"joinID", 1}}, "activity_award_dup"}}, join);
}

// The server-marked days, consumption rows, choice tiers, monthly fund and referral tiers.
TEST_F(ActivityAnswersTest, MarkedDaysChoiceTiersFundRowsAndReferralTiersPayOnceWhenEarned) {
    // Group 3's only pet stands past the third place: it can never be chosen and is not asked for.
    const Json pets = {{"rewardid1", {45116, 45117}}, {"reward_number1", {1, 1}}, {"rewardid2", {45118}}, {"reward_number2", {2}},
                       {"rewardid3", {0, 0, 0, 45119}}, {"reward_number3", {1, 1, 1, 1}}};
    // Not const, because the pet lists are added to both rows of activity 41 further down. The six
    // activities each have a type of their own, and each type is claimed by a different method.
    Json rows = {
        {"activityControlConfig",
         {{"1", {{"activity", 40}, {"tp", 11}}}, {"2", {{"activity", 41}, {"tp", 12}}}, {"3", {{"activity", 42}, {"tp", 14}}},
          {"4", {{"activity", 43}, {"tp", 107}}}, {"5", {{"activity", 44}, {"tp", 112}, {"to_end_time", "20261231000000"}}},
          {"6", {{"activity", 45}, {"tp", 8}}}}},
        {"activityCaseConfig",
         {{"40", {{"1", {{"number_1", 1}, {"item_id", 45115}, {"consumption_number", 5}, {"optional", 1},
                         {"rewardid1", 43001}, {"reward_number1", 100}, {"rewardid2", 43501}, {"reward_number2", 7}}}}},
          {"41", {{"1", {{"number_1", 1}, {"Recharge_number", 100}, {"optional", 2}}}, {"2", {{"number_1", 2}, {"Recharge_number", 100}}}}},
          {"42", {{"1", {{"number_1", 1}, {"rewardid1", 43501}, {"reward_number1", 3}}}}},
          {"43", {{"1", {{"rewardid1", 43501}, {"reward_number1", 11}}}, {"2", {{"rewardid1", 43001}, {"reward_number1", 22}}}}},
          {"44", {{"1", {{"id", 1}, {"topup", 98}, {"days", 3}, {"objId", 43501}, {"objNum", 40}}},
                  {"2", {{"id", 2}, {"topup", 98}, {"days", 4}, {"objId", 43501}, {"objNum", 40}}},
                  {"3", {{"id", 3}, {"topup", 198}, {"days", 1}, {"objId", 43501}, {"objNum", 80}}}}},
          {"45", {{"1", {{"ID", 1}, {"number_of_times", 3}, {"rewardid1", 43501}, {"reward_number1", 9}}}}}}}};
    // Both rows get the same lists but differ in `optional`: row 1 asks for a pick from two
    // groups, while row 2 has no such field and is paid as a fixed row.
    rows["activityCaseConfig"]["41"]["1"].update(pets);
    rows["activityCaseConfig"]["41"]["2"].update(pets);
    Json state = role(0);
    ASSERT_EQ(on(state, [&](Json& s) { return answers.digGoldMine(s, kNoon); }).code, "success");  // makes the blocks
    const auto blocks = [&]() -> Json& { return daily(state)["activityDB"]; };
    // Sets every activity just short of its goal or closed. Activity 40 has 4 of the 5 items used;
    // in 42 the row's `s` is 0; in 43 day 3 is already open but day 2 is not.
    blocks()["40"] = {{"1", {{"awardNum", 0}, {"objects", {{"45115", 4}}}}}};
    blocks()["41"] = {{"accu", 100}};
    blocks()["42"] = {{"complete", {{"1", {{"s", 0}}}}}};
    blocks()["43"] = {{"day", 2}, {"take", {{"3", {{"s", 1}}}}}};
    // The fund is bought at the 98 step only, so slot 3, which belongs to 198, stays closed. Its
    // term ended on 31 December; with that day counted as the first, 2 January is the third, which
    // opens slot 1 (3 days) and not slot 2 (4 days).
    blocks()["44"] = {{"buy", {"98"}}};
    daily(state)["promotionDB"]["data"] = {{"1", {{"s", 0}, {"v", 2}}}};

    using Claim = Reply (ActivityAnswers::*)(Json&, const Json&, const Json&, int64_t) const;
    // Turns a claim into the answer that `refused` and `on` expect. `claim` is captured by value
    // because the outer parameter is gone once the inner lambda runs; the rest is used by
    // reference and outlives it.
    const auto by = [&](Claim claim) { return [&, claim](Json& s, const Json& p) { return (answers.*claim)(s, p, rows, kNoon); }; };
    // The order of the cases shows the order of the checks. Activity 40 has too few items in its
    // first two cases: without a choice it asks for one, and only with a valid choice does it
    // answer that the row is not reached. For activity 41 the picks must be exactly two, from two
    // different groups, each matching its group.
    struct Case {
        Claim claim;
        Json params;
        const char* code;
    };
    // Each refused while not earned, badly chosen or unknown, the role unchanged.
    for (const Case& c : std::vector<Case>{
             {&ActivityAnswers::takeUserTimeAward, {{"actID", 40}, {"joinID", 1}}, "activity_join_choose"},
             {&ActivityAnswers::takeUserTimeAward, {{"actID", 40}, {"joinID", 1}, {"choose", 43001}}, "activity_award_not_reached"},
             {&ActivityAnswers::takeUserTimeAward, {{"actID", 41}, {"joinID", 1}, {"choose", 43001}}, "common_game_praram"},
             {&ActivityAnswers::takeTopupAccuAwardMultiple, {{"actID", 41}, {"topupID", 1}, {"groups", {1}}, {"chooses", {45116}}}, "activity_join_choose"},
             {&ActivityAnswers::takeTopupAccuAwardMultiple, {{"actID", 41}, {"topupID", 1}, {"groups", {1, 2}}, {"chooses", {45118, 45116}}}, "common_game_praram"},
             {&ActivityAnswers::takeTopupAccuAwardMultiple, {{"actID", 41}, {"topupID", 1}, {"groups", {1, 1}}, {"chooses", {45116, 45117}}}, "common_game_praram"},
             {&ActivityAnswers::takeTopupAccuAwardMultiple, {{"actID", 41}, {"topupID", 1}, {"groups", {1, 2, 3}}, {"chooses", {45116, 45118, 45119}}}, "activity_join_choose"},
             {&ActivityAnswers::takeTopupOnceGreaterAndTimeAward, {{"actID", 42}, {"topupID", 1}}, "activity_award_not_reached"},
             {&ActivityAnswers::takeTopupOnceGreaterAndTimeAward, {{"actID", 42}, {"topupID", 2}}, "common_game_praram"},
             {&ActivityAnswers::takeRoleLevelLoginGift, {{"actID", 43}, {"day", 2}}, "activity_award_not_reached"},
             {&ActivityAnswers::takeRoleLevelLoginGift, {{"actID", 43}, {"day", 1}}, "common_game_praram"},
             {&ActivityAnswers::takeMonthFundAward, {{"actID", 44}, {"slot", 2}}, "activity_award_not_reached"},  // 3 days passed
             {&ActivityAnswers::takeMonthFundAward, {{"actID", 44}, {"slot", 3}}, "activity_award_not_reached"},  // fund not bought
             {&ActivityAnswers::takeMonthFundAward, {{"actID", 44}, {"slot", 9}}, "common_game_praram"},
             {&ActivityAnswers::takePromotionGift, {{"actID", 45}, {"promotionID", 1}}, "activity_award_not_reached"},
             {&ActivityAnswers::takePromotionGift, {{"actID", 44}, {"promotionID", 1}}, "common_game_praram"}})
        refused(state, {{c.params, c.code}}, by(c.claim));

    // Takes each closed claim to its goal with the smallest change: the fifth item, or a mark set
    // from 0 to 1. What pays below was refused above for that one reason.
    blocks()["40"]["1"]["objects"]["45115"] = 5;
    blocks()["42"]["complete"]["1"]["s"] = 1;
    // The rows of activity 43 start at the second day: day 2 pays row 1 and day 3 pays row 2. Day
    // 1 has no row and is a bad parameter.
    blocks()["43"]["take"]["2"] = {{"s", 1}};
    daily(state)["promotionDB"]["data"]["1"]["s"] = 1;
    // Each pays what it names, once.
    struct Paid {
        Claim claim;
        Json params;
        Json drops;
    };
    // For activity 41 the groups come as 2, 1, and the drops follow that order. Its fixed tier 2
    // pays both entries of group 1 and nothing from the other groups.
    for (const Paid& c : std::vector<Paid>{
             {&ActivityAnswers::takeUserTimeAward, {{"actID", 40}, {"joinID", 1}, {"choose", 43501}}, {{43501, 7}}},
             {&ActivityAnswers::takeTopupAccuAwardMultiple, {{"actID", 41}, {"topupID", 1}, {"groups", {2, 1}}, {"chooses", {45118, 45117}}}, {{45118, 2}, {45117, 1}}},
             {&ActivityAnswers::takeTopupAccuAwardMultiple, {{"actID", 41}, {"topupID", 2}}, {{45116, 1}, {45117, 1}}},
             {&ActivityAnswers::takeTopupOnceGreaterAndTimeAward, {{"actID", 42}, {"topupID", 1}}, {{43501, 3}}},
             {&ActivityAnswers::takeRoleLevelLoginGift, {{"actID", 43}, {"day", 2}}, {{43501, 11}}},
             {&ActivityAnswers::takeRoleLevelLoginGift, {{"actID", 43}, {"day", 3}}, {{43001, 22}}},
             {&ActivityAnswers::takeMonthFundAward, {{"actID", 44}, {"slot", 1}}, {{43501, 40}}},
             {&ActivityAnswers::takePromotionGift, {{"actID", 45}, {"promotionID", 1}}, {{43501, 9}}}}) {
        Reply reply = on(state, [&](Json& s) { return by(c.claim)(s, c.params); });
        ASSERT_EQ(reply.code, "success") << c.params.dump();
        const Json data = dataOf(reply);
        Json drops = Json::array();
        // Reduces each drop to a pair of id and count, the form of the expected lists; the drop
        // type is not compared here.
        for (const Json& d : data["dropData"]) drops.push_back({d["objectID"], d["objectCount"]});
        EXPECT_EQ(drops, c.drops) << c.params.dump();
        // Repeats the very same parameters, so the only thing that can refuse them now is the mark
        // left by the claim.
        refused(state, {{c.params, "activity_award_dup"}}, by(c.claim));
    }
    // One term for each claim that paid diamonds, in the order of the list above: 70 in all.
    EXPECT_EQ(of(state, "diamond"), 7 + 3 + 11 + 40 + 9);
    EXPECT_EQ(of(state, "gold"), 100 + 22);
    // 45117 comes to 2 because it was chosen once in tier 1 and paid again in the fixed tier 2.
    EXPECT_EQ(state["itemDB"], Json({{"45116", 1}, {"45117", 2}, {"45118", 2}}));
    EXPECT_EQ(daily(state)["activityDB"]["44"]["award"], Json({1}));
    EXPECT_EQ(daily(state)["promotionDB"]["data"]["1"]["s"], 2);
}

// The list pages' claims on the sample configuration: a choice row pays only the slot
// chosen, a fixed row every slot whatever `choose` names, an exchange takes every cost or
// none, and a row counted for the whole server stops at the shared count.
TEST_F(ActivityAnswersTest, ListPageClaimsPayTheChosenSlotOfAChoiceRowAndEverySlotOfAFixedOne) {
    const Json rows = config();
    Json state = role(0);
    ASSERT_EQ(on(state, [&](Json& s) { return answers.digGoldMine(s, kNoon); }).code, "success");  // makes the blocks
    const auto blocks = [&]() -> Json& { return daily(state)["activityDB"]; };
    // Takes the time as a parameter so that the same claim can be made on different login days;
    // `at` is copied because the returned lambda outlives the call.
    const auto login = [&](int64_t at) {
        return [&, at](Json& s, const Json& p) { return answers.takeLoginGift(s, p, rows, at); };
    };

    // Day 1 lets the player choose gold or diamonds.
    refused(state,
            {{{{"actID", 2}, {"day", 1}}, "activity_join_choose"}, {{{"actID", 2}, {"day", 1}, {"choose", 45115}}, "common_game_praram"}},
            login(kNoon));
    Reply chosen = on(state, [&](Json& s) { return login(kNoon)(s, {{"actID", 2}, {"day", 1}, {"choose", 43501}}); });
    ASSERT_EQ(chosen.code, "success");
    EXPECT_EQ(dataOf(chosen)["dropData"], Json::parse(R"([{"objectID":43501,"objectCount":20,"dropType":0}])"));
    EXPECT_EQ(of(state, "diamond"), 20);
    EXPECT_EQ(of(state, "gold"), 100) << "the other slot is not paid";
    // Day 3 is fixed: both slots, though a choice is named.
    Reply fixed = on(state, [&](Json& s) { return login(kNoon + 2 * kDay)(s, {{"actID", 2}, {"day", 3}, {"choose", 43001}}); });
    ASSERT_EQ(fixed.code, "success");
    EXPECT_EQ(dataOf(fixed)["dropData"].size(), 2u);
    // The 100 gold from the start and 6000 from day 3.
    EXPECT_EQ(of(state, "gold"), 6100);
    EXPECT_EQ(state["itemDB"]["45116"], 2);
    // Day 2 was never claimed and does not block day 3. The list holds the days taken and is not a
    // counter.
    EXPECT_EQ(dataOf(fixed)["activityDB"]["2"]["take"], Json::array({1, 3}));

    // Exchange 2 costs two items; short of the second, nothing of the first is taken.
    state["itemDB"] = {{"45115", 4}};
    const auto exchange = [&](Json& s, const Json& p) { return answers.exchangeObject(s, p, rows, kNoon); };
    // The second cost, 45116, is missing in the first two cases. Without a choice the answer is
    // still activity_join_choose, so the choice is checked before the cost.
    refused(state,
            {{{{"actID", 5}, {"exchangeID", 2}, {"choose", 45117}}, "activity_exchange_cond"},
             {{{"actID", 5}, {"exchangeID", 2}}, "activity_join_choose"},
             {{{"actID", 5}, {"exchangeID", 9}, {"exchangeCnt", 1}}, "common_game_praram"}},
            exchange);
    state["itemDB"]["45116"] = 1;
    // A count of 4 is sent along with a choice, but only one exchange is made: 2 and 1 items are
    // taken, and the counters rise by 1.
    Reply swapped = on(state, [&](Json& s) { return exchange(s, {{"actID", 5}, {"exchangeID", 2}, {"choose", 45117}, {"exchangeCnt", 4}}); });
    ASSERT_EQ(swapped.code, "success");
    EXPECT_EQ(dataOf(swapped)["itemExpend"], Json({{"45115", 2}, {"45116", 1}})) << "a choice is one exchange";
    EXPECT_EQ(dataOf(swapped)["dropData"], Json::parse(R"([{"objectID":45117,"objectCount":1,"dropType":0}])"));
    // Two counters move together: the activity's block counts the exchange under its id, and
    // actExchange counts it under the joined key.
    EXPECT_EQ(dataOf(swapped)["activityDB"]["5"]["2"], 1);
    EXPECT_EQ(dataOf(swapped)["actExchange"]["5_2"], 1);
    // Exchange 3 is counted for the whole server: the shared count stops it.
    daily(state)["actExchange"]["5_3"] = 5;
    state["itemDB"]["45116"] = 3;
    refused(state, {{{{"actID", 5}, {"exchangeID", 3}, {"exchangeCnt", 1}}, "activity_exchange_max"}}, exchange);

    // A total top-up choice tier and the join rows.
    blocks()["4"] = {{"accu", 300}};
    // Row 3 gets no record on purpose. A join row without one reads as not reached and is not a
    // bad parameter, as the last refusal shows.
    blocks()["6"] = {{"1", {{"accu", 3}, {"awardNum", 0}}}, {"2", {{"accu", 5}, {"awardNum", 0}}}};
    const auto tier = [&](Json& s, const Json& p) { return answers.takeTopupAccuAward(s, p, rows, kNoon); };
    refused(state, {{{{"actID", 4}, {"topupID", 3}}, "activity_join_choose"}}, tier);
    Reply topped = on(state, [&](Json& s) { return tier(s, {{"actID", 4}, {"topupID", 3}, {"choose", 45115}}); });
    ASSERT_EQ(topped.code, "success");
    EXPECT_EQ(dataOf(topped)["dropData"], Json::parse(R"([{"objectID":45115,"objectCount":3,"dropType":0}])"));
    const auto join = [&](Json& s, const Json& p) { return answers.takeJoinTimeAward(s, p, rows, kNoon); };
    Reply first = on(state, [&](Json& s) { return join(s, {{"actID", 6}, {"joinID", 1}, {"choose", 43001}}); });
    ASSERT_EQ(first.code, "success");
    // 6100 from the login gifts and 5000 from join row 1.
    EXPECT_EQ(of(state, "gold"), 11100) << "a fixed row names its first slot";
    Reply picked = on(state, [&](Json& s) { return join(s, {{"actID", 6}, {"joinID", 2}, {"choose", 45116}}); });
    ASSERT_EQ(picked.code, "success");
    EXPECT_EQ(dataOf(picked)["dropData"], Json::parse(R"([{"objectID":45116,"objectCount":1,"dropType":0}])"));
    refused(state,
            {{{{"actID", 6}, {"joinID", 1}, {"choose", 43001}}, "activity_award_dup"},
             {{{"actID", 6}, {"joinID", 3}, {"choose", 45115}}, "activity_award_not_reached"}},
            join);
}

// The stored reply is passed in whole, and its `data` comes back unchanged. Null, an object
// without `data`, and a `data` that is a text are all answered as a server error, so a page never
// gets a configuration it cannot read.
TEST_F(ActivityAnswersTest, TheConfigurationIsTheWorldFoldersAndAMissingOneIsAnError) {
    const Reply answered = ActivityAnswers::queryActivityConfig(Json{{"code", "success"}, {"data", config()}});
    ASSERT_EQ(answered.code, "success");
    EXPECT_EQ(dataOf(answered), config());
    for (const Json& canned : {Json(), Json::object(), Json{{"data", "broken"}}})
        EXPECT_EQ(ActivityAnswers::queryActivityConfig(canned).code, "common_server_error") << canned.dump();
}

}  // namespace

TEST_F(ActivityAnswersTest, CheckInsRunAlongTheirThirtyDayCycleAndAChoiceRowPaysThePick) {
    // Day d of Display s pays s * 1000 + d gold; day 2 of the first cycle is a choice row.
    Json rows = Json::object();
    // The key is display * 100 + day, giving 101 to 130, 201 to 230 and 301 to 330. The amount
    // repeats both numbers, so a paid 3015 tells at once that row 15 of display 3 was used.
    for (int display = 1; display <= 3; ++display)
        for (int day = 1; day <= 30; ++day)
            rows[std::to_string(display * 100 + day)] = {{"Display", display}, {"number_days", day},
                                                         {"rewardid1", 43001}, {"reward_number1", display * 1000 + day}};
    rows["102"].update({{"optional", 1}, {"rewardid2", 43501}, {"reward_number2", 5}});
    const Json config = {{"activityCaseConfig", {{"9", rows}}}};
    const Json act = {{"actID", 9}};
    Json state = role(0);
    ASSERT_EQ(on(state, [&](Json& s) { return answers.checkNormal(s, act, config, kNoon); }).code, "success");
    // The role has checked in once, so the second day meets row 102, the choice row. A refusal
    // must not use up the day: the same day succeeds below with a valid pick.
    refused(state, {{act, "activity_join_choose"}, {{{"actID", 9}, {"choose", 45116}}, "common_game_praram"}},
            [&](Json& s, const Json& p) { return answers.checkNormal(s, p, config, kNoon + kDay); });
    Reply picked = on(state, [&](Json& s) { return answers.checkNormal(s, {{"actID", 9}, {"choose", 43501}}, config, kNoon + kDay); });
    ASSERT_EQ(picked.code, "success");
    const Json drops = dataOf(picked)["dropData"];
    ASSERT_EQ(drops.size(), 1u) << "the pick alone";
    EXPECT_EQ(drops[0]["objectID"], 43501);

    // From the 31st check-in the later cycle's rows, day 1 again; then one more lap.
    struct Lap {
        int64_t done;
        int64_t gold;
    };
    // `done` is the number of check-ins before this one. With 29 the 30th pays row 30 of display
    // 1; with 30 the count starts at row 1 of display 3; 44 leads to row 15, 59 to row 30, and 60
    // to row 1 of display 3 again, not of display 1.
    for (const Lap& lap : std::vector<Lap>{{29, 1030}, {30, 3001}, {44, 3015}, {59, 3030}, {60, 3001}}) {
        // The last check-in is set to yesterday, or the answer would be refused as a second one on
        // the same day.
        daily(state)["activityDB"]["9"] = {{"checkNormal", lap.done}, {"normalTime", kNoon - kDay}};
        // Each lap works on its own copy. The answer is called directly and would otherwise change
        // the state that the next lap starts from.
        Json s = state;
        Reply checked = answers.checkNormal(s, act, config, kNoon);
        ASSERT_EQ(checked.code, "success") << lap.done;
        EXPECT_EQ(dataOf(checked)["dropData"][0]["objectCount"], lap.gold) << lap.done;
        EXPECT_EQ(dataOf(checked)["activityDB"]["9"]["checkNormal"], lap.done + 1) << lap.done;
    }
    // The VIP rows along the same cycle.
    state["vipDB"]["vipLevel"] = 1;
    // The VIP check-in has its own count and time, and also needs a top-up of today. Its rows are
    // those of display 2: after 30 check-ins it is back at row 1 and pays 2001.
    daily(state)["activityDB"]["9"] = {{"checkVip", 30}, {"vipTime", kNoon - kDay}, {"topupTime", kNoon}, {"topupNum", 6}};
    Json s = state;
    Reply vip = answers.checkVip(s, act, config, kNoon);
    ASSERT_EQ(vip.code, "success");
    EXPECT_EQ(dataOf(vip)["dropData"][0]["objectCount"], 2001) << "row 1 after the 30th";
}

// The sample rows of the list pages of types 11 to 14, claimed as their pages claim them:
// each pays once what its row names (a choice only the entry chosen, a choice of four by
// the entry's position in the offer of groups 1 to 4), and is refused, changing nothing,
// while not earned, when taken, or when its choice names no entry of the offer.
TEST_F(ActivityAnswersTest, TheListPagesSampleRowsPayOnceWhatTheirPagesClaim) {
    Json rows = config();
    Json state = role(0);
    ASSERT_EQ(on(state, [&](Json& s) { return answers.digGoldMine(s, kNoon); }).code, "success");  // makes the blocks
    const auto blocks = [&]() -> Json& { return daily(state)["activityDB"]; };
    // Row 1 lacks one of its 5 items, while row 2 has enough. Row 2 has no awardNum, which reads
    // as never claimed, since it is paid below.
    blocks()["11"] = {{"1", {{"awardNum", 0}, {"objects", {{"41202", 4}}}}}, {"2", {{"objects", {{"41202", 10}}}}}};
    blocks()["12"] = {{"accu", 250}};
    // Neither five top-ups of 100 nor one of 299 opens the activity, whose amount is 300: the
    // top-ups are not added together.
    blocks()["13"] = {{"complete", {{"100", 5}, {"299", 1}}}};
    // One row in each state: 2 is taken, 1 can be claimed and 0 is not earned. A row 4 without a
    // record answers like one that is not earned.
    blocks()["14"] = {{"complete", {{"1", {{"s", 2}}}, {"2", {{"s", 1}}}, {"3", {{"s", 0}}}}}};
    using Claim = Reply (ActivityAnswers::*)(Json&, const Json&, const Json&, int64_t) const;
    const auto by = [&](Claim claim) { return [&, claim](Json& s, const Json& p) { return (answers.*claim)(s, p, rows, kNoon); }; };
    // Short names for the four claims, so that each case below fits on one line with its reason.
    const Claim use = &ActivityAnswers::takeUserTimeAward, total = &ActivityAnswers::takeTopupAccuAwardMultiple,
                once = &ActivityAnswers::takeTopupOnceAward, days = &ActivityAnswers::takeTopupOnceGreaterAndTimeAward;
    struct Case {
        Claim claim;
        Json params;
        const char* code;
    };
    for (const Case& c : std::vector<Case>{
             {use, {{"actID", 11}, {"joinID", 1}}, "activity_award_not_reached"},              // 4 of 5 drunk
             {use, {{"actID", 11}, {"joinID", 2}}, "activity_join_choose"},
             {use, {{"actID", 11}, {"joinID", 2}, {"choose", 43001}}, "common_game_praram"},  // not offered
             {use, {{"actID", 11}, {"joinID", 9}}, "common_game_praram"},
             {once, {{"actID", 13}, {"topupID", 1}}, "activity_award_not_reached"},            // only smaller top-ups
             {days, {{"actID", 14}, {"topupID", 1}}, "activity_award_dup"},
             {days, {{"actID", 14}, {"topupID", 3}}, "activity_award_not_reached"},
             {days, {{"actID", 14}, {"topupID", 4}}, "activity_award_not_reached"}})
        refused(state, {{c.params, c.code}}, by(c.claim));
    // The choice of four (its offer: 100 diamonds, 2 rich feed, 20000 gold, 5 feed) below
    // its 300.
    refused(state,
            {{{{"actID", 12}, {"topupID", 2}, {"groups", {3}}, {"chooses", {43001}}}, "activity_award_not_reached"}},
            by(total));
    // Exactly the tier's amount, so from here on a refusal can only come from the choice.
    blocks()["12"]["accu"] = 300;
    // `groups` holds positions counted from 1. Position 2 with the gold's id fails because both
    // must name the same entry; 5 lies past the four entries and 0 before the first. Two picks are
    // refused because this row allows one.
    refused(state,
            {{{{"actID", 12}, {"topupID", 2}}, "activity_join_choose"},
             {{{"actID", 12}, {"topupID", 2}, {"groups", {3, 4}}, {"chooses", {43001, 45116}}}, "activity_join_choose"},
             {{{"actID", 12}, {"topupID", 2}, {"groups", {2}}, {"chooses", {43001}}}, "common_game_praram"},  // 2 is the feed
             {{{"actID", 12}, {"topupID", 2}, {"groups", {5}}, {"chooses", {45116}}}, "common_game_praram"},
             {{{"actID", 12}, {"topupID", 2}, {"groups", {0}}, {"chooses", {43501}}}, "common_game_praram"}},
            by(total));

    // The fifth item opens row 1 of activity 11, and a single top-up of 300 opens both rows of
    // activity 13.
    blocks()["11"]["1"]["objects"]["41202"] = 5;
    blocks()["13"]["complete"]["300"] = 1;
    struct Paid {
        Claim claim;
        Json params;
        Json drops;
    };
    for (const Paid& c : std::vector<Paid>{
             {use, {{"actID", 11}, {"joinID", 1}}, {{43001, 5000}, {45116, 2}}},
             {use, {{"actID", 11}, {"joinID", 2}, {"choose", 45117}}, {{45117, 1}}},
             {total, {{"actID", 12}, {"topupID", 1}}, {{43501, 50}, {45116, 2}}},
             {total, {{"actID", 12}, {"topupID", 2}, {"groups", {3}}, {"chooses", {43001}}}, {{43001, 20000}}},
             {once, {{"actID", 13}, {"topupID", 1}}, {{43501, 100}}},
             {once, {{"actID", 13}, {"topupID", 2}, {"choose", 43001}}, {{43001, 20000}}},
             {days, {{"actID", 14}, {"topupID", 2}}, {{43501, 40}, {45116, 1}}}}) {
        Reply reply = on(state, [&](Json& s) { return by(c.claim)(s, c.params); });
        ASSERT_EQ(reply.code, "success") << c.params.dump();
        const Json data = dataOf(reply);
        Json drops = Json::array();
        for (const Json& d : data["dropData"]) drops.push_back({d["objectID"], d["objectCount"]});
        EXPECT_EQ(drops, c.drops) << c.params.dump();
        refused(state, {{c.params, "activity_award_dup"}}, by(c.claim));
    }
    // Gold came from the fixed row of activity 11, the pick of activity 12 and the pick of
    // activity 13.
    EXPECT_EQ(of(state, "gold"), 100 + 5000 + 20000 + 20000);
    EXPECT_EQ(of(state, "diamond"), 50 + 100 + 40);
    EXPECT_EQ(daily(state)["activityDB"]["14"]["complete"]["2"]["s"], 2);

    // With group 2's first entry without a count the offer is groups 1, 3 and 4: position
    // 2 is group 3's gold.
    rows["activityCaseConfig"]["12"]["2"]["reward_number2"] = {0};
    // Clears the claims of activity 12 so that the same tier can be taken again; otherwise it
    // would answer as a duplicate whatever the position.
    daily(state)["activityDB"]["12"]["awardNum"] = Json::object();
    // Position 3 now means group 4, so the gold's id no longer matches it. A page has to number
    // the entries after leaving out those without a count, or its picks name the wrong entry.
    refused(state, {{{{"actID", 12}, {"topupID", 2}, {"groups", {3}}, {"chooses", {43001}}}, "common_game_praram"}}, by(total));
    Reply shifted = on(state, [&](Json& s) { return by(total)(s, {{"actID", 12}, {"topupID", 2}, {"groups", {2}}, {"chooses", {43001}}}); });
    ASSERT_EQ(shifted.code, "success");
    EXPECT_EQ(dataOf(shifted)["dropData"][0]["objectCount"], 20000);
}

// The promoter scheme on the sample configuration: a code binds only to a newcomer
// activity, the package is that activity's row "50" and pays its lists, and a referral
// tier pays its slots once its record says it is claimable.
TEST_F(ActivityAnswersTest, PromoterCodesBindToANewcomerActivityWhosePackageRowPaysItsLists) {
    const Json rows = config();
    Json state = role(0);
    const auto bind = [&](Json& s, const Json& p) { return answers.bindPromoterCode(s, p, rows, kNoon); };
    const auto take = [&](Json& s, const Json& p) { return answers.takePromotionCodeGift(s, p, rows, kNoon); };
    // A code must be well formed and the activity of the right type; activity 8 exists but is of
    // another type, and 404 does not exist.
    refused(state,
            {{{{"actID", 8}, {"friendCode", "P20002"}}, "common_game_praram"},   // the referral page's activity
             {{{"actID", 404}, {"friendCode", "P20002"}}, "common_game_praram"},
             {{{"actID", 9}, {"friendCode", "AB CD"}}, "activity_giftcode_format"},
             {{{"actID", 9}}, "activity_giftcode_format"}},
            bind);
    refused(state, {{{{"giftID", 50}, {"actID", 9}}, "activity_award_not_reached"}}, take);
    ASSERT_EQ(on(state, [&](Json& s) { return bind(s, {{"actID", 9}, {"friendCode", "P20002"}}); }).code, "success");
    // With the code bound, the remaining refusals come from the parameters: another gift id, the
    // referral activity, and no gift id at all.
    refused(state,
            {{{{"giftID", 49}, {"actID", 9}}, "common_game_praram"},
             {{{"giftID", 50}, {"actID", 8}}, "common_game_praram"},
             {{{"actID", 9}}, "common_game_praram"}},
            take);
    Reply taken = on(state, [&](Json& s) { return take(s, {{"giftID", 50}, {"actID", 9}}); });
    ASSERT_EQ(taken.code, "success");
    const Json data = dataOf(taken);
    // The taken package is marked in promotionDB next to the bound code, not in the block of the
    // activity.
    EXPECT_EQ(data["promotionDB"]["codeGift"], 1);
    EXPECT_EQ(data["promotionDB"]["friendCode"], "P20002");
    Json drops = Json::array();
    for (const Json& d : data["dropData"]) drops.push_back({d["objectID"], d["objectCount"]});
    EXPECT_EQ(drops, Json({{43001, 20000}, {43501, 50}, {45116, 2}})) << "row 50's ObjId and ObjNum";
    EXPECT_EQ(of(state, "gold"), 100 + 20000);
    EXPECT_EQ(of(state, "diamond"), 50);
    EXPECT_EQ(state["itemDB"]["45116"], 2);
    refused(state, {{{{"giftID", 50}, {"actID", 9}}, "activity_award_dup"}}, take);

    // A referral tier of the sample (activity 8, tier 2) once the world marks it claimable.
    const auto tier = [&](Json& s, const Json& p) { return answers.takePromotionGift(s, p, rows, kNoon); };
    // Tier 2 exists but has no record yet, tier 7 has no row, and activity 9 is not a referral
    // activity.
    refused(state, {{{{"actID", 8}, {"promotionID", 2}}, "activity_award_not_reached"},
                    {{{"actID", 8}, {"promotionID", 7}}, "common_game_praram"},
                    {{{"actID", 9}, {"promotionID", 2}}, "common_game_praram"}},
            tier);
    daily(state)["promotionDB"]["data"]["2"] = {{"s", 1}, {"v", 3}};
    Reply claimed = on(state, [&](Json& s) { return tier(s, {{"actID", 8}, {"promotionID", 2}}); });
    ASSERT_EQ(claimed.code, "success");
    // The claim changes only `s`, from 1 to 2; the stored `v` stays at 3.
    EXPECT_EQ(dataOf(claimed)["promotionDB"]["data"]["2"], Json({{"s", 2}, {"v", 3}}));
    EXPECT_EQ(of(state, "diamond"), 50 + 150);
    // Two from the package and two from the referral tier.
    EXPECT_EQ(state["itemDB"]["45116"], 4);
    refused(state, {{{{"actID", 8}, {"promotionID", 2}}, "activity_award_dup"}}, tier);
}

TEST_F(ActivityAnswersTest, TheEnergyTreesSlotsHoldTheirEndHoursAndAValueOfOtherThanFourHoursOpensNone) {
    constexpr int64_t kTwoPm = kNoon + 3600;  // 14:00:00, the first slot's last second
    Json state = role(0);
    // Both ends of the slot belong to it: 14:00:00 is accepted here, and one second later is
    // refused below with the code for the hour.
    ASSERT_EQ(on(state, [&](Json& s) { return answers.takeHP(s, kTwoPm); }).code, "success");
    // At 12:00:00 the slot is already open, so the answer is a duplicate and not a wrong hour. The
    // stored take counts for the slot even though it lies later than this call.
    refused(state, {{Json(), "activity_hp_dup"}}, [&](Json& s, const Json&) { return answers.takeHP(s, kNoon - 3600); });
    refused(state, {{Json(), "activity_hp_hour"}}, [&](Json& s, const Json&) { return answers.takeHP(s, kTwoPm + 1); });
    // Yesterday's take in the same slot leaves today's open.
    Json again = role(0);
    // The same hour a day earlier: the slot alone is not compared, the day has to match as well.
    again["roleInfoEx"]["dailyDB"] = {{"hpTime", kTwoPm - kDay}};
    EXPECT_EQ(on(again, [&](Json& s) { return answers.takeHP(s, kNoon); }).code, "success");

    // Three hours, a part that is no number, no text, and a separator at the end. None of them is
    // read in part: even where 12 and 14 stand in front, the tree stays shut at 13:00.
    for (const char* value : {"12;14;18", "12;14;x;20", "", "12;14;18;"}) {
        platform::test::TempDir folder;
        // The folder holds nothing but this table, written before the answers are made from it, so
        // the hours can come from no other source.
        folder.write("Control.json", Json::array({{{"id", 1}, {"name", "activity_hp_time"}, {"value", value}}}).dump());
        const ActivityAnswers odd(folder.path());
        Json role0 = role(0);
        refused(role0, {{Json(), "activity_hp_hour"}}, [&](Json& s, const Json&) { return odd.takeHP(s, kNoon); });
    }
}
namespace {

// The gift codes of the world, the praise's row and the web code's level.
TEST_F(ActivityAnswersTest, EachGiftCodeRefusalHasACodeOfTheWorldThatDrawsIt) {
    Json state = role(0);
    Reply pack = on(state, [&](Json& s) { return answers.useGiftCode(s, {{"giftCode", "WebPack"}}, kNoon); });
    ASSERT_EQ(pack.code, "success");
    EXPECT_EQ(dataOf(pack)["giftCode"], "WebPack") << "the code as the player typed it";
    EXPECT_EQ(dataOf(pack)["dropData"],
              Json::parse(R"([{"objectID": 43001, "objectCount": 5000, "dropType": 0},
                              {"objectID": 48005, "objectCount": 1, "dropType": 0}])"))
        << "gold first, then the web promotion's reward";
    EXPECT_EQ(of(state, "gold"), 100 + 5000);
    // All cases run on the role that has used WebPack, so WEBGIFT fails although it was never
    // typed before: both are web codes. A number instead of a text fails on its form, like a code
    // with other signs.
    refused(state,
            {{{{"giftCode", "WEBGIFT"}}, "activity_giftcode_used_type"},  // a second web code
             {{{"giftCode", "NOSUCHCODE"}}, "activity_giftcode_invalid"},
             {{{"giftCode", "PAUSED"}}, "activity_giftcode_state"},
             {{{"giftCode", "SPRING2020"}}, "activity_giftcode_expired"},
             {{{"giftCode", "PARTNER"}}, "activity_giftcode_channel_invalid"},
             {{{"giftCode", "IOSGIFT"}}, "activity_giftcode_use_system_ios"},
             {{{"giftCode", "DROIDGIFT"}}, "activity_giftcode_use_system_andriod"},
             {{{"giftCode", "EMPTYPACK"}}, "activity_giftcode_generate_error"},
             {{{"giftCode", "a&b=c"}}, "activity_giftcode_format"},
             {{{"giftCode", 12345}}, "activity_giftcode_format"}},
            [&](Json& s, const Json& p) { return answers.useGiftCode(s, p, kNoon); });
    // Before its end the spring code still paid.
    Json early = role(0);
    // The clock is an argument, so the code can be tried at a moment before its end. A fresh role
    // is used because the other one has already taken a code.
    EXPECT_EQ(on(early, [&](Json& s) { return answers.useGiftCode(s, {{"giftCode", "SPRING2020"}}, 1580000000); }).code,
              "success");
}

TEST_F(ActivityAnswersTest, ThePraisePaysItsRowAndTheWebCodeWaitsForItsLevel) {
    const Json rows = config();
    Json state = role(0, 0, 19);
    // With the configuration passed in, the praise pays its row: 50 diamonds and 20000 gold.
    Reply praise = on(state, [&](Json& s) { return answers.takeIOSFiveStart(s, {{"actID", 501}}, kNoon, rows); });
    ASSERT_EQ(praise.code, "success");
    // For this activity the block is a plain number and not an object, so code that walks through
    // activityDB cannot expect an object under every key.
    EXPECT_EQ(dataOf(praise)["activityDB"]["501"], 1);
    EXPECT_EQ(of(state, "diamond"), 50);
    EXPECT_EQ(of(state, "gold"), 100 + 20000);
    refused(state, {{{{"actID", 501}}, "activity_award_dup"}},
            [&](Json& s, const Json& p) { return answers.takeIOSFiveStart(s, p, kNoon, rows); });

    const auto web = [&](Json& s, const Json& p) { return answers.takeWebGiftCode(s, p, kNoon, rows); };
    // The role is level 19, one below what the web code asks for; the call without an actID is
    // refused for its parameters.
    refused(state, {{{{"actID", 10}}, "activity_award_not_reached"}, {Json::object(), "common_game_praram"}}, web);
    // Level 20 itself is enough, so the bound is inclusive.
    state["roleDB"]["level"] = 20;
    Reply code = on(state, [&](Json& s) { return web(s, {{"actID", 10}}); });
    ASSERT_EQ(code.code, "success");
    // The code carries the role's id, 10001, after a W.
    EXPECT_EQ(dataOf(code)["activityDB"]["10"]["webGiftCode"], "W10001");
    refused(state, {{{{"actID", 10}}, "activity_award_dup"}}, web);
}

}  // namespace
