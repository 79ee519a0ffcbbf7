#pragma once
// The bag's own small tables for its tests: items of every kind the bag lists or hides,
// potions, boxes and packages with their rewards, and the caps and level of the bag's
// control values. Installed over the loaded configuration; the bag is then filled by id.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "engine/ConfigTable.h"
#include "managers/ItemManager.h"

namespace bagtest {

using platform::Json;

// Items: 410xx plain ones by item type; 42xxx potions; 43xxx boxes and packages.
inline constexpr int64_t kStuff = 41001, kHidden6 = 41006, kOther17 = 41017;
inline constexpr int64_t kHpPotion = 42001, kHpBig = 42002, kHpNothing = 42003, kMpPotion = 42005, kWpPotion = 42013;
inline constexpr int64_t kBox = 43001, kHighBox = 43002, kPackage = 43003, kChoosable = 43004, kPetBox = 43005,
                         kPlainBox = 43006;
inline constexpr int64_t kPetReward = 901, kEquipReward = 902, kPetAndEquip = 903, kNothingReward = 904;

inline Json item(int64_t id, int64_t itemType, int64_t buttonType, int64_t sort, Json more = Json::object()) {
    Json row = {{"ID", id},          {"name", "Item " + std::to_string(id)},
                {"quality", 3},      {"itemType", itemType},
                {"code", "item" + std::to_string(id)},
                {"instruction", "What item " + std::to_string(id) + " is for."},
                {"buttonType", buttonType},
                {"buttonDesc", "Use"},
                {"sort", sort},      {"quickUse", 0},
                {"effect", 0},       {"needLevel", 0},
                {"reward", Json::array()},
                {"rewardChoosable", 0},
                {"previewShowIcon", Json::array()},
                {"previewShowCount", Json::array()}};
    for (auto& [key, value] : more.items()) row[key] = value;
    return row;
}

inline void install() {
    ConfigTable items = ConfigTable::list();
    // Every item type once, 1 to 17, the bag's sort running against the ids.
    for (int64_t type = 1; type <= 17; ++type) items.append(item(41000 + type, type, 0, 100 - type));
    items.append(item(kHpPotion, 4, 2, 1, {{"effect", 10}}));
    items.append(item(kHpBig, 4, 2, 1, {{"effect", 20}}));
    items.append(item(kHpNothing, 4, 2, 1, {{"effect", 0}}));
    items.append(item(kMpPotion, 5, 2, 2, {{"effect", 10}}));
    items.append(item(kWpPotion, 13, 2, 3, {{"effect", 10}}));
    items.append(item(kBox, 2, 1, 5, {{"quickUse", 1}, {"reward", {kNothingReward}}}));
    items.append(item(kHighBox, 2, 1, 5, {{"needLevel", 50}, {"reward", {kNothingReward}}}));
    items.append(item(kPackage, 3, 1, 6, {{"quickUse", 1}, {"reward", {kNothingReward}}}));
    items.append(item(kChoosable, 2, 1, 7,
                      {{"rewardChoosable", 1},
                       {"reward", {kPetReward, kEquipReward, kNothingReward}},
                       {"previewShowIcon", {10001, 30001, 43001}},
                       {"previewShowCount", {1, 3, 2}}}));
    items.append(item(kPetBox, 2, 1, 8, {{"quickUse", 1}, {"reward", {kPetReward, kPetReward}}}));
    items.append(item(kPlainBox, 2, 1, 9, {{"reward", {kPetAndEquip, kEquipReward}}}));
    g_clientDB->setTable("item", items);

    ConfigTable rewards = ConfigTable::list();
    rewards.append({{"id", kPetReward}, {"pet", {10001, 10002}}, {"petNum", {2, 1}}});
    rewards.append({{"id", kEquipReward}, {"equip", {30001, 30002, 30003}}, {"equipNum", {1, 3, 1}}});
    rewards.append({{"id", kPetAndEquip}, {"pet", {10001}}, {"petNum", {1}}, {"equip", {30001}}, {"equipNum", {2}}});
    rewards.append({{"id", kNothingReward}, {"objID", {43001}}, {"objNum", {100}}});
    g_clientDB->setTable("reward", rewards);

    ConfigTable control = g_clientDB->table("control");
    int64_t next = 9001;
    for (auto [name, value] : {std::pair{"role_hp_max_limit", "100"}, std::pair{"role_mp_max_limit", "100"},
                               std::pair{"role_wp_max_limit", "100"}}) {
        control.forEachRow([name](Json& row) {
            if (row.value("name", "") == name) row["name"] = std::string("old_") + name;
        });
        control.append({{"id", next++}, {"name", name}, {"value", value}});
    }
    g_clientDB->setTable("control", control);
}

// The bag holding exactly these counts.
inline void hold(std::initializer_list<std::pair<int64_t, int64_t>> counts) {
    Json db = Json::object();
    for (auto [id, n] : counts) db[std::to_string(id)] = n;
    g_itemManager->setItemDB(db);
}

}  // namespace bagtest
