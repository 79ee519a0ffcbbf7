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

// Items (clear of the currencies' ids and of the gift range 41104-41110): 410xx plain
// ones by item type; 411xx potions; 412xx boxes and packages.
inline constexpr int64_t kStuff = 41001, kHidden6 = 41006, kOther17 = 41017;
inline constexpr int64_t kHpPotion = 41121, kHpBig = 41122, kHpNothing = 41123, kMpPotion = 41125, kWpPotion = 41133;
inline constexpr int64_t kBox = 41201, kHighBox = 41202, kPackage = 41203, kChoosable = 41204, kPetBox = 41205,
                         kPlainBox = 41206;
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

// The item rows keyed by their id, as the store keeps the item table.
inline ConfigTable itemTable(std::initializer_list<Json> rows) {
    ConfigTable table = ConfigTable::keyed("ID");
    for (const Json& row : rows) table.put(ConfigKey(row["ID"].get<int64_t>()), row);
    return table;
}

inline void install() {
    // Over the loaded rows, so that the currencies and drops keep their names and art.
    ConfigTable items = g_clientDB->table("item");
    // Every item type once, 1 to 17, the bag's sort running against the ids.
    for (int64_t type = 1; type <= 17; ++type) items.put(ConfigKey(41000 + type), item(41000 + type, type, 0, 100 - type));
    items.put(ConfigKey(kHpPotion), item(kHpPotion, 4, 2, 1, {{"effect", 10}}));
    items.put(ConfigKey(kHpBig), item(kHpBig, 4, 2, 1, {{"effect", 20}}));
    items.put(ConfigKey(kHpNothing), item(kHpNothing, 4, 2, 1, {{"effect", 0}}));
    items.put(ConfigKey(kMpPotion), item(kMpPotion, 5, 2, 2, {{"effect", 10}}));
    items.put(ConfigKey(kWpPotion), item(kWpPotion, 13, 2, 3, {{"effect", 10}}));
    items.put(ConfigKey(kBox), item(kBox, 2, 1, 5, {{"quickUse", 1}, {"reward", {kNothingReward}}}));
    items.put(ConfigKey(kHighBox), item(kHighBox, 2, 1, 5, {{"needLevel", 70}, {"reward", {kNothingReward}}}));
    items.put(ConfigKey(kPackage), item(kPackage, 3, 1, 6, {{"quickUse", 1}, {"reward", {kNothingReward}}}));
    items.put(ConfigKey(kChoosable), item(kChoosable, 2, 1, 7,
                      {{"rewardChoosable", 1},
                       {"reward", {kPetReward, kEquipReward, kNothingReward}},
                       {"previewShowIcon", {10001, 30001, 43001}},
                       {"previewShowCount", {1, 3, 2}}}));
    items.put(ConfigKey(kPetBox), item(kPetBox, 2, 1, 8, {{"quickUse", 1}, {"reward", {kPetReward, kPetReward}}}));
    items.put(ConfigKey(kPlainBox), item(kPlainBox, 2, 1, 9, {{"reward", {kPetAndEquip, kEquipReward}}}));
    g_clientDB->setTable("item", items);

    ConfigTable rewards = g_clientDB->table("reward");
    rewards.put(ConfigKey(kPetReward), {{"id", kPetReward}, {"pet", {10001, 10002}}, {"petNum", {2, 1}}});
    rewards.put(ConfigKey(kEquipReward), {{"id", kEquipReward}, {"equip", {30001, 30002, 30003}}, {"equipNum", {1, 3, 1}}});
    rewards.put(ConfigKey(kPetAndEquip), {{"id", kPetAndEquip}, {"pet", {10001}}, {"petNum", {1}}, {"equip", {30001}}, {"equipNum", {2}}});
    rewards.put(ConfigKey(kNothingReward), {{"id", kNothingReward}, {"objID", {43001}}, {"objNum", {100}}});
    g_clientDB->setTable("reward", rewards);

    ConfigTable control = g_clientDB->table("control");
    int64_t next = 9001;
    for (auto [name, value] : {std::pair{"role_hp_max_limit", "100"}, std::pair{"role_mp_max_limit", "100"},
                               std::pair{"role_wp_max_limit", "100"}}) {
        control.forEachRow([name](Json& row) {
            if (row.value("name", "") == name) row["name"] = std::string("old_") + name;
        });
        const int64_t id = next++;
        Json row = {{"id", id}, {"name", name}, {"value", value}};
        if (control.isKeyed()) control.put(ConfigKey(id), row);
        else control.append(row);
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
