/*
 * Declares wrappers that bend the progress of one inner action. The base class forwards start,
 * stop and update, while each subclass supplies its curve through ease and its own clone, because
 * a copy needs the same type and parameters. The inner action is held by shared pointer and driven
 * through the wrapper, so it should not also be run by itself. A null inner action is accepted:
 * the ease then has no length and moves nothing.
 */
#pragma once
// Eased actions: they run an inner action over the same duration but feed it an eased
// progress (the curves of Easing.h), so it starts slowly, overshoots or swings. Each
// ends exactly where its inner action ends.
#include <memory>

#include "platform/scene/ActionInterval.h"
#include "platform/scene/Easing.h"

namespace platform {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    const ActionIntervalPtr& getInnerAction() const { return _inner; }

protected:
    explicit ActionEase(ActionIntervalPtr inner);
    // Called by update with its t. A curve has to give 1 at t = 1, or the inner action misses its
    // end value; values outside 0 to 1 on the way are passed on unclamped.
    virtual float ease(float t) const = 0;
    // The inner action's reverse, or null.
    ActionIntervalPtr reversedInner() const;
    ActionIntervalPtr clonedInner() const;

    ActionIntervalPtr _inner;
};

class EaseBackIn : public ActionEase {
public:
    static std::shared_ptr<EaseBackIn> create(ActionIntervalPtr action);
    explicit EaseBackIn(ActionIntervalPtr action) : ActionEase(std::move(action)) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

protected:
    float ease(float t) const override { return easing::backIn(t); }
};

class EaseBackOut : public ActionEase {
public:
    static std::shared_ptr<EaseBackOut> create(ActionIntervalPtr action);
    explicit EaseBackOut(ActionIntervalPtr action) : ActionEase(std::move(action)) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

protected:
    float ease(float t) const override { return easing::backOut(t); }
};

class EaseBackInOut : public ActionEase {
public:
    static std::shared_ptr<EaseBackInOut> create(ActionIntervalPtr action);
    explicit EaseBackInOut(ActionIntervalPtr action) : ActionEase(std::move(action)) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

protected:
    float ease(float t) const override { return easing::backInOut(t); }
};

// Does not override reverse, unlike the back and elastic eases, so that call goes to the base
// class.
class EaseExponentialIn : public ActionEase {
public:
    static std::shared_ptr<EaseExponentialIn> create(ActionIntervalPtr action);
    explicit EaseExponentialIn(ActionIntervalPtr action) : ActionEase(std::move(action)) {}
    ActionPtr clone() const override;

protected:
    float ease(float t) const override { return easing::exponentialIn(t); }
};

class EaseElasticInOut : public ActionEase {
public:
    // The default period exists only here; the constructor needs it spelled out.
    static std::shared_ptr<EaseElasticInOut> create(ActionIntervalPtr action, float period = easing::kElasticPeriod);
    EaseElasticInOut(ActionIntervalPtr action, float period) : ActionEase(std::move(action)), _period(period) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

protected:
    float ease(float t) const override { return easing::elasticInOut(t, _period); }

private:
    float _period;
};

// Decelerates: progress t becomes t^(1/rate).
class EaseOut : public ActionEase {
public:
    // At rate 2, t = 0.25 becomes 0.25^(1/2) = 0.5: half the change in a quarter of the time.
    static std::shared_ptr<EaseOut> create(ActionIntervalPtr action, float rate);
    EaseOut(ActionIntervalPtr action, float rate) : ActionEase(std::move(action)), _rate(rate) {}
    ActionPtr clone() const override;

protected:
    float ease(float t) const override { return easing::easeOut(t, _rate); }

private:
    float _rate;
};

}  // namespace platform
