#pragma once
// The VIP allowances, `g_vipManager`: it keeps no state of its own and answers from the
// VIP table by the player's VIP level. Its column list is fixed; the answers and the VIP
// window arrive with the shop and top-up subsystem.
#include <array>
#include <memory>
#include <string_view>

#include "managers/BaseManager.h"

class VipManager : public BaseManager {
public:
    // The allowance columns, by the position the per-type count takes (from 1).
    static constexpr std::array<std::string_view, 15> TYPE{
        "equipLevelExRate",      "equipLevelExRate2",     "crusadeCount",           "mapResetCountLimit",
        "expeditionResetCountLimit", "petShopRefreshCount", "awakenShopRefreshCount", "interServiceBuyCount",
        "dailyMapFreeCount",     "biographyMapFreeCount", "dailyMapBuyCount",       "guildMapBuyCount",
        "openCharged",           "wakeShopRefreshCount",  "moneyTreeBuyTimes"};
};

extern std::unique_ptr<VipManager> g_vipManager;
