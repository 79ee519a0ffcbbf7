#pragma once
// The one way to read a number or a text out of a server reply or a table row.
//
// Servers and tables write numbers both as JSON numbers and as texts of digits, so a
// reader accepts either. A whole number is refused beyond ±2^53: past that a reply's
// numbers are no longer exact, and a wrapped id or amount would silently name a
// different thing. A fraction is not a whole number. Nothing here throws or converts a
// double that an integer cannot hold.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace platform {

class JsonField {
public:
    // The largest magnitude a whole number may have.
    static constexpr int64_t kLargestWhole = int64_t(1) << 53;

    // A JSON number with an integral value, or a text of decimal digits with an optional
    // sign; nothing beyond ±2^53 or for any other value.
    static std::optional<int64_t> whole(const Json& value);
    // A number (as `number` reads it) rounded down to a whole number: the rule of the
    // configuration tables, whose designers write 7.9 for 7. Nothing beyond ±2^53, and
    // nothing for a fraction that lands on the edge (it may stand for a text past it).
    static std::optional<int64_t> wholeRoundedDown(const Json& value);
    // A finite JSON number, or a text that is wholly a finite decimal number (surrounding
    // blanks allowed, exponent allowed); nothing otherwise.
    static std::optional<double> number(const Json& value);
    // A JSON text; nothing for any other kind.
    static std::optional<std::string> text(const Json& value);

    // The same rules for text that did not come as JSON.
    static std::optional<int64_t> wholeFromText(std::string_view text);
    static std::optional<double> numberFromText(std::string_view text);

    // Field `key` of `object` as a whole number; nothing when `object` is not an object
    // (or null), the field is absent or it is not a whole number.
    static std::optional<int64_t> wholeAt(const Json& object, std::string_view key);
    static std::optional<int64_t> wholeAt(const Json* object, std::string_view key);
    // Field `key` of `object` as a text; nothing when absent or of another kind.
    static std::optional<std::string> textAt(const Json& object, std::string_view key);

    // Field `key` of `object`, or `fallback` when `object` is not an object (or null), the
    // field is absent, or it does not read as the kind asked for.
    static int64_t wholeOr(const Json& object, std::string_view key, int64_t fallback);
    static int64_t wholeOr(const Json* object, std::string_view key, int64_t fallback);
    static double numberOr(const Json& object, std::string_view key, double fallback);
    static double numberOr(const Json* object, std::string_view key, double fallback);
    static std::string textOr(const Json& object, std::string_view key, std::string fallback);
    static std::string textOr(const Json* object, std::string_view key, std::string fallback);

    // A value as a line of a screen or a log shows it: a text as it stands, null (or an
    // absent field) as nothing, any other value as its JSON text.
    static std::string shownText(const Json& value);
    static std::string shownTextAt(const Json& object, std::string_view key);

    // Field `key` of `object` when present; null when `object` is not an object.
    static const Json* find(const Json& object, std::string_view key);
};

}  // namespace platform
