/*
 * Reads a team reply by position through one bounds-checked lookup, so a short or non-array result
 * gives null, zero or false.
 */
#include "managers/TeamChangeResult.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

namespace {

const platform::Json& at(const platform::Json& result, size_t index) {
    // Static because callers get a reference, which must outlive the call.
    static const platform::Json kNone;
    return result.is_array() && result.size() > index ? result[index] : kNone;
}

}  // namespace

int TeamChangeResult::kind(const platform::Json& result) {
    return static_cast<int>(platform::JsonField::whole(at(result, 0)).value_or(0));
}

const platform::Json& TeamChangeResult::newPet(const platform::Json& result) { return at(result, 1); }

const platform::Json& TeamChangeResult::oldPet(const platform::Json& result) { return at(result, 2); }

bool TeamChangeResult::toEmptyPlace(const platform::Json& result) {
    const platform::Json& flag = at(result, 3);
    // The type test comes first because get<bool> throws on other types.
    return flag.is_boolean() && flag.get<bool>();
}
