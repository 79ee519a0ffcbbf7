#pragma once
// The guild copy's damage ranking: the player's own rank, attacks and damage over one line
// per member (GuildScoreCell) in the order the server ranked them. It reads the ranking
// the guild store kept from the last "GuildCopyScore" reply when it is built.
#include <memory>
#include <vector>

#include "app/views/ScoreBoard.h"

class GuildScoreCell;

class GuildScore : public ScoreBoard {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildScore.json";
    static constexpr int kTextTitle = 116006, kTextClose = 116114, kTextRank = 116205, kTextAttacks = 116206,
                         kTextDamage = 116207;

    GuildScore();
    const char* kind() const override { return "GuildScore"; }

    const std::vector<std::shared_ptr<GuildScoreCell>>& cells() const { return _cells; }

private:
    std::vector<std::shared_ptr<GuildScoreCell>> _cells;
};
