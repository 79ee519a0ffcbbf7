#pragma once
// The energy contest, `g_energyManager`: a plain store of server blocks by name; the login
// keeps the opponents' record under "getOpponentData", stamped with the server time it
// arrived at. The opponent of the battle being prepared is kept here for the battle flow.
// The contest screens arrive with the contest subsystem.
#include <cstdint>
#include <memory>
#include <string>

#include "managers/BaseManager.h"

class EnergyManager : public BaseManager {
public:
    EnergyManager();
    ~EnergyManager() override;

    // The opponent of the plunder battle about to start: `atkType` 1 attacks an offered
    // opponent, 2 takes revenge. Replaces the one saved before.
    void saveOpponentInfo(int64_t atkType, int64_t opponentID, const std::string& opponentName);
    // {`atkType`, `opponentID`, `opponentName`}, or an empty record when none was saved.
    const platform::Json& getOpponentInfo() const { return *_opponentInfo; }

private:
    std::unique_ptr<platform::Json> _opponentInfo;
};

extern std::unique_ptr<EnergyManager> g_energyManager;
