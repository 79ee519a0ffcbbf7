#pragma once
// The order of the equipment and relic pickers, one rule for both: items named in the
// pet's fate requirements after the others, worn items after unworn ones, then the
// higher quality value (the lower quality) first, then the lower enhancement and the
// lower refine level.
#include <cstdint>
#include <memory>
#include <vector>

class Pet;

class PickerOrder {
public:
    // Whether the row id occurs in one of the pet's fate requirements (a number or a
    // list of numbers).
    static bool namedInFates(const Pet& pet, int64_t rowID);
    static int64_t key(bool marked, bool worn, int64_t quality, int64_t enhance, int64_t refine) {
        return (marked ? 100000000 : 0) + (worn ? 10000000 : 0) + 6 - quality * 1000000 + enhance * 1000 + refine;
    }
    // The candidates of a picker slot among `items` (equipment or relics): those of the
    // row type `type` except `current`, in picker order. Every item's fate mark is set
    // for `pet` on the way (none without a pet).
    template <class Item>
    static std::vector<std::shared_ptr<Item>> candidates(const std::vector<std::shared_ptr<Item>>& items, int64_t type,
                                                         const std::shared_ptr<Item>& current, const Pet* pet);
};
