#pragma once
// The team the frame benchmarks field: three pets on the cells 3, 7 and 9 of the formation.
#include <tuple>
#include <vector>

#include "managers/PetManager.h"

inline void deployBenchTeam() {
    PetManager::PetList team;
    for (const auto& [id, type, cell] :
         std::vector<std::tuple<int, int, int>>{{106, 10001, 3}, {107, 10002, 7}, {108, 10003, 9}})
        team.push_back(g_petManager->addPetByServiceData(
            id, {{"id", type}, {"grade", 1}, {"formation", cell == 3 ? 1 : cell == 7 ? 2 : 3}, {"formation_p", cell}}));
    g_petManager->setTeamPetList(team);
}
