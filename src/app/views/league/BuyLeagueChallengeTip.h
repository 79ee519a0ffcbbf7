#pragma once
// "BuyLeagueChallengeTip": league challenges bought with diamonds, on the buy dialog's
// layout (the stepping, its bounds and the held repetition are the shared challenge
// purchase's). Too few diamonds for one purchase bring the number to 0. Purchases left =
// the VIP value "leagueBuyCount" less the league's `BuyChallengeNum`; purchase k costs the
// `costCount` price of type 501 for k, or beyond the listed counts that of the last.
// Confirm hands a number above 0 to the caller (the point race, which sends the purchase)
// and closes in any case; cancel and close only close.
//
// Opened by name through the tip manager: `reply` receives the number.
#include <cstdint>

#include "app/tips/ChallengeBuyTip.h"

class BuyLeagueChallengeTip : public ChallengeBuyTip {
public:
    static constexpr const char* NAME = "BuyLeagueChallengeTip";
    static constexpr int64_t kCostType = 501;
    static constexpr int kTextItem = 123005;

    BuyLeagueChallengeTip();
    const char* kind() const override { return NAME; }
    void confirm() override;

    // The price of the league's purchase k.
    static int64_t priceOf(int64_t k) { return ChallengeBuyTip::priceOf(kCostType, k); }
    // The price of the next `number` purchases after the `bought` made so far.
    static int64_t totalPrice(int64_t bought, int64_t number) {
        return ChallengeBuyTip::totalPrice(kCostType, bought, number);
    }
};
