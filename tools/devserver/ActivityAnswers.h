#pragma once
// The local world's answers to the activity pages' daily data, gifts, gold mine, energy
// tree, fund, rebates and gift codes, on the role's activity blocks, kept where the login
// brings them: the role extension's `dailyDB`, a record of named blocks that the client
// stores by name ({activityDB, actVipDB, goldMineDB, dailyDB, topupDB, fundNum,
// topupRebate, registerDay}); the server's `openDay` is the world folder's; the gift codes a role used are its
// `usedGiftCodes`.
//
//   "Daily.queryDailyDB" -> the world folder's activity configuration (its
//       "queryActivityConfig" reply) with its own daily values and the role's blocks (made
//       on first use); each login-days activity (type 2) counts the role's `day`s since
//       registration; `registerDay` is the local calendar day since registration, from 1;
//       the level login gifts (type 107) and register-day rewards (type 108) show today's
//       marks and window
//   "takeVipDailyAward" -> {actVipDB, dropData}: the daily gift of the role's VIP level
//       (table activitydailyvip), once a day
//   "buyVipWeeklyAward" {vipLevel} -> {actVipDB, diamond, dropData}: that level's weekly pack,
//       at most the role's level, once, for its diamonds
//   "checkNormal" {actID, choose?} -> {activityDB, dropData}: the next check-in day's row of
//       the configuration along a 30-day cycle (Display 1, from the 31st Display 3), once a
//       day; a choice row (`optional` 1) pays only its chosen slot
//   "checkVip" {actID} -> {activityDB, dropData}: the next VIP check-in day's row (Display
//       2) along the same cycle, once a day, from VIP 1, after a top-up that day (the
//       progress's topupTime) of at least the row's Recharge_number (topupNum)
//   "takeLoginGift" {actID, day, choose?} -> {activityDB, dropData}: a login-days row
//       (number_days) up to the role's day since registration, once
//   "exchangeObject" {actID, exchangeID, exchangeCnt or choose} -> {activityDB, actExchange,
//       dropData, itemExpend}: a row's exchange (number_1) made n times (a choice row once),
//       taking its conditionID items, within its number_of_times (of the shared
//       actExchange count for a full_service row)
//   "takeMonthCardAward" {mcID, actID, solt, choose} -> {dropData, vipDB}: the day row
//       (`id` solt) of a held month card's rows (type 1 for the offer of sort 2, type 2 for
//       sort 1), any day of its term up to today (the rows' count less remainDay, plus 1)
//       not in its useDay, paying the row's first objId/objNum and its slots (of a choice
//       row the chosen one); the term's own day marks useToday
//   "takeTopupAccuAward" {actID, topupID, choose?} -> {activityDB, dropData}: a total top-up tier
//       (number_1) whose Recharge_number the activity's `accu` reaches, once; of the
//       register-day reward (type 108) the row of set "1", once in each window of register
//       days 1, 2 to 3 and 4 to 6 once `accu` reaches 12, 18 or 24, paying the one object
//       `choose` names
//   "takeTopupOnceAward" {actID, topupID, choose?} -> {activityDB, dropData}: a single top-up
//       tier (number_1): of a repeated tier (type 3) up to its number_of_times, each after a
//       top-up of its Recharge_number (or after `number` of them); of a once-each tier (type
//       13) once, after one top-up of at least the first row's amount
//   "takeJoinTimeAward" {actID, joinID, choose?} -> {activityDB, dropData}: a row (number_1)
//       whose `accu` reaches its `number`, once
//   A choice row (`optional` 1) pays only the slot its `choose` names; a fixed row pays
//   every slot, whatever `choose` says
//   "takeUserTimeAward" {actID, joinID, choose?} -> {activityDB, dropData}: a consumption row
//       (type 11) whose `objects` reach its consumption_number of item_id, once
//   "takeTopupAccuAwardMultiple" {actID, topupID, groups?, chooses?} -> {activityDB, dropData}:
//       a total top-up tier of type 12, once its `accu` reaches Recharge_number: group 1; of
//       a choice tier (`optional` 1) the entry chosen among the first entries of groups 1
//       to 4 that name an id and a count, `groups` {its position there}, `chooses` {its
//       id}; or one pet chosen in every group (2)
//   "takeTopupOnceGreaterAndTimeAward" {actID, topupID, choose?} -> {activityDB, dropData}: a
//       day (type 14) the world marked claimable in `complete`, once
//   "takeRoleLevelLoginGift" {actID, day} -> {activityDB, dropData}: day 2 or 3 of the level
//       login gift (sets "1" and "2") when marked claimable in `take`, once; the gift's
//       `day` is the register day up to 3, and each day marks itself claimable as it comes
//   "takeMonthFundAward" {actID, slot} -> {activityDB, dropData}: a monthly fund row (`id`) of
//       a bought fund (`buy` holds its `topup`), its `days` after the end time, once
//   "takePromotionGift" {actID, promotionID} -> {promotionDB, dropData}: a referral tier
//       (`ID`) whose record in promotionDB `data` is claimable, once
//   "queryActivityConfig" -> the world folder's configuration, its first-recharge entry
//       (type 105) naming the role's current step (also in the daily data); refused with
//       "common_server_error" when the folder has none
//   "takeIOSFiveStart" {actID} -> {activityDB, dropData}: the five-star praise, once,
//       paying the slots of the activity's row "1" (kPraiseDiamonds without the row)
//   "takeWebGiftCode" {actID} -> {activityDB}: the role's personal web code, handed once,
//       from the `needLevel` of the activity's row "1" ("activity_award_not_reached" below)
//   "NewPackage" {actID, friendCode} -> {promotionDB}: binds another role's promoter code
//       (4 to 16 letters and digits) to a newcomer activity (type 9), once;
//       "takePromotionCodeGift" {giftID 50, actID} -> {promotionDB, dropData}: the newcomer
//       package of a bound code (the activity's row "50", its ObjId and ObjNum), once
//   "digGoldMine" -> {goldMineDB, dropData, diamondExpend}: kFreeDigs free digs a day, then
//       the role's VIP allowance (Vip.json moneyTreeBuyTimes) of paid ones, the k-th costing
//       the costCount price of type 801 for k (beyond the listed counts the last one); a
//       free dig finds nothing (an empty dropData), a paid one finds kDigGold gold, and each
//       brings the box a round nearer (at most kBoxRounds) with kDigGold gold in it
//   "takeGoldMineBox" -> {goldMineDB, goldAccu}: after kBoxRounds digs, the gold gathered
//   "takeHP" -> {dailyDB, hp, diamond}: kTreeHp stamina once in each slot of the Control
//       value activity_hp_time (both end hours inside); no slot when the value is not four
//       numbers
//   "buyFund" -> {dailyDB, diamond, buyerNum}: the fund, once, for new_service_fund_cost
//       diamonds at VIP new_service_fund_need_vip
//   "takeFundRebate" {rebateID} -> {dailyDB, diamond}; "takeFundAward" {awardID} ->
//       {dailyDB, dropData}: a step of the fund tables, once each
//   "takeChargeRebateAward" -> {addDiamond, vipDB}: the waiting rebate's diamonds and VIP
//       experience
//   "takeTopupAward" {actID} -> {actID, topupDB, dropData}: a claimable top-up step
//       (table activitydailytopup), its state 1 becoming 2
//   "useGiftCode" {giftCode} -> {giftCode, dropData}: a code of the world's list (letter
//       case aside), one code of a kind a role; each refusal of a gift code has a code that
//       draws it (see kGiftCodes)
//   "clickAd" -> {}
//
// Refused, changing nothing: "activity_award_dup" (taken before), "activity_award_not_reached"
// (not earned yet), "activity_vip_gift_none" (no gift of that VIP level, or above the role's),
// "role_diamond_not_enough", "activity_check_dup", "activity_goldmine_max",
// "activity_goldmine_round", "activity_hp_hour", "activity_hp_dup", the fund's own codes,
// "activity_rebate_none", "activity_login_gift_day", "activity_login_gift_dup",
// "activity_exchange_max", "activity_exchange_cond", "activity_join_choose" (a choice row
// claimed without its choice), the month cards' "activity_mcard_not_exist" and
// "_expire", the gift codes' "activity_giftcode_format", "_invalid", "_state",
// "_expired", "_channel_invalid", "_use_system_ios", "_use_system_andriod",
// "_generate_error" and "_used_type", and a missing or unknown id with "common_game_praram". The tables are
// read once; the answers keep nothing of their own.
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class ActivityAnswers {
public:
    static constexpr int64_t kFreeDigs = 3;
    static constexpr int64_t kDigCostType = 801;
    static constexpr int64_t kDigGold = 1000;
    static constexpr int64_t kBoxRounds = 6;
    static constexpr int64_t kTreeHp = 60;
    static constexpr int64_t kPraiseDiamonds = 50;

    explicit ActivityAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    // The role's activity record (made on first use, at the world's clock `now`).
    static platform::Json& record(platform::Json& state, int64_t now);

    Reply queryDailyDB(ActCall& call) const;
    Reply takeVipDailyAward(platform::Json& state, int64_t now) const;
    Reply buyVipWeeklyAward(platform::Json& state, const platform::Json& params, int64_t now) const;
    Reply checkNormal(platform::Json& state, const platform::Json& params, const platform::Json& config,
                      int64_t now) const;
    Reply checkVip(platform::Json& state, const platform::Json& params, const platform::Json& config,
                   int64_t now) const;
    Reply takeLoginGift(platform::Json& state, const platform::Json& params, const platform::Json& config,
                        int64_t now) const;
    Reply exchangeObject(platform::Json& state, const platform::Json& params, const platform::Json& config,
                         int64_t now) const;
    Reply takeMonthCardAward(platform::Json& state, const platform::Json& params, const platform::Json& config,
                             int64_t now) const;
    Reply takeTopupAccuAward(platform::Json& state, const platform::Json& params, const platform::Json& config,
                             int64_t now) const;
    Reply takeTopupOnceAward(platform::Json& state, const platform::Json& params, const platform::Json& config,
                             int64_t now) const;
    Reply takeJoinTimeAward(platform::Json& state, const platform::Json& params, const platform::Json& config,
                            int64_t now) const;
    // With the role's blocks, the first-recharge entry names the role's current step.
    static Reply queryActivityConfig(const platform::Json& canned, const platform::Json* blocks = nullptr);
    Reply takeUserTimeAward(platform::Json& state, const platform::Json& params, const platform::Json& config,
                            int64_t now) const;
    Reply takeTopupAccuAwardMultiple(platform::Json& state, const platform::Json& params, const platform::Json& config,
                                     int64_t now) const;
    Reply takeTopupOnceGreaterAndTimeAward(platform::Json& state, const platform::Json& params,
                                           const platform::Json& config, int64_t now) const;
    Reply takeRoleLevelLoginGift(platform::Json& state, const platform::Json& params, const platform::Json& config,
                                 int64_t now) const;
    Reply takeMonthFundAward(platform::Json& state, const platform::Json& params, const platform::Json& config,
                             int64_t now) const;
    Reply takePromotionGift(platform::Json& state, const platform::Json& params, const platform::Json& config,
                            int64_t now) const;
    // `config`: the activity configuration, whose row "1" of the activity holds the praise's
    // rewards and the web code's `needLevel`.
    Reply takeIOSFiveStart(platform::Json& state, const platform::Json& params, int64_t now,
                           const platform::Json& config = platform::Json()) const;
    Reply takeWebGiftCode(platform::Json& state, const platform::Json& params, int64_t now,
                          const platform::Json& config = platform::Json()) const;
    Reply bindPromoterCode(platform::Json& state, const platform::Json& params, const platform::Json& config,
                           int64_t now) const;
    Reply takePromotionCodeGift(platform::Json& state, const platform::Json& params, const platform::Json& config,
                                int64_t now) const;
    Reply digGoldMine(platform::Json& state, int64_t now) const;
    Reply takeGoldMineBox(platform::Json& state, int64_t now) const;
    Reply takeHP(platform::Json& state, int64_t now) const;
    Reply buyFund(platform::Json& state, int64_t now) const;
    Reply takeFundRebate(platform::Json& state, const platform::Json& params, int64_t now) const;
    Reply takeFundAward(platform::Json& state, const platform::Json& params, int64_t now) const;
    Reply takeChargeRebateAward(platform::Json& state, int64_t now) const;
    Reply takeTopupAward(platform::Json& state, const platform::Json& params, int64_t now) const;
    Reply useGiftCode(platform::Json& state, const platform::Json& params, int64_t now) const;

private:
    std::map<int64_t, platform::Json> _vipGifts;     // activitydailyvip rows by `vip`
    std::map<int64_t, platform::Json> _fundRebates;  // activitydailyfundrebate rows by ID
    std::map<int64_t, platform::Json> _fundAwards;   // activitydailyfundall rows by ID
    std::map<int64_t, platform::Json> _topupSteps;   // activitydailytopup rows by ID
    std::map<int64_t, platform::Json> _offers;       // topup rows by id (the month cards' sort)
    double _treeSlots[4] = {0, 0, 0, 0};             // activity_hp_time: two hour slots
    bool _treeOpen = false;                          // the value was four numbers
    std::map<int64_t, int64_t> _paidDigs;            // VIP level to the gold mine's paid digs
    std::map<int64_t, int64_t> _digPrices;           // paid dig (from 1) to its diamonds
    int64_t _fundPrice = 0, _fundVip = 0;
    int64_t _webReward = 0;                          // spread_web_reward_id
};

}  // namespace devserver
