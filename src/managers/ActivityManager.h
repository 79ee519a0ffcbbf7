#pragma once
// The activities, `g_activityManager`: the server's activity blocks kept by name, as the
// login and the status blocks of every reply bring them. Each setter keeps its block
// whole under the name given beside it; the activity screens read them back with
// getValue. The activity checks and screens arrive with the activity subsystem.
#include <cstdint>
#include <optional>
#include <memory>

#include "managers/BaseManager.h"

class ActivityManager : public BaseManager {
public:
    ActivityManager();
    ~ActivityManager() override;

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

private:
    double _configTimestamp = 0;
};

extern std::unique_ptr<ActivityManager> g_activityManager;
