#include "platform/crypto/Hex.h"

#include <gtest/gtest.h>

using platform::Hex;

TEST(Hex, WritesTwoDigitsPerByteInTheCaseAsked) {
    const std::string bytes("\x00\x01\x7f\x80\xab\xff", 6);
    EXPECT_EQ(Hex::encode(bytes, Hex::Case::Lower), "00017f80abff");
    EXPECT_EQ(Hex::encode(bytes, Hex::Case::Upper), "00017F80ABFF");
    EXPECT_EQ(Hex::encode("", Hex::Case::Upper), "");

    std::string out = "%";
    Hex::appendByte(out, 0xE9, Hex::Case::Upper);
    EXPECT_EQ(out, "%E9");
}
