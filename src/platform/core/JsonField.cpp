/*
 * Reads numbers and texts from JSON values and answers nothing when a value does not fit. whole
 * and number choose by the JSON kind and pass strings on to the text parsers. The At functions
 * look a field up first, and the Or functions put a fallback where there would be nothing. The
 * overloads taking a pointer treat null like an absent field.
 */
#include "platform/core/JsonField.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

// 2^53 is exact as a double, so comparing with it brings in no rounding.
constexpr double kLargestWholeReal = static_cast<double>(JsonField::kLargestWhole);

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::optional<int64_t> withinRange(int64_t n) {
    // Both ends are compared instead of taking an absolute value, which would overflow for the
    // lowest int64_t.
    if (n > JsonField::kLargestWhole || n < -JsonField::kLargestWhole) return std::nullopt;
    return n;
}

}  // namespace

// The sign is taken off first and the rest must be digits only: "-007" gives -7 and "+5" gives 5,
// while "-", " 5" and "1.0" give nothing.
std::optional<int64_t> JsonField::wholeFromText(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    // Leading zeros are allowed, so the length says nothing of the size: read into an
    // unsigned value and let an overflow refuse the text.
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // This catches values that fit 64 bits but exceed 2^53. It also makes the cast and the
    // negation below free of overflow.
    if (magnitude > static_cast<uint64_t>(kLargestWhole)) return std::nullopt;
    auto n = static_cast<int64_t>(magnitude);
    return negative ? -n : n;
}

// " +1.5e3 " gives 1500. "+-1" keeps its plus sign, which from_chars does not accept, so it is
// refused.
std::optional<double> JsonField::numberFromText(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // A lone '+' is read as the number's sign; from_chars knows only '-'.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // Only decimal forms: no "inf", "nan" or hexadecimal digits.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'e' || c == 'E' || c == '+')) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The character filter lets "1-2" through, but from_chars stops after the 1, so the end test
    // is what refuses it. A value too large for a double, such as "1e400", fails through ec.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int64_t> JsonField::whole(const Json& value) {
    // Must come before the integer test, which is also true for unsigned values. Read as int64_t,
    // 2^64 - 1 would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        uint64_t n = value.get<uint64_t>();
        if (n > static_cast<uint64_t>(kLargestWhole)) return std::nullopt;
        return static_cast<int64_t>(n);
    }
    if (value.is_number_integer()) return withinRange(value.get<int64_t>());
    if (value.is_number_float()) {
        double d = value.get<double>();
        // The range test comes before the cast: casting a double an integer cannot hold
        // is undefined.
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > kLargestWholeReal) return std::nullopt;
        return static_cast<int64_t>(d);
    }
    if (value.is_string()) return wholeFromText(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<int64_t> JsonField::wholeRoundedDown(const Json& value) {
    // An integer beyond the range ends here with nothing and never reaches the rounding path
    // below.
    if (value.is_number_integer()) return whole(value);  // exact, without a trip through double
    if (auto exact = whole(value)) return exact;         // an integral double or a digit text
    auto d = number(value);
    if (!d) return std::nullopt;
    // floor goes towards minus infinity: 7.9 gives 7, but -7.2 gives -8.
    double down = std::floor(*d);
    // What rounds down to 2^53 here was not exactly 2^53 (that was read above): a text
    // such as "9007199254740993" lands on 2^53 as a double and would pass for it.
    if (std::fabs(down) >= kLargestWholeReal) return std::nullopt;
    return static_cast<int64_t>(down);
}

// Integers are not held to 2^53 here, so larger ones may be rounded to the nearest double: 2^53 +
// 1 reads as 2^53.
std::optional<double> JsonField::number(const Json& value) {
    if (value.is_number()) {
        double d = value.get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        return d;
    }
    if (value.is_string()) return numberFromText(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::string> JsonField::text(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

// The pointer leads into object itself, so it must not outlive it. A field holding JSON null is
// found and returned; only an absent one gives nullptr.
const Json* JsonField::find(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<int64_t> JsonField::wholeAt(const Json& object, std::string_view key) {
    const Json* field = find(object, key);
    return field ? whole(*field) : std::nullopt;
}

std::optional<int64_t> JsonField::wholeAt(const Json* object, std::string_view key) {
    return object ? wholeAt(*object, key) : std::nullopt;
}

std::optional<std::string> JsonField::textAt(const Json& object, std::string_view key) {
    const Json* field = find(object, key);
    return field ? text(*field) : std::nullopt;
}

// The fallback also replaces a field that is present but unusable, such as 7.5 or a number beyond
// the range.
int64_t JsonField::wholeOr(const Json& object, std::string_view key, int64_t fallback) {
    return wholeAt(object, key).value_or(fallback);
}

int64_t JsonField::wholeOr(const Json* object, std::string_view key, int64_t fallback) {
    return wholeAt(object, key).value_or(fallback);
}

double JsonField::numberOr(const Json& object, std::string_view key, double fallback) {
    const Json* field = find(object, key);
    return field ? number(*field).value_or(fallback) : fallback;
}

double JsonField::numberOr(const Json* object, std::string_view key, double fallback) {
    return object ? numberOr(*object, key, fallback) : fallback;
}

// Numbers are not turned into text here: a field holding 5 gives the fallback, whereas shownTextAt
// gives "5".
std::string JsonField::textOr(const Json& object, std::string_view key, std::string fallback) {
    const Json* field = find(object, key);
    return field && field->is_string() ? field->get<std::string>() : std::move(fallback);
}

std::string JsonField::textOr(const Json* object, std::string_view key, std::string fallback) {
    return object ? textOr(*object, key, std::move(fallback)) : fallback;
}

// Strings are handled first because dump would put quotes around them and escape their content.
std::string JsonField::shownText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

// An absent field and one holding null both come out as an empty text.
std::string JsonField::shownTextAt(const Json& object, std::string_view key) {
    const Json* field = find(object, key);
    return field ? shownText(*field) : std::string();
}

}  // namespace platform
