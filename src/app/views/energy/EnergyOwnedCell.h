#pragma once
// One page of robbers (layout ccs/energy/EnergyOwnedCell.json): three revenge widgets, a
// slot without a robber hidden; a click hands the robber on.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/ui/ScopedNode.h"
#include "platform/ui/Widget.h"

class c_OpponentRevenge;

class EnergyOwnedCell : public platform::ScopedNode<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/energy/EnergyOwnedCell.json";
    static constexpr int kSlots = 3;

    static std::shared_ptr<EnergyOwnedCell> create(const std::vector<platform::Json>& page,
                                                   std::function<void(const platform::Json&)> onTarget);
    EnergyOwnedCell();
    ~EnergyOwnedCell() override;
    const char* kind() const override { return "EnergyOwnedCell"; }

    const std::array<std::shared_ptr<c_OpponentRevenge>, kSlots>& slots() const { return _slots; }

private:
    void init(const std::vector<platform::Json>& page, std::function<void(const platform::Json&)> onTarget);

    std::shared_ptr<platform::Node> _root;
    std::array<std::shared_ptr<c_OpponentRevenge>, kSlots> _slots;
};
