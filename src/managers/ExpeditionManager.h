#pragma once
// The expedition, `g_expeditionManager`: the server's expedition record kept key by key
// (`setData` of the manager base), read back by the expedition screens. The screens and
// their reply handlers arrive with the expedition subsystem.
#include <memory>
#include <string>

#include "managers/BaseManager.h"

class ExpeditionManager : public BaseManager {
public:
    ExpeditionManager();
    ~ExpeditionManager() override;

};

extern std::unique_ptr<ExpeditionManager> g_expeditionManager;
