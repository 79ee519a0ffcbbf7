#include "managers/EnergyManager.h"

std::unique_ptr<EnergyManager> g_energyManager;

EnergyManager::EnergyManager() = default;
EnergyManager::~EnergyManager() = default;
