#include "managers/LevelManager.h"

#include <nlohmann/json.hpp>

std::unique_ptr<LevelManager> g_levelManager;

LevelManager::LevelManager()
    : _mapDB(std::make_unique<platform::Json>(platform::Json::object())),
      _starAward(std::make_unique<platform::Json>(platform::Json::object())) {}
LevelManager::~LevelManager() = default;

int LevelManager::levelBoxStatus(int64_t) const { return 3; }

void LevelManager::resetMapData() {}

void LevelManager::setLevelData(const platform::Json& mapDB) { *_mapDB = mapDB; }

void LevelManager::setStarAward(const platform::Json& starAward) { *_starAward = starAward; }
