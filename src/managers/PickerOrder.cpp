/*
 * Builds the item list behind a picker slot in one pass and one sort. Each item with a row of the
 * wanted type is turned into a single number by `key`, and sorting by that number rising gives the
 * order. `namedInFates` supplies the heaviest part of the number, and its answer is also written
 * back onto the item.
 */
#include "managers/PickerOrder.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "platform/core/JsonField.h"

bool PickerOrder::namedInFates(const Pet& pet, int64_t rowID) {
    auto names = [rowID](const platform::Json& value) {
        // An entry that is no whole number reads as -1, so it can match only a row id of -1.
        return platform::JsonField::whole(value).value_or(-1) == rowID;
    };
    for (const platform::Json& need : pet.getAllBaseGroup()) {
        if (need.is_array()) {
            for (const platform::Json& entry : need)
                if (names(entry)) return true;
        } else if (names(need)) {
            return true;
        }
    }
    return false;
}

template <class Item>
std::vector<std::shared_ptr<Item>> PickerOrder::candidates(const std::vector<std::shared_ptr<Item>>& items, int64_t type,
                                                           const std::shared_ptr<Item>& current, const Pet* pet) {
    std::vector<std::pair<int64_t, std::shared_ptr<Item>>> keyed;
    for (const auto& item : items) {
        if (!item) continue;
        const platform::Json* row = item->getBase();
        const int64_t marked = pet && namedInFates(*pet, item->getConfigID()) ? 1 : 0;
        // The mark is set before the filters, so items of another type and `current` are refreshed
        // too, and a mark left by an earlier pet is cleared.
        item->setPreActive(marked);
        if (!row || platform::JsonField::wholeOr(*row, "type", 0) != type) continue;
        if (current && item->getID() == current->getID()) continue;
        const int64_t quality = platform::JsonField::wholeOr(*row, "quality", 0);
        // With enhancement and refine 0, an unworn item of quality 5 gets -4999994, the same item
        // worn 5000006, and a marked unworn one 95000006.
        keyed.emplace_back(key(marked, item->getOwner() > 0, quality, item->getEnhance(), item->getRefine()), item);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<Item>> out;
    for (auto& entry : keyed) out.push_back(std::move(entry.second));
    return out;
}

template std::vector<std::shared_ptr<Equip>> PickerOrder::candidates(const std::vector<std::shared_ptr<Equip>>&, int64_t,
                                                                      const std::shared_ptr<Equip>&, const Pet*);
template std::vector<std::shared_ptr<Holy>> PickerOrder::candidates(const std::vector<std::shared_ptr<Holy>>&, int64_t,
                                                                     const std::shared_ptr<Holy>&, const Pet*);
