#pragma once
// The plunder contest's final result (layout ccs/energy/EnergyResult.json), over the plunder
// view without a mask and without taking touches: the first three places, the player's
// energy and rank, and the rank reward: none (status 0), the claim (1) or claimed (2). The
// claim asks for the own bracket's reward ("EnergyTakeAward" {2, id}) and opens the rank
// reward received with the reply. It goes with the view.
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class EnergyResult : public TipBase {
public:
    static constexpr const char* NAME = "EnergyResult";
    static constexpr const char* kLayout = "ccs/energy/EnergyResult.json";
    static constexpr int kTextScore = 118079, kTextMine = 118016, kTextNoReward = 118080, kTextReward = 118081,
                         kTextClaim = 118061, kTextTitle = 118095;
    static constexpr float kRichSize = 20;

    explicit EnergyResult(const platform::Json& reply);
    ~EnergyResult() override;
    const char* kind() const override { return "EnergyResult"; }
    bool onTouch_(TouchType type) override;

    void onClaim();

private:
    std::unique_ptr<platform::Json> _reply;
};
