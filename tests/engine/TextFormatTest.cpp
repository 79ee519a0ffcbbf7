#include "engine/TextFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace {

struct Case {
    const char* text;
    std::vector<TextArg> args;
    const char* expected;
};

TEST(TextFormatTest, FormatsPlaceholdersThatMatchTheirArguments) {
    const Case cases[] = {
        {"Take %d gold", {int64_t(5)}, "Take 5 gold"},
        {"%s has %d", {std::string("Ann"), int64_t(3)}, "Ann has 3"},
        {"%.2f%%", {2.5}, "2.50%"},
        {"%f", {1.0}, "1.000000"},
        {"[%5s|%-4d|%03d]", {std::string("ab"), int64_t(7), int64_t(9)}, "[   ab|7   |009]"},
        {"%x %X %o %u", {int64_t(255), int64_t(255), int64_t(8), int64_t(4)}, "ff FF 10 4"},
        {"%c!", {int64_t(65)}, "A!"},
        {"%ld and %lld", {int64_t(1), int64_t(2)}, "1 and 2"},
        {"%s", {2.0}, "2"},                             // whole numbers print without a fraction
        {"%s", {0.1}, "0.1"},
        {"%d", {7.9}, "7"},                             // %d of a fraction drops it
        {"%d", {std::string("12")}, "12"},              // a text that reads as a number
        {"%5.1f", {std::string("3.14159")}, "  3.1"},
        {"%d", {std::string("many")}, "many"},          // any other text is written as it is
        {"%.3s", {std::string("abcdef")}, "abc"},
        {"%.2s", {std::string("t\xC3\xA9x")}, "t"},      // never half a UTF-8 character
    };
    for (const auto& c : cases) EXPECT_EQ(TextFormat::format(c.text, c.args), c.expected) << c.text;
}

// The corners where C's printf and fmt's printf disagree; the text keeps C's reading.
TEST(TextFormatTest, CornersOfThePrintfRulesReadAsInC) {
    const Case cases[] = {
        {"[%.0d]", {int64_t(0)}, "[]"},        // a zero at precision 0 has no digits
        {"[%+.0d]", {int64_t(0)}, "[+]"},
        {"[% .d]", {int64_t(0)}, "[ ]"},
        {"[%-4.0x]", {int64_t(0)}, "[    ]"},
        {"[%#.0o]", {int64_t(0)}, "[0]"},       // except the one zero of %#o
        {"[%.0d]", {int64_t(7)}, "[7]"},
        {"%#.1g", {1.5}, "2."},                 // %#g keeps the point without a digit more
        {"%#.3g", {100.0}, "100."},
        {"%#g", {2.0}, "2.00000"},
        {"%#G", {1e-7}, "1.00000E-07"},
        {"[%#8.2g]", {-0.5}, "[   -0.50]"},
        {"%#g", {std::string("inf")}, "inf"},   // a text that reads as no number is written as it is
    };
    for (const auto& c : cases) EXPECT_EQ(TextFormat::format(c.text, c.args), c.expected) << c.text;
}

TEST(TextFormatTest, MismatchedFormatsNeverReadPastTheArguments) {
    const Case cases[] = {
        {"%s has %d of %d", {std::string("Ann")}, "Ann has %d of %d"},  // missing arguments: kept as written
        {"%d%%", {}, "%d%"},                                           // no argument at all: %% still folds
        {"100%! sure", {int64_t(1)}, "100%! sure"},                     // a per-cent sign before no kind
        {"50%", {int64_t(1)}, "50%"},                                  // a trailing per-cent sign
        {"%q %y %", {int64_t(1)}, "%q %y %"},                          // unknown kinds stay
        {"%n%p", {int64_t(1), int64_t(2)}, "%n%p"},                    // no writes, no pointers
        {"%d", {int64_t(1), int64_t(2), int64_t(3)}, "1"},             // extra arguments are ignored
        {"%99999999d", {int64_t(1)}, "%99999999d"},                    // absurd widths are not honoured
        {"%.99999999f", {1.0}, "%.99999999f"},
        {"%s", {std::string("%d %s %n")}, "%d %s %n"},                 // an argument is never a format
    };
    for (const auto& c : cases) EXPECT_EQ(TextFormat::format(c.text, c.args), c.expected) << c.text;
}

TEST(TextFormatTest, ArgumentsOfAnyPrintableKind) {
    EXPECT_EQ(TextFormat::sprintf("%d/%s/%s/%.1f", 3u, "text", true, 2.25f), "3/text/true/2.2");
    EXPECT_EQ(TextFormat::sprintf("%s", std::string_view("view")), "view");
    // Unsigned numbers past the signed range, given directly or in a reply, are not
    // shown wrapped to -1.
    const uint64_t largest = std::numeric_limits<uint64_t>::max();
    EXPECT_EQ(TextFormat::sprintf("%d|%s", largest, largest), "18446744073709551615|18446744073709551615");
    EXPECT_EQ(TextFormat::sprintf("%d|%s", platform::Json(largest), platform::Json(largest)),
              "18446744073709551615|18446744073709551615");
}

TEST(TextFormatTest, ReadNumberAcceptsDecimalNumbersOnly) {
    EXPECT_EQ(TextFormat::readNumber("10001"), 10001.0);
    EXPECT_EQ(TextFormat::readNumber(" 2.5 "), 2.5);
    EXPECT_EQ(TextFormat::readNumber("-3e2"), -300.0);
    for (const char* text : {"", "50%", "Fire", "1;2", "0x10", "inf", "nan", ".", "1e", "++1"})
        EXPECT_FALSE(TextFormat::readNumber(text)) << text;
}

}  // namespace
