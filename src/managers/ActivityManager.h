#pragma once
// The activities, `g_activityManager`: the server's activity blocks kept by name, as the
// login and the status blocks of every reply bring them. Each setter keeps its block
// whole under the name given beside it; the activity screens read them back with
// getValue. The activity checks and screens arrive with the activity subsystem.
#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "managers/BaseManager.h"

class ActivityManager : public BaseManager {
public:
    ActivityManager();
    ~ActivityManager() override;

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
    // The `activity` of the hub entry of type (`tp`) 108 in "activityControlConfig",
    // whatever its level; nothing without one.
    std::optional<platform::Json> getActivity108ActID() const;
    // The lucky-draw entries of "activityControlConfig" (`activitystyle` 2): `tp` 110 the
    // turntable, 111 the magic clock; an empty list without any.
    platform::Json getRichControlConfig() const;
    // The reward (case) rows of one activity from "activityCaseConfig", under the
    // activity id as text; null for an activity without rows.
    platform::Json getActivityCaseConfig(int64_t actID) const;

    // The local time (seconds) at which the activity configuration was last fetched.
    // The summon price multiplier: 1, or the `multiple` of a reward row of `type` 5 of the
    // running summon-rebate activity (a hub entry of `tp` 7 open at the team's level).
    double getCallRebate() const;
    // The entry of "activityControlConfig" whose `activity` is that id (compared as
    // numbers); nothing without one.
    std::optional<platform::Json> getActivityConfigByID(int64_t actID) const;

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
};

extern std::unique_ptr<ActivityManager> g_activityManager;
