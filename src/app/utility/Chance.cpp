#include "app/utility/Chance.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"

bool isChanceHitRand(double percent) {
    double whole = std::isnan(percent) ? 100 : std::min(100.0, std::fabs(std::floor(percent)));
    return static_cast<double>(platform::Random::current().random(1, 10000)) <= whole * 100;
}
