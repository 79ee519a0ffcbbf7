/*
 * Lays out one group's prizes in a grid during construction, pairing each amount with the box
 * count at the same index. The row is read only here, so a changed row needs a new cell.
 */
#include "app/views/guild/GuildBaoZangOverViewCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_GuildAwardIcon.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

GuildBaoZangOverViewCell::GuildBaoZangOverViewCell(const Json& row, int64_t group) {
    setName("GuildBaoZangOverViewCell");
    setContentSize(platform::Size(kWidth, kHeight));
    const std::string g = "group" + std::to_string(group);
    const Json* amounts = JsonField::find(row, g + "TreasureCount");
    const Json* boxes = JsonField::find(row, g + "TreasureBoxCount");
    const int64_t item = JsonField::wholeOr(row, g + "TreasureId", 0);
    // Without an amounts array the cell stays empty but keeps its size.
    if (!amounts || !amounts->is_array()) return;
    for (size_t k = 0; k < amounts->size(); ++k) {
        const int64_t amount = JsonField::whole((*amounts)[k]).value_or(0);
        // A count list that is missing or shorter than the amounts gives 0 boxes.
        const int64_t count = boxes && boxes->is_array() && k < boxes->size() ? JsonField::whole((*boxes)[k]).value_or(0) : 0;
        auto icon = c_GuildAwardIcon::make(item, amount, count, group);
        auto* view = c_Base::viewOf<c_GuildAwardIcon>(icon.get());
        if (!view) continue;
        // Index 5 is the second icon of the second row: x 79 + 117 = 196, y 250 - 150 = 100.
        const float x = 79 + 117 * static_cast<float>(k % 4), y = 250 - 150 * static_cast<float>(k / 4);
        icon->setPosition(platform::Vec2(x - icon->getContentSize().width / 2, y - icon->getContentSize().height / 2 - 20));
        addChild(icon);
        _icons.push_back(view);
    }
}
