#include "managers/PirateBossManager.h"

std::unique_ptr<PirateBossManager> g_pirateBossManager;
