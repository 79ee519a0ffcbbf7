#include "managers/LevelManager.h"

std::unique_ptr<LevelManager> g_levelManager;

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

int LevelManager::levelBoxStatus(int64_t) const { return 3; }

void LevelManager::resetMapData() {}
