#pragma once
// "BuyItemTipNew", the count chooser of the shops that sell more than one unit at a time
// ("ccs/tip_buyNew.json"): the good with its name and the amount owned, the count with
// -10, -1, +1 and +10 steps (the ten-steps repeat every 0.2 s while held; the release
// after a repetition adds nothing), and the price of that count. The count starts at 1
// and each step keeps it at 1 or more, caps it at the purchases left (999 without a
// limit) and then at the units the currencies held pay for, which can bring it to 0.
// Confirm hands (good, count) to the caller, which sends the request; cancel and close
// only close.
//
// Modes, the first argument of the tip manager's `showBuyItemTip`:
//   113   the sacred challenges: `objNum` the attempts held, `limit` the purchases left,
//         priced by the day's purchase numbers that follow
//   other the currency shops (the good's shop type) and the exchanges (101 to 103): the
//         purchases left are `limit` less the bought count; each currency's unit price
//         times the count; 102 and 103 hide the price and always show the count left
// The index (the caller's tab, 101 for the exchanges) picks the text of the count left.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"

class BuyItemTipNew : public TipBase {
public:
    static constexpr const char* NAME = "BuyItemTipNew";
    static constexpr const char* kLayout = "ccs/tip_buyNew.json";
    static constexpr const char* kGuideName = "tips.BuyItemTipNew.btnOK";
    static constexpr int64_t kNoLimit = 999;
    static constexpr int64_t kSacredMode = 113;
    static constexpr float kRepeatSeconds = 0.2f;
    static constexpr int kTextTitle = 105068, kTextTotal = 105077, kTextConfirm = 200058, kTextCancel = 200059,
                         kTextSacredName = 125008, kTextHeld = 105070, kTextLeft = 105071, kTextLeftToday = 105074,
                         kTextLeftExchange = 105075, kTextLeftBuy = 105076;
    using Confirm = std::function<void(const platform::Json& goods, int64_t count)>;

    // Makes the tip manager's "BuyItemTipNew" entry open this dialog, handing the caller
    // {item, count} on confirmation (done when the program starts).
    static void install();
    BuyItemTipNew(int64_t mode, const platform::Json& goods, Confirm onConfirm, const platform::Json& index);
    ~BuyItemTipNew() override;
    const char* kind() const override { return NAME; }
    void onEnter() override;
    void onExit() override;

    // "confirm", "cancel", "subj" (-1), "subjj" (-10), "crej" (+1), "crejj" (+10).
    void cmd(const std::string& action);
    // Caps the count by what the currencies held pay for.
    void checkUpdata();
    void updateNumberUI();

    int64_t number() const { return _number; }
    int64_t maxBuyCount() const { return _maxBuyCount; }
    int64_t mode() const { return _mode; }
    // The price of the chosen count in each currency of the good (mode 113: diamonds).
    std::vector<std::pair<int64_t, int64_t>> prices() const;

private:
    void readGoods();
    void step(int64_t delta);
    void holdStep(TouchType type, int64_t delta);

    int64_t _mode = 0;
    std::unique_ptr<platform::Json> _goods;
    Confirm _confirm;
    int64_t _index = 0;
    int64_t _number = 1;
    int64_t _maxBuyCount = 0;
    platform::Registration _repeat;
    bool _repeated = false;
};
