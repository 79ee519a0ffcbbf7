#include "engine/TextFormat.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fmt/printf.h>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/JsonField.h"

namespace {

constexpr int kMaxWidth = 512;

struct Spec {
    std::string flags;
    int width = -1;
    int precision = -1;
    char kind = 0;
};

// One placeholder the scanner below has already checked (known kind, bounded width and
// precision, flags the kind allows), with exactly one argument of the matching type.
template <class V>
std::string cFormat(const std::string& spec, V value) {
    try {
        return fmt::sprintf(spec, value);
    } catch (const fmt::format_error&) {
        return {};
    }
}

// The C form of a placeholder, keeping only the flags the C library defines for its kind.
std::string specText(const Spec& spec, std::string_view length, char kind) {
    std::string_view allowed = "-+ #0";
    if (kind == 'd' || kind == 'i') allowed = "-+ 0";
    if (kind == 'u') allowed = "-0";
    if (kind == 'o' || kind == 'x' || kind == 'X') allowed = "-#0";
    std::string s = "%";
    for (char f : spec.flags)
        if (allowed.find(f) != std::string_view::npos) s += f;
    if (spec.width >= 0) s += std::to_string(spec.width);
    if (spec.precision >= 0) {
        s += '.';
        s += std::to_string(spec.precision);
    }
    s += length;
    s += kind;
    return s;
}

// The longest prefix of `text` of at most `bytes` bytes that ends on a character boundary.
std::string_view utf8Prefix(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return text;
    size_t cut = bytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

std::string padded(const Spec& spec, std::string_view text) {
    if (spec.precision >= 0) text = utf8Prefix(text, static_cast<size_t>(spec.precision));
    std::string out(text);
    if (spec.width > 0 && out.size() < static_cast<size_t>(spec.width)) {
        std::string pad(static_cast<size_t>(spec.width) - out.size(), ' ');
        out = spec.flags.find('-') != std::string::npos ? out + pad : pad + out;
    }
    return out;
}

std::string argText(const TextArg& arg) {
    if (auto* i = std::get_if<int64_t>(&arg)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&arg)) return TextFormat::numberText(*d);
    return std::get<std::string>(arg);
}

// The number an argument stands for, when it stands for one.
std::optional<double> argNumber(const TextArg& arg) {
    if (auto* i = std::get_if<int64_t>(&arg)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&arg)) return *d;
    return TextFormat::readNumber(std::get<std::string>(arg));
}

bool hasFlag(const Spec& spec, char flag) { return spec.flags.find(flag) != std::string::npos; }

// A zero at precision 0 has no digits in C's printf: only the sign flag of %d and the one
// zero of %#o remain. fmt writes the digit, so this case is written here.
std::string zeroWithoutDigits(const Spec& spec) {
    std::string body;
    if (spec.kind == 'd' || spec.kind == 'i') {
        if (hasFlag(spec, '+')) body = "+";
        else if (hasFlag(spec, ' ')) body = " ";
    }
    if (spec.kind == 'o' && hasFlag(spec, '#')) body = "0";
    return padded(Spec{spec.flags, spec.width, -1, 's'}, body);
}

// %#g keeps its trailing zeros and the point, and C chooses its style from the exponent of
// the e form: f with precision P-1-X when P > X >= -4, else e with precision P-1. fmt's
// %#g writes one digit more when the digits fill the precision ("2." comes out "2.0"),
// so the style is chosen here and fmt writes the e or f form, which it writes as C does.
std::string alternateGeneral(const Spec& spec, double value) {
    const int p = spec.precision < 0 ? 6 : spec.precision == 0 ? 1 : spec.precision;
    const std::string e = cFormat("%." + std::to_string(p - 1) + "e", value);
    const size_t mark = e.find_last_of('e');
    const int x = mark == std::string::npos ? 0 : std::atoi(e.c_str() + mark + 1);
    Spec shown = spec;
    const bool upper = spec.kind == 'G';
    if (p > x && x >= -4) {
        shown.precision = p - 1 - x;
        return cFormat(specText(shown, "", upper ? 'F' : 'f'), value);
    }
    shown.precision = p - 1;
    return cFormat(specText(shown, "", upper ? 'E' : 'e'), value);
}

std::string formatOne(const Spec& spec, const TextArg& arg) {
    switch (spec.kind) {
        case 's':
            return padded(spec, argText(arg));
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X':
        case 'c': {
            int64_t whole = 0;
            if (auto* i = std::get_if<int64_t>(&arg)) {
                whole = *i;
            } else {
                auto number = argNumber(arg);
                // Beyond the range of whole numbers the text of the value is written.
                if (!number || !std::isfinite(*number) || std::fabs(*number) >= 9.2e18)
                    return padded(Spec{spec.flags, spec.width, -1, 's'}, argText(arg));
                whole = static_cast<int64_t>(std::trunc(*number));
            }
            if (spec.kind == 'c') return padded(Spec{spec.flags, spec.width, -1, 's'}, std::string(1, char(whole & 0xFF)));
            if (whole == 0 && spec.precision == 0) return zeroWithoutDigits(spec);
            if (spec.kind == 'd' || spec.kind == 'i')
                return cFormat(specText(spec, "ll", spec.kind), static_cast<long long>(whole));
            return cFormat(specText(spec, "ll", spec.kind), static_cast<unsigned long long>(whole));
        }
        default: {  // e E f F g G
            auto number = argNumber(arg);
            if (!number) return padded(Spec{spec.flags, spec.width, -1, 's'}, argText(arg));
            if ((spec.kind == 'g' || spec.kind == 'G') && hasFlag(spec, '#') && std::isfinite(*number))
                return alternateGeneral(spec, *number);
            return cFormat(specText(spec, "", spec.kind), *number);
        }
    }
}

}  // namespace

std::string TextFormat::numberText(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    return cFormat("%.14g", value);
}

std::optional<double> TextFormat::readNumber(std::string_view text) {
    return platform::JsonField::numberFromText(text);
}

TextArg TextFormat::toArg(const platform::Json& value) {
    // An unsigned number past the signed range would show as a negative one: its digits
    // are written instead.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        return TextArg(std::to_string(value.get<uint64_t>()));
    if (value.is_number_integer()) return TextArg(value.get<int64_t>());
    if (value.is_number()) return TextArg(value.get<double>());
    if (value.is_string()) return TextArg(value.get<std::string>());
    return TextArg(value.dump());
}

std::string TextFormat::format(std::string_view text, const std::vector<TextArg>& args) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t next = 0;  // the next argument to use
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // Parse one placeholder; on anything unexpected the per-cent sign is kept as
        // written and the text goes on after it.
        size_t j = i + 1;
        Spec spec;
        while (j < text.size() && std::string_view("-+ #0").find(text[j]) != std::string_view::npos) spec.flags += text[j++];
        bool valid = true;
        auto readInt = [&](int& into) {
            size_t start = j;
            long long v = 0;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
                if (v <= kMaxWidth) v = v * 10 + (text[j] - '0');
                ++j;
            }
            if (j == start) return false;
            if (v > kMaxWidth) valid = false;
            into = static_cast<int>(v);
            return true;
        };
        readInt(spec.width);
        if (j < text.size() && text[j] == '.') {
            ++j;
            if (!readInt(spec.precision)) spec.precision = 0;
        }
        while (j < text.size() && std::string_view("hlLjztq").find(text[j]) != std::string_view::npos) ++j;
        if (j < text.size() && std::string_view("diuoxXceEfFgGs").find(text[j]) != std::string_view::npos) {
            spec.kind = text[j];
        } else {
            valid = false;
        }
        if (!valid) {
            out += '%';
            ++i;
            continue;
        }
        size_t end = j + 1;
        if (next >= args.size()) {
            out.append(text.substr(i, end - i));  // no argument left: kept as written
        } else {
            out += formatOne(spec, args[next++]);
        }
        i = end;
    }
    return out;
}
