#pragma once
// The expedition rank: the player's own line (name, best stars, and the place once the
// rank has come, or "not ranked" in red) over the list of ranked climbers.
#include <memory>
#include <string>
#include <vector>

#include "app/tips/TipBase.h"

class ExpeditionRankCell;

class ExpeditionRank : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/expedition/ExpeditionRank.json";
    static constexpr float kItemWidth = 485, kItemHeight = 55;
    static constexpr int kTextTitle = 120045, kTextNotRanked = 120046;

    ExpeditionRank();
    const char* kind() const override { return "ExpeditionRank"; }

    // The rank reply is stored: the player's place and the list.
    void onRank();
    bool hasRank() const { return _ranked; }
    const std::vector<std::shared_ptr<ExpeditionRankCell>>& cells() const { return _cells; }
    std::string textOf(const std::string& name) const;

private:
    std::vector<std::shared_ptr<ExpeditionRankCell>> _cells;
    bool _ranked = false;
};
