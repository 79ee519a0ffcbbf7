/*
 * Reads typed values out of one JSON object and refuses what does not fit, with an error text that
 * names the place. The readers fetch a value by key and check it, taking the fields and key along
 * only for the error. Keys are gathered into a small table at construction, as views and pointers
 * into the node, so the node must outlive these fields and stay unchanged. The place is a chain of
 * parents, walked when an error text is wanted.
 */
#include "platform/ui/LayoutFields.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <array>
#include <string>

#include "platform/core/ResourceName.h"

namespace platform::ui {

namespace {

[[noreturn]] void refuse(const std::string& where, const std::string& problem) {
    throw LayoutFields::Error{where + ": " + problem};
}

// The value read is named by the fields and the key it sits under; the place is put into
// words only for an error.
struct Place {
    const LayoutFields& fields;
    const char* key;
    [[noreturn]] void fail(const std::string& problem) const { fields.failAt(key, problem); }
};

float numberOf(const Json& v, const Place& where) {
    if (!v.is_number()) where.fail("a number is expected");
    double d = v.get<double>();
    if (!std::isfinite(d)) where.fail("the number is not finite");
    return static_cast<float>(d);
}

int integerOf(const Json& v, const Place& where) {
    // A number written with a fraction part is refused even when its value is whole: 2 passes, 2.0
    // does not.
    if (!v.is_number_integer()) where.fail("a whole number is expected");
    // An unsigned number past the signed range would read as a small negative one.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX))
        where.fail("the number is out of range");
    auto i = v.get<long long>();
    if (i < INT32_MIN || i > INT32_MAX) where.fail("the number is out of range");
    return static_cast<int>(i);
}

uint8_t byteOf(const Json& v, const Place& where) {
    // Checked as an int before narrowing; otherwise 256 would wrap to 0.
    int i = integerOf(v, where);
    if (i < 0 || i > 255) where.fail("a value from 0 to 255 is expected");
    return static_cast<uint8_t>(i);
}

template <size_t N>
std::array<float, N> numbersOf(const Json& v, const Place& where) {
    if (!v.is_array() || v.size() != N) where.fail("an array of " + std::to_string(N) + " numbers is expected");
    std::array<float, N> out;
    for (size_t i = 0; i < N; ++i) out[i] = numberOf(v[i], where);
    return out;
}

}  // namespace

LayoutFields::LayoutFields(const Json& node, std::string where) : _node(node), _base(std::move(where)) { gatherKeys(); }

LayoutFields::LayoutFields(const Json& node, const LayoutFields& parent, size_t index)
    : _node(node), _parent(&parent), _index(index) {
    gatherKeys();
}

// The copy keeps the same parent pointer and gathered table, so naming a node does not scan its
// keys again.
LayoutFields LayoutFields::named(std::string_view name) const {
    LayoutFields f(*this);
    f._name = name;
    return f;
}

void LayoutFields::gatherKeys() {
    if (!_node.is_object()) return;
    for (auto it = _node.begin(); it != _node.end(); ++it) {
        // The table holds 24 keys. A 25th leaves those 24 in place and clears _allGathered, which
        // sends a lookup that misses them to findInObject.
        if (_keyCount == kGathered) {
            _allGathered = false;
            return;
        }
        const std::string_view name(it.key());
        _keys[_keyCount++] = {name, headOf(name), &it.value()};
    }
}

const Json* LayoutFields::findInObject(std::string_view key) const {
    auto it = _node.find(std::string(key));
    return it == _node.end() ? nullptr : &*it;
}

uint32_t LayoutFields::presentOf(std::span<const std::string_view> keys) const {
    // Keys past the 32nd are ignored, as the result has one bit for each. With keys[0] and keys[2]
    // in the node the result is binary 101, which is 5.
    const size_t n = std::min<size_t>(keys.size(), 32);
    uint64_t heads[32];
    for (size_t i = 0; i < n; ++i) heads[i] = headOf(keys[i]);
    uint32_t bits = 0;
    auto mark = [&](std::string_view name, uint64_t head) {
        // A name of up to eight bytes lies whole in its head, so head and size decide; a longer
        // one also has its tail compared from the ninth byte. The loop does not stop at a match,
        // so a key listed twice gets both its bits.
        for (size_t i = 0; i < n; ++i)
            if (heads[i] == head && keys[i].size() == name.size() &&
                (name.size() <= sizeof head || name.substr(sizeof head) == keys[i].substr(sizeof head)))
                bits |= 1u << i;
    };
    if (_allGathered) {
        for (size_t i = 0; i < _keyCount; ++i) mark(_keys[i].name, _keys[i].head);
    } else if (_node.is_object()) {
        for (auto it = _node.begin(); it != _node.end(); ++it) mark(it.key(), headOf(it.key()));
    }
    return bits;
}

// Built from the outermost parent inwards: a base "root", then child 2 named btnOk, gives
// "root.children[2](btnOk)". A node without a name gets no round brackets.
std::string LayoutFields::where() const {
    std::string w = _parent ? _parent->where() : _base;
    if (_parent) w.append(".children[").append(std::to_string(_index)).append("]");
    if (!_name.empty()) w.append("(").append(_name).append(")");
    return w;
}

// For an absent key at() throws the JSON library's own exception, so this surfaces as that type
// rather than as Error.
const Json& LayoutFields::missing(const char* key) const {
    (void)_node.at(key);  // throws
    throw LayoutFields::Error{at(key) + ": missing"};
}

void LayoutFields::fail(const std::string& problem) const { refuse(where(), problem); }

void LayoutFields::failAt(const char* key, const std::string& problem) const { refuse(at(key), problem); }

std::string LayoutFields::text(const char* key) const {
    const Json& v = value(key);
    if (!v.is_string()) failAt(key, "a text is expected");
    return v.get<std::string>();
}

float LayoutFields::number(const char* key) const { return numberOf(value(key), {*this, key}); }

int LayoutFields::integer(const char* key) const { return integerOf(value(key), {*this, key}); }

bool LayoutFields::flag(const char* key) const {
    const Json& v = value(key);
    if (!v.is_boolean()) failAt(key, "true or false is expected");
    return v.get<bool>();
}

uint8_t LayoutFields::byte(const char* key) const { return byteOf(value(key), {*this, key}); }

Vec2 LayoutFields::vec2(const char* key) const {
    auto n = numbersOf<2>(value(key), {*this, key});
    return {n[0], n[1]};
}

Size LayoutFields::size(const char* key) const {
    auto n = numbersOf<2>(value(key), {*this, key});
    if (n[0] < 0 || n[1] < 0) failAt(key, "a size cannot be negative");
    return {n[0], n[1]};
}

Rect LayoutFields::rect(const char* key) const {
    auto n = numbersOf<4>(value(key), {*this, key});
    return {n[0], n[1], n[2], n[3]};
}

Color4B LayoutFields::color(const char* key) const {
    const Json& v = value(key);
    const Place where{*this, key};
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) where.fail("a colour [r, g, b] or [r, g, b, a] is expected");
    Color4B c(byteOf(v[0], where), byteOf(v[1], where), byteOf(v[2], where), 255);
    if (v.size() == 4) c.a = byteOf(v[3], where);
    return c;
}

std::string LayoutFields::fileName(const char* key) const {
    if (!has(key)) return {};
    std::string name = text(key);
    if (!name.empty() && !ResourceName::isConfined(name))
        failAt(key, "the name \"" + name + "\" is not a name inside the resource folders");
    return name;
}

std::string LayoutFields::picture(const char* key) const {
    if (!has(key)) return {};
    std::string name = text(key);
    std::string_view file = name;
    // The mark is taken off only for the check: "#coin" is checked as "coin" and returned as
    // "#coin".
    if (!file.empty() && file.front() == '#') file.remove_prefix(1);
    if (!file.empty() && !ResourceName::isConfined(file))
        failAt(key, "the name \"" + name + "\" is not a name inside the resource folders");
    return name;
}

LayoutFields LayoutFields::object(const char* key, std::initializer_list<const char*> known) const {
    const Json& v = value(key);
    if (!v.is_object()) {
        std::string keys;
        for (const char* k : known) keys += std::string(keys.empty() ? "" : ", ") + "\"" + k + "\"";
        failAt(key, "an object {" + keys + "} is expected");
    }
    // A misspelt key is reported here instead of being silently ignored.
    for (auto& [name, _] : v.items()) {
        bool ok = false;
        for (const char* k : known) ok = ok || name == k;
        if (!ok) failAt(key, "unknown property \"" + name + "\"");
    }
    // The place goes in as finished text, so the result does not need these fields to stay alive,
    // only the node.
    return LayoutFields(v, at(key));
}

}  // namespace platform::ui
