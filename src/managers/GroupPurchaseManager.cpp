/*
 * Defines the global group purchase manager with its defaulted constructor and destructor.
 */
#include "managers/GroupPurchaseManager.h"

std::unique_ptr<GroupPurchaseManager> g_groupPurchaseManager;

GroupPurchaseManager::GroupPurchaseManager() = default;
GroupPurchaseManager::~GroupPurchaseManager() = default;
