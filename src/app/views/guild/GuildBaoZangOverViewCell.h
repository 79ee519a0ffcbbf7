#pragma once
// What one group's treasure holds, 514 by 310: one prize icon per amount of the group's
// `group<g>TreasureCount`, four to a row, each with its count of boxes.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class c_GuildAwardIcon;

class GuildBaoZangOverViewCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr float kWidth = 514, kHeight = 310;

    GuildBaoZangOverViewCell(const platform::Json& row, int64_t group);
    const char* kind() const override { return "GuildBaoZangOverViewCell"; }
    // The prizes in order (their widgets are the cell's children).
    const std::vector<c_GuildAwardIcon*>& icons() const { return _icons; }

private:
    std::vector<c_GuildAwardIcon*> _icons;
};
