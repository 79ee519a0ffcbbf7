#include "managers/LeagueManager.h"

std::unique_ptr<LeagueManager> g_leagueManager;

LeagueManager::LeagueManager() = default;
LeagueManager::~LeagueManager() = default;
