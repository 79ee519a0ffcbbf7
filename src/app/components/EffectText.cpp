/*
 * Turns effect values and types into display text, with isPercent choosing the form by a table
 * lookup on each call. Without the database, the type's row or a type other than 0, a value reads
 * as a plain number.
 */
#include "app/components/EffectText.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "engine/TextFormat.h"
#include "platform/core/JsonField.h"

bool EffectText::isPercent(int64_t type) {
    if (!g_clientDB || type == 0) return false;
    auto row = g_clientDB->getBaseVoById("effecttype", type);
    return row && platform::JsonField::wholeOr(*row, "descPercent", 0) == 1;
}

std::string EffectText::value(int64_t type, double value) {
    // Rounded to one decimal: 1234 becomes 12.34 and reads "12.3%".
    if (isPercent(type)) return fmt::format("{:.1f}%", value / 100);
    return TextFormat::numberText(value);
}

std::string EffectText::signedValue(int64_t type, double v, const std::string& plus) { return plus + value(type, v); }

std::string EffectText::name(int64_t type) {
    return g_clientDB && type != 0 ? g_clientDB->getEffectTypeStr(type).value_or("") : std::string();
}
