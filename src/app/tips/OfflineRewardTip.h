#pragma once
// The offline reward dialog: what the idle battle earned while the player was away (the
// "OfflineAward" reply), once a login on the battle tab: the time away with the VIP
// level's limit, the barrier, the gold, the experience and the drops.
#include <cstdint>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class OfflineRewardTip : public TipBase {
public:
    static constexpr const char* NAME = "OfflineRewardTip";
    static constexpr const char* kLayout = "ccs/tips/OfflineRewardTip.json";
    static constexpr float kUpTipGap = 20;

    static void installOpener();
    explicit OfflineRewardTip(const platform::Json& reply);
    const char* kind() const override { return NAME; }

    // The time away in its largest unit: whole hours from an hour, else whole minutes from
    // a minute, else seconds.
    static std::string offlineTimeText(int64_t seconds);
    // The gold and experience numbers of a reward dialog, each with its "up" image 20 px
    // to its right.
    static void showAmounts(const platform::NodePtr& root, const platform::Json& reply);
};
