#pragma once
// The plunder contest's reach rewards (layout ccs/energy/EnergyAward.json): the energy held
// and, 0.1 s after opening, every goal by its energy (as numbers) with its rewards and state.
// It closes when the open phase ends (`END_TIME`).
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"

class EnergyAwardCell;

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class EnergyAward : public TipBase {
public:
    static constexpr const char* NAME = "EnergyAward";
    static constexpr const char* kLayout = "ccs/energy/EnergyAward.json";
    static constexpr int kTextTitle = 108003, kTextClose = 118060, kTextHeld = 118059;
    static constexpr float kFillDelay = 0.1f, kRowGap = 10;

    EnergyAward();
    ~EnergyAward() override;
    const char* kind() const override { return "EnergyAward"; }
    void onEnter() override;

    void fill();
    const std::vector<std::shared_ptr<EnergyAwardCell>>& cells() const { return _cells; }

private:
    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<EnergyAwardCell>> _cells;
};
