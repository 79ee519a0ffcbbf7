#pragma once
// The base of every action: something that changes a node over time, run by the action
// manager. The manager starts an action on its target (startWithTarget), steps it by each
// frame's dt until it is done and then stops it. Composite actions (sequences, repeats,
// eases) drive their inner actions through update(t) with the progress t (0 at the
// start, 1 at the end; an easing may take it a little beyond).
//
// An action keeps a plain pointer to its target: the manager removes every action of a
// node before the node goes, so the pointer is never used after that.
#include <memory>

namespace platform {

class Node;
class Action;
class FiniteTimeAction;
using ActionPtr = std::shared_ptr<Action>;
using FiniteTimeActionPtr = std::shared_ptr<FiniteTimeAction>;

class Action {
public:
    static constexpr int INVALID_TAG = -1;

    Action() = default;
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // A fresh copy that has not run yet (inner actions copied too).
    virtual ActionPtr clone() const = 0;
    // The action that undoes this one, or null when it has no meaningful reverse
    // (the "To" actions, which only know where they end).
    virtual ActionPtr reverse() const { return nullptr; }

    // Binds the action to its target and resets its progress; running an action again
    // starts it over.
    virtual void startWithTarget(Node* target);
    // Ends the action where it stands and forgets the target.
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advances by dt seconds of (time-scaled) frame time.
    virtual void step(float /*dt*/) {}
    // Sets the state at progress t.
    virtual void update(float /*t*/) {}

    Node* getTarget() const { return _target; }
    // The node the action was started on (kept after stop, unlike the target).
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    // A negative or NaN duration counts as 0: the action ends on its next step.
    void setDuration(float duration);

protected:
    explicit FiniteTimeAction(float duration = 0) { setDuration(duration); }
    float _duration = 0;
};

// Two times closer than this count as equal, so that frame steps that add up to a
// duration in float arithmetic end the action on that frame and not one frame late.
inline constexpr float kActionTimeEpsilon = 1e-5f;

}  // namespace platform
