#pragma once
// The activities, `g_activityManager`: the one store of what the server says about timed
// activities, filled only by replies. The configuration block is sorted into its control
// maps (hub, festival, rich and ranking contests) with its text ids resolved; every other
// block is kept whole by name. On top of it stand the hub list, the red points and the
// open tests that the hub and the city's entrances ask; those the unlock manager asks
// ("activityManager.isActivityPrize", ...) are registered with it when the store is made.
// The store sends no request and changes nothing of the player.
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>

#include "managers/BaseManager.h"

class ActivityManager : public BaseManager {
public:
    ActivityManager();
    ~ActivityManager() override;

    // ---- intake ----
    // Sorts `activityControlConfig` into the four control maps (ranking contests `tp` 200
    // to 202; else by `activitystyle`: 0 or none the hub, 1 festival, 2 rich, any other the
    // hub) and takes the activity of its `tp` 105 entry as the first-recharge step; text
    // ids are resolved in the configuration blocks only (control, reward rows, extras), so
    // a progress value that looks like a text id stays as sent. `superGiftLogin` takes the
    // server's value once and latches false after; every other key is kept by name.
    void setData(const platform::Json& block);

    // ---- the hub list ----
    // The hub's entries open at the team's level, in display order: the first
    // first-recharge step (`tp` 105, activity 10207), the level login gift (`tp` 107), the
    // claimable ones, the rest; each group by time type 5, type rank, then `bianhao`.
    // Records the `tp` 107 entry found for isActivity107Open.
    platform::Json getActivityConfig() const;
    // The `activity` of a hub-map entry of that `tp`, whatever its level; nothing without.
    std::optional<platform::Json> getActivityActID(int64_t tp) const;
    // Remembers an activity id for the newcomer package's confirmation ("_actID").
    void setActivityActID(const platform::Json& actID);

    // ---- the stored blocks (no copies; null before the server sent them) ----
    const platform::Json& getActivityDB() const { return getValue("activityDB"); }
    const platform::Json& getDailyDB() const { return getValue("dailyDB"); }
    const platform::Json& getGoldMineDB() const { return getValue("goldMineDB"); }
    const platform::Json& getActVipDB() const { return getValue("actVipDB"); }
    const platform::Json& getRecommandActivityDB() const { return getValue("promotionDB"); }
    const platform::Json& getOpenSvrDay() const { return getValue("openDay"); }
    const platform::Json& getRegisterDay() const { return getValue("registerDay"); }
    const platform::Json& getActExchange() const { return getValue("actExchange"); }
    // {fund, fundRebate, fundAward} of `dailyDB` with the server's `fundNum` beside them.
    platform::Json getFundDB() const;
    // How many reward slots (`rewardid1` to `rewardid30`) of one reward row name a reward
    // (a type id other than 0); 0 without the row.
    int64_t getLeftNumByActIDAndTopupID(int64_t actID, int64_t topupID) const;
    // The configuration is asked again on another local day than the last reply's, or
    // more than 7200 s after it on the device clock; always before the first.
    bool needRefreshQueryActivityConfig() const;
    // An activity time: 14 digits of local time (yyyyMMddHHmmss) as text or number, in
    // epoch seconds; any other value is 1 January 1970, 00:00 local time.
    static int64_t activityTime(const platform::Json& value);

    // ---- red points ----
    // One activity's red point by the rule of its type; false for types without one and
    // when the rule's progress record or reward rows are missing.
    bool isActivityPrizeByActID(int64_t tp, int64_t actID) const;
    // Any entry of the hub list lit.
    bool isActivityPrize() const;
    // The two parts of the check-in; without rows, the activity's own.
    bool isActivity1CheckNormalPrize(int64_t actID, const platform::Json* rows = nullptr) const;
    bool isActivity1CheckVipPrize(int64_t actID, const platform::Json* rows = nullptr) const;
    // The check-in count shown: kind 1 the normal count within its 30-day cycle (a
    // finished cycle shows 30 on its last day, 0 the next), any other kind the VIP count.
    int64_t getActivity1CheckDays(int64_t actID, int64_t kind) const;
    // The new-server fund's tabs: a bought fund with a rebate row reached and not taken;
    // an all-server row reached by the buyers and not taken.
    bool isActivity102FundRebatePrize() const;
    bool isActivity102FundAllPrize() const;
    // The level login gift (`tp` 107) of that activity: today's day, past the first, is
    // claimable.
    bool isActivity107Prize(int64_t actID) const;
    // The register-day top-up reward; without an id, that of the `tp` 108 entry.
    bool isActivity108Prize(std::optional<int64_t> actID = std::nullopt) const;

    // ---- open tests ----
    // A hub-map entry of that `tp` open at the team's level.
    bool isActivityOpen(int64_t tp) const;
    // The last hub list found a level login gift.
    bool isActivity107Open() const;
    bool isActivity108Open() const { return getActivity108ActID().has_value(); }
    // Today's normal check-in of activity 1 can be taken.
    bool isDailySignOpen() const;
    // A charge rebate waits to be taken.
    bool isChargeRebateOpen() const;
    // The fund was bought and every rebate row of it taken.
    bool isActivity102FundRebatePrizeAllDraw() const;
    // The current first-recharge step's reward has been taken.
    bool isActivity105PrizeDraw() const;
    bool isRichOpen() const;
    bool getFestivalOpenFlag() const;
    bool isTopupRankOpen() const;  // a ranking contest of `tp` 201
    bool isFightRankOpen() const;  // 200
    bool isLevelRankOpen() const;  // 202

    void setSevenDB(const platform::Json& block);             // "sevenDB"
    void setHalfMonthDB(const platform::Json& block);         // "halfMonthDB"
    void setDailyMissonData(const platform::Json& block);     // "missionDB"
    void setDailyAchieve(const platform::Json& block);        // "achieveDB"
    void setTurnTableConfig(const platform::Json& block);     // "turntableConfig"
    void setTurnTablePositionConfig(const platform::Json& block);  // "turntablePositionConfig"
    void setSeverActivity(const platform::Json& block);       // "severActivity"
    void setHalfMonthActivity(const platform::Json& block);   // "halfMonthActivity"

    void setFirstGiftConfig(const platform::Json& block);     // "firstGiftConfig"
    // Keeps the first-recharge progress (top-up activity id to {s, v}) as "fistGiftData";
    // a step below the last (10209) moves "firstGiftConfig" on to the next step.
    void setFirstGift(const platform::Json& data, const platform::Json& step = platform::Json());
    // The first top-up gift's configuration once the server has sent one.
    std::optional<platform::Json> getFirstGiftActivity() const;
    // The first top-up record as the server sent it ("firstGiftConfig"); an empty object
    // before any. The battle interface reads its `isRecharged`.
    platform::Json getFirstRechargeDB() const;
    // The `activity` of the hub-map entry of type (`tp`) 108, whatever its level; nothing
    // without one.
    std::optional<platform::Json> getActivity108ActID() const;
    // The rich entries (`tp` 110 the turntable, 111 the magic clock) as a new list; empty
    // without any.
    platform::Json getRichControlConfig() const;
    // The reward (case) rows of one activity from "activityCaseConfig", under the
    // activity id as text; null for an activity without rows.
    platform::Json getActivityCaseConfig(int64_t actID) const;

    // The summon price multiplier: 1, or the `multiple` of a reward row of `type` 5 of the
    // summon-rebate activity (`tp` 7) of the hub list.
    double getCallRebate() const;
    // The hub-map entry whose `activity` is that id (compared as numbers), whatever its
    // level or style; nothing without one.
    std::optional<platform::Json> getActivityConfigByID(int64_t actID) const;

    // The device time (seconds) of the last configuration reply.
    void setQueryActivityConfigTimestamp(double seconds) { _configTimestamp = seconds; }
    double getQueryActivityConfigTimestamp() const { return _configTimestamp; }

    // The daily-task, seven-day, turntable, festival and month-card answers the red points
    // and open tests ask for.
    int64_t getSevenActivityDay() const;
    int64_t getHalfMonthActivityDay() const;
    bool isSevenDayPrize(std::optional<int64_t> day = std::nullopt, std::optional<int64_t> tag = std::nullopt) const;
    bool isHalfMonthPrize(std::optional<int64_t> day = std::nullopt, std::optional<int64_t> tag = std::nullopt) const;
    bool isDailyTaskPrize(std::optional<int64_t> kind = std::nullopt) const;
    bool isInTurntableTime() const;
    bool isFestivalPrize() const;
    platform::Json getMcardDB() const;

private:
    double _configTimestamp = 0;
    // The level login gift the last hub list found; null when it found none.
    std::unique_ptr<platform::Json> _secondSort;
    const platform::Json& caseRows(int64_t actID) const;
    // Walks the hub's entries open at the team's level, recording the level login gift.
    void forEachHubEntry(const std::function<void(const platform::Json& entry)>& visit) const;
    // The red-point rules of the single types, each over the activity's progress record
    // and reward rows.
    bool isMonthCardPrize() const;
    bool isEnergyPrize() const;
    bool isMonthFundPrize(int64_t actID, const platform::Json* record) const;
    bool isExchangePrize(const platform::Json& record, const platform::Json& rows) const;
};

extern std::unique_ptr<ActivityManager> g_activityManager;
