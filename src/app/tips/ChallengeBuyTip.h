#pragma once
// Extra challenges bought with diamonds, on the buy dialog's layout: what the pirate boss
// and the league purchase dialogs share. The number starts at 1; -1 and +1 step once a
// tap, -10 and +10 also repeat every 0.2 s while held (a release after repeating adds
// nothing). Each step keeps the number from 1 up to the purchases left (999 when none are
// left), then cuts it to the purchases the diamonds held pay for one after the other;
// purchase k costs the `costCount` price of the dialog's cost type for k, or beyond the
// listed counts that of the last. Whether too few diamonds leave the number at 0 or at 1
// is the dialog's own rule, as is what confirming does.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Registration.h"

class ChallengeBuyTip : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tip_buyNew.json";
    static constexpr int64_t kNoLimit = 999;
    static constexpr float kRepeatSeconds = 0.2f;
    static constexpr int kTextTitle = 105067, kTextExplain = 105070, kTextTotal = 105077, kTextBuysLeft = 105072,
                         kTextConfirm = 200058, kTextCancel = 200059;
    static constexpr const char* kDiamondIcon = "ui/public/icon_diamond.png";

    ~ChallengeBuyTip() override;
    void onExit() override;

    void setConfireCallback(std::function<void(int64_t number)> callback) { _confirm = std::move(callback); }
    // Applies a step of the number with the bounds and the diamonds, and shows it.
    void change(int64_t delta);
    virtual void confirm() = 0;

    int64_t number() const { return _number; }
    int64_t maxBuyCount() const { return _maxBuyCount; }
    // The price of purchase k of the cost type.
    static int64_t priceOf(int64_t costType, int64_t k);
    // The price of the next `number` purchases after the `bought` made so far.
    static int64_t totalPrice(int64_t costType, int64_t bought, int64_t number);

protected:
    // `keepsOne`: too few diamonds for one purchase leave the number at 1 rather than 0.
    ChallengeBuyTip(int64_t costType, int64_t bought, int64_t maxBuyCount, bool keepsOne);

    // Loads the layout with the named parts hidden and shown, puts the shared texts,
    // the diamond icon and the buttons in place; null without the layout. The caller sets
    // its own texts, then calls `finish`.
    std::shared_ptr<platform::Node> build(std::initializer_list<const char*> hidden,
                                          std::initializer_list<const char*> shown);
    // Lines the count and the price up after their captions and shows the number 1.
    void finish();

    std::function<void(int64_t)> _confirm;
    int64_t _number = 1;

private:
    void redraw();
    void holdStep(TouchType type, int64_t delta);

    int64_t _costType = 0;
    int64_t _bought = 0;
    int64_t _maxBuyCount = 0;
    bool _keepsOne = true;
    platform::Registration _repeat;  // the held ±10 button's repetition
    bool _repeated = false;
};
