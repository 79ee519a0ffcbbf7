#pragma once
// One page of robbers (layout ccs/energy/EnergyOwnedCell.json): three revenge widgets, a
// slot without a robber hidden; a click hands the robber on.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class c_OpponentRevenge;

class EnergyOwnedCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/energy/EnergyOwnedCell.json";
    static constexpr int kSlots = 3;

    EnergyOwnedCell(const std::vector<platform::Json>& page, std::function<void(const platform::Json&)> onTarget);
    ~EnergyOwnedCell() override;
    const char* kind() const override { return "EnergyOwnedCell"; }

    const std::array<std::shared_ptr<c_OpponentRevenge>, kSlots>& slots() const { return _slots; }

private:
    void init() override;

    std::array<std::shared_ptr<c_OpponentRevenge>, kSlots> _slots;
    std::vector<platform::Json> _page;
    std::function<void(const platform::Json&)> _onTarget;
};
