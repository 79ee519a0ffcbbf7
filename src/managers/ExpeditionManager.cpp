#include "managers/ExpeditionManager.h"

#include <nlohmann/json.hpp>

using platform::Json;

std::unique_ptr<ExpeditionManager> g_expeditionManager;

ExpeditionManager::ExpeditionManager() = default;
ExpeditionManager::~ExpeditionManager() = default;

