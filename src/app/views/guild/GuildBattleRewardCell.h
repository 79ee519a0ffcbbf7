#pragma once
// One tier of the guild war's rewards, "GuildBattleRewardCell": its title and an item icon
// per item of its `guildBattleReward` row, in a line at height 40, 170 apart for one or
// two items and 130 apart for more.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Layout.h"

class g_Icon;

class GuildBattleRewardCell : public platform::ui::Layout {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildBattleRewardCell.json";
    static constexpr float kIconHeight = 40, kWideStep = 170, kNarrowStep = 130;

    static std::shared_ptr<GuildBattleRewardCell> create(int64_t rewardID, int title);
    const char* kind() const override { return "GuildBattleRewardCell"; }
    const std::vector<std::shared_ptr<g_Icon>>& icons() const { return _icons; }
    std::shared_ptr<platform::Node> part(const char* name) const;

private:
    void init(int64_t rewardID, int title);
    std::shared_ptr<platform::Node> _root;
    std::vector<std::shared_ptr<g_Icon>> _icons;
};
