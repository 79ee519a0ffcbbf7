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

namespace {

// One axis of the shown part over a length of `size`: along an axis that changes, the
// bar is the percentage of it long around the midpoint; along one that does not, it is
// whole. A bar that would stick out at one end is pushed back inside, so a midpoint at
// an end grows from that end. Worked in units of `size` so that whole percentages of
// whole sizes come out exact.
void visibleAxis(float size, float mid, float rate, float percentage, float& lo, float& length) {
    length = size * (1.0f - rate) + size * rate * percentage / 100.0f;
    lo = mid * size - length / 2;
    if (lo < 0) lo = 0;
    if (lo + length > size) lo = size - length;
    if (lo < 0) lo = 0;
}

}  // namespace

Rect ProgressTimer::getVisibleFraction() const {
    float x, w, y, h;
    visibleAxis(1, _midpoint.x, _rate.x, _percentage, x, w);
    visibleAxis(1, _midpoint.y, _rate.y, _percentage, y, h);
    return Rect(x, y, w, h);
}

Rect ProgressTimer::getVisibleRect() const {
    Size s = getContentSize();
    float x, w, y, h;
    visibleAxis(s.width, _midpoint.x, _rate.x, _percentage, x, w);
    visibleAxis(s.height, _midpoint.y, _rate.y, _percentage, y, h);
    return Rect(x, y, w, h);
}

}  // namespace platform
