#pragma once
// The energy contest, `g_energyManager`: a plain store of server blocks by name; the login
// keeps the opponents' record under "getOpponentData", stamped with the server time it
// arrived at. The contest screens arrive with the contest subsystem.
#include <memory>
#include <string>

#include "managers/BaseManager.h"

class EnergyManager : public BaseManager {
public:
    EnergyManager();
    ~EnergyManager() override;

};

extern std::unique_ptr<EnergyManager> g_energyManager;
