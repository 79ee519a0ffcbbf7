/*
 * Splits byte strings into characters by the length the first byte announces, and cuts ranges out
 * of them. characterStarts does the stepping for utf8sub, fixStrLen and the SubString functions
 * that count or locate characters; its offsets count from 0, while the positions callers pass
 * count from 1. Only utf8charbytes checks the bytes after the first. utfstrlen counts without
 * stepping, so on malformed text its number can differ from SubStringGetTotalIndex.
 */
#include "engine/Utf8Text.h"

#include <algorithm>

namespace {

unsigned byteAt(std::string_view text, size_t index) { return static_cast<unsigned char>(text[index]); }

bool isContinuation(unsigned byte) { return byte >= 128 && byte <= 191; }

// The announced length of a first byte under the common rule.
size_t leadLength(unsigned byte) {
    if (byte <= 127) return 1;
    if (byte >= 192 && byte <= 223) return 2;
    if (byte >= 224 && byte <= 239) return 3;
    if (byte >= 240 && byte <= 247) return 4;
    return 1;
}

// The announced length under the older rule of utf8sub, which knows five- and six-byte forms.
size_t wideLeadLength(unsigned byte) {
    // The longer forms are tested first, since leadLength would answer 1 for these bytes.
    if (byte >= 248 && byte <= 251) return 5;
    if (byte >= 252) return 6;
    return leadLength(byte);
}

// Byte offsets (from 0) where each character starts, stepping by `length`; the last
// entry is the end of the text.
template <class LengthOf>
std::vector<size_t> characterStarts(std::string_view text, LengthOf length) {
    std::vector<size_t> starts;
    size_t i = 0;
    while (i < text.size()) {
        starts.push_back(i);
        // Each length is at least 1, so the loop ends. A cut-off last character may carry i past
        // the end, which is why text.size() and not i closes the list.
        i += length(byteAt(text, i));
    }
    starts.push_back(text.size());
    return starts;
}

}  // namespace

size_t Utf8Text::utfstrlen(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return !isContinuation(static_cast<unsigned char>(c));
    }));
}

std::string Utf8Text::utf8sub(std::string_view text, int64_t first, int64_t last) {
    if (first > last) return {};
    const std::vector<size_t> starts = characterStarts(text, wideLeadLength);
    const auto count = static_cast<int64_t>(starts.size() - 1);
    if (first > count || last > count) return std::string(text);
    // A range starting below 1 is cut to the text: 0 to 2 gives characters 1 and 2, while -3 to 0
    // leaves nothing.
    first = std::max<int64_t>(first, 1);
    if (last < first) return {};
    size_t from = starts[static_cast<size_t>(first - 1)];
    // starts holds count + 1 entries, so starts[last] is where the character after last begins, or
    // the end of the text.
    size_t to = starts[static_cast<size_t>(last)];
    return std::string(text.substr(from, to - from));
}

Utf8Text::CharBytes Utf8Text::utf8charbytes(std::string_view text, int64_t position) {
    static const std::string kEarly = "UTF-8 string terminated early";
    static const std::string kInvalid = "Invalid UTF-8 character";
    if (position < 1 || static_cast<uint64_t>(position) > text.size()) return {0, kEarly};
    const size_t i = static_cast<size_t>(position - 1);
    const unsigned c = byteAt(text, i);
    // The bytes after the first: each must be present and lie in [low, high].
    auto follow = [&](size_t bytes, unsigned low2, unsigned high2) -> CharBytes {
        for (size_t k = 1; k < bytes; ++k) {
            if (i + k >= text.size()) return {0, kEarly};
            unsigned b = byteAt(text, i + k);
            // Only the second byte has a range that depends on the first; later ones take any
            // continuation byte.
            unsigned low = k == 1 ? low2 : 128, high = k == 1 ? high2 : 191;
            if (b < low || b > high) return {0, kInvalid};
        }
        return {bytes, {}};
    };
    if (c >= 1 && c <= 127) return {1, {}};
    // 192 and 193 are left out because they could only start overlong forms of one-byte
    // characters.
    if (c >= 194 && c <= 223) return follow(2, 128, 191);
    if (c >= 224 && c <= 239) {
        if (c == 224) return follow(3, 160, 191);
        // After 237 a second byte of 160 or more would encode a surrogate, U+D800 to U+DFFF.
        if (c == 237) return follow(3, 128, 159);
        return follow(3, 128, 191);
    }
    if (c >= 240 && c <= 244) {
        if (c == 240) return follow(4, 144, 191);
        if (c == 244) return follow(4, 128, 143);
        return follow(4, 128, 191);
    }
    return {0, kInvalid};
}

std::pair<std::vector<std::string>, size_t> Utf8Text::fixStrLen(std::string_view text) {
    const std::vector<size_t> starts = characterStarts(text, leadLength);
    std::vector<std::string> characters;
    characters.reserve(starts.size() - 1);
    for (size_t k = 0; k + 1 < starts.size(); ++k)
        characters.emplace_back(text.substr(starts[k], std::min(starts[k + 1], text.size()) - starts[k]));
    return {std::move(characters), text.size()};
}

size_t Utf8Text::SubStringGetByteCount(std::string_view text, int64_t position) {
    if (position < 1 || static_cast<uint64_t>(position) > text.size()) return 0;
    return leadLength(byteAt(text, static_cast<size_t>(position - 1)));
}

size_t Utf8Text::SubStringGetTotalIndex(std::string_view text) {
    return characterStarts(text, leadLength).size() - 1;
}

size_t Utf8Text::SubStringGetTrueIndex(std::string_view text, int64_t n) {
    const std::vector<size_t> starts = characterStarts(text, leadLength);
    if (n < 1) return 1;
    const size_t index = std::min(static_cast<size_t>(n - 1), starts.size() - 1);
    return std::min(starts[index], text.size()) + 1;
}

std::string Utf8Text::SubStringUTF8(std::string_view text, int64_t first, std::optional<int64_t> last) {
    const auto count = static_cast<int64_t>(SubStringGetTotalIndex(text));
    // In a text of five characters, -2 becomes 5 - 2 + 1 = 4, the fourth character.
    if (first < 0) first = count + first + 1;
    first = std::max<int64_t>(first, 1);
    const size_t from = SubStringGetTrueIndex(text, first) - 1;
    if (!last) return std::string(text.substr(from));
    int64_t end = std::min(*last < 0 ? count + *last + 1 : *last, count);
    if (end < first) return {};
    // The start of character end + 1 is where character end stops; after the last character it is
    // the end of the text, through the clamp in SubStringGetTrueIndex.
    const size_t to = SubStringGetTrueIndex(text, end + 1) - 1;
    return to > from ? std::string(text.substr(from, to - from)) : std::string();
}
