/*
 * Pins down which JSON values count as whole numbers, real numbers or texts, and what a caller
 * gets for the rest. The first tests convert single values, where an empty optional means refusal.
 * The field tests then look up keys in a row: the "Or" forms turn an absent or refused field into
 * the caller's fallback, while the "At" forms keep it as an empty optional. The last test covers
 * the looser reading that rounds fractions down, under the same 2^53 bound.
 */
#include "platform/core/JsonField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

using platform::Json;
using platform::JsonField;

namespace {

// Up to 2^53 a double holds each whole number exactly; 2^53 + 1 already rounds to 2^53. The bound
// applies to both signs.
constexpr int64_t kTop = int64_t(1) << 53;

// One value and the whole number it must give; an empty expectation means the value is refused.
// Both whole-number tests use it, the strict one and the rounding one.
struct WholeCase {
    Json value;
    std::optional<int64_t> expected;
};

}  // namespace

// The strict reading takes a double with no fraction, so 3.0 gives 3, but a text must be an
// optional sign and digits: "1e3" is refused although it equals 1000. Values such as 1e19 lie
// outside int64_t, where a plain cast from double would be undefined, so the range has to be
// checked before converting.
TEST(JsonField, ReadsWholeNumbersFromNumbersAndDigitTexts) {
    const std::vector<WholeCase> cases = {
        {Json(42), 42},
        {Json(-7), -7},
        {Json(0u), 0},
        {Json(3.0), 3},
        {Json(-3.0), -3},
        {Json(kTop), kTop},
        {Json(-kTop), -kTop},
        {Json(static_cast<double>(kTop)), kTop},
        {Json("123"), 123},
        {Json("-123"), -123},
        {Json("+123"), 123},
        {Json("0007"), 7},
        {Json("9007199254740992"), kTop},
        // Fractions are not whole numbers, in either form.
        {Json(2.5), std::nullopt},
        {Json("2.5"), std::nullopt},
        {Json("1e3"), std::nullopt},
        // Beyond 2^53 a reply's number is no longer exact: refused, never wrapped.
        {Json(kTop + 1), std::nullopt},
        {Json(-kTop - 1), std::nullopt},
        {Json(std::numeric_limits<uint64_t>::max()), std::nullopt},
        {Json(std::numeric_limits<int64_t>::min()), std::nullopt},
        {Json(1e19), std::nullopt},
        {Json(-1e300), std::nullopt},
        {Json("9007199254740993"), std::nullopt},
        {Json("99999999999999999999999"), std::nullopt},
        {Json("-99999999999999999999999"), std::nullopt},
        // Texts that are not wholly digits.
        {Json(""), std::nullopt},
        {Json("-"), std::nullopt},
        {Json("+-1"), std::nullopt},
        {Json(" 12"), std::nullopt},
        {Json("12abc"), std::nullopt},
        {Json("0x1A"), std::nullopt},
        // Other kinds.
        {Json(true), std::nullopt},
        {Json(nullptr), std::nullopt},
        {Json::array({1}), std::nullopt},
        {Json::object({{"n", 1}}), std::nullopt},
    };
    // The dumped value names the failing row, since all cases share this one line.
    for (const auto& c : cases) EXPECT_EQ(JsonField::whole(c.value), c.expected) << c.value.dump();
}

// Here texts may carry an exponent and surrounding blanks, so " 7 " gives 7 though the strict
// whole reading refuses " 12". The number must be finite: "1e999" overflows a double and is
// refused, not read as infinity. The largest uint64_t comes back as the nearest double, 2^64,
// because this reading allows rounding.
TEST(JsonField, ReadsFiniteNumbersFromNumbersAndNumericTexts) {
    const std::vector<std::pair<Json, std::optional<double>>> cases = {
        {Json(1.5), 1.5},
        {Json(-4), -4.0},
        {Json(std::numeric_limits<uint64_t>::max()), 18446744073709551615.0},
        {Json("2.25"), 2.25},
        {Json(" 7 "), 7.0},
        {Json("+3"), 3.0},
        {Json("-.5"), -0.5},
        {Json("1e3"), 1000.0},
        {Json("1E-2"), 0.01},
        {Json(""), std::nullopt},
        {Json("   "), std::nullopt},
        {Json("."), std::nullopt},
        {Json("+"), std::nullopt},
        {Json("1e"), std::nullopt},
        {Json("1.2.3"), std::nullopt},
        {Json("inf"), std::nullopt},
        {Json("nan"), std::nullopt},
        {Json("0x10"), std::nullopt},
        {Json("1e999"), std::nullopt},
        {Json("12px"), std::nullopt},
        {Json(false), std::nullopt},
        {Json(nullptr), std::nullopt},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(JsonField::number(value), expected) << value.dump();
}

TEST(JsonField, ReadsTextsOnlyFromTexts) {
    EXPECT_EQ(JsonField::text(Json("abc")), "abc");
    // An empty text is still a text, distinct from the empty optional given for other kinds.
    EXPECT_EQ(JsonField::text(Json("")), "");
    EXPECT_EQ(JsonField::text(Json(12)), std::nullopt);
    EXPECT_EQ(JsonField::text(Json(nullptr)), std::nullopt);
}

TEST(JsonField, FieldsFallBackWhenAbsentOfTheWrongKindOrNotInAnObject) {
    // Each field stands for one outcome: a number, a digit text, a number one past the bound, a
    // plain text, a fractional text, a boolean and a null.
    const Json row = {{"id", 10}, {"idText", "11"}, {"big", kTop + 1}, {"name", "Ann"}, {"rate", "0.5"},
                      {"flag", true}, {"none", nullptr}};
    EXPECT_EQ(JsonField::wholeOr(row, "id", -1), 10);
    EXPECT_EQ(JsonField::wholeOr(row, "idText", -1), 11);
    // A number out of range falls back like a missing one; it is not clamped to 2^53.
    EXPECT_EQ(JsonField::wholeOr(row, "big", -1), -1);
    EXPECT_EQ(JsonField::wholeOr(row, "name", -1), -1);
    EXPECT_EQ(JsonField::wholeOr(row, "flag", -1), -1);
    EXPECT_EQ(JsonField::wholeOr(row, "none", -1), -1);
    EXPECT_EQ(JsonField::wholeOr(row, "missing", -1), -1);
    // A null row pointer gives the fallback, so a caller can pass on a failed lookup unchecked.
    // The fallbacks -2, -3 and -4 differ so that each result can be told from the others.
    EXPECT_EQ(JsonField::wholeOr(static_cast<const Json*>(nullptr), "id", -2), -2);
    // The array is not searched, even though its one element has the key.
    EXPECT_EQ(JsonField::wholeOr(Json::array({row}), "id", -3), -3);
    EXPECT_EQ(JsonField::wholeOr(Json("id"), "id", -4), -4);

    EXPECT_EQ(JsonField::numberOr(row, "rate", 0), 0.5);
    // The pointer form reads the same row, and a whole number serves as a real one.
    EXPECT_EQ(JsonField::numberOr(&row, "id", 0), 10.0);
    EXPECT_EQ(JsonField::numberOr(row, "name", 9), 9.0);
    EXPECT_EQ(JsonField::numberOr(nullptr, "rate", 8), 8.0);

    EXPECT_EQ(JsonField::textOr(row, "name", "?"), "Ann");
    EXPECT_EQ(JsonField::textOr(row, "id", "?"), "?");  // a number is not a text
    EXPECT_EQ(JsonField::textOr(row, "missing", "?"), "?");
    EXPECT_EQ(JsonField::textOr(Json(nullptr), "name", "?"), "?");
    EXPECT_EQ(JsonField::textAt(row, "name"), "Ann");
    EXPECT_EQ(JsonField::textAt(row, "id"), std::nullopt);
    EXPECT_EQ(JsonField::textAt(row, "missing"), std::nullopt);
}

// With a fallback of 0, wholeOr would give 0 both for a stored zero and for a missing field. The
// optional keeps them apart: "count" gives 0, while "bad" and "missing" give nothing.
TEST(JsonField, WholeAtTellsAMissingFieldFromAZero) {
    const Json row = {{"count", 0}, {"bad", "x"}};
    EXPECT_EQ(JsonField::wholeAt(row, "count"), 0);
    EXPECT_EQ(JsonField::wholeAt(&row, "count"), 0);
    EXPECT_EQ(JsonField::wholeAt(row, "bad"), std::nullopt);
    EXPECT_EQ(JsonField::wholeAt(row, "missing"), std::nullopt);
    EXPECT_EQ(JsonField::wholeAt(static_cast<const Json*>(nullptr), "count"), std::nullopt);
}

// Rounding goes toward minus infinity, so -3.5 gives -4 where a cast would give -3. Near the bound
// the text itself matters: "9007199254740992.5" becomes exactly 2^53 as a double, so checking the
// converted number alone would accept it.
TEST(JsonField, TableNumbersRoundDownWithinTheExactRange) {
    const std::vector<WholeCase> cases = {
        {Json(7.9), 7},
        {Json(-3.5), -4},
        {Json("2.5"), 2},
        {Json(" 12 "), 12},
        {Json(kTop), kTop},
        {Json(-kTop), -kTop},
        {Json(kTop + 1), std::nullopt},
        {Json(std::to_string(kTop)), kTop},
        {Json(static_cast<double>(kTop)), kTop},
        // Past 2^53 a text rounds to the edge as a double; it must not come back as 2^53.
        {Json(std::to_string(kTop + 1)), std::nullopt},
        {Json(std::to_string(-kTop - 1)), std::nullopt},
        {Json("9007199254740992.5"), std::nullopt},
        {Json("9007199254740993e0"), std::nullopt},
        {Json(1e300), std::nullopt},
        {Json(-1e300), std::nullopt},
        {Json("1e300"), std::nullopt},
        {Json(std::numeric_limits<uint64_t>::max()), std::nullopt},
        {Json("abc"), std::nullopt},
        {Json("NaN"), std::nullopt},
        {Json("-inf"), std::nullopt},
        {Json(nullptr), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonField::wholeRoundedDown(c.value), c.expected) << c.value.dump();
}
