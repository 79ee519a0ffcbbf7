/*
 * Fills one page of the robbers' view with a fixed row of revenge widgets, each given the same
 * click callback that came from the dialog.
 */
#include "app/views/energy/EnergyOwnedCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/energy/c_OpponentRevenge.h"

using platform::Json;

EnergyOwnedCell::EnergyOwnedCell(const std::vector<Json>& page, std::function<void(const Json&)> onTarget) : _page(page), _onTarget(std::move(onTarget)) { setName("EnergyOwnedCell"); }
EnergyOwnedCell::~EnergyOwnedCell() = default;

void EnergyOwnedCell::init() {
    const auto& page = _page;
    const auto& onTarget = _onTarget;
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    // A page of two fills `slot1` and `slot2` and hides the third widget. Entries beyond `kSlots`
    // would not be shown, so `EnergyOwned::kPerPage` must not exceed it.
    for (int i = 0; i < kSlots; ++i) {
        auto widget = platform::ui::create<c_OpponentRevenge>();
        const bool has = static_cast<size_t>(i) < page.size();
        if (has) widget->updateView(page[i]);
        widget->setVisible(has);
        widget->setCallback(onTarget);
        if (auto holder = part("slot" + std::to_string(i + 1))) holder->addChild(widget);
        _slots[i] = widget;
    }
}
