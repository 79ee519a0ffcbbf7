/*
 * Turns frame time into progress from 0 to 1 and applies it to one property of a node. Starting an
 * action resets its clock and records the node's current value; step() then adds up time and calls
 * update(), which works the value out from that start instead of adding to the last frame's
 * result. Clones and reverses are built from the constructor parameters, so they carry no progress
 * and must be started themselves.
 */
#include "platform/scene/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"
#include "platform/scene/ProgressTarget.h"

namespace platform {

namespace {
// Rounding can make this miss b at t = 1: from 100000000 to 1 in floats, the difference rounds to
// -100000000 and the sum is 0. That is why several updates below write the stored end value when t
// is 1.
float lerp(float a, float b, float t) { return a + (b - a) * t; }

uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    // An overshooting easing may ask for more than the range holds.
    float v = std::round(lerp(a, b, t));
    // Clamped before the cast, because converting a float outside the range of uint8_t is
    // undefined. From 0 to 200 at t = 1.5 the value is 300, which becomes 255.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}
}  // namespace

// ---- ActionInterval ----

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Both are reset so that an action that has already finished can be started again.
    _elapsed = 0;
    _done = false;
}

void ActionInterval::step(float dt) {
    _elapsed += dt;
    // Frame steps that add up to just under the duration still count as finished, which saves an
    // extra frame. An action of zero duration also ends here on its first step, so the division
    // below is not reached with a zero divisor.
    if (_elapsed >= _duration - kActionTimeEpsilon) {
        _done = true;
        update(1.0f);
        return;
    }
    // With a duration of 2 and 0.5 elapsed, progress is 0.25. A negative elapsed time is held at
    // 0.
    update(std::max(0.0f, static_cast<float>(_elapsed / _duration)));
}

// ---- MoveBy / MoveTo ----

std::shared_ptr<MoveBy> MoveBy::create(float duration, Vec2 delta) { return std::make_shared<MoveBy>(duration, delta); }
ActionPtr MoveBy::clone() const { return create(_duration, _delta); }
ActionPtr MoveBy::reverse() const { return create(_duration, -_delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both values begin equal, so the first update sees only movement made by others since the
    // start.
    if (target) _start = _previous = target->getPosition();
}

void MoveBy::update(float t) {
    if (!_target) return;
    // Whatever moved the node since the last update (another move) shifts the path, so
    // that moves running together add up.
    _start += _target->getPosition() - _previous;
    // For a start of 10 and a delta of 100, t = 0.5 gives 60. If another move then pushes the node
    // to 65, the next update raises the start to 15, and t = 0.6 gives 75.
    Vec2 p = _start + _delta * t;
    _target->setPosition(p);
    // Remembers this action's own write, so that the next update does not take it for outside
    // movement.
    _previous = p;
}

std::shared_ptr<MoveTo> MoveTo::create(float duration, Vec2 position) { return std::make_shared<MoveTo>(duration, position); }
ActionPtr MoveTo::clone() const { return create(_duration, _end); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getPosition();
}

void MoveTo::update(float t) {
    if (!_target) return;
    // Writes an absolute position, so unlike MoveBy it overrides whatever other moves did since
    // the last update.
    _target->setPosition(t == 1.0f ? _end : Vec2(lerp(_start.x, _end.x, t), lerp(_start.y, _end.y, t)));
}

// ---- ScaleTo / ScaleBy ----

std::shared_ptr<ScaleTo> ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }
std::shared_ptr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return std::make_shared<ScaleTo>(duration, scaleX, scaleY);
}
ActionPtr ScaleTo::clone() const { return create(_duration, _endX, _endY); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!_target) return;
    if (t == 1.0f) {
        _target->setScale(_endX, _endY);
        return;
    }
    _target->setScale(lerp(_startX, _endX, t), lerp(_startY, _endY, t));
}

std::shared_ptr<ScaleBy> ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }
std::shared_ptr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
    return std::make_shared<ScaleBy>(duration, factorX, factorY);
}
ActionPtr ScaleBy::clone() const { return create(_duration, _factorX, _factorY); }
ActionPtr ScaleBy::reverse() const {
    if (_factorX == 0 || _factorY == 0) return nullptr;
    // A factor of 2 is undone by 0.5: a scale of 3 goes to 6, and the reverse, started there,
    // returns it to 3.
    return create(_duration, 1 / _factorX, 1 / _factorY);
}

// Until the first start the inherited end values hold the bare factors. The base call must come
// first, as it reads the node's scale; a start scale of 1.5 with a factor of 2 then gives an end
// of 3. ScaleTo::update() does the rest. Starting again multiplies the scale the node has by then.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

// ---- RotateTo / RotateBy ----

std::shared_ptr<RotateTo> RotateTo::create(float duration, float degrees) { return std::make_shared<RotateTo>(duration, degrees); }
ActionPtr RotateTo::clone() const { return create(_duration, _to); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // Start within one turn, then go the short way: at most half a turn either side.
    _start = std::fmod(target->getRotation(), 360.0f);
    // From 350 to 10 the difference is -340, which becomes 20. The node turns forward and ends at
    // a rotation of 370, the same heading as 10.
    _diff = _to - _start;
    if (_diff > 180) _diff -= 360;
    if (_diff < -180) _diff += 360;
}

void RotateTo::update(float t) {
    if (_target) _target->setRotation(_start + _diff * t);
}

std::shared_ptr<RotateBy> RotateBy::create(float duration, float degrees) { return std::make_shared<RotateBy>(duration, degrees); }
ActionPtr RotateBy::clone() const { return create(_duration, _delta); }
ActionPtr RotateBy::reverse() const { return create(_duration, -_delta); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Not reduced to one turn, and the delta is used as given, so 720 degrees makes two full
    // turns.
    if (target) _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target) _target->setRotation(_start + _delta * t);
}

// ---- fades ----

std::shared_ptr<FadeTo> FadeTo::create(float duration, uint8_t opacity) { return std::make_shared<FadeTo>(duration, opacity); }
ActionPtr FadeTo::clone() const { return create(_duration, _to); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _from = target->getOpacity();
}

void FadeTo::update(float t) {
    // Rounds to the nearest whole opacity: halfway from 255 to 0 is 127.5, which is set as 128.
    if (_target) _target->setOpacity(t == 1.0f ? _to : lerpByte(_from, _to, t));
}

std::shared_ptr<FadeIn> FadeIn::create(float duration) { return std::make_shared<FadeIn>(duration); }
ActionPtr FadeIn::clone() const { return create(_duration); }
// Only the duration is passed on, so the reverse fades to 0 and not to the opacity the node had
// before the fade in.
ActionPtr FadeIn::reverse() const { return FadeOut::create(_duration); }

std::shared_ptr<FadeOut> FadeOut::create(float duration) { return std::make_shared<FadeOut>(duration); }
ActionPtr FadeOut::clone() const { return create(_duration); }
ActionPtr FadeOut::reverse() const { return FadeIn::create(_duration); }

// ---- TintTo ----

std::shared_ptr<TintTo> TintTo::create(float duration, Color3B color) { return std::make_shared<TintTo>(duration, color); }
std::shared_ptr<TintTo> TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return create(duration, Color3B(r, g, b));
}
ActionPtr TintTo::clone() const { return create(_duration, _to); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    if (t == 1.0f) {
        _target->setColor(_to);
        return;
    }
    // Each channel is interpolated and clamped separately.
    _target->setColor(Color3B(lerpByte(_from.r, _to.r, t), lerpByte(_from.g, _to.g, t), lerpByte(_from.b, _to.b, t)));
}

// ---- Blink ----

std::shared_ptr<Blink> Blink::create(float duration, int times) { return std::make_shared<Blink>(duration, times); }
ActionPtr Blink::clone() const { return create(_duration, _times); }
ActionPtr Blink::reverse() const { return clone(); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _originalVisible = target->isVisible();
}

void Blink::update(float t) {
    // With no blinks the visibility is left alone, and the division below is avoided. The
    // constructor turns negative counts into 0.
    if (!_target || _times == 0) return;
    // Each blink is a slice of the duration: hidden in its first half, shown in its second.
    float slice = 1.0f / static_cast<float>(_times);
    // With 2 blinks a slice is 0.5: the node is hidden up to t = 0.25 and shown after it until t =
    // 0.5, where the second blink hides it again. At t = 1 the remainder is 0, which means hidden,
    // so the final visibility has to come from stop().
    float m = std::fmod(t, slice);
    _target->setVisible(m > slice / 2);
}

void Blink::stop() {
    // Restored before the base stop() runs, while the target is still at hand.
    if (_target) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

// ---- Bezier ----

namespace {
// The cubic Bezier coordinate for control values a (start), b, c, d (end).
float bezierAt(float a, float b, float c, float d, float t) {
    // The four weights add up to 1. At t = 0 only a counts and at t = 1 only d; at t = 0.5 they
    // are 1/8, 3/8, 3/8 and 1/8.
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

Vec2 bezierAt(const BezierConfig& c, float t) {
    // The curve starts at 0 on both axes, so the points in c must be offsets from the start, and
    // the result is an offset too.
    return {bezierAt(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
            bezierAt(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t)};
}
}  // namespace

std::shared_ptr<BezierBy> BezierBy::create(float duration, const BezierConfig& config) {
    return std::make_shared<BezierBy>(duration, config);
}
ActionPtr BezierBy::clone() const { return create(_duration, _config); }

ActionPtr BezierBy::reverse() const {
    // The same curve walked backwards, relative to where it ended.
    BezierConfig r;
    r.endPosition = -_config.endPosition;
    // The control points swap places as the direction turns. On one axis, controls 20 and 70 with
    // end 100 become controls -30 and -80 with end -100.
    r.controlPoint1 = _config.controlPoint2 - _config.endPosition;
    r.controlPoint2 = _config.controlPoint1 - _config.endPosition;
    return create(_duration, r);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = _previous = target->getPosition();
}

void BezierBy::update(float t) {
    if (!_target) return;
    // Takes in movement by others since the last update, as MoveBy does, so the curve adds up with
    // other relative moves.
    _start += _target->getPosition() - _previous;
    Vec2 p = _start + bezierAt(_config, t);
    _target->setPosition(p);
    _previous = p;
}

std::shared_ptr<BezierTo> BezierTo::create(float duration, const BezierConfig& config) {
    return std::make_shared<BezierTo>(duration, config);
}
ActionPtr BezierTo::clone() const { return create(_duration, _config); }

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getPosition();
}

void BezierTo::update(float t) {
    if (!_target) return;
    if (t == 1.0f) {
        _target->setPosition(_config.endPosition);
        return;
    }
    // The configured points are positions in the parent's space, while bezierAt() wants offsets
    // from the start. The initializer follows the field order of BezierConfig: end, first control,
    // second control.
    BezierConfig relative{_config.endPosition - _start, _config.controlPoint1 - _start, _config.controlPoint2 - _start};
    _target->setPosition(_start + bezierAt(relative, t));
}

// ---- ProgressFromTo ----

std::shared_ptr<ProgressFromTo> ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return std::make_shared<ProgressFromTo>(duration, fromPercentage, toPercentage);
}
ActionPtr ProgressFromTo::clone() const { return create(_duration, _from, _to); }
ActionPtr ProgressFromTo::reverse() const { return create(_duration, _to, _from); }

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Null when the node is not a ProgressTarget; update() then does nothing while the time still
    // runs. The pointer is not owned and is looked up afresh at each start.
    _progress = dynamic_cast<ProgressTarget*>(target);
}

void ProgressFromTo::update(float t) {
    if (_target && _progress) _progress->setPercentage(t == 1.0f ? _to : lerp(_from, _to, t));
}

// ---- DelayTime ----

std::shared_ptr<DelayTime> DelayTime::create(float duration) { return std::make_shared<DelayTime>(duration); }
ActionPtr DelayTime::clone() const { return create(_duration); }
// A wait is the same in both directions.
ActionPtr DelayTime::reverse() const { return create(_duration); }

}  // namespace platform
