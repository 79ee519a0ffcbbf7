#pragma once
// "BuySpriteTip", the one-unit confirmation of the pet-family shops and the limited-time
// discount shop ("ccs/tips/BuySpriteTip.json", the layout the small confirmation shares):
// the good's icon with its count, and its price in its one currency. Confirm calls the
// caller back once and closes; cancel and the frame's close button only close. The dialog
// sends nothing: the caller buys from the callback.
//
// Opened through the tip manager's generic opener: `showTipLayer("BuySpriteTip", args)`
// with the good (`objID`, `objNum`, `curType`, `curValue`) as the argument "a" and the
// callback as the action.
#include <functional>
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class BuySpriteTip : public TipBase {
public:
    static constexpr const char* NAME = "BuySpriteTip";
    static constexpr const char* kLayout = "ccs/tips/BuySpriteTip.json";
    static constexpr int kTextTitle = 105080, kTextPrice = 105083, kTextConfirm = 105081, kTextCancel = 105082;

    // Makes the tip manager's "BuySpriteTip" entry open this dialog (done when the program
    // starts).
    static void install();
    BuySpriteTip(const platform::Json& goods, std::function<void()> onConfirm);
    ~BuySpriteTip() override;
    const char* kind() const override { return NAME; }

private:
    void confirm();

    std::unique_ptr<platform::Json> _goods;
    std::function<void()> _confirm;
    bool _confirmed = false;
};
