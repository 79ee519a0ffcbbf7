#pragma once
// The bag, `g_itemManager`: one counted record per item type held. This is the part the
// reward routing calls so far; loading the bag from the server, item classes and the bag
// screens arrive with the bag subsystem.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Json.h"

class Item;

class ItemManager {
public:
    ItemManager();
    ~ItemManager();

    // The held record, or a new record with count 0 that is not added.
    std::shared_ptr<Item> getItem(int64_t typeID) const;
    std::shared_ptr<Item> getMyItemByTypeID(int64_t typeID) const;
    std::shared_ptr<Item> createItemByTypeID(int64_t typeID) const;
    // Adds n (may be negative) to the held record; a record is created and appended when
    // none is held and the id has an item row (a record may stay at 0 or below). The
    // constellation star item refreshes the "constellation" red point and the summoning
    // tickets the mall's (700). The record, or null for an id without a row.
    std::shared_ptr<Item> addItemByID(int64_t typeID, int64_t n);
    // Adds delta to a held item; one that falls to 0 or below leaves the bag. A type the
    // bag does not hold is left alone (a cost is never booked on nothing).
    void updateMyItemCountByTypeID(int64_t typeID, int64_t delta);
    const std::vector<std::shared_ptr<Item>>& getItemList() const { return _items; }

    // The item map (type id -> count); not a map: a log line and the bag kept. Otherwise
    // the bag is emptied and refilled with one counted record per id that has a row.
    void setItemDB(const platform::Json& itemDB);

private:
    std::vector<std::shared_ptr<Item>> _items;
};

extern std::unique_ptr<ItemManager> g_itemManager;
