#pragma once
// The bag, `g_itemManager`: the consumable items the player holds, one counted record per
// item type in the order they came, each joined to its `item` row. Currencies are the
// player model's, not the bag's. The login fills it, the reward routing changes it, the
// reply handlers take what an action spent; it sends no request and holds no timer.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Json.h"

class Item;

class ItemManager {
public:
    // An energy an item restores, by the item's `itemType`: the role's field, the control
    // key of its cap, the request that uses the item and the text of a refusal at the cap.
    struct Energy {
        int64_t itemType;
        const char* field;
        const char* cap;
        const char* request;
        int full;
    };
    static constexpr Energy kEnergies[] = {{4, "hp", "role_hp_max_limit", "UseHP", 105019},
                                           {5, "mp", "role_mp_max_limit", "UseMP", 105020},
                                           {13, "wp", "role_wp_max_limit", "UseWP", 105021}};
    // The energy of an item type; null for an item that restores none.
    static const Energy* energyOf(int64_t itemType);
    // How much of the energy the role can still take below its cap (0 or less when full).
    static int64_t energyRoom(const Energy& energy);

    ItemManager();
    ~ItemManager();

    // The held record, or a new record with count 0 that is not added.
    std::shared_ptr<Item> getItem(int64_t typeID) const;
    // The first held record of that id, or nothing.
    std::shared_ptr<Item> getMyItemByTypeID(int64_t typeID) const;
    // A new record with count 0, not added.
    std::shared_ptr<Item> createItemByTypeID(int64_t typeID) const;
    // A copy of the `item` row of that id, not a record; nothing for an id without one.
    std::optional<platform::Json> getItemItem(int64_t typeID) const;

    // Adds a record to the bag: its count joins the held record of the same id, else it
    // is appended. A record without an item row is not kept.
    void addItem(const std::shared_ptr<Item>& item);
    // Adds n (may be negative) to the held record, which stays even at 0 or below. A gain
    // of an id not held creates and appends its record when the id has an item row; a
    // cost of an id not held creates nothing (a log line). The constellation star item
    // refreshes the "constellation" red point and the summoning tickets the mall's (700),
    // on gains and costs alike. The record, or null when none is held.
    std::shared_ptr<Item> addItemByID(int64_t typeID, int64_t n);
    // Adds delta to a held item; one that falls to 0 or below leaves the bag. A type the
    // bag does not hold is left alone (a cost is never booked on nothing).
    void updateMyItemCountByTypeID(int64_t typeID, int64_t delta);
    const std::vector<std::shared_ptr<Item>>& getItemList() const { return _items; }

    // Whether the record's `itemType` belongs to the named class: "stuff" (1), "box" (2),
    // "pkg" (3), "case" (2, 3), "hp" (4), "mp" (5), "med" (4, 5), "other" (10 to 17). Types
    // 6 to 9 belong to no class; any other name is false.
    bool isType(std::string_view type, const Item& item) const;

    // The login's item map (type id, as text, -> count); not a map: a log line and the bag
    // kept. Otherwise the bag is emptied and refilled through addItem, so one id written
    // twice is one record with both counts; ids without an item row are dropped.
    void setItemDB(const platform::Json& itemDB);

private:
    // Appends a record of an id not held, to the list and its index.
    void append(std::shared_ptr<Item> item, int64_t typeID);

    std::vector<std::shared_ptr<Item>> _items;
    // The same records by id, beside the list that keeps their order: a login of thousands
    // of kinds and every change after it find their record without walking the list.
    std::unordered_map<int64_t, std::shared_ptr<Item>> _byId;
};

extern std::unique_ptr<ItemManager> g_itemManager;
