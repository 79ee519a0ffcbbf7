/*
 * Finds an act's parameter object and reads range-checked whole numbers.
 */
#include "devserver/ActParams.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

namespace devserver {

using platform::Json;
using platform::JsonField;

const Json& ActParams::of(const Json& params) {
    const Json* inner = JsonField::find(params, "params");
    // The result refers into the argument, which must outlive it.
    return inner && inner->is_object() ? *inner : params;
}

std::optional<int64_t> ActParams::within(const Json& params, const char* name, int64_t low, int64_t high) {
    const Json* value = JsonField::find(params, name);
    const auto whole = value ? JsonField::whole(*value) : std::nullopt;
    // Bounds are inclusive: for 1 to 3, 3 passes, 4 gives nothing.
    if (!whole || *whole < low || *whole > high) return std::nullopt;
    return whole;
}

}  // namespace devserver
