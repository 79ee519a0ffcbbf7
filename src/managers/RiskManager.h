#pragma once
// The adventure hub, `g_riskManager`: the counters of the award centre's last reply that
// the hub's red points read. The reply is kept whole as `data` (the friend views read
// `friendMpNum` and `friendAskNum` from it) and its counters are copied, an absent one as
// 0. The hub's checks and screens arrive with the expedition subsystem.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Json.h"

class RiskManager {
public:
    // The counters copied from the reply, by their field names.
    static constexpr const char* COUNTERS[] = {
        "expeditionReset", "expeditionReward", "arenaReward", "pirateFeatAward", "pirateAliveNum",
        "pirateBossOpen", "pirateBossAward", "scoreMatchWimAward", "scoreMatchState", "mineReaward",
        "mineFreePet", "mijingReset", "mijingBaoZang", "mijingLeftTime", "wonderChallengeNum",
        "wonderInvite", "wonderShopReward"};

    RiskManager();
    ~RiskManager();

    void setRiskValues(const platform::Json& reply);
    // The last reply; an empty object before the first.
    const platform::Json& data() const { return *_data; }
    // A counter of the last reply; 0 when it was absent or is not a number.
    int64_t getValue(const std::string& name) const;

    int64_t _arenaReward = 0;
    int64_t _expeditionReward = 0;
    int64_t _expeditionReset = 0;

private:
    std::unique_ptr<platform::Json> _data;
    std::map<std::string, int64_t> _counters;
};

extern std::unique_ptr<RiskManager> g_riskManager;
