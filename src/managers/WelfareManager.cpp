#include "managers/WelfareManager.h"

std::unique_ptr<WelfareManager> g_welfareManager;
