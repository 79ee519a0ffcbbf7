/*
 * Moves one inner container under a clipping node; each change of its position goes through
 * moveContainerTo, which reports SCROLLING. A press stops the timed scroll and starts a new list
 * of samples, moves shift the container and add to the list, and the release turns them into a
 * spring back or a glide. The percent and edge calls meet in scrollToInnerContainerPosition, which
 * clamps the target, then jumps or starts a timed scroll. Timed scrolls share one set of _auto
 * fields, so a new one replaces the one before.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/input/Touch.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/DrawNode.h"

namespace platform::ui {

namespace {

constexpr const char* kAutoScrollKey = "ui.ScrollView.autoScroll";

// Halfway through the time (t = 0.5) the content has covered 0.875 of the way. The slope at t = 0
// is 3, the figure releaseMotion divides by when it picks a glide's distance.
float easeOutCubic(float t) {
    float u = 1 - t;
    return 1 - u * u * u;
}

}  // namespace

std::shared_ptr<ScrollView> ScrollView::create() { return std::make_shared<ScrollView>(); }

ScrollView::ScrollView()
    : _clip(ClippingNode::create()), _stencil(DrawNode::create()), _inner(Layout::create()) {
    _clip->setStencil(_stencil);
    addChild(_clip);
    // With the anchor at the corner, the container's position is its bottom-left corner, which all
    // the bounds arithmetic below assumes.
    _inner->setAnchorPoint(Vec2(0, 0));
    _clip->addChild(_inner);
    // Names the base's version because the stencil is already in place; the override here would
    // only set it again.
    Layout::setClippingEnabled(true);
    setTouchEnabled(true);
}

// The direction limits finger steps, through axisMask in dragBy; jumps and scrollTo calls do not
// consult it.
void ScrollView::setDirection(Direction direction) { _direction = direction; }

// ---------------------------------------------------------------- geometry

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    updateStencil();
    // The container never gets smaller than the view.
    setInnerContainerSize(_inner->getContentSize());
}

void ScrollView::updateStencil() {
    Size s = getContentSize();
    _stencil->clear();
    _stencil->drawSolidRect(Vec2(0, 0), Vec2(s.width, s.height), Color4F(1, 1, 1, 1));
}

void ScrollView::setClippingEnabled(bool enabled) {
    Layout::setClippingEnabled(enabled);
    // Without clipping the clipping node shows everything: no stencil, inverted.
    _clip->setStencil(enabled ? NodePtr(_stencil) : nullptr);
    _clip->setInverted(!enabled);
}

// For example, in a view 100 high a container of 400 at y = -300 has its top edge at 100. Growing
// it to 500 gives y = -400, and the top edge is still at 100.
void ScrollView::setInnerContainerSize(const Size& size) {
    Size view = getContentSize();
    Size old = _inner->getContentSize();
    Size next(std::max(size.width, view.width), std::max(size.height, view.height));
    Vec2 pos = _inner->getPosition();
    // Keep the content's top edge where it is on screen.
    pos.y += old.height - next.height;
    _inner->setContentSize(next);
    moveContainerTo(clampInnerContainerPosition(pos));
}

// The container's size and place come from the content's layout, which a subclass may
// have put off: each reader brings it up to date first.
void ScrollView::layoutIfNeeded() const { const_cast<ScrollView*>(this)->doLayoutIfNeeded(); }

Size ScrollView::getInnerContainerSize() const {
    layoutIfNeeded();
    return _inner->getContentSize();
}

// Leaves a running timed scroll alone, and its next step places the container from its own start
// and target; call stopAutoScroll first if the new place is to hold.
void ScrollView::setInnerContainerPosition(Vec2 position) {
    layoutIfNeeded();
    moveContainerTo(position);
}

Vec2 ScrollView::getInnerContainerPosition() const {
    layoutIfNeeded();
    return _inner->getPosition();
}

// setInnerContainerSize also comes through here, so a doLayoutIfNeeded that resizes the container
// must clear its pending mark first or it calls itself again.
Vec2 ScrollView::clampInnerContainerPosition(Vec2 position) const {
    layoutIfNeeded();
    Size view = getContentSize();
    Size inner = _inner->getContentSize();
    // The min with 0 keeps the lower limit from passing the upper one, as std::clamp requires,
    // when the container is no larger than the view.
    float minX = std::min(0.0f, view.width - inner.width);
    float minY = std::min(0.0f, view.height - inner.height);
    return {std::clamp(position.x, minX, 0.0f), std::clamp(position.y, minY, 0.0f)};
}

Vec2 ScrollView::axisMask() const {
    switch (_direction) {
        case Direction::VERTICAL: return {0, 1};
        case Direction::HORIZONTAL: return {1, 0};
        case Direction::BOTH: return {1, 1};
        case Direction::NONE: break;
    }
    return {0, 0};
}

// A move to the same place sends no event. The position is set before the event, so a listener
// that reads it sees the new place.
void ScrollView::moveContainerTo(Vec2 position) {
    if (_inner->getPosition() == position) return;
    _inner->setPosition(position);
    notify(EventType::SCROLLING);
}

// ---------------------------------------------------------------- jumps and timed scrolls

namespace {
// The lowest (top/left showing) positions of a container.
Vec2 lowest(Size view, Size inner) { return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)}; }

// Turns 0 to 100 into 0 to 1: 150 gives 1, and NaN or infinity gives 0.
float percentOf(float percent) {
    if (!std::isfinite(percent)) return 0;
    return std::clamp(percent, 0.0f, 100.0f) / 100.0f;
}
}  // namespace

void ScrollView::jumpToTop() { scrollToTop(0); }
void ScrollView::jumpToBottom() { scrollToBottom(0); }
void ScrollView::jumpToLeft() { scrollToLeft(0); }
void ScrollView::jumpToRight() { scrollToRight(0); }
void ScrollView::jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0); }
void ScrollView::jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0); }

void ScrollView::scrollToTop(float time, bool attenuated) { scrollToPercentVertical(0, time, attenuated); }
void ScrollView::scrollToBottom(float time, bool attenuated) { scrollToPercentVertical(100, time, attenuated); }
void ScrollView::scrollToLeft(float time, bool attenuated) { scrollToPercentHorizontal(0, time, attenuated); }
void ScrollView::scrollToRight(float time, bool attenuated) { scrollToPercentHorizontal(100, time, attenuated); }

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    layoutIfNeeded();
    Vec2 low = lowest(getContentSize(), _inner->getContentSize());
    // The y axis runs upwards, so the top shows at the lowest y and the percent is reversed. With
    // a view of 100 and a container of 400, 0 gives -300, 25 gives -225 and 100 gives 0.
    Vec2 target(_inner->getPosition().x, low.y * (1 - percentOf(percent)));
    scrollToInnerContainerPosition(target, time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    layoutIfNeeded();
    Vec2 low = lowest(getContentSize(), _inner->getContentSize());
    Vec2 target(low.x * percentOf(percent), _inner->getPosition().y);
    scrollToInnerContainerPosition(target, time, attenuated);
}

void ScrollView::scrollToInnerContainerPosition(Vec2 position, float time, bool attenuated) {
    Vec2 target = clampInnerContainerPosition(position);
    // Written as a negation so that a NaN time jumps too. The old scroll is stopped before the
    // move, so a scroll that a SCROLLING listener starts is not cancelled here.
    if (!(time > 0) || !std::isfinite(time)) {
        stopAutoScroll();
        moveContainerTo(target);
        return;
    }
    startAutoScroll(target, time, attenuated);
}

void ScrollView::startAutoScroll(Vec2 target, float time, bool attenuated) {
    _autoScrolling = true;
    _autoStart = _inner->getPosition();
    _autoTarget = target;
    _autoTime = time;
    _autoElapsed = 0;
    _autoAttenuated = attenuated;
    schedule([this](float dt) { stepAutoScroll(dt); }, 0, kAutoScrollKey);
}

void ScrollView::stepAutoScroll(float dt) {
    auto keep = weak_from_this().lock();  // a SCROLLING listener may remove the view
    if (!_autoScrolling) return;
    _autoElapsed += dt;
    float t = _autoTime > 0 ? std::min(1.0f, _autoElapsed / _autoTime) : 1.0f;
    // The small tolerance absorbs rounding in the summed frame times, and the last move uses the
    // target itself, so the scroll ends exactly there.
    if (t >= 1.0f - 1e-5f) {
        stopAutoScroll();
        moveContainerTo(_autoTarget);
        return;
    }
    float e = _autoAttenuated ? easeOutCubic(t) : t;
    moveContainerTo(_autoStart + (_autoTarget - _autoStart) * e);
}

// A cleanup (removal from the stage) drops the schedule along with the scroll.
bool ScrollView::isAutoScrolling() const { return _autoScrolling && isScheduled(kAutoScrollKey); }

void ScrollView::stopAutoScroll() {
    if (!_autoScrolling) return;
    _autoScrolling = false;
    unschedule(kAutoScrollKey);
}

// ---------------------------------------------------------------- dragging

void ScrollView::dragBy(Vec2 delta) {
    Vec2 mask = axisMask();
    Vec2 d(delta.x * mask.x, delta.y * mask.y);
    if (d == Vec2()) return;
    Vec2 pos = _inner->getPosition();
    Vec2 next = pos + d;
    Vec2 inBounds = clampInnerContainerPosition(next);
    if (!_bounce) {
        moveContainerTo(inBounds);
        return;
    }
    // Out of bounds the content follows the finger at half speed, and no farther than
    // half the view.
    Vec2 here = clampInnerContainerPosition(pos);
    Size view = getContentSize();
    // Worked on one axis with the bound at 0 and a view of 100: from p = -10 a step of 30 would
    // reach 20, so it is halved and gives 5, within the limits -50 and 50. Testing p against hereV
    // keeps the half speed for a step that starts out of bounds and heads back in.
    auto rubber = [](float p, float dd, float nextV, float bound, float hereV, float limit) {
        bool out = nextV != bound || p != hereV;
        if (!out) return nextV;
        float v = p + dd * 0.5f;
        return std::clamp(v, bound - limit, bound + limit);
    };
    next.x = rubber(pos.x, d.x, next.x, inBounds.x, here.x, view.width / 2);
    next.y = rubber(pos.y, d.y, next.y, inBounds.y, here.y, view.height / 2);
    moveContainerTo(next);
}

void ScrollView::onDragPressed() {
    layoutIfNeeded();
    stopAutoScroll();
    _samples.clear();
    // This zero step records the time of the press, so the first real move has a start to be
    // measured from.
    _samples.push_back({SystemClock::current().now(), Vec2()});
}

void ScrollView::onDragMoved(Vec2 delta) {
    _samples.push_back({SystemClock::current().now(), delta});
    dragBy(delta);
}

void ScrollView::onDragReleased(const Touch& touch, bool, bool tap, Widget* sender) {
    if (tap) {
        _clickedPosition = touch.getLocation();
        onTap(_clickedPosition, sender);
    }
    // Runs after a tap as well, since a press may have stopped a spring back while the container
    // was out of bounds.
    releaseMotion();
}

void ScrollView::releaseMotion() {
    Vec2 pos = _inner->getPosition();
    Vec2 inBounds = clampInnerContainerPosition(pos);
    if (!(pos == inBounds)) {
        // A y below the lowest allowed leaves a gap above the content, hence the top edge; an x
        // above 0 leaves one at the left.
        if (pos.y < inBounds.y) notify(EventType::BOUNCE_TOP);
        if (pos.y > inBounds.y) notify(EventType::BOUNCE_BOTTOM);
        if (pos.x > inBounds.x) notify(EventType::BOUNCE_LEFT);
        if (pos.x < inBounds.x) notify(EventType::BOUNCE_RIGHT);
        startAutoScroll(inBounds, kBounceBackDuration, true);
        return;
    }
    if (!_inertia || !hasDragged() || _samples.empty()) return;
    // The release speed over the last moves.
    double now = SystemClock::current().now();
    size_t first = _samples.size();
    while (first > 0 && _samples[first - 1].time >= now - kVelocityWindow) --first;
    if (first == _samples.size()) return;  // the finger rested before letting go
    // Each delta covers the time since the sample before it, so the span starts at the last sample
    // outside the window. With samples at 0, 0.05, 0.12 and 0.18 and a release at 0.2, the last
    // two deltas count over 0.15 seconds; 60 points in all make 400 per second.
    double since = first > 0 ? _samples[first - 1].time : _samples[first].time;
    double span = now - since;
    if (!(span > 0)) return;
    Vec2 moved;
    for (size_t i = first; i < _samples.size(); ++i) moved += _samples[i].delta;
    Vec2 velocity = moved / static_cast<float>(span);
    float speed = velocity.length();
    if (speed < kInertiaMinSpeed) return;
    // 400 points per second gives about 0.13 seconds and a glide of about 18 points; from 3000
    // upwards the time stays at one second.
    float time = std::clamp(speed / kInertiaDeceleration, 0.1f, kInertiaMaxDuration);
    // An eased-out glide whose starting speed is the release speed covers a third of
    // speed x time.
    Vec2 target = clampInnerContainerPosition(pos + velocity * (time / 3));
    if (target == pos) return;
    startAutoScroll(target, time, true);
}

void ScrollView::onTap(Vec2, Widget*) { notify(EventType::CLICKED); }

void ScrollView::notify(EventType event) {
    // Calls a copy, so a listener may replace or clear the callback while it is running.
    auto callback = _callback;
    if (callback) callback(this, event);
}

}  // namespace platform::ui
