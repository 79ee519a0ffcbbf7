#include "managers/MallManager.h"

std::unique_ptr<MallManager> g_mallManager;
