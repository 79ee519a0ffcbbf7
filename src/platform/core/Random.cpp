/*
 * Draws reals from a seeded engine or a replacement source, and derives integers from those reals.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace platform {

Random& Random::current() {
    static Random r;
    return r;
}

void Random::seed(uint64_t s) { _engine.seed(s); }

Random Random::derive() const {
    // Advances only a copy, so deriving twice with no draw between gives equal generators.
    auto copy = _engine;
    copy.discard(1);
    Random other;
    other.seed(copy() ^ 0x9e3779b97f4a7c15ULL);
    return other;
}

double Random::random() {
    if (_source) {
        double v = _source();
        // Written as a negation so that NaN becomes 0 too.
        if (!(v >= 0.0)) v = 0.0;
        if (v >= 1.0) v = std::nextafter(1.0, 0.0);
        return v;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(_engine);
}

int64_t Random::random(int64_t a, int64_t b) {
    if (a > b) std::swap(a, b);
    double span = static_cast<double>(b - a) + 1.0;
    // For 1 to 6 the span is 6, so a draw of 0.5 gives 1 + 3 = 4.
    auto v = a + static_cast<int64_t>(std::floor(random() * span));
    return std::min(v, b);
}

void Random::setSource(std::function<double()> source) { _source = std::move(source); }

}  // namespace platform
