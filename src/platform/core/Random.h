#pragma once
// The program's one random generator. Seeded once at start; tests seed it or
// install their own sequence so that draws are repeatable.
#include <cstdint>
#include <functional>
#include <random>

namespace platform {

class Random {
public:
    static Random& current();

    void seed(uint64_t seed);
    // A second generator seeded from this one's state without drawing from it: draws made
    // on it leave this generator's sequence where it was.
    Random derive() const;
    // Integer in [a, b], both ends included (a and b may come in either order).
    int64_t random(int64_t a, int64_t b);
    // Real in [0, 1).
    double random();

    // Tests may replace the source of reals in [0, 1); integers are drawn from it too.
    // An empty function restores the seeded generator.
    void setSource(std::function<double()> source);

private:
    std::mt19937_64 _engine{0x5eed};
    std::function<double()> _source;
};

}  // namespace platform
