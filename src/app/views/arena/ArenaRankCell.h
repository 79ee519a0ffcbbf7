#pragma once
// One row of the arena's top list: the player's head with name and rank, his level, the
// daily reward of his rank's band, and a button that shows his team (the head does too,
// also on the player's own row).
#include <memory>

#include "app/views/arena/ArenaRowCell.h"

class ArenaRankCell : public ArenaRowCell {
public:
    static constexpr const char* kLayout = "ccs/arena/ArenaRankCell.json";
    static constexpr int kTextLevel = 118040, kTextReward = 118037, kTextTeam = 118039;
    static constexpr float kWidth = 540, kHeight = 120;

    explicit ArenaRankCell(const ArenaPlayer& player);
    const char* kind() const override { return "ArenaRankCell"; }

    // Asks for the player's team and shows it.
    void onTeam();

private:
    void init() override;
};
