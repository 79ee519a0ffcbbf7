#pragma once
// One elite barrier: its "mapelitedata" row and the player's state of it, as a campaign
// barrier's, with the challenge count named `challengetimes`. An elite barrier whose
// state names no stars reads 2.
#include "data/LevelData.h"

class EliteData : public LevelData {
public:
    explicit EliteData(int64_t barrierId);
    int64_t getStar() const override;
};
