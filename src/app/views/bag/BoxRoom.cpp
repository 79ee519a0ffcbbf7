/*
 * Works out how much store room a box row calls for and turns it into a yes or no and a number of
 * boxes. Both `checkIsBagFull` and `oneKeyNumber` start from `need`, which combines the reward
 * pools looked up in the client database. Unknown rewards and absent managers count as no demand
 * or no obstacle.
 */
#include "app/views/bag/BoxRoom.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "managers/EquipManager.h"
#include "managers/HolyManager.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

// Starts from 0, so an empty list, a non-array and negative or non-whole entries yield 0; [1, 3,
// 2] yields 3.
int64_t largest(const Json& counts) {
    int64_t most = 0;
    if (counts.is_array())
        for (const Json& count : counts) most = std::max(most, JsonField::whole(count).value_or(0));
    return most;
}

BoxRoom::Need poolNeed(const Json& rewardID) {
    const auto row = g_clientDB ? g_clientDB->getBaseVoById("reward", rewardID) : std::nullopt;
    if (!row) return {};
    // The values fill `Need` by position, so their order must stay pets, equips, holies.
    return {largest(row->value("petNum", Json())), largest(row->value("equipNum", Json())),
            largest(row->value("holyNum", Json()))};
}

}  // namespace

BoxRoom::Need BoxRoom::need(const Json& item) {
    Need total;
    const Json rewards = item.is_object() ? item.value("reward", Json::array()) : Json::array();
    if (!rewards.is_array()) return total;
    const bool choosable = JsonField::wholeOr(item, "rewardChoosable", 0) == 1;
    for (const Json& id : rewards) {
        const Need pool = poolNeed(id);
        // Two pools needing 1 and 3 pets make 3 when one is chosen and 4 when both are given. The
        // maximum is taken per kind, so the result can mix kinds from different pools.
        if (choosable) {
            total.pets = std::max(total.pets, pool.pets);
            total.equips = std::max(total.equips, pool.equips);
            total.holies = std::max(total.holies, pool.holies);
        } else {
            total.pets += pool.pets;
            total.equips += pool.equips;
            total.holies += pool.holies;
        }
    }
    return total;
}

bool BoxRoom::checkIsBagFull(const Json& item) {
    const Need room = need(item);
    // A kind the box cannot give is skipped, so a full store of that kind doesn't block it.
    if (room.pets > 0 && g_petManager && g_petManager->isPetBagFull(room.pets)) return true;
    if (room.equips > 0 && g_equipManager && g_equipManager->isEquipBagFull(room.equips)) return true;
    if (room.holies > 0 && g_holyManager && g_holyManager->isHolyBagFull(room.holies)) return true;
    return false;
}

int64_t BoxRoom::oneKeyNumber(const Json& item, int64_t count) {
    const Need room = need(item);
    int64_t perBox = 0, free = 0;
    if (room.pets > 0) {
        perBox = room.pets;
        free = g_petManager ? g_petManager->getPetsMaxNum() - g_petManager->getPetsNum() : 0;
    } else if (room.equips > 0) {
        perBox = room.equips;
        free = g_equipManager ? g_equipManager->getEquipMaxNum() - g_equipManager->getEquipNum() : 0;
    } else if (room.holies > 0) {
        perBox = room.holies;
        free = g_holyManager ? g_holyManager->getHolyMaxNum() - g_holyManager->getHolyNum() : 0;
    }
    // A store already over its limit counts as having no room. With 3 pets per box, 10 boxes and
    // 10 free places, min(30, 10) / 3 gives 3 boxes.
    const int64_t bound = perBox > 0 ? std::min(perBox * count, std::max<int64_t>(free, 0)) / perBox : 0;
    // A bound of 0 falls back to `count`, still capped: 80 boxes that need no store room give 50.
    return std::min(bound > 0 ? bound : count, kMostAtOnce);
}
