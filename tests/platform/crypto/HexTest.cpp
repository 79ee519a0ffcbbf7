/*
 * Checks hex writing in both cases and the reading of single digits.
 */
#include "platform/crypto/Hex.h"

#include <gtest/gtest.h>

using platform::Hex;

TEST(Hex, WritesTwoDigitsPerByteInTheCaseAsked) {
    // The explicit length keeps the leading zero byte, which would otherwise end the literal.
    const std::string bytes("\x00\x01\x7f\x80\xab\xff", 6);
    EXPECT_EQ(Hex::encode(bytes, Hex::Case::Lower), "00017f80abff");
    EXPECT_EQ(Hex::encode(bytes, Hex::Case::Upper), "00017F80ABFF");
    EXPECT_EQ(Hex::encode("", Hex::Case::Upper), "");

    std::string out = "%";
    Hex::appendByte(out, 0xE9, Hex::Case::Upper);
    EXPECT_EQ(out, "%E9");
}

TEST(Hex, ReadsADigitInEitherCaseAndRefusesItsNeighbours) {
    // The refused characters border the three digit ranges; '\xE9' is negative where char is
    // signed.
    const std::pair<char, int> cases[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'f', 15}, {'A', 10}, {'F', 15},
                                          {'/', -1}, {':', -1}, {'`', -1}, {'g', -1}, {'@', -1}, {'G', -1},
                                          {'\0', -1}, {'\xE9', -1}};
    for (auto [c, value] : cases) EXPECT_EQ(Hex::digitValue(c), value) << int(c);
}
