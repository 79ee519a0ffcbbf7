#include "managers/GroupPurchaseManager.h"

#include <nlohmann/json.hpp>

using platform::Json;

std::unique_ptr<GroupPurchaseManager> g_groupPurchaseManager;

GroupPurchaseManager::GroupPurchaseManager() = default;
GroupPurchaseManager::~GroupPurchaseManager() = default;

