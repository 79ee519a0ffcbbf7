/*
 * Turns a composite's time into calls on its inner actions. Sequence, Spawn and Repeat convert the
 * progress t to seconds (t times their duration) and work out each due part's own progress;
 * RepeatForever and Speed pass frame time on through step. startWithTarget has to come first, as
 * it resets the bookkeeping that update and step read. A part may run code that restarts the
 * composite, so all but Speed count their starts and drop the old run when the count changed.
 */
#include "platform/scene/ActionComposite.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {
std::vector<FiniteTimeActionPtr> withoutNulls(std::vector<FiniteTimeActionPtr> actions) {
    std::erase(actions, nullptr);
    return actions;
}

FiniteTimeActionPtr asFinite(ActionPtr a) { return std::dynamic_pointer_cast<FiniteTimeAction>(std::move(a)); }

std::vector<FiniteTimeActionPtr> cloneAll(const std::vector<FiniteTimeActionPtr>& actions) {
    std::vector<FiniteTimeActionPtr> out;
    out.reserve(actions.size());
    for (auto& a : actions) out.push_back(asFinite(a->clone()));
    return out;
}

// The reverses of all parts, or nothing when one of them has none.
std::optional<std::vector<FiniteTimeActionPtr>> reverseAll(const std::vector<FiniteTimeActionPtr>& actions) {
    std::vector<FiniteTimeActionPtr> out;
    out.reserve(actions.size());
    for (auto& a : actions) {
        auto r = asFinite(a->reverse());
        if (!r) return std::nullopt;
        out.push_back(std::move(r));
    }
    return out;
}

float totalDuration(const std::vector<FiniteTimeActionPtr>& actions) {
    float sum = 0;
    for (auto& a : actions) sum += a->getDuration();
    return sum;
}

float longestDuration(const std::vector<FiniteTimeActionPtr>& actions) {
    float longest = 0;
    for (auto& a : actions) longest = std::max(longest, a->getDuration());
    return longest;
}
}  // namespace

// ---- Sequence ----

std::shared_ptr<Sequence> Sequence::create(std::vector<FiniteTimeActionPtr> actions) {
    return std::make_shared<Sequence>(std::move(actions));
}

Sequence::Sequence(std::vector<FiniteTimeActionPtr> actions)
    : ActionInterval(0), _actions(withoutNulls(std::move(actions))) {
    setDuration(totalDuration(_actions));
    float end = 0;
    // Running sums: parts of 1, 2 and 0.5 seconds end at 1, 3 and 3.5. Adding in the same order as
    // totalDuration makes the last end equal _duration.
    for (auto& a : _actions) _ends.push_back(end += a->getDuration());
}

ActionPtr Sequence::clone() const { return create(cloneAll(_actions)); }

ActionPtr Sequence::reverse() const {
    auto parts = reverseAll(_actions);
    if (!parts) return nullptr;
    std::reverse(parts->begin(), parts->end());
    return create(std::move(*parts));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++_run;
    _index = 0;
    _indexStarted = false;
}

void Sequence::stop() {
    // Only the current part can be running: earlier ones were stopped in update, later ones were
    // not started yet. The last part is left running by update and ends here.
    if (_index < _actions.size() && _indexStarted) _actions[_index]->stop();
    _indexStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const size_t n = _actions.size();
    const uint32_t run = _run;
    const float now = t * _duration;
    while (_index < n) {
        FiniteTimeAction& part = *_actions[_index];
        if (!_indexStarted) {
            part.startWithTarget(_target);
            _indexStarted = true;
        }
        const bool last = _index + 1 == n;
        // The last part does not end here, so it can take a t above 1. For the others t >= 1 is
        // enough, even if rounding leaves now short of their end. With ends 1 and 3, t = 0.5 gives
        // now = 1.5: the first part gets its final 1 and the loop goes on to the second.
        if (!last && (t >= 1.0f || now >= _ends[_index] - kActionTimeEpsilon)) {
            // This part's time is over: end it exactly and go on with the next.
            part.update(1.0f);
            // After a restart _index and _indexStarted belong to the new run; going on would stop
            // and skip its first part.
            if (_run != run) return;
            part.stop();
            ++_index;
            _indexStarted = false;
            continue;
        }
        const float d = part.getDuration();
        // Continuing that example, the second part (2 seconds long, starting at 1) gets (1.5 - 1)
        // / 2 = 0.25. A part without length gets 1, which avoids dividing by zero, and t == 1
        // gives exactly 1 without rounding.
        part.update(t == 1.0f || d <= 0 ? 1.0f : (now - (_ends[_index] - d)) / d);
        return;
    }
}

// ---- Spawn ----

std::shared_ptr<Spawn> Spawn::create(std::vector<FiniteTimeActionPtr> actions) {
    return std::make_shared<Spawn>(std::move(actions));
}

Spawn::Spawn(std::vector<FiniteTimeActionPtr> actions) : ActionInterval(0), _actions(withoutNulls(std::move(actions))) {
    setDuration(longestDuration(_actions));
}

ActionPtr Spawn::clone() const { return create(cloneAll(_actions)); }

ActionPtr Spawn::reverse() const {
    auto parts = reverseAll(_actions);
    if (!parts) return nullptr;
    return create(std::move(*parts));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++_run;
    _finished.assign(_actions.size(), false);
    for (auto& a : _actions) a->startWithTarget(target);
}

void Spawn::stop() {
    // Parts that ended early already had their stop in update. Marking all as finished afterwards
    // makes a second stop, or the rest of an update under way, pass over them.
    for (size_t i = 0; i < _actions.size(); ++i)
        if (i < _finished.size() && !_finished[i]) _actions[i]->stop();
    _finished.assign(_actions.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const uint32_t run = _run;
    const float now = t * _duration;
    for (size_t i = 0; i < _actions.size() && i < _finished.size(); ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction& part = *_actions[i];
        const float d = part.getDuration();
        // With parts of 1 and 2 seconds, t = 0.25 is 0.5 seconds in: the short part gets 0.5 and
        // the long one t itself. At t = 0.75 the short part gets its final 1 and is stopped.
        if (d < _duration) {
            // A shorter part ends on its own time and then waits for the others.
            if (d <= 0 || t >= 1.0f || now >= d - kActionTimeEpsilon) {
                part.update(1.0f);
                // A restart has cleared _finished for the new run; marking the part now would end
                // it there before it ran.
                if (_run != run) return;
                part.stop();
                _finished[i] = true;
            } else {
                part.update(now / d);
            }
        } else {
            part.update(t);
        }
        if (_run != run) return;
    }
}

// ---- Repeat ----

std::shared_ptr<Repeat> Repeat::create(FiniteTimeActionPtr action, int times) {
    return std::make_shared<Repeat>(std::move(action), times);
}

// _times is 0 whenever there is no action, so checking _times is enough before using _inner. This
// relies on _inner being declared, and so initialized, before _times.
Repeat::Repeat(FiniteTimeActionPtr action, int times)
    : ActionInterval(0), _inner(std::move(action)), _times(_inner && times > 0 ? times : 0) {
    if (_inner) setDuration(_inner->getDuration() * static_cast<float>(_times));
}

ActionPtr Repeat::clone() const { return create(_inner ? asFinite(_inner->clone()) : nullptr, _times); }

ActionPtr Repeat::reverse() const {
    // An empty repeat reverses to an empty one and not to null, so a sequence holding it can still
    // be reversed.
    if (!_inner) return create(nullptr, 0);
    auto r = asFinite(_inner->reverse());
    return r ? create(std::move(r), _times) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++_run;
    _loopsDone = 0;
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    if (_times > 0) _inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (_times == 0) return;
    const uint32_t run = _run;
    const int last = _times - 1;
    const float d = _inner->getDuration();
    const float now = t * _duration;
    while (_loopsDone < last &&
           (d <= 0 || t >= 1.0f || now >= static_cast<float>(_loopsDone + 1) * d - kActionTimeEpsilon)) {
        // One round is over: end it exactly and start the next on the same target.
        _inner->update(1.0f);
        if (_run != run) return;
        _inner->stop();
        ++_loopsDone;
        _inner->startWithTarget(_target);
    }
    // Three rounds of 0.5 seconds at t = 0.8: now is 1.2, the loop ends two rounds, and the third
    // gets (1.2 - 1.0) / 0.5 = 0.4. The last round is ended by stop.
    _inner->update(t == 1.0f || d <= 0 ? 1.0f : (now - static_cast<float>(_loopsDone) * d) / d);
}

// ---- RepeatForever ----

std::shared_ptr<RepeatForever> RepeatForever::create(ActionIntervalPtr action) {
    return std::make_shared<RepeatForever>(std::move(action));
}

ActionPtr RepeatForever::clone() const {
    return create(_inner ? std::dynamic_pointer_cast<ActionInterval>(_inner->clone()) : nullptr);
}

ActionPtr RepeatForever::reverse() const {
    if (!_inner) return create(nullptr);
    auto r = std::dynamic_pointer_cast<ActionInterval>(_inner->reverse());
    return r ? create(std::move(r)) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    ++_run;
    if (_inner) _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_inner) _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!_inner) return;
    // When the step restarts this action, the inner action already belongs to the new run and the
    // loop below must leave it alone.
    const uint32_t run = _run;
    _inner->step(dt);
    // A few rounds at most per frame: the time left over goes into the next round, and
    // whole rounds beyond that are skipped rather than replayed.
    for (int round = 0; round < 4 && _run == run && _inner->isDone(); ++round) {
        const float d = _inner->getDuration();
        // Read before the restart below, which resets the elapsed time.
        float left = _inner->getElapsed() - d;
        _inner->stop();
        _inner->startWithTarget(_target);
        if (d <= kActionTimeEpsilon) break;  // a round without length runs again next frame
        // With d = 1 and 1.75 seconds left, one whole round is skipped and 0.75 goes into the new
        // one.
        if (left > d) left = std::fmod(left, d);
        _inner->step(left);
    }
}

// ---- Speed ----

std::shared_ptr<Speed> Speed::create(ActionPtr action, float speed) { return std::make_shared<Speed>(std::move(action), speed); }

Speed::Speed(ActionPtr action, float speed) : _inner(std::move(action)) { setSpeed(speed); }

ActionPtr Speed::clone() const { return create(_inner ? _inner->clone() : nullptr, _speed); }

ActionPtr Speed::reverse() const {
    if (!_inner) return create(nullptr, _speed);
    auto r = _inner->reverse();
    return r ? create(std::move(r), _speed) : nullptr;
}

void Speed::setSpeed(float speed) { _speed = speed > 0 ? speed : 0; }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (_inner) _inner->startWithTarget(target);
}

void Speed::stop() {
    if (_inner) _inner->stop();
    Action::stop();
}

bool Speed::isDone() const { return !_inner || _inner->isDone(); }

void Speed::step(float dt) {
    // At speed 2 a frame of 0.1 seconds advances the inner action by 0.2; at speed 0 it still gets
    // steps, of length 0.
    if (_inner) _inner->step(dt * _speed);
}

}  // namespace platform
