#include "managers/LeagueManager.h"

#include <nlohmann/json.hpp>

using platform::Json;

std::unique_ptr<LeagueManager> g_leagueManager;

LeagueManager::LeagueManager() = default;
LeagueManager::~LeagueManager() = default;

