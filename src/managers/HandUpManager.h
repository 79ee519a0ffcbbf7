#pragma once
// The idle battle, `g_handUpManager`: the gold and experience the idle battle has earned but
// not yet credited, the state of the idle fight and the countdown its search shows. A new
// role record from the server credits the cache first, so a reward earned offline is not
// lost when the record replaces the amounts; the end of an idle fight pays it with coins.
// The reward clock that fills the cache arrives with the idle subsystem.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Json.h"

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
    void onNextBarrierFight();

    HandUpManager();
    ~HandUpManager();

private:
    int64_t _cacheGold = 0;
    int64_t _cacheExp = 0;
    bool _gotOfflineReward = false;
    bool _offlineRequested = false;
    int _handupBarrierStatus;
    double _OnlineHangup_timer = 60;
    std::unique_ptr<platform::Json> _offlineReward;
    std::unique_ptr<platform::Json> _autoBarrier;
};

extern std::unique_ptr<HandUpManager> g_handUpManager;
