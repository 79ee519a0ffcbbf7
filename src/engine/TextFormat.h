#pragma once
// printf-style formatting of texts that come from data (the text tables, server notices).
// A text may hold placeholders that do not match the arguments a caller gives: more
// placeholders than arguments, a stray per-cent sign, a kind that does not fit. Such a
// text is formatted as far as it can be and never reads past the arguments:
// - a placeholder without an argument left is kept as written ("%d" stays "%d");
// - a per-cent sign that starts no known placeholder is kept as written;
// - "%%" gives one per-cent sign;
// - extra arguments are ignored.
// Placeholders: flags "-+ #0", a width and a precision (each at most 512), length letters
// (h, l, ll, L, j, z, t, q, ignored) and the kinds d i u o x X c e E f F g G s.
// A number placeholder given a text that reads as a number takes that number; given any
// other text, it writes the text (with the width, as %s would). %d of a fraction drops
// the fraction. %s of a number writes it as the game prints numbers: whole numbers without
// a fraction, others with up to 14 significant digits. The precision of %s counts bytes
// and never cuts a UTF-8 character in two.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Json.h"

using TextArg = std::variant<int64_t, double, std::string>;

class TextFormat {
public:
    static std::string format(std::string_view text, const std::vector<TextArg>& args);

    template <class... A>
    static std::string sprintf(std::string_view text, A&&... args) {
        return format(text, std::vector<TextArg>{toArg(std::forward<A>(args))...});
    }

    // One argument of any printable kind.
    template <class T>
        requires(std::is_integral_v<std::remove_cvref_t<T>> && !std::is_same_v<std::remove_cvref_t<T>, bool>)
    static TextArg toArg(T value) {
        // An unsigned value past the signed range keeps its digits instead of wrapping.
        if constexpr (std::is_unsigned_v<std::remove_cvref_t<T>> && sizeof(T) >= sizeof(int64_t)) {
            if (value > static_cast<std::remove_cvref_t<T>>(INT64_MAX)) return TextArg(std::to_string(value));
        }
        return TextArg(static_cast<int64_t>(value));
    }
    template <class T>
        requires std::is_floating_point_v<std::remove_cvref_t<T>>
    static TextArg toArg(T value) {
        return TextArg(static_cast<double>(value));
    }
    static TextArg toArg(bool value) { return TextArg(std::string(value ? "true" : "false")); }
    static TextArg toArg(const char* value) { return TextArg(std::string(value ? value : "")); }
    static TextArg toArg(std::string_view value) { return TextArg(std::string(value)); }
    static TextArg toArg(const std::string& value) { return TextArg(value); }
    static TextArg toArg(std::string&& value) { return TextArg(std::move(value)); }
    static TextArg toArg(const TextArg& value) { return value; }
    // Numbers and texts as they are; anything else as its JSON text.
    static TextArg toArg(const platform::Json& value);

    // A number written as the game prints numbers (see above).
    static std::string numberText(double value);
    // The number a text reads as: a decimal number (sign, digits, fraction, exponent)
    // with blanks around it allowed; nothing for any other text, infinities included.
    static std::optional<double> readNumber(std::string_view text);
};
