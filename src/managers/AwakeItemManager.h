#pragma once
// The awake items the player holds, `g_awakeItemManager`: the stock by configuration id
// with its counts, the compose-need test, and the items marked as wanted with their
// limit. The login fills it; the item replies change single counts.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Json.h"

class AwakeItem;

class AwakeItemManager {
public:
    AwakeItemManager();
    ~AwakeItemManager();

    // The held record, or a new one with count 0 that is not added (a fresh one each call).
    std::shared_ptr<AwakeItem> getItem(int64_t typeID) const;
    // The first held record of that id, or nothing.
    std::shared_ptr<AwakeItem> getMyItemByTypeID(int64_t typeID) const;
    // Adds the change to the held record; a new id is appended with the change as its
    // count. A count never goes below 0 (it stops at 0 and keeps its record); a negative
    // change for an id not held creates nothing and answers nothing.
    std::shared_ptr<AwakeItem> updateItem(int64_t typeID, int64_t count);
    // The same with the id and the change as a reply map gives them (texts or numbers);
    // either not a whole number changes nothing.
    std::shared_ptr<AwakeItem> updateItem(const platform::Json& typeID, const platform::Json& count);
    // The held records themselves, zero counts included.
    const std::vector<std::shared_ptr<AwakeItem>>& getItemList() const { return _items; }
    // The configuration ids of the records held, zero counts included.
    std::vector<int64_t> getItemIDList() const;
    // Whether every material of one compose is held in the needed count (gold not asked).
    bool isComposeNeedNumOK(int64_t typeID) const;

    // The awake-item map (id -> count); not a map changes nothing. Otherwise the stock is
    // refilled with one record per id that has a row (others are logged and skipped).
    void setAwakeItemDB(const platform::Json& awakeItemDB);

    // The marked awake items; anything but a list keeps an empty one.
    void setMarkData(const platform::Json& marks);
    const platform::Json& getMarkData() const { return *_marks; }
    // The list itself, for the marked-items dialog that sorts it in place.
    platform::Json& markData() { return *_marks; }
    bool isItemMarked(int64_t typeID) const;
    // Control value "store_wake_flag_number", read each time.
    int64_t getMarkMaxNum() const;
    bool isMarkMax() const;

private:
    std::vector<std::shared_ptr<AwakeItem>> _items;
    std::unique_ptr<platform::Json> _marks;
};

extern std::unique_ptr<AwakeItemManager> g_awakeItemManager;
