/*
 * Reads one allowance from the "vip" row of a VIP level, answering 0 when the database, row or
 * value is absent.
 */
#include "managers/VipManager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/ClientDB.h"
#include "platform/core/JsonField.h"
#include "platform/core/WholeNumber.h"
#include "serviceModel/SelfModel.h"

std::unique_ptr<VipManager> g_vipManager;

int64_t VipManager::getCountByType(std::string_view column, std::optional<int64_t> vipLevel) {
    if (!g_clientDB) return 0;
    const int64_t level = vipLevel ? *vipLevel : (g_selfModel ? g_selfModel->getMyVipLevel() : 0);
    // Level 0, also used without a player model, reads row 1; level 3 reads row 4.
    auto row = g_clientDB->getBaseVoById("vip", platform::WholeNumber::add(level, 1));
    return row ? platform::JsonField::wholeOr(*row, std::string(column), 0) : 0;
}
