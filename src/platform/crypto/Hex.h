#pragma once
// Bytes as hexadecimal digits, two per byte. File digests are written in lower case and
// the game's own signatures and escapes in upper case, so the caller names the case.
#include <string>
#include <string_view>

namespace platform {

class Hex {
public:
    enum class Case { Lower, Upper };

    static std::string encode(std::string_view bytes, Case letters);
    static std::string encode(const unsigned char* bytes, size_t length, Case letters);
    // Appends the two digits of `byte` to `out`.
    static void appendByte(std::string& out, unsigned char byte, Case letters);
    // The value of one digit in either case; -1 when the character is not a hex digit.
    static int digitValue(char c);
};

}  // namespace platform
