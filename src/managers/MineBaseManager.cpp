#include "managers/MineBaseManager.h"

#include <nlohmann/json.hpp>

using platform::Json;

std::unique_ptr<MineBaseManager> g_mineBaseManager;

MineBaseManager::MineBaseManager() = default;
MineBaseManager::~MineBaseManager() = default;

