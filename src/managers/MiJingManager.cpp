#include "managers/MiJingManager.h"

#include <nlohmann/json.hpp>

std::unique_ptr<MiJingManager> g_miJingManager;

MiJingManager::MiJingManager() : _fightinfo(std::make_unique<platform::Json>(platform::Json::object())) {}
MiJingManager::~MiJingManager() = default;

void MiJingManager::setFightInfo(int mapIndex, const platform::Json& fightInfo) {
    _mapIndex = mapIndex;
    *_fightinfo = fightInfo;
}
