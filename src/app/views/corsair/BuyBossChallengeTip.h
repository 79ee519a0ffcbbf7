#pragma once
// "BuyBossChallengeTip": extra pirate boss challenges bought with diamonds, on the buy
// dialog's layout (the stepping, its bounds and the held repetition are the shared
// challenge purchase's). Too few diamonds still leave the amount at 1. Buys left = the VIP
// value "pirateBossChallengeBuyCount" less the challenges bought today; buy k of the day
// costs the `costCount` price of type 301 for k, or beyond the listed counts that of the
// last. Confirm hands the amount to the caller (the boss view, which sends the purchase)
// and closes; cancel and close only close.
//
// Opened by name through the tip manager: `reply` receives the amount.
#include <cstdint>

#include "app/tips/ChallengeBuyTip.h"

class BuyBossChallengeTip : public ChallengeBuyTip {
public:
    static constexpr const char* NAME = "BuyBossChallengeTip";
    static constexpr int64_t kCostType = 301;
    static constexpr int kTextLeft = 122032;
    static constexpr const char* kChallengeIcon = "ui/corsair/bossEnter.png";

    BuyBossChallengeTip();
    const char* kind() const override { return NAME; }
    void confirm() override;

    // The price of buy k of the day.
    static int64_t priceOf(int64_t k) { return ChallengeBuyTip::priceOf(kCostType, k); }
    // The price of the next `amount` buys after the `bought` made today.
    static int64_t totalPrice(int64_t bought, int64_t amount) {
        return ChallengeBuyTip::totalPrice(kCostType, bought, amount);
    }
};
