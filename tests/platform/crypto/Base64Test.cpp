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
