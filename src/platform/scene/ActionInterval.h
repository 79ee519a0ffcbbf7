#pragma once
// Actions that take time: the base that turns frame steps into progress, and the
// actions that move, scale, turn, fade, tint, blink and fill a node over a duration.
//
// Every action sets its exact end value when its progress reaches 1, whatever the frame
// steps added up to. The "To" actions take their start from the node when they start;
// the "By" moves add up with other moves running on the same node at the same time.
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/scene/Action.h"

namespace platform {

class ProgressTarget;

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    // Adds dt to the elapsed time and updates with elapsed / duration; the step that
    // reaches the duration updates with exactly 1 and ends the action.
    void step(float dt) override;
    bool isDone() const override { return _done; }
    float getElapsed() const { return static_cast<float>(_elapsed); }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
    double _elapsed = 0;
    bool _done = false;
};
using ActionIntervalPtr = std::shared_ptr<ActionInterval>;

class MoveBy : public ActionInterval {
public:
    static std::shared_ptr<MoveBy> create(float duration, Vec2 delta);
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), _delta(delta) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _delta, _start, _previous;
};

class MoveTo : public ActionInterval {
public:
    static std::shared_ptr<MoveTo> create(float duration, Vec2 position);
    MoveTo(float duration, Vec2 position) : ActionInterval(duration), _end(position) {}
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _start, _end;
};

class ScaleTo : public ActionInterval {
public:
    static std::shared_ptr<ScaleTo> create(float duration, float scale);
    static std::shared_ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), _endX(scaleX), _endY(scaleY) {}
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _startX = 1, _startY = 1, _endX, _endY;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static std::shared_ptr<ScaleBy> create(float duration, float factor);
    static std::shared_ptr<ScaleBy> create(float duration, float factorX, float factorY);
    ScaleBy(float duration, float factorX, float factorY)
        : ScaleTo(duration, factorX, factorY), _factorX(factorX), _factorY(factorY) {}
    ActionPtr clone() const override;
    // Null when a factor is 0 (nothing undoes a collapse).
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;

private:
    float _factorX, _factorY;
};

// Turns to an angle (degrees, clockwise) the short way round.
class RotateTo : public ActionInterval {
public:
    static std::shared_ptr<RotateTo> create(float duration, float degrees);
    RotateTo(float duration, float degrees) : ActionInterval(duration), _to(degrees) {}
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _to, _start = 0, _diff = 0;
};

class RotateBy : public ActionInterval {
public:
    static std::shared_ptr<RotateBy> create(float duration, float degrees);
    RotateBy(float duration, float degrees) : ActionInterval(duration), _delta(degrees) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _delta, _start = 0;
};

class FadeTo : public ActionInterval {
public:
    static std::shared_ptr<FadeTo> create(float duration, uint8_t opacity);
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), _to(opacity) {}
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t _from = 255, _to;
};

// Fades to full opacity from wherever the node stands.
class FadeIn : public FadeTo {
public:
    static std::shared_ptr<FadeIn> create(float duration);
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
};

// Fades to full transparency.
class FadeOut : public FadeTo {
public:
    static std::shared_ptr<FadeOut> create(float duration);
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static std::shared_ptr<TintTo> create(float duration, Color3B color);
    static std::shared_ptr<TintTo> create(float duration, uint8_t r, uint8_t g, uint8_t b);
    TintTo(float duration, Color3B color) : ActionInterval(duration), _to(color) {}
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B _from, _to;
};

// Hides and shows the node `times` times over the duration; at its end the node has the
// visibility it had at the start.
class Blink : public ActionInterval {
public:
    static std::shared_ptr<Blink> create(float duration, int times);
    Blink(float duration, int times) : ActionInterval(duration), _times(times > 0 ? times : 0) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    int _times;
    bool _originalVisible = true;
};

// A cubic curve: from the start through two control points to the end.
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;
};

// The curve relative to where the node stands when the action starts.
class BezierBy : public ActionInterval {
public:
    static std::shared_ptr<BezierBy> create(float duration, const BezierConfig& config);
    BezierBy(float duration, const BezierConfig& config) : ActionInterval(duration), _config(config) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierConfig _config;
    Vec2 _start, _previous;
};

// The curve in the parent's space: it ends exactly at the given end position.
class BezierTo : public ActionInterval {
public:
    static std::shared_ptr<BezierTo> create(float duration, const BezierConfig& config);
    BezierTo(float duration, const BezierConfig& config) : ActionInterval(duration), _config(config) {}
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    BezierConfig _config;
    Vec2 _start;
};

// Fills a progress node (any node that is a ProgressTarget) from one percentage to
// another. On another kind of node it does nothing.
class ProgressFromTo : public ActionInterval {
public:
    static std::shared_ptr<ProgressFromTo> create(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo(float duration, float from, float to) : ActionInterval(duration), _from(from), _to(to) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _from, _to;
    ProgressTarget* _progress = nullptr;
};

// Waits.
class DelayTime : public ActionInterval {
public:
    static std::shared_ptr<DelayTime> create(float duration);
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
};

}  // namespace platform
