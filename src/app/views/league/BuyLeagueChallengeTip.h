#pragma once
// "BuyLeagueChallengeTip": league challenges bought with diamonds, on the buy dialog's
// layout. The number starts at 1 and its price shows without any cap; -1 and +1 step once
// a tap, -10 and +10 also repeat every 0.2 s while held (a release after repeating adds
// nothing). Each step raises the number to 1, caps it at the purchases left (999 when
// none are left) and then at the purchases the diamonds held pay for one after the other,
// which can bring it to 0. Purchases left = the VIP value "leagueBuyCount" less the
// league's `BuyChallengeNum`; purchase k costs the `costCount` price of type 501 for k,
// or beyond the listed counts that of the last. Confirm hands a number above 0 to the
// caller (the point race, which sends the purchase) and closes in any case; cancel and
// close only close.
//
// Opened by name through the tip manager: `reply` receives the number.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Registration.h"

class BuyLeagueChallengeTip : public TipBase {
public:
    static constexpr const char* NAME = "BuyLeagueChallengeTip";
    static constexpr const char* kLayout = "ccs/tip_buyNew.json";
    static constexpr int64_t kCostType = 501;
    static constexpr int64_t kNoLimit = 999;
    static constexpr float kRepeatSeconds = 0.2f;
    static constexpr int kTextTitle = 105067, kTextItem = 123005, kTextExplain = 105070, kTextTotal = 105077,
                         kTextBuysLeft = 105072, kTextConfirm = 200058, kTextCancel = 200059;
    static constexpr const char* kDiamondIcon = "ui/public/icon_diamond.png";

    BuyLeagueChallengeTip();
    ~BuyLeagueChallengeTip() override;
    const char* kind() const override { return NAME; }
    void onExit() override;

    void setConfireCallback(std::function<void(int64_t number)> callback) { _confirm = std::move(callback); }
    // Applies a step of the number with the bounds and the diamonds, and shows it.
    void change(int64_t delta);
    void confirm();

    int64_t number() const { return _number; }
    int64_t maxBuyCount() const { return _maxBuyCount; }
    // The price of the league's purchase k.
    static int64_t priceOf(int64_t k);
    // The price of the next `number` purchases after the `bought` made so far.
    static int64_t totalPrice(int64_t bought, int64_t number);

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
