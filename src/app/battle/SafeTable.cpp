/*
 * Copies the numeric and already protected fields of a JSON object, protecting them anew; a
 * non-object leaves the table empty.
 */
#include "app/battle/SafeTable.h"

#include <nlohmann/json.hpp>

SafeTable::SafeTable(const platform::Json& values) {
    if (!values.is_object()) return;
    for (const auto& [field, value] : values.items()) {
        if (value.is_number() || ProtectedNumber::isProtected(value)) _values[field] = SN(GN(value));
    }
}

double SafeTable::get(const std::string& field) const {
    const auto it = _values.find(field);
    return it == _values.end() ? 0.0 : GN(it->second);
}
