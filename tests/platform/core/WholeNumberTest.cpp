/*
 * Checks whole-number arithmetic held within plus and minus kLargest. The two operations treat the
 * edge differently: a sum beyond it stops at the edge, while a real beyond it gives no value.
 * Callers of the conversion therefore have to handle an empty result, and callers of the sum do
 * not.
 */
#include "platform/core/WholeNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using platform::WholeNumber;

namespace {

constexpr int64_t kTop = WholeNumber::kLargest;
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

}  // namespace

TEST(WholeNumber, SumsStopAtTheEdgeOfTheRangeInsteadOfOverflowing) {
    struct Case {
        int64_t a, b, sum;
    };
    // Only the true sum is limited, not the inputs: kMax + kMin must give -1, whereas clamping
    // each first would give 0.
    const std::vector<Case> cases = {
        {2, 3, 5},
        {-2, 3, 1},
        {kTop - 1, 1, kTop},
        {kTop, 1, kTop},
        {-kTop, -1, -kTop},
        {kTop, -kTop, 0},
        // Past the 64-bit range too: the true sum is held, it never wraps.
        {kMax, kMax, kTop},
        {kMin, kMin, -kTop},
        {kMax, 1, kTop},
        {kMin, -1, -kTop},
        {kMax, kMin, -1},
        {9'000'000'000'000'000'000, 9'000'000'000'000'000'000, kTop},
        {kMax, -kTop, kTop},
        {5, kMin, -kTop},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeNumber::add(c.a, c.b), c.sum) << c.a << " + " << c.b;
        // The swapped order must agree, so overflow checks have to cover either operand being the
        // extreme one.
        EXPECT_EQ(WholeNumber::add(c.b, c.a), c.sum) << c.b << " + " << c.a;
    }
}

TEST(WholeNumber, RealsRoundDownAndNothingComesBeyondTheRange) {
    struct Case {
        double value;
        std::optional<int64_t> expected;
    };
    // -7.1 gives -8, where a cast would give -7. 9.2e18 fits int64_t but exceeds kTop, and NaN
    // fails every ordered comparison, so a test for "too large" alone would miss it.
    const std::vector<Case> cases = {
        {7.9, 7},
        {-7.1, -8},
        {0.0, 0},
        {static_cast<double>(kTop), kTop},
        {-static_cast<double>(kTop), -kTop},
        {static_cast<double>(kTop) + 2, std::nullopt},
        {1.2e30, std::nullopt},
        {-1e30, std::nullopt},
        {1e300, std::nullopt},
        {9.2e18, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {-std::numeric_limits<double>::infinity(), std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(WholeNumber::roundedDown(c.value), c.expected) << c.value;
}
