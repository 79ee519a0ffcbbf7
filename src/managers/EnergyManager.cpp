#include "managers/EnergyManager.h"

#include <nlohmann/json.hpp>

using platform::Json;

std::unique_ptr<EnergyManager> g_energyManager;

EnergyManager::EnergyManager() = default;
EnergyManager::~EnergyManager() = default;

