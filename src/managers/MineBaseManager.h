#pragma once
// The mine base, `g_mineBaseManager`: a plain store of server blocks by name; the mine
// base state lives under "mineBaseData" (`MineDB`, `allScore`, `weekScore`, `freePet`,
// `petArray`). The mine screens arrive with the mine subsystem.
#include <memory>
#include <string>

#include "managers/BaseManager.h"

class MineBaseManager : public BaseManager {
public:
    MineBaseManager();
    ~MineBaseManager() override;

};

extern std::unique_ptr<MineBaseManager> g_mineBaseManager;
