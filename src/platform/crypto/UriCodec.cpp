/*
 * Percent-encodes text byte by byte and turns it back, leaving the hexadecimal digits to Hex.
 * Encoding accepts every byte, while decoding gives up at the first malformed escape.
 */
#include "platform/crypto/UriCodec.h"

#include <cstring>

#include "platform/crypto/Hex.h"

namespace platform {
namespace {

bool keptAsIs(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    // strchr also finds the terminating zero, so without the first test a zero byte would be kept
    // instead of becoming %00.
    return c != '\0' && std::strchr("-_.!~*'()", c) != nullptr;
}

}  // namespace

std::string UriCodec::encode(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (keptAsIs(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            Hex::appendByte(out, c, Hex::Case::Upper);
        }
    }
    return out;
}

std::optional<std::string> UriCodec::decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Both digits must lie inside the text: "%4" has i + 2 equal to its size 2 and fails,
        // while "%41" goes on and gives 4 * 16 + 1 = 65, an 'A'.
        if (i + 2 >= text.size()) return std::nullopt;
        int hi = Hex::digitValue(text[i + 1]), lo = Hex::digitValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return out;
}

}  // namespace platform
