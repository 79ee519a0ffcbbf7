#include "managers/EnergyManager.h"

#include <nlohmann/json.hpp>

std::unique_ptr<EnergyManager> g_energyManager;

EnergyManager::EnergyManager() : _opponentInfo(std::make_unique<platform::Json>(platform::Json::object())) {}
EnergyManager::~EnergyManager() = default;

void EnergyManager::saveOpponentInfo(int64_t atkType, int64_t opponentID, const std::string& opponentName) {
    *_opponentInfo = {{"atkType", atkType}, {"opponentID", opponentID}, {"opponentName", opponentName}};
}
