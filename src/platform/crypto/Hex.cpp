/*
 * Writes bytes as pairs of digits, high half first, and reads single digits back.
 */
#include "platform/crypto/Hex.h"

namespace platform {

void Hex::appendByte(std::string& out, unsigned char byte, Case letters) {
    const char* digits = letters == Case::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // For 0xA7 in upper case this picks digits[10], then digits[7], giving "A7".
    out.push_back(digits[byte >> 4]);
    out.push_back(digits[byte & 0x0F]);
}

int Hex::digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Hex::encode(const unsigned char* bytes, size_t length, Case letters) {
    std::string out;
    out.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) appendByte(out, bytes[i], letters);
    return out;
}

std::string Hex::encode(std::string_view bytes, Case letters) {
    // The cast matters where char is signed: a byte above 0x7F would otherwise be negative and
    // shift to a negative index.
    return encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), letters);
}

}  // namespace platform
