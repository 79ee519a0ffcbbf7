/*
 * Keeps the loaded tables in a map by exact field name, beside a second map from the lower-cased
 * name to that exact name. Loading goes through setTable or removeTable, which update both maps
 * and raise the version that row indexes compare against. The number helpers turn a value the
 * field reader cannot read into the caller's fallback.
 */
#include "config/ConfigStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ConfigLoader.h"
#include "engine/TextFormat.h"
#include "platform/core/JsonField.h"

using platform::Json;

namespace {
std::string lower(std::string_view text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}
}  // namespace

ConfigStore::ConfigStore() = default;
ConfigStore::~ConfigStore() = default;

const ConfigTable& ConfigStore::table(std::string_view field) const {
    // Static, so the reference returned for a missing table stays valid after the call.
    static const ConfigTable kEmpty = ConfigTable::keyed("");
    const ConfigTable* found = findTable(field);
    return found ? *found : kEmpty;
}

// Overload choice follows constness: a lookup through a non-const store lands here and raises the
// version even if it only reads.
ConfigTable* ConfigStore::findTable(std::string_view field) {
    ++_version;  // the caller may write into the rows
    auto it = _tables.find(field);
    return it == _tables.end() ? nullptr : &it->second;
}

const ConfigTable* ConfigStore::findTable(std::string_view field) const {
    auto it = _tables.find(field);
    return it == _tables.end() ? nullptr : &it->second;
}

const ConfigTable* ConfigStore::findTableAnyCase(std::string_view name) const {
    // Takes two steps: "COSTCOUNT" lowers to "costcount", which gives "costCount", the key
    // findTable needs.
    auto it = _lowerNames.find(lower(name));
    return it == _lowerNames.end() ? nullptr : findTable(it->second);
}

void ConfigStore::loadTable(const std::string& field, const std::string& file, const std::optional<std::string>& key) {
    auto loaded = ConfigLoader::loadJsonConfig("config/" + file, key, /*splitText=*/true);
    if (loaded) {
        setTable(field, std::move(*loaded));
    } else {
        // A failed reload drops the rows loaded earlier instead of keeping them.
        removeTable(field);
    }
}

void ConfigStore::setTable(const std::string& field, ConfigTable table) {
    _tables.insert_or_assign(field, std::move(table));
    ++_version;
    _lowerNames[lower(field)] = field;
}

void ConfigStore::removeTable(const std::string& field) {
    _tables.erase(field);
    ++_version;
    _lowerNames.erase(lower(field));
}

std::vector<std::string> ConfigStore::fieldNames() const {
    std::vector<std::string> names;
    // Names come out in the map's sorted order, not load order.
    for (const auto& [name, table] : _tables) names.push_back(name);
    return names;
}

double ConfigStore::toNumber(const Json& value, double fallback) {
    return platform::JsonField::number(value).value_or(fallback);
}

int64_t ConfigStore::toInt(const Json& value, int64_t fallback) {
    return platform::JsonField::wholeRoundedDown(value).value_or(fallback);
}

int64_t ConfigStore::intField(const Json* row, const std::string& field, int64_t fallback) {
    if (!row) return fallback;
    const Json* value = platform::JsonField::find(*row, field);
    // The fallback also covers a field that is present but unreadable as a whole number.
    return value ? toInt(*value, fallback) : fallback;
}
