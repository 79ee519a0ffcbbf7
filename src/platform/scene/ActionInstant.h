#pragma once
// Actions that happen at once: show, hide, place, remove the node, or call a function.
// An instant acts once per start, however often a composite updates it.
#include <functional>
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/scene/Action.h"

namespace platform {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return _fired; }
    void step(float /*dt*/) override { update(1.0f); }
    void update(float t) override;

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    // What the instant does; runs once per start.
    virtual void fire() = 0;

private:
    bool _fired = false;
};

class Show : public ActionInstant {
public:
    static std::shared_ptr<Show> create();
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

protected:
    void fire() override;
};

class Hide : public ActionInstant {
public:
    static std::shared_ptr<Hide> create();
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

protected:
    void fire() override;
};

// Sets the node's position.
class Place : public ActionInstant {
public:
    static std::shared_ptr<Place> create(Vec2 position);
    explicit Place(Vec2 position) : _position(position) {}
    ActionPtr clone() const override;

protected:
    void fire() override;

private:
    Vec2 _position;
};

// Removes the node from its parent, by default with cleanup (its actions and schedules
// stop). The composite it sits in still finishes the step it is in, so a function after
// it in a sequence runs.
class RemoveSelf : public ActionInstant {
public:
    static std::shared_ptr<RemoveSelf> create(bool cleanup = true);
    explicit RemoveSelf(bool cleanup) : _cleanup(cleanup) {}
    ActionPtr clone() const override;

protected:
    void fire() override;

private:
    bool _cleanup;
};

// Calls a function. The function may stop this action, remove the node or run new
// actions; the node stays alive until the step that called it is over.
class CallFunc : public ActionInstant {
public:
    static std::shared_ptr<CallFunc> create(std::function<void()> function);
    explicit CallFunc(std::function<void()> function) : _function(std::move(function)) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

protected:
    void fire() override;

private:
    std::function<void()> _function;
};

}  // namespace platform
