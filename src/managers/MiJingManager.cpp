#include "managers/MiJingManager.h"

std::unique_ptr<MiJingManager> g_miJingManager;
