#include "managers/RankManager.h"

std::unique_ptr<RankManager> g_rankManager;
