#include "app/views/energy/EnergyOwnedCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/energy/c_OpponentRevenge.h"
#include "platform/ui/LayoutReader.h"

using platform::Json;

std::shared_ptr<EnergyOwnedCell> EnergyOwnedCell::create(const std::vector<Json>& page,
                                                         std::function<void(const Json&)> onTarget) {
    auto cell = std::make_shared<EnergyOwnedCell>();
    cell->init(page, std::move(onTarget));
    return cell;
}

EnergyOwnedCell::EnergyOwnedCell() { setName("EnergyOwnedCell"); }
EnergyOwnedCell::~EnergyOwnedCell() = default;

void EnergyOwnedCell::init(const std::vector<Json>& page, std::function<void(const Json&)> onTarget) {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    setAnchorPoint(platform::Vec2(0, 0));
    addChild(_root);
    for (int i = 0; i < kSlots; ++i) {
        auto widget = c_OpponentRevenge::create();
        const bool has = static_cast<size_t>(i) < page.size();
        if (has) widget->updateView(page[i]);
        widget->setVisible(has);
        widget->setCallback(onTarget);
        if (auto holder = _root->findByName("slot" + std::to_string(i + 1))) holder->addChild(widget);
        _slots[i] = widget;
    }
}
