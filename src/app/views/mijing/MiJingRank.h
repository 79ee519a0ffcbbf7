#pragma once
// The secret realm's rank: the player's rank (or "not ranked"), score and this climb's
// score over a list of the ranked players, one MijingRankCell each, in the reply's order.
#include <memory>
#include <vector>

#include "app/views/ScoreBoard.h"
#include "platform/core/Json.h"

class MijingRankCell;

class MiJingRank : public ScoreBoard {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildScore.json";
    static constexpr int kTextTitle = 106001, kTextClose = 124036, kTextMyRank = 124037, kTextNotRanked = 124038,
                         kTextRank = 124039, kTextScore = 124017, kTextThisClimb = 124018, kTextNote = 124019;

    explicit MiJingRank(const platform::Json& reply);
    const char* kind() const override { return "MiJingRank"; }

    const std::vector<std::shared_ptr<MijingRankCell>>& cells() const { return _cells; }

private:
    std::vector<std::shared_ptr<MijingRankCell>> _cells;
};
