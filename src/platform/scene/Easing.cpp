#include "platform/scene/Easing.h"

#include <cmath>
#include <numbers>

namespace platform::easing {

namespace {
// The formulas below are exact only up to float rounding at the ends; the ends are
// where an action comes to rest, so they are pinned.
bool isEnd(float t, float& out) {
    if (t == 0.0f) { out = 0.0f; return true; }
    if (t == 1.0f) { out = 1.0f; return true; }
    return false;
}
}  // namespace

float linear(float t) { return t; }

float backIn(float t) {
    float v;
    if (isEnd(t, v)) return v;
    const float o = kBackOvershoot;
    return t * t * ((o + 1) * t - o);
}

float backOut(float t) {
    float v;
    if (isEnd(t, v)) return v;
    const float o = kBackOvershoot;
    t -= 1;
    return t * t * ((o + 1) * t + o) + 1;
}

float backInOut(float t) {
    float v;
    if (isEnd(t, v)) return v;
    const float o = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return (t * t * ((o + 1) * t - o)) / 2;
    t -= 2;
    return (t * t * ((o + 1) * t + o)) / 2 + 1;
}

float exponentialIn(float t) {
    float v;
    if (isEnd(t, v)) return v;
    // (2^(10t) - 1) / (2^10 - 1): the usual 2^(10(t-1)) curve shifted so that it meets
    // both ends instead of stopping a thousandth short of 1.
    return (std::exp2(10.0f * t) - 1.0f) / 1023.0f;
}

float elasticInOut(float t, float period) {
    float v;
    if (isEnd(t, v)) return v;
    if (!(period > 0)) period = kElasticPeriod;
    const float s = period / 4;
    const float twoPi = 2 * std::numbers::pi_v<float>;
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::exp2(10 * t) * std::sin((t - s) * twoPi / period);
    return std::exp2(-10 * t) * std::sin((t - s) * twoPi / period) * 0.5f + 1;
}

float easeOut(float t, float rate) {
    float v;
    if (isEnd(t, v)) return v;
    if (!(rate > 0)) rate = 1;
    // A negative t (an overshooting inner curve) keeps its sign instead of becoming NaN.
    return std::copysign(std::pow(std::fabs(t), 1 / rate), t);
}

}  // namespace platform::easing
