#pragma once
// The loaded tables of the configuration store, one per store field ("pet", "costCount",
// "mapelite", ...). Field names are part of the interface: other subsystems read tables
// by these names, and lookups by table name accept the name in any letter case. A field
// whose file could not be loaded stays empty: lookups in it find no rows.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ConfigTable.h"
#include "platform/core/Json.h"

class ConfigStore {
public:
    ConfigStore();
    virtual ~ConfigStore();
    ConfigStore(const ConfigStore&) = delete;
    ConfigStore& operator=(const ConfigStore&) = delete;

    // The table of the field `field` (exact name); an empty table when it was not loaded.
    const ConfigTable& table(std::string_view field) const;
    ConfigTable* findTable(std::string_view field);
    const ConfigTable* findTable(std::string_view field) const;
    // The table whose field name equals `name` ignoring letter case; null when none.
    const ConfigTable* findTableAnyCase(std::string_view name) const;
    bool hasTable(std::string_view field) const { return findTable(field) != nullptr; }

    // Loads "config/<file>" into `field` (keyed by `key` when given), with text ids
    // resolved. A file that gives nothing leaves the field empty.
    void loadTable(const std::string& field, const std::string& file,
                   const std::optional<std::string>& key = std::nullopt);
    void setTable(const std::string& field, ConfigTable table);
    void removeTable(const std::string& field);

    // The field names loaded so far.
    std::vector<std::string> fieldNames() const;
    // Changes whenever a table may have changed (loaded, set, removed, or handed out for
    // writing): indexes built over the rows compare it to know when they are stale.
    uint64_t tablesVersion() const { return _version; }

protected:
    // The rules read rows through the one field reader; these keep their calls short.
    static int64_t toInt(const platform::Json& value, int64_t fallback = 0);
    static double toNumber(const platform::Json& value, double fallback = 0);
    // A field of a row as a whole number; `fallback` when the row or field is missing.
    static int64_t intField(const platform::Json* row, const std::string& field, int64_t fallback = 0);

private:
    std::map<std::string, ConfigTable, std::less<>> _tables;
    std::map<std::string, std::string, std::less<>> _lowerNames;  // lower-cased -> field
    uint64_t _version = 1;
};
