#pragma once
// One line of the guild war's report, "GuildBattleReportCell": the side's icon (`aid` 1 or
// 0) and a rich text naming the player, the city and, unless it was destroyed, the position
// and the damage. The player's name is escaped, so markup in a name shows as its text.
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

class RichLabel;

class GuildBattleReportCell : public platform::ui::Screen<platform::ui::Layout> {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildBattleReportCell.json";
    static constexpr const char* kOwnIcon = "ui/battle/battle_025.png";
    static constexpr const char* kOtherIcon = "ui/battle/battle_026.png";
    // The shared table holds other words under the ids the report names for its lines and
    // its positions.
    static constexpr int kTextOwnDestroyed = 199370, kTextOwnStruck = 199371, kTextOtherDestroyed = 199372,
                         kTextOtherStruck = 199373;
    static constexpr int kTextPositions[3] = {199361, 199362, 199363};

    explicit GuildBattleReportCell(const platform::Json& row);
    const char* kind() const override { return "GuildBattleReportCell"; }
    // The line's text (with its markup) for a report row.
    static std::string lineOf(const platform::Json& row);
    const std::shared_ptr<RichLabel>& label() const { return _label; }

private:
    void init() override;

    platform::Json _row;
    std::shared_ptr<RichLabel> _label;
};
