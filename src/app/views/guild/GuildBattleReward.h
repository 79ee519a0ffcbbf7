#pragma once
// The guild war's rewards, "GuildBattleReward": the ten tiers of `guildBattleReward` rows
// 101 to 110, the first place's at the top, 175 apart in a list that opens at its top.
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"

class GuildBattleRewardCell;

namespace platform::ui {
class ScrollView;
}

class GuildBattleReward : public TipBase {
public:
    static constexpr const char* NAME = "GuildBattleReward";
    static constexpr const char* kLayout = "ccs/guild/GuildBattleReward.json";
    // The shared table holds other words under the id the rewards name for their title.
    static constexpr int kTextTitle = 199374;
    static constexpr int kFirstReward = 101, kTiers = 10, kFirstTierTitle = 203575;
    static constexpr float kRowStep = 175, kWidth = 630, kHeight = 670;

    GuildBattleReward();
    ~GuildBattleReward() override;
    const char* kind() const override { return NAME; }
    const std::vector<std::shared_ptr<GuildBattleRewardCell>>& rows() const { return _rows; }
    const std::shared_ptr<platform::ui::ScrollView>& list() const { return _list; }

private:
    std::shared_ptr<platform::ui::ScrollView> _list;
    std::vector<std::shared_ptr<GuildBattleRewardCell>> _rows;
};
