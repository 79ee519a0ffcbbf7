#pragma once
// "BuyBossChallengeTip": extra pirate boss challenges bought with diamonds, on the buy
// dialog's layout. The amount starts at 1; -1 and +1 step once a tap, -10 and +10 also
// repeat every 0.2 s while held (a release after repeating adds nothing). Each step keeps
// the amount from 1 up to the buys left today (999 when none are left), then cuts it to the
// buys that the diamonds held pay for (never below 1). Buys left = the VIP value
// "pirateBossChallengeBuyCount" less the challenges bought today; buy k of the day costs
// the `costCount` price of type 301 for k, or beyond the listed counts that of the last.
// Confirm hands the amount to the caller (the boss view, which sends the purchase) and
// closes; cancel and close only close.
//
// Opened by name through the tip manager: `reply` receives the amount.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Registration.h"

class BuyBossChallengeTip : public TipBase {
public:
    static constexpr const char* NAME = "BuyBossChallengeTip";
    static constexpr const char* kLayout = "ccs/tip_buyNew.json";
    static constexpr int64_t kCostType = 301;
    static constexpr int64_t kNoLimit = 999;
    static constexpr float kRepeatSeconds = 0.2f;
    static constexpr int kTextTitle = 105067, kTextLeft = 122032, kTextExplain = 105070, kTextTotal = 105077,
                         kTextBuysLeft = 105072, kTextConfirm = 200058, kTextCancel = 200059;
    static constexpr const char* kDiamondIcon = "ui/public/icon_diamond.png";
    static constexpr const char* kChallengeIcon = "ui/corsair/bossEnter.png";

    BuyBossChallengeTip();
    ~BuyBossChallengeTip() override;
    const char* kind() const override { return NAME; }
    void onExit() override;

    void setConfireCallback(std::function<void(int64_t amount)> callback) { _confirm = std::move(callback); }
    // Applies a step of the amount with the bounds and the diamonds, and shows it.
    void change(int64_t delta);
    void confirm();

    int64_t number() const { return _number; }
    int64_t maxBuyCount() const { return _maxBuyCount; }
    // The price of buy k of the day.
    static int64_t priceOf(int64_t k);
    // The price of the next `amount` buys after the `bought` made today.
    static int64_t totalPrice(int64_t bought, int64_t amount);

private:
    void redraw();
    void holdStep(platform::ui::Widget* sender, TouchType type, int64_t delta);

    std::function<void(int64_t)> _confirm;
    int64_t _number = 1;
    int64_t _maxBuyCount = 0;
    int64_t _bought = 0;
    platform::Registration _repeat;  // the held ±10 button's repetition
    bool _repeated = false;
};
