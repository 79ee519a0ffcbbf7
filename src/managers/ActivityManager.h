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
#include <vector>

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
    // The windows of the first six register days: day 1 is window 1, days 2 and 3 window 2,
    // days 4 to 6 window 3; any other day has none (0).
    static int registerWindow(int64_t registerDay);
    // The top-up a window asks: 12, 18 or 24; 0 without a window.
    static double registerWindowSum(int window);
    // The seconds from `secondsToday` (since local midnight) of a register day to the end
    // of its window (day 1, day 3 or day 6); 0 outside the first six days.
    static int64_t registerWindowLeft(int64_t registerDay, int64_t secondsToday);

    // ---- open tests ----
    // A hub-map entry of that `tp` open at the team's level.
    bool isActivityOpen(int64_t tp) const;
    // The last hub list found a level login gift.
    bool isActivity107Open() const;
    bool isActivity108Open() const;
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

    // The event blocks of the login and of every reply (see the events' part below).
    void setSevenDB(const platform::Json& block);             // a seven-day state map
    void setHalfMonthDB(const platform::Json& block);         // a half-month state map
    void setDailyMissonData(const platform::Json& block);     // the daily record's missionDB
    void setDailyAchieve(const platform::Json& block);        // the daily record's achieveDB
    void setTurnTableConfig(const platform::Json& block);     // the turntable's periods
    void setTurnTablePositionConfig(const platform::Json& block);  // the wheel's positions
    void setSeverActivity(const platform::Json& block);       // the seven-day information
    void setHalfMonthActivity(const platform::Json& block);   // the half-month information

    void setFirstGiftConfig(const platform::Json& block);     // "firstGiftConfig"
    // Keeps the first-recharge progress (top-up activity id to {s, v}) as "fistGiftData";
    // a step below the last (10209) moves "firstGiftConfig" on to the next step.
    void setFirstGift(const platform::Json& data, const platform::Json& step);
    void setFirstGift(const platform::Json& data);
    // The first top-up gift's configuration once the server has sent one.
    std::optional<platform::Json> getFirstGiftActivity() const;
    // The current first-recharge step's record {reward [{id, num}], isRecharged, isDraw}:
    // the step's top-up progress (`topupDB`) is 1 or 2 once recharged, 2 once taken; the
    // rewards are its "activitydailytopup" row's. The battle interface reads `isRecharged`.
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

    // ---- the seven-day and half-month events ----
    // Both take their items from "activityseven" and count their day from the role's
    // registration. The day lists are the named values "sevenData1" to "sevenData14"
    // ({items, tagList}), built at the first state map of their event; each item record
    // is {_base the table row, state 0 open / 1 claimable / 2 taken, curCount}. The
    // setters declared above now apply what they are given: setSevenDB and
    // setHalfMonthDB a state map (item ID to {s, v}), setSeverActivity and
    // setHalfMonthActivity the event's information ({sevenDB or halfMonthDB, shopValue,
    // actRemainTime, awardRemainTime}), kept with its `day` set.
    void setSevenState(int64_t id, int64_t state, std::optional<int64_t> add = std::nullopt);
    void setHalfMonthState(int64_t id, int64_t state, std::optional<int64_t> add = std::nullopt);
    // The kept information; null before any.
    const platform::Json& getSevenActivityInfo() const;
    const platform::Json& getHalfMonthActivityInfo() const;
    // Calendar days from the role's registration to the last reply's server time; 0 on
    // the day of registration.
    int64_t getSevenActivityDay() const;
    int64_t getHalfMonthActivityDay() const { return getSevenActivityDay(); }
    // A day's items: without a tag (or tag 0) the day's list in ID order, else its items
    // of that tag, claimable first, then open, then taken. Null for a day outside the
    // event (1 to 7, 8 to 14) or not built.
    platform::Json getSevenDayActivity(std::optional<int64_t> day, int64_t tag = 0) const;
    platform::Json getHalfMonthActivity(std::optional<int64_t> day, int64_t tag = 0) const;
    // The item record of a row of "activityseven"; null without the row or its day's list.
    platform::Json getOneSevenActivity(int64_t id) const;
    platform::Json getOneHalfMonthActivity(int64_t id) const;
    // The names of a day's tabs, in tag order; empty for a day not built.
    std::vector<std::string> getSevenDayActivityName(int64_t day) const;
    std::vector<std::string> getHalfMonthActivityName(int64_t day) const;
    // Whether something is claimable up to the event day (on that day, of that tag).
    bool isSevenDayPrize(std::optional<int64_t> day = std::nullopt, std::optional<int64_t> tag = std::nullopt) const;
    // The same for days 8 to 14; an item with `condType` 0 only while its day lasts.
    bool isHalfMonthPrize(std::optional<int64_t> day = std::nullopt, std::optional<int64_t> tag = std::nullopt) const;
    // Whether a half-month day has passed.
    bool isHalfMonthActivityExpired(int64_t day) const;

    // ---- daily tasks and achievements ----
    // The shared record {missionDB, achieveDB} (setDailyMissonData and setDailyAchieve
    // above replace its parts); an empty object before either.
    const platform::Json& getDailyData() const;
    // kind 1 the missions and score boxes of the role's daily band, 2 the achievements,
    // 0 either.
    bool isDailyTaskPrize(int kind = 0) const;

    // ---- the lucky turntable ----
    // setTurnTableConfig above keeps the periods with their times as epoch seconds.
    const platform::Json& getTurnTableConfig() const;          // null before any
    const platform::Json& getTurnTablePositionConfig() const;  // null before any
    // Writes each key of `db` over the held state; a null `db` empties it.
    void setTurnTableDB(const platform::Json& db);
    const platform::Json& getTurnTableDB() const;
    // A real-world prize winner's record {name, IDCode, phoneCode, address}; empty without.
    void setTurnTablePersonInfo(const platform::Json& info);
    const platform::Json& getTurnTablePersonInfo() const;
    // Whether a period runs now (server clock), and the periods that do.
    bool isInTurntableTime() const;
    platform::Json getTotalChanceOnActivity() const;

    // ---- the festival ----
    // Festival tab (`tapstyle`, as text) to its entries.
    platform::Json getFestivalControlConfig() const;
    // Prepare one reward row from its activity's progress record (null counts as empty):
    // 1 for `tp` 2 (login days), 2 for 3 and 4 (top-ups), 3 for 6 (accumulation), 4 for 5
    // (exchanges).
    static void insertFestivalDBToData1(platform::Json& row, const platform::Json& record);
    static void insertFestivalDBToData2(platform::Json& row, const platform::Json& record);
    static void insertFestivalDBToData3(platform::Json& row, const platform::Json& record);
    static void insertFestivalDBToData4(platform::Json& row, const platform::Json& record);
    // The tabs' red points over prepared rows (a list or a map of rows).
    static bool isFestivalActivity1Prize(const platform::Json& rows);
    static bool isFestivalActivity2Prize(const platform::Json& rows);
    static bool isFestivalActivity3Prize(const platform::Json& rows);
    bool isFestivalActivity5Prize() const;
    bool isFestivalActivity6Prize() const;
    // The festival entrance: tabs 1 to 3 and the exchange (not the card collection).
    bool isFestivalPrize() const;

    // ---- lucky draws and ranking contests ----
    int64_t getTurnTableActivityId() const;  // the rich entry of `tp` 110, else 9200
    int64_t getClockActivityId() const;      // the rich entry of `tp` 111, else 9100
    platform::Json getClockRankRewardExtraConfig() const;
    platform::Json getClockShopExtraConfig() const;
    platform::Json getRankControlConfig() const;

    // ---- first recharge, gift packs, month cards ----
    // The `s` of the current first-recharge step's progress; false without one.
    platform::Json getFirstGift() const;
    void setGiftBagData(const platform::Json& data);
    const platform::Json& getGiftBagData() const;  // null before any
    // The player's month cards (`mcard` of the VIP record); null without.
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
