#pragma once
// One row of the arena's top list: the player's head with name and rank, his level, the
// daily reward of his rank's band, and a button that shows his team (the head does too,
// also on the player's own row).
#include <memory>

#include "data/ArenaPlayer.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ArenaIcon;

class ArenaRankCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/arena/ArenaRankCell.json";
    static constexpr int kTextLevel = 118040, kTextReward = 118037, kTextTeam = 118039;
    static constexpr float kWidth = 540, kHeight = 120;

    explicit ArenaRankCell(const ArenaPlayer& player);
    const char* kind() const override { return "ArenaRankCell"; }

    // Asks for the player's team and shows it.
    void onTeam();
    const ArenaPlayer& player() const { return _player; }

private:
    void init() override;

    ArenaPlayer _player;
    std::shared_ptr<ArenaIcon> _icon;
};
