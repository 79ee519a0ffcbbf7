#pragma once
// The VIP allowances, `g_vipManager`: it keeps no state of its own and answers from the
// VIP table by the player's VIP level. Its column list is fixed; the VIP window arrives
// with the shop and top-up subsystem.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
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

    // The column's value in the VIP row of `vipLevel` (the player's when none is given),
    // the row whose id is the level + 1; 0 when the row or the value is absent.
    static int64_t getCountByType(std::string_view column, std::optional<int64_t> vipLevel = std::nullopt);
    // The gold mine's paid digs at the player's VIP level.
    static int64_t getMoneyTreeBuyTimes() { return getCountByType("moneyTreeBuyTimes"); }
};

extern std::unique_ptr<VipManager> g_vipManager;
