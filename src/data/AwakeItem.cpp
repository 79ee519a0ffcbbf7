/*
 * Takes its configuration row on construction; without that row the item does not count as
 * composable.
 */
#include "data/AwakeItem.h"

#include <nlohmann/json.hpp>

AwakeItem::AwakeItem(int64_t id) : _id(id) { takeBase("wakeitem", id); }

bool AwakeItem::isComposeAvaliable() const {
    if (!_base) return false;
    auto it = _base->find("composeNeedId");
    return it != _base->end() && it->is_array() && !it->empty();
}
