/*
 * Checks the easing functions as plain curves from float to float, with no node, action or clock
 * involved. A table of named curves feeds the test of the end points, and a fine sweep that
 * returns the lowest and highest value feeds the test of overshoot. The last test pins single
 * results of easeOut, including rates it cannot use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Easing.h"

using namespace platform;

namespace {
struct Curve {
    std::string name;
    std::function<float(float)> f;
};

// Curves with a second argument are wrapped in lambdas that fix it, because the table calls every
// entry with t alone. Bad periods and rates are listed too, so they must meet the same end points.
std::vector<Curve> curves() {
    return {
        {"linear", easing::linear},
        {"backIn", easing::backIn},
        {"backOut", easing::backOut},
        {"backInOut", easing::backInOut},
        {"exponentialIn", easing::exponentialIn},
        {"elasticInOut", [](float t) { return easing::elasticInOut(t); }},
        {"elasticInOut period 0.45", [](float t) { return easing::elasticInOut(t, 0.45f); }},
        {"elasticInOut bad period", [](float t) { return easing::elasticInOut(t, -1.0f); }},
        {"easeOut rate 2", [](float t) { return easing::easeOut(t, 2.0f); }},
        {"easeOut rate 0.5", [](float t) { return easing::easeOut(t, 0.5f); }},
        {"easeOut rate 0", [](float t) { return easing::easeOut(t, 0.0f); }},
        {"easeOut rate NaN", [](float t) { return easing::easeOut(t, std::nanf("")); }},
    };
}

// The largest and smallest value over a fine sweep of 0..1.
std::pair<float, float> range(const std::function<float(float)>& f) {
    float lo = 1e9f, hi = -1e9f;
    // Counts to 1000 inclusive, so both ends of the range, 0 and 1, are sampled.
    for (int i = 0; i <= 1000; ++i) {
        float v = f(static_cast<float>(i) / 1000.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}
}  // namespace

TEST(Easing, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (auto& c : curves()) {
        SCOPED_TRACE(c.name);
        // Compared exactly, not nearly: an eased action can only land on its exact end value if
        // the curve gives 1 without rounding.
        EXPECT_EQ(c.f(0.0f), 0.0f);
        EXPECT_EQ(c.f(1.0f), 1.0f);
        for (int i = 1; i < 100; ++i) EXPECT_TRUE(std::isfinite(c.f(static_cast<float>(i) / 100.0f)));
    }
}

TEST(Easing, BackCurvesOvershootAndElasticSwingsWhileTheOthersStayInRange) {
    auto [outLo, outHi] = range(easing::backOut);
    EXPECT_GT(outHi, 1.05f);  // about 10 % past the end
    EXPECT_LT(outHi, 1.15f);
    EXPECT_GE(outLo, 0.0f);

    auto [inLo, inHi] = range(easing::backIn);
    EXPECT_LT(inLo, -0.05f);  // pulls back first
    EXPECT_LE(inHi, 1.0f);

    auto [ioLo, ioHi] = range(easing::backInOut);
    EXPECT_LT(ioLo, 0.0f);
    EXPECT_GT(ioHi, 1.0f);

    auto [elLo, elHi] = range([](float t) { return easing::elasticInOut(t); });
    EXPECT_LT(elLo, 0.0f);
    EXPECT_GT(elHi, 1.0f);

    auto [exLo, exHi] = range(easing::exponentialIn);
    EXPECT_GE(exLo, 0.0f);
    EXPECT_LE(exHi, 1.0f);
    EXPECT_LT(easing::exponentialIn(0.5f), 0.05f);  // slow start
}

TEST(Easing, EaseOutIsFastFirstAndAnUnusableRateIsLinear) {
    // The result is t to the power 1 / rate: 0.25 at rate 2 gives its square root, 0.5.
    EXPECT_FLOAT_EQ(easing::easeOut(0.25f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(easing::easeOut(0.25f, 0.0f), 0.25f);
    EXPECT_FLOAT_EQ(easing::easeOut(0.25f, -3.0f), 0.25f);
    // An overshooting inner curve below 0 keeps a usable value instead of NaN.
    EXPECT_FLOAT_EQ(easing::easeOut(-0.25f, 2.0f), -0.5f);
}
