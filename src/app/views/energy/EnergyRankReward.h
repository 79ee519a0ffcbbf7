#pragma once
// The rank reward received (layout ccs/energy/EnergyRankReward.json): up to four of the
// reply's drops with their names, in a row centred on the screen 120 apart, the blinking
// continue mark; a touch that ends anywhere closes it.
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class EnergyRankReward : public TipBase {
public:
    static constexpr const char* NAME = "EnergyRankReward";
    static constexpr const char* kLayout = "ccs/energy/EnergyRankReward.json";
    static constexpr int kTextTitle = 118078, kIcons = 4;
    static constexpr float kGap = 120, kIconSize = 84;

    explicit EnergyRankReward(const platform::Json& reply);
    ~EnergyRankReward() override;
    const char* kind() const override { return "EnergyRankReward"; }
    bool onTouch_(TouchType type) override;

    int shownIcons() const { return _shown; }

private:
    int _shown = 0;
};
