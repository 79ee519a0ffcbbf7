#include "managers/SacredManager.h"

std::unique_ptr<SacredManager> g_sacredManager;

SacredManager::SacredManager() = default;
SacredManager::~SacredManager() = default;
