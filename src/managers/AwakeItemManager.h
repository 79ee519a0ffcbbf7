#pragma once
// The awake items the player holds, `g_awakeItemManager`. This is the part the reward
// routing calls so far; loading from the server and the marks arrive with the pet
// development subsystem.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Json.h"

class AwakeItem;

class AwakeItemManager {
public:
    AwakeItemManager();
    ~AwakeItemManager();

    // The held record, or a new one that is not added.
    std::shared_ptr<AwakeItem> getItem(int64_t typeID) const;
    // Adds the count to the held record, creating and adding one when none is held.
    std::shared_ptr<AwakeItem> updateItem(int64_t typeID, int64_t count);
    // The configuration ids of the records held.
    std::vector<int64_t> getItemIDList() const;

    // The awake-item map (id -> count); not a map changes nothing. Otherwise the stock is
    // refilled with one record per id that has a row (others are logged and skipped).
    void setAwakeItemDB(const platform::Json& awakeItemDB);
    // The marked awake items; anything but a list keeps an empty one.
    void setMarkData(const platform::Json& marks);
    const platform::Json& getMarkData() const { return *_marks; }

private:
    std::vector<std::shared_ptr<AwakeItem>> _items;
    std::unique_ptr<platform::Json> _marks;
};

extern std::unique_ptr<AwakeItemManager> g_awakeItemManager;
