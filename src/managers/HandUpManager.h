#pragma once
// The idle battle, `g_handUpManager`: the gold and experience the idle battle has earned but
// not yet credited, the state of the idle fight and the countdown its search shows. A new
// role record from the server credits the cache first, so a reward earned offline is not
// lost when the record replaces the amounts; the end of an idle fight pays it with coins.
//
// Two 1 s clocks, held by the instance (a restart that makes a new manager drops the old
// pair with the old manager): the reward clock adds the current barrier's rates to the
// cache at each interval and moves the idle fight from Finding to Found; the booty clock
// asks for the idle booty every 600 s. Both stand still until this login's offline reward
// has arrived, which also sets them to the server's clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"

class HandUpManager {
public:
    // Adds to the cached reward (the idle battle's own bookkeeping).
    void addCacheOnlineReward(int64_t gold, int64_t exp);
    int64_t getCacheGold() const { return _cacheGold; }
    int64_t getCacheExp() const { return _cacheExp; }
    // With gold or experience cached: both go to the player model (without animation)
    // and MODIFY_MSG_ is dispatched; then both caches are 0.
    void clearCacheOnlineReward();
    // Whether this login has asked for the offline reward yet; every login starts without.
    void setGotOfflineReward(bool got) {
        _gotOfflineReward = got;
        if (!got) _offlineRequested = false;
    }
    bool isGotOfflineReward() const { return _gotOfflineReward; }
    // The `mapdata` row of the current barrier, the highest campaign barrier passed
    // (before any, the first barrier's row serves); null without a row. The idle battle
    // takes its backgrounds from it.
    platform::Json getMapData() const;
    // Asks the server once a login for the reward earned offline ("OfflineAward"), with
    // the request mask only while the idle battle's view is shown. The reply sets the
    // flag and, with gold earned, is kept until the reward dialog takes it.
    void requestOfflineReward();
    const platform::Json& getOfflineReward() const { return *_offlineReward; }
    // Opens the offline reward dialog ("OfflineRewardTip") with the waiting reply once the
    // tutorial is finished, and forgets the reply. While no dialog of that name is
    // registered nothing opens and the reply keeps waiting. The city calls it each time
    // the battle tab opens.
    void checkShowOfflineRewardTip();
    // The state of the idle fight, a Handup_BarrierStatus value (Finding at the start).
    void setHandupBarrierStatus(int status) { _handupBarrierStatus = status; }
    int getHandupBarrierStatus() const { return _handupBarrierStatus; }
    // Seconds left before the next idle reward tick; negative after a late resynchronisation.
    double getOnlineHangupTimer() const { return _OnlineHangup_timer; }
    // The end of an idle fight pays the cache: only when both the gold and the experience
    // are above 0, the experience and then the gold go to the player model (with the
    // header's animation) and the cache empties. Gives the amounts as they were cached.
    struct OnlineReward {
        int64_t gold = 0;
        int64_t exp = 0;
    };
    OnlineReward onSycnCacheOnlineReward();
    // Whether the city shows the idle battle's view now.
    static bool isBattleViewShowing();
    // The campaign barrier the idle battle fights, held from its first fight for the run.
    bool hasAutoBarrier() const { return _autoBarrier != nullptr; }
    void holdAutoBarrier(const platform::Json& barrier);

    // The next campaign barrier's fight, started by the idle battle's countdown and its fight
    // button: the barrier is saved as the one about to be fought, the tutorial moves on,
    // the fight starts (the city gives way to the battle scene) and
    // "update_auto_next_round" follows. The battle flow stands above this layer and
    // installs the start; without it nothing starts.
    using BarrierFightStarter = std::function<void(const platform::Json& barrier)>;
    static void setBarrierFightStarter(BarrierFightStarter starter);
    // With every campaign barrier passed there is nothing to fight: the starter is not
    // called, the auto-barrier switch is turned off through this hook and a line is logged.
    using AutoBarrierStopper = std::function<void()>;
    static void setAutoBarrierStopper(AutoBarrierStopper stopper);
    void onNextBarrierFight();

    // ---- the clocks ----
    static constexpr double kBootyInterval = 600;
    // The two clocks' steps (the schedules call them with the frame's elapsed time).
    void onOnlineHangupTimer(double elapsed);
    void onOnlineSepRewardTimer(double elapsed);
    // The reward clock set to the server's clock: the interval becomes the current
    // barrier's `mapdataRewardTime` (a missing or non-positive one keeps the interval it
    // had) and the countdown `syncTime` + interval - the server's time now.
    void setHangupSyncTime(int64_t syncTime);
    int64_t getHangupSyncTime() const { return _hangupSyncTime; }
    double getOnlineHangupInterval() const { return _OnlineHangup_interval; }
    // The booty clock set to the server's clock: without a time a full 600 s, else
    // `syncTime` + 600 - now (600 when that lies in the past).
    void setSepRewardSyncTime(std::optional<int64_t> syncTime);
    double getOnlineSepRewardTimer() const { return _OnlineSepReward_timer; }
    // The booty reply's drops join the pending list; on the battle tab after the tutorial
    // the booty dialog opens with the reply and every pending drop, and the list empties.
    void onBootyReply(const platform::Json& reply);
    const std::vector<platform::Json>& getPendingBooty() const { return _OnlineSepRewardDropDataList; }

    // The speed-up rewards bought today, as the server last said; the VIP row's daily
    // allowance and offline-time limit.
    void setSpeedRewardTimes(int64_t times) { _speedRewardTimes = times; }
    int64_t getSpeedRewardTimes() const { return _speedRewardTimes; }
    static int64_t getSpeedRewardMaxTimes();
    static int64_t getOfflineRewardMaxTimer();

    // The local level-up after idle rewards: while the experience covers the next level
    // (and the table has a row for it) a level is taken, one record {level, hp, mp} each;
    // with any, "OnlineSyncAward" goes to the server and, on the battle tab after the
    // tutorial, the level-up screen shows (not at levels 22 and 30, which set the guild's
    // open flag instead). Returns the list, continued.
    platform::Json checkLevelUp();
    platform::Json checkLevelUp(platform::Json list);
    // The level-up screen stands above this layer: its opener installs the showing (the
    // records, named "LevelUpLayer" at z 999 on the running scene).
    using LevelUpShower = std::function<void(const platform::Json& records)>;
    static void setLevelUpShower(LevelUpShower shower);

    void SetFoundNextEnemy(bool found) { _isFoundNextEnemy = found; }
    bool IsFoundNextEnemy() const { return _isFoundNextEnemy; }

    HandUpManager();
    ~HandUpManager();

private:
    int64_t _cacheGold = 0;
    int64_t _cacheExp = 0;
    bool _gotOfflineReward = false;
    bool _offlineRequested = false;
    int _handupBarrierStatus;
    double _OnlineHangup_interval = 60;
    double _OnlineHangup_timer = 60;
    int64_t _hangupSyncTime = 0;
    double _OnlineSepReward_timer = kBootyInterval;
    int64_t _sepRewardSyncTime = 0;
    std::vector<platform::Json> _OnlineSepRewardDropDataList;
    int64_t _speedRewardTimes = 0;
    bool _isFoundNextEnemy = false;
    platform::Registration _hangupTick, _bootyTick;
    std::unique_ptr<platform::Json> _offlineReward;
    std::unique_ptr<platform::Json> _autoBarrier;
};

extern std::unique_ptr<HandUpManager> g_handUpManager;
