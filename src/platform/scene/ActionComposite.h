#pragma once
// Actions made of other actions: one after another (Sequence), together (Spawn), a
// number of times (Repeat), without end (RepeatForever), and faster or slower (Speed).
//
// Rules shared by the composites:
// - Every inner action that runs is started, gets a last update of exactly 1 and is
//   stopped, even when one large step jumps over it, so instants never get lost and
//   every part ends on its exact end value.
// - The inner actions that span to the very end of the composite take the progress as
//   it comes (an easing around the composite may overshoot) and stop with it.
// - A step that stops the composite or removes its node from inside (a function, a
//   removal) still finishes the parts whose time has come in that step; nothing runs
//   after it. Restarting the composite from inside ends the old run at once.
// - Null parts are skipped.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Action.h"
#include "platform/scene/ActionInterval.h"

namespace platform {

class Sequence : public ActionInterval {
public:
    static std::shared_ptr<Sequence> create(std::vector<FiniteTimeActionPtr> actions);
    explicit Sequence(std::vector<FiniteTimeActionPtr> actions);
    ActionPtr clone() const override;
    // The parts reversed, in reverse order; null when a part has no reverse.
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeActionPtr> _actions;
    std::vector<float> _ends;  // when each part ends, from the sequence's start
    size_t _index = 0;         // the part now running (size() when all are done)
    bool _indexStarted = false;
    uint32_t _run = 0;         // counts starts, so a restart from inside is noticed
};

class Spawn : public ActionInterval {
public:
    static std::shared_ptr<Spawn> create(std::vector<FiniteTimeActionPtr> actions);
    explicit Spawn(std::vector<FiniteTimeActionPtr> actions);
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeActionPtr> _actions;
    std::vector<bool> _finished;
    uint32_t _run = 0;
};

// Runs its action `times` times in a row (none when times is 0 or less).
class Repeat : public ActionInterval {
public:
    static std::shared_ptr<Repeat> create(FiniteTimeActionPtr action, int times);
    Repeat(FiniteTimeActionPtr action, int times);
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    const FiniteTimeActionPtr& getInnerAction() const { return _inner; }

private:
    FiniteTimeActionPtr _inner;
    int _times;
    int _loopsDone = 0;
    uint32_t _run = 0;
};

// Runs its action again and again; it is never done. Time left over at the end of one
// round carries into the next; an action of no duration runs once per frame.
class RepeatForever : public Action {
public:
    static std::shared_ptr<RepeatForever> create(ActionIntervalPtr action);
    explicit RepeatForever(ActionIntervalPtr action) : _inner(std::move(action)) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    const ActionIntervalPtr& getInnerAction() const { return _inner; }

private:
    ActionIntervalPtr _inner;
    uint32_t _run = 0;
};

// Runs its action with its time multiplied by the speed (2: twice as fast). A negative
// or NaN speed counts as 0 (the action holds still).
class Speed : public Action {
public:
    static std::shared_ptr<Speed> create(ActionPtr action, float speed);
    Speed(ActionPtr action, float speed);
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    void step(float dt) override;
    float getSpeed() const { return _speed; }
    void setSpeed(float speed);
    const ActionPtr& getInnerAction() const { return _inner; }

private:
    ActionPtr _inner;
    float _speed = 1;
};

}  // namespace platform
