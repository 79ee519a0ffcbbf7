#pragma once
// Pet transform, `g_transformManager`: the feature's limits from the control table,
// read when the loader makes it (every table is loaded by then). The trailing digit of
// each field is the source quality the value serves. Which pets may be offered, what
// they may become and the cost arrive with the pet development screens.
#include <memory>
#include <string>

#include "managers/BaseManager.h"

class TransformManager : public BaseManager {
public:
    TransformManager();

    // Role levels from which pets of that quality may be transformed, and from which a
    // source may become a pet of another camp; 0 when the control table lacks the row.
    double mirror_level_2 = 0;
    double mirror_level_1 = 0;
    double mirror_camp_level_2 = 0;
    double mirror_camp_level_1 = 0;
    // Costs: two or three numbers separated by ";" (diamonds, spirit, sprite essence).
    std::string mirror_cost_num_2;
    std::string mirror_cost_num_1;
    std::string mirror_cost_id_2;
    std::string mirror_cost_id_1;
};

extern std::unique_ptr<TransformManager> g_transformManager;
