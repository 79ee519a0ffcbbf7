/*
 * Stateless text helpers for hex dumps, file names, web colours, folder lookup and trimming. Text
 * results are new strings, so none points into the caller's buffer. Input that does not match
 * gives a fallback, such as an empty string, black or "pet/", rather than an error.
 */
#include "engine/StringHelper.h"

#include <array>
#include <cctype>

#include "platform/crypto/Hex.h"

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // The unsigned cast matters: tolower is undefined for negative char values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// The separator also follows the last byte: "AB" with ":" gives "41:42:".
std::string StringHelper::tohex(std::string_view text, std::string_view separator) {
    std::string out;
    out.reserve(text.size() * (2 + separator.size()));
    for (char c : text) {
        platform::Hex::appendByte(out, static_cast<unsigned char>(c), platform::Hex::Case::Upper);
        out += separator;
    }
    return out;
}

bool StringHelper::startwith(std::string_view text, std::string_view pattern) { return text.starts_with(pattern); }

bool StringHelper::endwith(std::string_view text, std::string_view pattern) { return text.ends_with(pattern); }

// Splits at the first dot, so "a.b.png" gives "b.png" here and "a" from fileBaseName.
std::string StringHelper::fileExt(std::string_view name) {
    size_t dot = name.find('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot + 1));
}

std::string StringHelper::fileBaseName(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

// Tries each "#" until six hex digits follow one: "#zz#FF8000" fails at the first and gives 255,
// 128, 0 from the second.
platform::Color3B StringHelper::colorFromWeb(std::string_view text) {
    for (size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', at + 1)) {
        // A later "#" has even less text after it, so the search ends.
        if (text.size() - at < 7) break;
        std::array<int, 6> digits{};
        bool ok = true;
        for (size_t k = 0; k < 6 && ok; ++k) ok = (digits[k] = platform::Hex::digitValue(text[at + 1 + k])) >= 0;
        if (!ok) continue;
        return {static_cast<uint8_t>(digits[0] * 16 + digits[1]), static_cast<uint8_t>(digits[2] * 16 + digits[3]),
                static_cast<uint8_t>(digits[4] * 16 + digits[5])};
    }
    return platform::Color3B::black();
}

std::string StringHelper::getCodeFolder(std::string_view code) {
    static constexpr std::array<std::string_view, 9> kFolders = {"pet",   "item",  "equip", "holy",     "seer",
                                                                 "animal", "mecha", "emoji", "obtainWay"};
    const std::string lowered = lower(code);
    // Matches anywhere in the code, and the earlier entry wins: "item_pet" gives "pet/". The
    // result keeps the table's spelling, so "OBTAINWAY" gives "obtainWay/".
    for (std::string_view folder : kFolders)
        if (lowered.find(lower(folder)) != std::string::npos) return std::string(folder) + "/";
    return "pet/";
}

// Dots and slashes are refused, so neither a path nor an extension passes.
bool StringHelper::isPlainFileName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-';
        if (!plain) return false;
    }
    return true;
}

std::string StringHelper::trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // A non-blank exists here, so the last search cannot fail; " ab " takes 2 - 1 + 1 = 2
    // characters.
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}
