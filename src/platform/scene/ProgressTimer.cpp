#include "platform/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Sprite.h"

namespace platform {
namespace {

float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

ProgressTimer::ProgressTimer() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

std::shared_ptr<ProgressTimer> ProgressTimer::create(const std::shared_ptr<Sprite>& sprite) {
    auto timer = std::make_shared<ProgressTimer>();
    timer->setSprite(sprite);
    return timer;
}

void ProgressTimer::setSprite(const std::shared_ptr<Sprite>& sprite) {
    _sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    _percentage = std::isfinite(percentage) ? std::clamp(percentage, 0.0f, 100.0f) : 0.0f;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) { _midpoint = Vec2(clamp01(midpoint.x), clamp01(midpoint.y)); }

void ProgressTimer::setBarChangeRate(Vec2 rate) { _rate = Vec2(clamp01(rate.x), clamp01(rate.y)); }

Rect ProgressTimer::getVisibleFraction() const {
    float alpha = _percentage / 100.0f;
    // Along an axis that changes, the bar is `alpha` long around the midpoint; along one
    // that does not, it is whole. A bar that would stick out at one end is pushed back
    // inside, so a midpoint at an end grows from that end.
    auto axis = [alpha](float mid, float rate, float& lo, float& hi) {
        float half = ((1.0f - rate) + alpha * rate) / 2;
        lo = mid - half;
        hi = mid + half;
        if (lo < 0) {
            hi -= lo;
            lo = 0;
        }
        if (hi > 1) {
            lo -= hi - 1;
            hi = 1;
        }
        lo = std::max(lo, 0.0f);
    };
    float x0, x1, y0, y1;
    axis(_midpoint.x, _rate.x, x0, x1);
    axis(_midpoint.y, _rate.y, y0, y1);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect ProgressTimer::getVisibleRect() const {
    Rect f = getVisibleFraction();
    Size s = getContentSize();
    return Rect(f.origin.x * s.width, f.origin.y * s.height, f.size.width * s.width, f.size.height * s.height);
}

}  // namespace platform
