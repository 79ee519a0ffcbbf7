#pragma once
// The energy contest, `g_energyManager`: a plain store of server blocks by name; the login
// keeps the opponents' record under "getOpponentData", stamped with the server time it
// arrived at. The plunder opponent is saved before the battle for its result. The contest
// screens arrive with the contest subsystem.
#include <memory>
#include <string>

#include "managers/BaseManager.h"
#include "platform/core/Json.h"

class EnergyManager : public BaseManager {
public:
    EnergyManager();
    ~EnergyManager() override;

    // The plunder opponent {`atkType` 1 challenge or 2 revenge, `opponentID`,
    // `opponentName`}; an empty object when none was saved.
    void setOpponentInfo(const platform::Json& info);
    const platform::Json& getOpponentInfo() const { return *_opponentInfo; }

private:
    std::unique_ptr<platform::Json> _opponentInfo;
};

extern std::unique_ptr<EnergyManager> g_energyManager;
