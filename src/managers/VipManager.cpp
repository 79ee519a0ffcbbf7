#include "managers/VipManager.h"

std::unique_ptr<VipManager> g_vipManager;
