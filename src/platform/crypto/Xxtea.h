#pragma once
// The XXTEA block cipher (corrected block TEA, delta 0x9E3779B9) over 32-bit
// little-endian words, in the common byte-string form: the plain length is kept in an
// extra last word, so any length enciphers and deciphering can tell a wrong key or a
// damaged text by a length word that does not fit.
//
// The key is 16 bytes: a shorter key is padded with zero bytes, a longer one is cut.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Xxtea {
public:
    // The enciphered bytes: a multiple of 4 and at least 8 long. Empty data gives an
    // empty result.
    static std::string encrypt(std::string_view data, std::string_view key);
    // The plain bytes, or nothing when `data` is not a text this cipher wrote with this
    // key (a length that is not a multiple of 4, shorter than 8, or a length word that
    // does not fit). Empty data gives an empty result.
    static std::optional<std::string> decrypt(std::string_view data, std::string_view key);
};

}  // namespace platform
