#include "managers/ArenaManager.h"

std::unique_ptr<ArenaManager> g_arenaManager;
