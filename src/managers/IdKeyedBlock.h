#pragma once
// The role's blocks that the server keys by record or type id written as text
// (`{"1201": {...}, "1202": {...}}`): equipment, relics, battle pets and their pieces, the
// bag, the pets a reply changes. Walked in the block's order; a key that is no id is
// passed over, as no record could carry it.
#include <cstdint>
#include <functional>

#include "platform/core/Json.h"

class IdKeyedBlock {
public:
    // Each (id, value) of `block`; nothing when it is no object.
    static void forEach(const platform::Json& block, const std::function<void(int64_t id, const platform::Json& value)>& visit);
    // The same for a block of counts: a count that is no whole number counts as 0.
    static void forEachCount(const platform::Json& block, const std::function<void(int64_t id, int64_t count)>& visit);
};
