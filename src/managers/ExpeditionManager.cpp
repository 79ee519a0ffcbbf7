#include "managers/ExpeditionManager.h"

std::unique_ptr<ExpeditionManager> g_expeditionManager;

ExpeditionManager::ExpeditionManager() = default;
ExpeditionManager::~ExpeditionManager() = default;
