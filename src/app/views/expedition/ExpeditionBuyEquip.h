#pragma once
// The treasure an ended expedition run offers once: the object and its count, its price
// (with the former price struck through where the row has one) and the buy button, which
// reads "bought" and is disabled once the treasure is taken. Buying asks first, then,
// with too few diamonds, offers top-up and sends nothing; otherwise it sends the purchase
// and hands the reply to the function the dialog was made with.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class RichLabel;

class ExpeditionBuyEquip : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/expedition/ExpeditionBuyEquip.json";
    static constexpr int kTextTitle = 120010, kTextTreasure = 120011, kTextBuy = 120012, kTextBought = 120013,
                         kTextStarsWon = 120014, kTextNowOnly = 120015, kTextPrice = 120016, kTextAskTitle = 120017,
                         kTextAsk = 120018, kTextCancel = 120019, kTextConfirm = 120020, kTextFewTitle = 112018,
                         kTextFew = 112019, kTextLater = 112020, kTextTopUp = 112021, kTextChargeOff = 190005,
                         kTextBefore = 199757;

    using Bought = std::function<void(const platform::Json&)>;
    explicit ExpeditionBuyEquip(Bought bought);
    ~ExpeditionBuyEquip() override;
    const char* kind() const override { return "ExpeditionBuyEquip"; }

    void onBuy();
    // The confirmation's answer: 2 buys.
    void onAnswer(int button);
    std::string textOf(const std::string& name) const;

private:
    void fill();

    Bought _bought;
    std::unique_ptr<platform::Json> _row;
    std::shared_ptr<RichLabel> _stars;
};
