/*
 * Checks a number that is kept masked in memory and behaves like a plain one in use. SN() wraps a
 * value and GN() gives it back, also from the JSON form.
 */
#include "engine/ProtectedNumber.h"

#include <gtest/gtest.h>

#include <bit>
#include <nlohmann/json.hpp>

namespace {

TEST(ProtectedNumberTest, HoldsTheNumberMaskedAndGivesItBack) {
    ProtectedNumber n = SN(1500);
    EXPECT_EQ(GN(n), 1500);
    // The stored bits must differ from those of the plain double, or the value could be read
    // straight from memory.
    EXPECT_NE(n.maskedBits(), std::bit_cast<uint64_t>(1500.0));
    EXPECT_EQ(GN(SN(-2.5)), -2.5);
    EXPECT_EQ(GN(7.0), 7.0);  // plain numbers pass through
}

TEST(ProtectedNumberTest, TakesPartInArithmeticAndComparison) {
    ProtectedNumber n = SN(10);
    // Arithmetic may mix wrapped and plain numbers: 10 * 1.5 + 5 gives 20.
    EXPECT_EQ(GN(n * 1.5 + 5), 20);
    EXPECT_EQ(100 - n, 90);
    EXPECT_EQ(GN(n / SN(4)), 2.5);
    EXPECT_TRUE(n < 11);
    EXPECT_TRUE(n == SN(10));
    EXPECT_TRUE(SN(3) > SN(2));
    n += 5;
    EXPECT_EQ(GN(n), 15);
}

TEST(ProtectedNumberTest, TheJsonFormUnwrapsWithGN) {
    platform::Json value = SN(3000.5).toJson();
    EXPECT_TRUE(ProtectedNumber::isProtected(value));
    EXPECT_EQ(GN(value), 3000.5);
    EXPECT_EQ(GN(platform::Json(42)), 42);
    EXPECT_FALSE(ProtectedNumber::isProtected(platform::Json(42)));
    EXPECT_EQ(GN(platform::Json("42")), 0);  // not a number
    // An object with an "SN" field and a further one is not the protected form, so it counts as no
    // number and gives 0.
    EXPECT_EQ(GN(platform::Json::parse(R"({"SN": 1, "other": 2})")), 0);
}

}  // namespace
