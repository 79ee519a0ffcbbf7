#pragma once
// Base64 with the standard alphabet and '=' padding.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Base64 {
public:
    static std::string encode(std::string_view bytes);
    // Nothing for text that is not canonical Base64: a character outside the alphabet
    // (line breaks included), a length that is not a multiple of 4, padding anywhere
    // but at the end, or padding bits that are not zero.
    static std::optional<std::string> decode(std::string_view text);
};

}  // namespace platform
