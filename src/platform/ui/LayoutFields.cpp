#include "platform/ui/LayoutFields.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/ResourceName.h"

namespace platform::ui {

namespace {

[[noreturn]] void refuse(const std::string& where, const std::string& problem) {
    throw LayoutFields::Error{where + ": " + problem};
}

float numberOf(const Json& v, const std::string& where) {
    if (!v.is_number()) refuse(where, "a number is expected");
    double d = v.get<double>();
    if (!std::isfinite(d)) refuse(where, "the number is not finite");
    return static_cast<float>(d);
}

int integerOf(const Json& v, const std::string& where) {
    if (!v.is_number_integer()) refuse(where, "a whole number is expected");
    // An unsigned number past the signed range would read as a small negative one.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX))
        refuse(where, "the number is out of range");
    auto i = v.get<long long>();
    if (i < INT32_MIN || i > INT32_MAX) refuse(where, "the number is out of range");
    return static_cast<int>(i);
}

uint8_t byteOf(const Json& v, const std::string& where) {
    int i = integerOf(v, where);
    if (i < 0 || i > 255) refuse(where, "a value from 0 to 255 is expected");
    return static_cast<uint8_t>(i);
}

std::vector<float> numbersOf(const Json& v, size_t count, const std::string& where) {
    if (!v.is_array() || v.size() != count)
        refuse(where, "an array of " + std::to_string(count) + " numbers is expected");
    std::vector<float> out;
    for (size_t i = 0; i < count; ++i) out.push_back(numberOf(v[i], where));
    return out;
}

}  // namespace

LayoutFields::LayoutFields(const Json& node, std::string where) : _node(node), _where(std::move(where)) {}

bool LayoutFields::has(const char* key) const { return _node.contains(key); }

const Json& LayoutFields::value(const char* key) const { return _node.at(key); }

void LayoutFields::fail(const std::string& problem) const { refuse(_where, problem); }

void LayoutFields::failAt(const char* key, const std::string& problem) const { refuse(at(key), problem); }

std::string LayoutFields::text(const char* key) const {
    const Json& v = value(key);
    if (!v.is_string()) failAt(key, "a text is expected");
    return v.get<std::string>();
}

float LayoutFields::number(const char* key) const { return numberOf(value(key), at(key)); }

int LayoutFields::integer(const char* key) const { return integerOf(value(key), at(key)); }

bool LayoutFields::flag(const char* key) const {
    const Json& v = value(key);
    if (!v.is_boolean()) failAt(key, "true or false is expected");
    return v.get<bool>();
}

uint8_t LayoutFields::byte(const char* key) const { return byteOf(value(key), at(key)); }

Vec2 LayoutFields::vec2(const char* key) const {
    auto n = numbersOf(value(key), 2, at(key));
    return {n[0], n[1]};
}

Size LayoutFields::size(const char* key) const {
    auto n = numbersOf(value(key), 2, at(key));
    if (n[0] < 0 || n[1] < 0) failAt(key, "a size cannot be negative");
    return {n[0], n[1]};
}

Rect LayoutFields::rect(const char* key) const {
    auto n = numbersOf(value(key), 4, at(key));
    return {n[0], n[1], n[2], n[3]};
}

Color4B LayoutFields::color(const char* key) const {
    const Json& v = value(key);
    std::string where = at(key);
    if (!v.is_array() || (v.size() != 3 && v.size() != 4))
        refuse(where, "a colour [r, g, b] or [r, g, b, a] is expected");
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
    for (auto& [name, _] : v.items()) {
        bool ok = false;
        for (const char* k : known) ok = ok || name == k;
        if (!ok) failAt(key, "unknown property \"" + name + "\"");
    }
    return LayoutFields(v, at(key));
}

}  // namespace platform::ui
