#pragma once
// The buff offer after a finished expedition group: up to three buffs, offer i costing
// 3 × i of the run's available stars, with the buffs owned so far. A confirmed choice the
// player can pay closes the dialog and hands the buff's id to the function it was made
// with. When the stars cannot pay even the cheapest offer a close control shows, which
// closes without a choice (the offer comes back at the next opening).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class ExpeditionChooseBuff : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/expedition/ExpeditionChooseBuff.json";
    static constexpr int kOffers = 3, kOwnedLines = 8, kStarsPerOffer = 3;
    static constexpr int kTextTitle = 120021, kTextDesc = 120022, kTextCost = 120023, kTextOwn = 120024,
                         kTextTooFewStars = 120025, kTextChooseFirst = 120026, kTextConfirm = 203523;

    using Choose = std::function<void(const platform::Json& buffID)>;
    explicit ExpeditionChooseBuff(Choose choose);
    ~ExpeditionChooseBuff() override;
    const char* kind() const override { return "ExpeditionChooseBuff"; }

    // The buff icon of an effect type; "" for a type without one.
    static std::string iconOf(int64_t effectType);

    void select(int offer);
    void onConfirm();
    int selected() const { return _selected; }
    std::string textOf(const std::string& name) const;
    bool isRed(const std::string& name) const;

private:
    void fill();

    Choose _choose;
    std::unique_ptr<platform::Json> _offer;
    int _selected = 0;
};
