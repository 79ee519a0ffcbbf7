#pragma once
// "BuyItemTipNew", the count chooser of the shops that sell more than one unit at a time
// ("ccs/tip_buyNew.json"): the good with its name and the amount owned, the count with
// -10, -1, +1 and +10 steps (the ten-steps repeat every 0.2 s while held; the release
// after a repetition adds nothing), and the price of that count. Each step keeps the
// count at 1 or more, caps it at the purchases left (999 for a good without a limit) and
// then at the units the balance pays for. A good of which not one unit can be bought
// (nothing left, or too little to pay for one) shows 0 from the start and cannot be
// confirmed. Confirm hands (good, count) to the caller, which sends the request; cancel
// and close only close.
//
// Modes, the first argument of the tip manager's `showBuyItemTip`:
//   0     the mall: the good is a mall goods row (`index`, `itemId`, `itemNum`,
//         `maxTime`), read with its entry in the mall manager; the purchases allowed
//         grow with the VIP level, and below that cap each purchase costs its tier's
//         diamonds; past it (or without one) every unit costs the next price
//   112   the magic-clock shop: up to three currencies, each "x" and its unit price times
//         the count, in the row "Panel_1" under the total's title
//   113   the sacred challenges: `objNum` the attempts held, `limit` the purchases left,
//         priced by the day's purchase numbers that follow
//   other the currency shops (the good's shop type) and the exchanges (101 to 103): the
//         purchases left are `limit` less the bought count (101 and 112: `limit`); each
//         currency's unit price times the count; 102 and 103 hide the price and always
//         show the count left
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

class ShopItem;

class BuyItemTipNew : public TipBase {
public:
    static constexpr const char* NAME = "BuyItemTipNew";
    static constexpr const char* kLayout = "ccs/tip_buyNew.json";
    static constexpr const char* kGuideName = "tips.BuyItemTipNew.btnOK";
    static constexpr int64_t kNoLimit = 999;
    static constexpr int64_t kMallMode = 0, kClockMode = 112, kSacredMode = 113;
    static constexpr size_t kClockCurrencies = 3;
    static constexpr float kClockIconScale = 0.35f;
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
    // Caps the count by what the balance pays for, and works out the mall's price.
    void checkUpdata();
    void updateNumberUI();

    int64_t number() const { return _number; }
    int64_t maxBuyCount() const { return _maxBuyCount; }
    int64_t mode() const { return _mode; }
    // The price of the chosen count in each currency of the good (modes 0 and 113:
    // diamonds).
    std::vector<std::pair<int64_t, int64_t>> prices() const;
    // Whether confirm hands anything over: a count of 1 or more.
    bool canConfirm() const { return _number >= 1; }

    // The picture of a currency or item in a price row.
    static std::string currencyIcon(int64_t typeID);

private:
    void readGoods();
    // The currencies of the good and the unit price in each.
    std::vector<std::pair<int64_t, int64_t>> currencies() const;
    void readMallGoods();
    void showName(int64_t typeID);
    void showLeft(int text, bool shown);
    void checkMallPrice();
    void layClockRow();
    void step(int64_t delta);
    void holdStep(TouchType type, int64_t delta);

    int64_t _mode = 0;
    std::unique_ptr<platform::Json> _goods;
    Confirm _confirm;
    int64_t _index = 0;
    int64_t _number = 1;
    int64_t _maxBuyCount = 0;
    bool _limited = false;  // the good has a purchase limit (else up to 999)
    int64_t _totalPrice = 0;  // mode 0
    std::shared_ptr<ShopItem> _mallItem;
    platform::Registration _repeat;
    bool _repeated = false;
};
