#include "platform/crypto/Xxtea.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

std::string fromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

}  // namespace

// The expected texts were computed by a separate, short script written from the
// cipher's published description (the generic one-loop form of the rounds, with the
// plain length appended as a last little-endian word and the key zero-padded to 16
// bytes), not with this code.
TEST(Xxtea, EnciphersAsTheIndependentReferenceDoes) {
    struct Case {
        std::string plain, key, cipherHex;
    };
    const std::vector<Case> cases = {
        {"Hello, XXTEA!", "0123456789abcdef", "713d03e52249e5fcd19cc232596dd02a90f63cc8"},
        {"a", "ab", "69113d0f5ab686f6"},
        {"{\"sound\":false}", "k", "228cd8d94bc6a14f08cb7bf5bc81d43812e9f97e"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Xxtea::encrypt(c.plain, c.key), fromHex(c.cipherHex)) << c.plain;
        EXPECT_EQ(Xxtea::decrypt(fromHex(c.cipherHex), c.key), c.plain) << c.plain;
    }
    // A key is cut at 16 bytes and padded with zero bytes below.
    EXPECT_EQ(Xxtea::encrypt("Hello, XXTEA!", "0123456789abcdefIGNORED"), fromHex(cases[0].cipherHex));
    EXPECT_EQ(Xxtea::encrypt("a", std::string("ab\0\0", 4)), fromHex(cases[1].cipherHex));
}

TEST(Xxtea, RoundTripsEveryLengthAndAnyBytes) {
    std::string key = "sv";
    for (size_t length = 0; length <= 70; ++length) {
        std::string plain(length, '\0');
        for (size_t i = 0; i < length; ++i) plain[i] = static_cast<char>(255 - i * 7);
        std::string cipher = Xxtea::encrypt(plain, key);
        EXPECT_EQ(cipher.size(), length == 0 ? 0 : ((length + 3) / 4 + 1) * 4);
        if (length > 0) {
            EXPECT_NE(cipher.substr(0, length), plain);
        }
        EXPECT_EQ(Xxtea::decrypt(cipher, key), plain) << length;
    }
}

TEST(Xxtea, DecipheringWhatItDidNotWriteGivesNothing) {
    std::string plain = "{\"account_list\":\"a|b\"}";
    std::string cipher = Xxtea::encrypt(plain, "ab");
    // Wrong key: the length word comes out as noise (checked over many keys, as a wrong
    // key can by chance give a length that fits only with odds of about one in a billion).
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b)
            if (a != 'a' || b != 'b') {
                EXPECT_EQ(Xxtea::decrypt(cipher, std::string{a, b}), std::nullopt) << a << b;
            }
    EXPECT_EQ(Xxtea::decrypt(cipher.substr(0, cipher.size() - 1), "ab"), std::nullopt);  // not whole words
    EXPECT_EQ(Xxtea::decrypt(cipher.substr(0, 4), "ab"), std::nullopt);                  // one word only
    EXPECT_EQ(Xxtea::decrypt("not enciphered at all!!!", "ab"), std::nullopt);
}
