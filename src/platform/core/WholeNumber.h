#pragma once
// Arithmetic on the whole amounts the game keeps: counts, currencies, experience totals.
//
// The field reader gives whole numbers within ±2^53 only. A total or a change made here
// stays in that range too, stopping at its edge, so what the game stores reads back
// through the field reader as the same amount, and no sum can overflow. A real number
// becomes a whole one only after a range test: casting a double that an integer cannot
// hold is undefined.
#include <cstdint>
#include <optional>

namespace platform {

class WholeNumber {
public:
    // The largest magnitude of an amount, the field reader's bound.
    static constexpr int64_t kLargest = int64_t(1) << 53;

    // `n` held to ±2^53.
    static constexpr int64_t saturate(int64_t n) { return n > kLargest ? kLargest : n < -kLargest ? -kLargest : n; }
    // a + b held to ±2^53; either may lie anywhere in the 64-bit range.
    static constexpr int64_t add(int64_t a, int64_t b) {
        int64_t sum = 0;
        if (__builtin_add_overflow(a, b, &sum)) return a > 0 ? kLargest : -kLargest;
        return saturate(sum);
    }
    // `value` rounded down; nothing when it is not finite or lies beyond ±2^53.
    static std::optional<int64_t> roundedDown(double value);
};

}  // namespace platform
