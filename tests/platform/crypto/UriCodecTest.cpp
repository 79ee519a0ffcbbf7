/*
 * Checks percent-encoding in both directions. Encoding works byte by byte, so one UTF-8 character
 * of three bytes becomes three escapes.
 */
#include "platform/crypto/UriCodec.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(UriCodec, EncodesAsAComponentAndDecodesBack) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"AZaz09-_.!~*'()", "AZaz09-_.!~*'()"},
        {"a b+c&d=e/f?g#h", "a%20b%2Bc%26d%3De%2Ff%3Fg%23h"},
        {"{\"k\":1}", "%7B%22k%22%3A1%7D"},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", "%E4%BD%A0%E5%A5%BD"},  // two CJK characters in UTF-8
        {std::string("\0\n%", 3), "%00%0A%25"},
        {"", ""},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(UriCodec::encode(plain), encoded);
        EXPECT_EQ(UriCodec::decode(encoded), plain) << encoded;
    }
    EXPECT_EQ(UriCodec::decode("a+b%2b%2B"), "a+b++");  // lower-case digits read too; '+' stays
}

// One broken escape refuses the whole text: "abc%" does not give "abc". In "a%%20" the first
// percent sign is followed by "%2", which is not two digits.
TEST(UriCodec, DecodeRefusesABrokenEscape) {
    for (const char* bad : {"%", "%4", "abc%", "%G1", "%1G", "a%%20"}) EXPECT_EQ(UriCodec::decode(bad), std::nullopt) << bad;
}
