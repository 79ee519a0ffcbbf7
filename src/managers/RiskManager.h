#pragma once
// The adventure hub's counters, `g_riskManager`: what the award centre's last reply says
// waits in each challenge feature (a reward to take, a reset or challenge left, an
// invitation), and the answers built on them that the hub's cells, the footer's adventure
// button and the challenge screens show as red points. The reply is kept whole as `data`
// (the friend views read `friendMpNum` and `friendAskNum` from it); every counter is
// copied as a whole number, an absent one or one that is no number as 0. The answers the
// system model asks by name ("riskManager.isBossOpen", "riskManager.data", ...) are
// registered when the manager is made.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"

class RiskManager {
public:
    // The counters copied from the reply, by their field names.
    static constexpr const char* COUNTERS[] = {
        "expeditionReset", "expeditionReward", "arenaReward", "pirateFeatAward", "pirateAliveNum",
        "pirateBossOpen", "pirateBossAward", "scoreMatchWimAward", "scoreMatchState", "mineReaward",
        "mineFreePet", "mijingReset", "mijingBaoZang", "mijingLeftTime", "wonderChallengeNum",
        "wonderInvite", "wonderShopReward"};

    // One icon of the tip strip: `id` 1 to 19 (also the order), the system it opens, its
    // icon and corner tag ("" for none: the system's own icon, no tag) and its name.
    struct TipIcon {
        int id = 0;
        int64_t sysID = 0;
        std::string icon;
        std::string tag;
        std::string name;
    };

    RiskManager();
    ~RiskManager();
    RiskManager(const RiskManager&) = delete;
    RiskManager& operator=(const RiskManager&) = delete;

    // Replaces every counter with the reply's and recomputes the two pirate windows.
    void setRiskValues(const platform::Json& reply);
    // The last reply; an empty object before the first.
    const platform::Json& data() const { return *_data; }
    platform::Json& data() { return *_data; }
    // A counter of the last reply by its field name; 0 when it was absent.
    int64_t getValue(const std::string& name) const;
    // The friend screens' red-point counts in `data`: MP gifts waiting (`friendMpNum`) and
    // friend requests waiting (`friendAskNum`). Between two heartbeats, which bring the
    // server's values again, the request query's reply sets the requests' count, and the
    // friend view lowers a count by 1 on each agreement, refusal or gift reply and sets the
    // gifts' to 0 as its receive-all sends. A count is never set below 0; an absent one, or
    // one that is no number, reads 0.
    void setFriendMpNum(int64_t count);
    void setFriendAskNum(int64_t count);
    int64_t getFriendMpNum() const;
    int64_t getFriendAskNum() const;

    // ---- answers ----
    bool isExpeditionReset() const;
    bool isExpeditionReward() const { return _expeditionReward > 0; }
    bool isExpeditionRedPointAvaliable() const { return isExpeditionReward() || isExpeditionReset(); }
    // The expedition's replies move the two hub flags between the hub's own refreshes.
    void setExpeditionReward(int64_t value) { _expeditionReward = value; }
    void setExpeditionReset(int64_t value) { _expeditionReset = value; }
    bool isRobHolyRedPointAvaliable() const;
    bool isArenaShopReward() const { return _arenaReward > 0; }
    bool isPirateFeatAward() const;
    // The pirate hub's count of feat rewards waiting.
    void setPirateFeatAward(int64_t value) { _pirateFeatAward = value; }
    bool isBossOpen() const;
    bool isBossAward() const;
    // The boss reward dialog's own finding of a reward waiting (1) or none (0).
    void setPirateBossAward(int64_t value) { pirateBossAward = value; }
    bool isEnergyOpen() const { return false; }
    bool isScoreAward() const;
    bool isScoreOpen() const;
    bool isMineReward() const;
    bool isMineFreePet() const;
    bool isMiJingLeftTime() const;
    bool isMiJingReset() const;
    bool isMiJingBaoZang() const;
    bool isSacredRedPoint() const;
    bool isSacredWonderInvite() const;
    bool isSacredShopReward() const;
    // Whether the hour of the server's current time, in the server's zone, lies in the
    // window of the control value `key` ("12-14": from 12:00 up to 13:59). A value that
    // is not two whole hours joined by a hyphen holds never.
    bool isInActivityTime(const std::string& key) const;
    // The same for a given server time (seconds since 1970).
    bool isInActivityTime(const std::string& key, int64_t serverTime) const;
    // Recomputes `half_time` and `double_time` from the server's current time.
    void updateTimeWindows();

    // ---- tip icons ----
    // The 19 rows, their names looked up now.
    static std::vector<TipIcon> tipIcons();
    // The rows that apply now, in table order. Tip 5 recomputes `half_time` as it checks.
    std::vector<TipIcon> getTipList();
    bool checkRiskTipIcon(const TipIcon& row);

    int64_t _expeditionReset = 0;
    int64_t _expeditionReward = 0;
    int64_t _arenaReward = 0;
    int64_t _pirateFeatAward = 0;
    int64_t _pirateAliveNum = 0;
    int64_t pirateBossOpen = 0;
    int64_t pirateBossAward = 0;
    int64_t scoreMatchWimAward = 0;
    int64_t scoreMatchState = 0;
    int64_t mineReaward = 0;
    int64_t mineFreePet = 0;
    int64_t mijingReset = 0;
    int64_t mijingBaoZang = 0;
    int64_t mijingLeftTime = 0;
    int64_t wonderChallengeNum = 0;
    int64_t wonderInvite = 0;
    int64_t wonderShopReward = 0;
    bool half_time = false;
    bool double_time = false;

private:
    std::unique_ptr<platform::Json> _data;
};

extern std::unique_ptr<RiskManager> g_riskManager;
