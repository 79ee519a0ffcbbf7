#pragma once
// URI component encoding, as a browser's encodeURIComponent does it on UTF-8 text:
// A-Z a-z 0-9 and - _ . ! ~ * ' ( ) stay, every other byte becomes %XX (upper case).
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class UriCodec {
public:
    static std::string encode(std::string_view text);
    // Every %XX back to its byte; '+' stays '+'. Nothing when a '%' is not followed by
    // two hexadecimal digits.
    static std::optional<std::string> decode(std::string_view text);
};

}  // namespace platform
