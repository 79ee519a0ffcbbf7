/*
 * Checks the text helpers with tables of inputs and expected results. They read a web colour out
 * of a text, choose an asset folder from a code, split and judge file names, and do hex, prefix,
 * suffix and trimming work. Each helper is called on its own and shares no state with the others,
 * so the cases can stand in any order. Many rows are there for their edge: empty texts, missing
 * marks and near misses.
 */
#include "engine/StringHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(StringHelperTest, ColorFromWebReadsTheFirstWebColour) {
    struct Case {
        std::string text;
        platform::Color3B colour;
    };
    const std::vector<Case> cases = {
        {"#FF8000", {255, 128, 0}},
        {"#ff8000", {255, 128, 0}},
        {"colour: #00A0fF;", {0, 160, 255}},
        {"#12 #FFFFFF", {255, 255, 255}},  // the first "#" starts no colour
        {"#FFFFF", {0, 0, 0}},             // five digits
        {"FF8000", {0, 0, 0}},
        {"#GG0000", {0, 0, 0}},
        {"", {0, 0, 0}},
    };
    // A text without a full six-digit colour gives black, so the result alone does not tell a miss
    // from "#000000".
    for (const auto& c : cases) EXPECT_EQ(StringHelper::colorFromWeb(c.text), c.colour) << c.text;
}

TEST(StringHelperTest, CodeFolderIsTheFirstListedWordTheCodeContains) {
    struct Case {
        std::string code, folder;
    };
    const std::vector<Case> cases = {
        {"obtainWay_3", "obtainWay/"},
        {"OBTAINWAY_3", "obtainWay/"},
        {"item_101", "item/"},
        {"Equip_7", "equip/"},
        {"holy_1", "holy/"},
        {"mecha_2", "mecha/"},
        {"emoji_5", "emoji/"},
        {"petitem_1", "pet/"},  // "pet" is listed before "item"
        {"itemholy", "item/"},
        {"unknown_9", "pet/"},
        {"", "pet/"},
    };
    // Case is ignored, and the order of the helper's list decides when a code holds several words.
    // An empty or unknown code falls back to "pet/".
    for (const auto& c : cases) EXPECT_EQ(StringHelper::getCodeFolder(c.code), c.folder) << c.code;
}

TEST(StringHelperTest, OnlyLettersDigitsUnderscoresAndDashesMakeAPlainFileName) {
    for (const char* plain : {"pet10001", "voice_10002", "Equip-005", "9"}) EXPECT_TRUE(StringHelper::isPlainFileName(plain)) << plain;
    // Separators, dots and blanks are refused, and so are a line break at the end and letters
    // outside ASCII. An empty text is no file name either.
    for (const char* other : {"", "..", "../pet", "pet/10001", "pet\\10001", "a.mp3", "a b", "/abs", "pet\n", "pét"})
        EXPECT_FALSE(StringHelper::isPlainFileName(other)) << other;
}

TEST(StringHelperTest, FileNameParts) {
    EXPECT_EQ(StringHelper::fileExt("icon.png"), "png");
    // Both parts split at the first dot, so "a.b.c" is "a" and "b.c". Without a dot the whole text
    // is the base name and the extension is empty.
    EXPECT_EQ(StringHelper::fileExt("a.b.c"), "b.c");
    EXPECT_EQ(StringHelper::fileExt("name"), "");
    EXPECT_EQ(StringHelper::fileBaseName("icon.png"), "icon");
    EXPECT_EQ(StringHelper::fileBaseName("a.b.c"), "a");
    EXPECT_EQ(StringHelper::fileBaseName("name"), "name");
}

TEST(StringHelperTest, HexAndAffixes) {
    // The length is given because the bytes include a zero, where a plain C string would end. The
    // separator follows each byte, the last one too.
    EXPECT_EQ(StringHelper::tohex(std::string("\x01\xAB\x00", 3), ":"), "01:AB:00:");
    EXPECT_EQ(StringHelper::tohex("Az"), "417A");
    EXPECT_TRUE(StringHelper::startwith("abab", "ab"));
    EXPECT_TRUE(StringHelper::endwith("abab", "ab"));  // a later occurrence counts
    EXPECT_FALSE(StringHelper::startwith("xab", "ab"));
    EXPECT_FALSE(StringHelper::endwith("abx", "ab"));
    // A text shorter than the suffix must give false and not look for a place before its start.
    EXPECT_FALSE(StringHelper::endwith("b", "ab"));
    EXPECT_TRUE(StringHelper::startwith("a.b", "a."));  // plain text, no pattern letters
    EXPECT_FALSE(StringHelper::startwith("ab", "a."));
}

TEST(StringHelperTest, TrimTakesTheBlanksAtBothEndsAndKeepsTheInnerOnes) {
    EXPECT_EQ(StringHelper::trim(" ab c "), "ab c");
    // Vertical tab and form feed count as blanks as well, not just spaces, tabs and line ends.
    EXPECT_EQ(StringHelper::trim("\t\r\n a\v\f"), "a");
    EXPECT_EQ(StringHelper::trim(" \t \n"), "");
    EXPECT_EQ(StringHelper::trim(""), "");
    EXPECT_EQ(StringHelper::trim("a&b=c"), "a&b=c");
}

}  // namespace
