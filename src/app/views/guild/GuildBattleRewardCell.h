#pragma once
// One tier of the guild war's rewards, "GuildBattleRewardCell": its title and an item icon
// per item of its `guildBattleReward` row, in a line at height 40, 170 apart for one or
// two items and 130 apart for more.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

class g_Icon;

class GuildBattleRewardCell : public platform::ui::Screen<platform::ui::Layout> {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildBattleRewardCell.json";
    static constexpr float kIconHeight = 40, kWideStep = 170, kNarrowStep = 130;

    GuildBattleRewardCell(int64_t rewardID, int title);
    const char* kind() const override { return "GuildBattleRewardCell"; }
    const std::vector<std::shared_ptr<g_Icon>>& icons() const { return _icons; }

private:
    void init() override;

    int64_t _rewardID;
    int _title;
    std::vector<std::shared_ptr<g_Icon>> _icons;
};
