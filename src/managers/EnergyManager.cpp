#include "managers/EnergyManager.h"

#include <nlohmann/json.hpp>

std::unique_ptr<EnergyManager> g_energyManager;

EnergyManager::EnergyManager() : _opponentInfo(std::make_unique<platform::Json>(platform::Json::object())) {}
EnergyManager::~EnergyManager() = default;

void EnergyManager::setOpponentInfo(const platform::Json& info) { *_opponentInfo = info; }
