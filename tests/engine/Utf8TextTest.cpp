#include "engine/Utf8Text.h"

#include "engine/StringHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three Chinese characters (three bytes each) and two digits.
const std::string kText = "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97" "12";
const std::string kZhong = "\xE4\xB8\xAD", kWen = "\xE6\x96\x87", kZi = "\xE5\xAD\x97";

TEST(Utf8TextTest, CountsCharactersNotBytes) {
    EXPECT_EQ(Utf8Text::utfstrlen(kText), 5u);
    EXPECT_EQ(Utf8Text::SubStringGetTotalIndex(kText), 5u);
    EXPECT_EQ(Utf8Text::utfstrlen(""), 0u);
    EXPECT_EQ(Utf8Text::SubStringGetTotalIndex(""), 0u);
    // A stray continuation byte is not a character for utfstrlen, one for the stepping count.
    EXPECT_EQ(Utf8Text::utfstrlen("a\x80" "b"), 2u);
    EXPECT_EQ(Utf8Text::SubStringGetTotalIndex("a\x80" "b"), 3u);
    // A first byte that announces more bytes than are left ends the character at the end.
    EXPECT_EQ(Utf8Text::SubStringGetTotalIndex("ab\xF0"), 3u);
}

TEST(Utf8TextTest, Utf8SubCutsByCharacter) {
    EXPECT_EQ(Utf8Text::utf8sub(kText, 2, 3), kWen + kZi);
    EXPECT_EQ(Utf8Text::utf8sub(kText, 1, 1), kZhong);
    EXPECT_EQ(Utf8Text::utf8sub(kText, 4, 5), "12");
    EXPECT_EQ(Utf8Text::utf8sub(kText, 3, 2), "");     // first after last
    EXPECT_EQ(Utf8Text::utf8sub(kText, 2, 6), kText);  // beyond the text: all of it
    EXPECT_EQ(Utf8Text::utf8sub(kText, 6, 7), kText);
    // Five- and six-byte first bytes step over five and six bytes.
    const std::string wide = std::string("\xF8\x80\x80\x80\x80") + "x" + "\xFC\x80\x80\x80\x80\x80" + "y";
    EXPECT_EQ(Utf8Text::utf8sub(wide, 2, 2), "x");
    EXPECT_EQ(Utf8Text::utf8sub(wide, 4, 4), "y");
    // A cut character at the end is returned as it stands, nothing read past it.
    EXPECT_EQ(Utf8Text::utf8sub("ab\xE4\xB8", 3, 3), "\xE4\xB8");
}

TEST(Utf8TextTest, Utf8CharBytesChecksStrictly) {
    struct Case {
        std::string text;
        int64_t position;
        size_t bytes;  // 0: an error
        const char* error;
    };
    const char* early = "UTF-8 string terminated early";
    const char* invalid = "Invalid UTF-8 character";
    const std::vector<Case> cases = {
        {"a", 1, 1, ""},
        {"a" + kZhong, 2, 3, ""},
        {"\xC3\xA9", 1, 2, ""},
        {"\xC1\x80", 1, 0, invalid},          // overlong two-byte form
        {"\xC3" "a", 1, 0, invalid},          // no continuation byte
        {"\xC3", 1, 0, early},
        {"\xE0\xA0\x80", 1, 3, ""},
        {"\xE0\x9F\x80", 1, 0, invalid},      // overlong three-byte form
        {"\xED\x9F\xBF", 1, 3, ""},
        {"\xED\xA0\x80", 1, 0, invalid},      // a surrogate
        {"\xE4\xB8", 1, 0, early},
        {"\xE4\xB8" "a", 1, 0, invalid},
        {"\xF0\x90\x80\x80", 1, 4, ""},
        {"\xF0\x8F\x80\x80", 1, 0, invalid},  // overlong four-byte form
        {"\xF4\x8F\xBF\xBF", 1, 4, ""},
        {"\xF4\x90\x80\x80", 1, 0, invalid},  // past U+10FFFF
        {"\xF5\x80\x80\x80", 1, 0, invalid},
        {"\x80", 1, 0, invalid},
        {std::string(1, '\0'), 1, 0, invalid},
        {"abc", 4, 0, early},                 // past the end
        {"abc", 0, 0, early},
    };
    for (const auto& c : cases) {
        auto result = Utf8Text::utf8charbytes(c.text, c.position);
        EXPECT_EQ(result.bytes, c.bytes) << StringHelper::tohex(c.text, " ") << "at " << c.position;
        EXPECT_EQ(result.error, c.error) << StringHelper::tohex(c.text, " ") << "at " << c.position;
        EXPECT_EQ(result.ok(), c.bytes != 0);
    }
}

TEST(Utf8TextTest, FixStrLenListsCharactersAndCountsBytes) {
    auto [characters, bytes] = Utf8Text::fixStrLen(kText);
    EXPECT_EQ(characters, (std::vector<std::string>{kZhong, kWen, kZi, "1", "2"}));
    EXPECT_EQ(bytes, 11u);
    auto [cut, cutBytes] = Utf8Text::fixStrLen("a\xE4\xB8");
    EXPECT_EQ(cut, (std::vector<std::string>{"a", "\xE4\xB8"}));
    EXPECT_EQ(cutBytes, 3u);
}

TEST(Utf8TextTest, BytePositionsOfCharacters) {
    EXPECT_EQ(Utf8Text::SubStringGetByteCount(kText, 1), 3u);
    EXPECT_EQ(Utf8Text::SubStringGetByteCount(kText, 10), 1u);
    EXPECT_EQ(Utf8Text::SubStringGetByteCount(kText, 12), 0u);  // past the end
    EXPECT_EQ(Utf8Text::SubStringGetByteCount(kText, 0), 0u);
    EXPECT_EQ(Utf8Text::SubStringGetByteCount("\xF0\x90\x80\x80", 1), 4u);
    EXPECT_EQ(Utf8Text::SubStringGetByteCount("\xF8", 1), 1u);

    EXPECT_EQ(Utf8Text::SubStringGetTrueIndex(kText, 1), 1u);
    EXPECT_EQ(Utf8Text::SubStringGetTrueIndex(kText, 2), 4u);
    EXPECT_EQ(Utf8Text::SubStringGetTrueIndex(kText, 4), 10u);
    EXPECT_EQ(Utf8Text::SubStringGetTrueIndex(kText, 6), 12u);   // one past the end
    EXPECT_EQ(Utf8Text::SubStringGetTrueIndex(kText, 99), 12u);
    EXPECT_EQ(Utf8Text::SubStringGetTrueIndex(kText, 0), 1u);
    EXPECT_EQ(Utf8Text::SubStringGetTrueIndex("a\xF0", 3), 3u);  // a cut last character
}

TEST(Utf8TextTest, SubStringUtf8CountsNegativeIndexesFromTheEnd) {
    EXPECT_EQ(Utf8Text::SubStringUTF8(kText, -2), "12");
    EXPECT_EQ(Utf8Text::SubStringUTF8(kText, 2), kWen + kZi + "12");
    EXPECT_EQ(Utf8Text::SubStringUTF8(kText, 1, 2), kZhong + kWen);
    EXPECT_EQ(Utf8Text::SubStringUTF8(kText, -3, -2), kZi + "1");
    EXPECT_EQ(Utf8Text::SubStringUTF8(kText, 1, -1), kText);
    EXPECT_EQ(Utf8Text::SubStringUTF8(kText, -9), kText);  // before the start: from the first
    EXPECT_EQ(Utf8Text::SubStringUTF8(kText, 4, 2), "");
    EXPECT_EQ(Utf8Text::SubStringUTF8(kText, 6), "");
    EXPECT_EQ(Utf8Text::SubStringUTF8(kText, 3, 99), kZi + "12");
    EXPECT_EQ(Utf8Text::SubStringUTF8("a\xE4\xB8", 2), "\xE4\xB8");
    EXPECT_EQ(Utf8Text::SubStringUTF8("", -1), "");
}

}  // namespace
