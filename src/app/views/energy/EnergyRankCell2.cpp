#include "app/views/energy/EnergyRankCell2.h"

#include <nlohmann/json.hpp>

#include "app/views/energy/EnergyAwardCell.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

std::shared_ptr<EnergyRankCell2> EnergyRankCell2::create(const Json& row) {
    auto cell = std::make_shared<EnergyRankCell2>();
    cell->init(row);
    return cell;
}

EnergyRankCell2::EnergyRankCell2() { setName("EnergyRankCell2"); }
EnergyRankCell2::~EnergyRankCell2() = default;

std::shared_ptr<platform::Node> EnergyRankCell2::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

std::string EnergyRankCell2::bracketText(const Json& row) {
    const int64_t low = JsonField::wholeOr(row, "rankMin", 0), high = JsonField::wholeOr(row, "rankMax", 0);
    return low != high ? texts::get(kTextRange, low, high) : texts::get(kTextOne, high);
}

void EnergyRankCell2::init(const Json& row) {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    setAnchorPoint(platform::Vec2(0, 0));
    addChild(_root);
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part("lblBracket"))) label->setString(bracketText(row));
    const Json ids = row.value("objID", Json::array()), nums = row.value("objNum", Json::array());
    for (size_t i = 0; i < 2; ++i)
        if (auto holder = part(("icon" + std::to_string(i + 1)).c_str()))
            if (ids.is_array() && i < ids.size())
                EnergyAwardCell::iconStrip(*holder, Json::array({ids[i]}),
                                           Json::array({nums.is_array() && i < nums.size() ? nums[i] : Json(0)}));
}
