#include "managers/MineBaseManager.h"

std::unique_ptr<MineBaseManager> g_mineBaseManager;

MineBaseManager::MineBaseManager() = default;
MineBaseManager::~MineBaseManager() = default;
