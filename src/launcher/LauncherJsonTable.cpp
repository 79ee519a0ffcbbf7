/*
 * Keeps a copy of a decoded JSON value and, for an array of rows, a map from key value to row
 * position. The constructor builds the map once through indexKey(), which turns numeric texts into
 * numbers, and findById() later goes from the map to the row in the stored content. A table whose
 * key field is empty counts as not indexed, and a moved-from table answers as an empty one.
 */
#include "launcher/LauncherJsonTable.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

using platform::Json;

struct LauncherJsonTable::Impl {
    Json content;
    std::string keyField;
    std::map<Json, size_t> index;  // key value -> row of the content array
};

namespace {

// A text that is wholly a decimal number becomes that number.
Json numberOf(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    int64_t whole = 0;
    // The whole text must be consumed: "100009" becomes an integer, "7.5" stops at the point and
    // is read again as a real, and "12a" fails both and gives null.
    auto [wholeEnd, wholeError] = std::from_chars(begin, end, whole);
    if (wholeError == std::errc() && wholeEnd == end && !text.empty()) return whole;
    double real = 0;
    auto [realEnd, realError] = std::from_chars(begin, end, real);
    if (realError == std::errc() && realEnd == end && !text.empty()) return real;
    return nullptr;
}

Json indexKey(const Json& value, const std::string& keyField) {
    if (keyField == "name" || !value.is_string()) return value;
    Json number = numberOf(value.get<std::string>());
    return number.is_null() ? value : number;
}

}  // namespace

LauncherJsonTable::LauncherJsonTable(const Json& content, const std::string& keyField)
    : _impl(std::make_unique<Impl>()) {
    _impl->content = content;
    if (!content.is_array() || content.empty() || keyField.empty()) return;
    _impl->keyField = keyField;
    for (size_t i = 0; i < content.size(); ++i) {
        const Json& row = content[i];
        if (!row.is_object() || !row.contains(keyField) || row[keyField].is_null()) {
            platform::Log::warning("launcher table: row " + std::to_string(i + 1) + " has no " + keyField);
            continue;
        }
        // The map stores positions, not pointers, so a copied table's map fits its own copy of the
        // content.
        _impl->index[indexKey(row[keyField], keyField)] = i;
    }
}

LauncherJsonTable::~LauncherJsonTable() = default;
LauncherJsonTable::LauncherJsonTable(const LauncherJsonTable& other)
    : _impl(std::make_unique<Impl>(*other._impl)) {}
LauncherJsonTable::LauncherJsonTable(LauncherJsonTable&& other) noexcept = default;
LauncherJsonTable& LauncherJsonTable::operator=(const LauncherJsonTable& other) {
    if (this != &other) _impl = std::make_unique<Impl>(*other._impl);
    return *this;
}
LauncherJsonTable& LauncherJsonTable::operator=(LauncherJsonTable&& other) noexcept = default;

bool LauncherJsonTable::isIndexed() const { return _impl && !_impl->keyField.empty(); }

const std::string& LauncherJsonTable::keyField() const {
    static const std::string none;
    return _impl ? _impl->keyField : none;
}

// `id` is not converted as the row keys were: a row keyed "7" is found by the number 7, not by the
// text "7", unless the key field is "name".
const Json* LauncherJsonTable::findById(const Json& id) const {
    if (!isIndexed()) return nullptr;
    auto it = _impl->index.find(id);
    if (it == _impl->index.end()) return nullptr;
    return &_impl->content[it->second];
}

const Json& LauncherJsonTable::content() const {
    static const Json none;
    return _impl ? _impl->content : none;
}

// Rows sharing a key count once, so this can be less than the array's length.
size_t LauncherJsonTable::size() const { return _impl ? _impl->index.size() : 0; }
