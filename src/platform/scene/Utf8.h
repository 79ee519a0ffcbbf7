#pragma once
// UTF-8 text as code points. Text from data, the server and players reaches labels as
// bytes; a byte sequence that is not valid UTF-8 (a cut multi-byte character, an
// overlong form, a surrogate, a value past U+10FFFF) becomes one U+FFFD per maximal
// invalid part, so measuring and drawing never read past the text or crash.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    static std::u32string decode(std::string_view text);
    static std::string encode(std::u32string_view text);
    static void append(std::string& out, char32_t codePoint);
    // The number of code points decode() gives.
    static size_t length(std::string_view text);
};

}  // namespace platform
