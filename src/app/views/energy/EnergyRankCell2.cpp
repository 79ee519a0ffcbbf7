/*
 * Draws one bracket of places with up to two reward icons, all taken from the JSON row copied at
 * construction.
 */
#include "app/views/energy/EnergyRankCell2.h"

#include <nlohmann/json.hpp>

#include "app/views/energy/EnergyAwardCell.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

EnergyRankCell2::EnergyRankCell2(const Json& row) : _row(row) { setName("EnergyRankCell2"); }
EnergyRankCell2::~EnergyRankCell2() = default;

std::string EnergyRankCell2::bracketText(const Json& row) {
    // A row with rankMin 4 and rankMax 10 gives the range text with both numbers; 1 and 1 gives
    // the single-place text with 1.
    const int64_t low = JsonField::wholeOr(row, "rankMin", 0), high = JsonField::wholeOr(row, "rankMax", 0);
    return low != high ? texts::get(kTextRange, low, high) : texts::get(kTextOne, high);
}

void EnergyRankCell2::init() {
    const auto& row = _row;
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    setText("lblBracket", bracketText(row));
    const Json ids = row.value("objID", Json::array()), nums = row.value("objNum", Json::array());
    // A missing count still draws the icon, with 0; a missing id leaves the holder untouched.
    for (size_t i = 0; i < 2; ++i)
        if (auto holder = part("icon" + std::to_string(i + 1)))
            if (ids.is_array() && i < ids.size())
                EnergyAwardCell::iconStrip(*holder, Json::array({ids[i]}),
                                           Json::array({nums.is_array() && i < nums.size() ? nums[i] : Json(0)}));
}
