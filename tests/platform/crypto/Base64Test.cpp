#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    // The vectors of the Base64 standard.
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::encode(plain), encoded);
        EXPECT_EQ(Base64::decode(encoded), plain) << encoded;
    }
}

TEST(Base64, RefusesTextThatIsNotCanonicalBase64) {
    for (const char* bad : {"Zg=", "Zg", "Z", "Zm9v\n", "Zm9 v", "Zm-v", "Z===", "====", "Zg==Zg==", "Zh==", "Zm9=",
                            "Zm=v"})
        EXPECT_EQ(Base64::decode(bad), std::nullopt) << bad;
}

TEST(Base64, LongInputsRoundTripAcrossTheEncodersBlocks) {
    // Longer than one block of the block encoder, and not a multiple of three bytes, so
    // the padding falls in the last block only.
    std::string plain;
    for (size_t i = 0; i < (size_t(3) << 20) + 2; ++i) plain.push_back(static_cast<char>(i * 131 + i / 7));
    std::string encoded = Base64::encode(plain);
    ASSERT_EQ(encoded.size(), (plain.size() + 2) / 3 * 4);
    EXPECT_EQ(encoded.substr(encoded.size() - 1), "=");
    EXPECT_EQ(encoded.find('='), encoded.size() - 1);
    EXPECT_EQ(Base64::decode(encoded), plain);
}

TEST(Base64, RefusesWhatTheLenientBlockDecoderWouldTake) {
    // Blanks around the text, the end-of-text mark and padding in a middle group.
    for (const char* bad : {" Zm9v", "Zm9v ", "\tZm9v", "Zm9v\r\n", "Zm9-", "Zg==Zm9v", "Zm9vZ===", "Zm8=\n"})
        EXPECT_EQ(Base64::decode(bad), std::nullopt) << bad;
}
