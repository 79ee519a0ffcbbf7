/*
 * Searches JSON objects and arrays and turns them into text. The dump is recursive: tostring
 * writes the braces and keys, valueText picks the form of each value, and nested tables go back
 * into tostring with a deeper indent. Other values end in scalarText, which leaves texts unquoted,
 * so valueText adds the quotes itself.
 */
#include "engine/TableHelper.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/DebugLevel.h"
#include "engine/TextFormat.h"
#include "platform/core/Log.h"

using platform::Json;

namespace {

// The identity is the address of the Json object in memory, so an equal copy elsewhere dumps under
// another one.
std::string identity(const Json& table) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "table: %p", static_cast<const void*>(&table));
    return buf;
}

std::string valueText(const Json& value, const std::string& indent) {
    if (value.is_structured()) return TableHelper::tostring(value, indent);
    if (value.is_string()) return "\"" + value.get<std::string>() + "\"";
    return TableHelper::scalarText(value);
}

}  // namespace

std::optional<Json> TableHelper::find(const Json& table, const Json& value) {
    if (table.is_object()) {
        for (const auto& [key, entry] : table.items())
            if (entry == value) return Json(key);
    } else if (table.is_array()) {
        // The first match wins: in [7, 9, 9] the value 9 gives position 2.
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i] == value) return Json(i + 1);
    }
    return std::nullopt;
}

bool TableHelper::tableIsEmpty(const Json& table) { return !table.is_structured() || table.empty(); }

std::string TableHelper::tostring(const Json& table, const std::string& indent) {
    static const Json kEmpty = Json::object();
    const Json* shown = &table;
    if (table.is_null()) {
        // The line DebugLog would print; written here so that the dump, which DebugLog's
        // table form calls, does not call back into DebugLog.
        if (DebugLevel::get() > 0) platform::Log::debug("logt的数据为空");
        // Null has no entries to walk, so a shared empty object stands in, and its address is the
        // one printed.
        shown = &kEmpty;
    }
    const std::string inner = indent + "  ";
    std::string out = identity(*shown) + "\n" + indent + "{";
    if (shown->is_object()) {
        for (const auto& [key, value] : shown->items())
            out += "\n" + inner + "[\"" + key + "\"]=" + valueText(value, inner);
    } else if (shown->is_array()) {
        for (size_t i = 0; i < shown->size(); ++i)
            out += "\n" + inner + "[" + std::to_string(i + 1) + "]=" + valueText((*shown)[i], inner);
    }
    out += "\n" + indent + "}";
    return out;
}

std::string TableHelper::scalarText(const Json& value) {
    if (value.is_null()) return "nil";
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_string()) return value.get<std::string>();
    // The unsigned test comes first because is_number_integer also holds for unsigned values; read
    // as int64_t, one above INT64_MAX would turn negative.
    if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number()) return TextFormat::numberText(value.get<double>());
    return value.dump();
}
