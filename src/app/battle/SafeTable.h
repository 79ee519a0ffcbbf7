#pragma once
// A fighter's attribute table whose every value is held as a protected number, so the
// numbers a battle decides on are never plain in memory. A missing field reads as 0.
#include <map>
#include <string>

#include "engine/ProtectedNumber.h"
#include "platform/core/Json.h"

class SafeTable {
public:
    SafeTable() = default;
    // Every number of a JSON object (plain or already protected); other values are left out.
    explicit SafeTable(const platform::Json& values);

    double get(const std::string& field) const;
    bool has(const std::string& field) const { return _values.count(field) != 0; }
    void set(const std::string& field, double value) { _values[field] = SN(value); }

private:
    std::map<std::string, ProtectedNumber> _values;
};
