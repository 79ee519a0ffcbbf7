/*
 * Holds one configuration table in one of three forms: rows found by key, a list counted from 1,
 * or a raw JSON value. Keyed rows lie in one vector in the order they were added, while two
 * indexes, one for whole-number keys and one for other keys, map a key to its position. Nothing
 * here removes or reorders rows, so a stored position stays right. The list of keys is rebuilt
 * from the indexes on demand after a new key was put.
 */
#include "engine/ConfigTable.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/TextFormat.h"
#include "platform/core/JsonField.h"

using platform::Json;

// Makes 5.0 and 5 the same key. The limit lies a little below the largest int64_t, about 9.22e18,
// past which the cast would be undefined. 2.5, infinities and NaN stay doubles.
ConfigKey ConfigKey::fromNumber(double number) {
    if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 9.0e18)
        return ConfigKey(static_cast<int64_t>(number));
    return ConfigKey(number);
}

// Gives nothing for null, booleans, arrays and objects. Unless textStaysText is set, text that
// reads as a number becomes a number key and so matches rows keyed by that number.
std::optional<ConfigKey> ConfigKey::fromJson(const Json& value, bool textStaysText) {
    // An unsigned number past the signed range would wrap into a different key.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        return fromNumber(value.get<double>());
    if (value.is_number_integer()) return ConfigKey(value.get<int64_t>());
    if (value.is_number()) return fromNumber(value.get<double>());
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (!textStaysText) {
            if (auto number = platform::JsonField::numberFromText(text)) return fromNumber(*number);
        }
        return ConfigKey(text);
    }
    return std::nullopt;
}

// Whole keys beyond 2^53 may be rounded, so two large ones can come out equal.
std::optional<double> ConfigKey::number() const {
    if (auto* i = std::get_if<int64_t>(&_value)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&_value)) return *d;
    return std::nullopt;
}

std::string ConfigKey::toString() const {
    if (auto* i = std::get_if<int64_t>(&_value)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&_value)) return TextFormat::numberText(*d);
    return std::get<std::string>(_value);
}

size_t ConfigKey::hash() const {
    if (auto* i = std::get_if<int64_t>(&_value)) return std::hash<int64_t>()(*i);
    if (auto* d = std::get_if<double>(&_value)) return std::hash<double>()(*d) ^ 0x5bd1e995u;
    return std::hash<std::string>()(std::get<std::string>(_value)) ^ 0x27d4eb2du;
}

ConfigTable::ConfigTable() = default;
ConfigTable::ConfigTable(ConfigTable&&) noexcept = default;
ConfigTable& ConfigTable::operator=(ConfigTable&&) noexcept = default;
ConfigTable::~ConfigTable() = default;

// Written out because _raw is held by a unique_ptr; its value is copied, so the two tables do not
// share it.
ConfigTable::ConfigTable(const ConfigTable& o)
    : _form(o._form), _keyField(o._keyField), _rows(o._rows), _wholeIndex(o._wholeIndex), _index(o._index),
      _keys(o._keys), _keysCurrent(o._keysCurrent), _raw(o._raw ? std::make_unique<Json>(*o._raw) : nullptr) {}

ConfigTable& ConfigTable::operator=(const ConfigTable& o) {
    // The copy is made before anything is moved in, so a copy that throws leaves this table as it
    // was.
    if (this != &o) *this = ConfigTable(o);
    return *this;
}

ConfigTable ConfigTable::keyed(std::string keyField) {
    ConfigTable t;
    t._form = Form::Keyed;
    t._keyField = std::move(keyField);
    return t;
}

ConfigTable ConfigTable::list() {
    ConfigTable t;
    t._form = Form::List;
    return t;
}

ConfigTable ConfigTable::raw(Json value) {
    ConfigTable t;
    t._form = Form::Raw;
    t._raw = std::make_unique<Json>(std::move(value));
    return t;
}

// The pointer leads into _rows, so a later put() or append() that grows the vector can invalidate
// it.
const Json* ConfigTable::findById(const ConfigKey& key) const {
    if (_form != Form::Keyed) return nullptr;
    if (const int64_t* whole = key.wholeNumber()) {
        auto it = _wholeIndex.find(*whole);
        return it == _wholeIndex.end() ? nullptr : &_rows[it->second];
    }
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_rows[it->second];
}

Json* ConfigTable::findById(const ConfigKey& key) {
    // The cast is allowed because this overload runs on a table that is not const.
    return const_cast<Json*>(static_cast<const ConfigTable&>(*this).findById(key));
}

// Text is not read as a number here: "12" does not find the row with the whole key 12.
const Json* ConfigTable::findByJsonKey(const Json& key) const {
    auto k = ConfigKey::fromJson(key, /*textStaysText=*/true);
    return k ? findById(*k) : nullptr;
}

// Offers the index the next free position and learns from try_emplace whether the key was new.
// With three rows, a new key gets position 3, while a known key returns its old position.
void ConfigTable::put(const ConfigKey& key, Json row) {
    bool fresh = false;
    size_t& position = [&]() -> size_t& {
        if (const int64_t* whole = key.wholeNumber()) {
            auto [it, inserted] = _wholeIndex.try_emplace(*whole, _rows.size());
            fresh = inserted;
            return it->second;
        }
        auto [it, inserted] = _index.try_emplace(key, _rows.size());
        fresh = inserted;
        return it->second;
    }();
    if (!fresh) {
        _rows[position] = std::move(row);  // an equal key keeps its place
        return;
    }
    _rows.push_back(std::move(row));
    // Replacing a row leaves the key list valid; only a new key makes it stale.
    _keysCurrent = false;
}

const std::vector<ConfigKey>& ConfigTable::keys() const {
    if (!_keysCurrent) {
        // The zero keys are placeholders. In a keyed table the two indexes together cover each
        // position once, so the result follows the order of the rows.
        _keys.assign(_rows.size(), ConfigKey(int64_t(0)));
        for (const auto& [whole, position] : _wholeIndex) _keys[position] = ConfigKey(whole);
        for (const auto& [key, position] : _index) _keys[position] = key;
        _keysCurrent = true;
    }
    return _keys;
}

void ConfigTable::append(Json row) { _rows.push_back(std::move(row)); }

// Counts from 1: at(1) is the first row, while 0 and anything past the end give null.
const Json* ConfigTable::at(size_t index) const {
    if (_form != Form::List || index == 0 || index > _rows.size()) return nullptr;
    return &_rows[index - 1];
}

size_t ConfigTable::size() const {
    if (_form != Form::Raw) return _rows.size();
    size_t n = 0;
    // A raw table counts only entries that are objects, so {"a": {}, "b": 3} has size 1.
    forEachRow([&](const Json&) { ++n; });
    return n;
}

void ConfigTable::forEachRow(const std::function<void(const Json& row)>& visit) const {
    if (_form != Form::Raw) {
        for (const auto& row : _rows) visit(row);
        return;
    }
    if (_raw && _raw->is_structured())
        for (const auto& entry : *_raw)
            if (entry.is_object()) visit(entry);
}

void ConfigTable::forEachRow(const std::function<void(Json& row)>& visit) {
    if (_form != Form::Raw) {
        for (auto& row : _rows) visit(row);
        return;
    }
    if (_raw && _raw->is_structured())
        for (auto& entry : *_raw)
            if (entry.is_object()) visit(entry);
}

const Json& ConfigTable::rawValue() const {
    // Gives the reference something lasting to point to when there is no raw value.
    static const Json kNull;
    return _raw ? *_raw : kNull;
}

// Fractional and text keys are not considered; without a whole key there is no result.
std::optional<int64_t> ConfigTable::largestWholeKey() const {
    std::optional<int64_t> largest;
    for (const auto& [key, index] : _wholeIndex)
        if (!largest || key > *largest) largest = key;
    return largest;
}

// Stops at the first gap: keys 1, 2, 3 and 5 give 3. A list or raw table gives 0, because
// findById() finds nothing in it.
size_t ConfigTable::countFromOne() const {
    size_t n = 0;
    while (findById(ConfigKey(int64_t(n + 1)))) ++n;
    return n;
}
