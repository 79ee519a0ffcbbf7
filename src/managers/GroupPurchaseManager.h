#pragma once
// The group purchase, `g_groupPurchaseManager`: a plain store of server values by name.
// The group-purchase replies keep the goods' sale counts (`saleCount`, slot as text to the
// copies sold) and the player's record (`roleInfo`) here, the award centre
// "activityGroupPurchaseAward". The purchase screens and their checks arrive with the
// activity subsystem.
#include <memory>
#include <string>

#include "managers/BaseManager.h"

class GroupPurchaseManager : public BaseManager {
public:
    GroupPurchaseManager();
    ~GroupPurchaseManager() override;

};

extern std::unique_ptr<GroupPurchaseManager> g_groupPurchaseManager;
