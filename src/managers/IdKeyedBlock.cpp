/*
 * Turns an object keyed by ids in text form into visits with a parsed id; the counted walk is the
 * plain one with each value converted to a whole number first.
 */
#include "managers/IdKeyedBlock.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

void IdKeyedBlock::forEach(const Json& block, const std::function<void(int64_t id, const Json& value)>& visit) {
    if (!block.is_object()) return;
    for (auto it = block.begin(); it != block.end(); ++it)
        if (auto id = JsonField::wholeFromText(it.key())) visit(*id, it.value());
}

void IdKeyedBlock::forEachCount(const Json& block, const std::function<void(int64_t id, int64_t count)>& visit) {
    forEach(block, [&](int64_t id, const Json& count) { visit(id, JsonField::whole(count).value_or(0)); });
}
