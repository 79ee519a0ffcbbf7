/*
 * Turns frame time into movement progress and reports it through callbacks. play() and its
 * variants only set up state; update() later moves the time on, gathers events through advance()
 * and hands them to deliver(), so callbacks run once the state is settled. Starting, jumping and
 * stopping each raise _session, and deliver() drops the rest of its batch when that number has
 * changed.
 */
#include "platform/anim/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Armature.h"
#include "platform/anim/ArmatureData.h"
#include "platform/anim/Bone.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"

namespace platform {
namespace {

// Frames come as float steps that add up to a hair under the exact time; this much slack
// keeps an event or an end on the frame it belongs to.
constexpr double kSlack = 1e-6;

// Without a director this is 0 for the start and for every update, so a movement's time does not
// advance.
uint64_t currentFrame() {
    Director* d = Director::current();
    return d ? d->getTotalFrames() : 0;
}

}  // namespace

// One gathered event. A Movement uses only type; a Frame uses frameEvent and currentFrame.
// frameEvent points into the armature's data, which deliver() keeps alive by holding the armature.
struct ArmatureAnimation::Event {
    enum class Kind { Movement, Frame } kind;
    MovementEventType type = MovementEventType::START;
    const ArmatureData::FrameEvent* frameEvent = nullptr;
    int currentFrame = 0;
};

ArmatureAnimation::ArmatureAnimation(Armature& armature) : _armature(armature) {}

void ArmatureAnimation::play(const std::string& movementName, int durationTo, int loop) {
    (void)durationTo;
    const auto& data = _armature.getArmatureData();
    start(data ? data->movementIndex(movementName) : -1, movementName, "'" + movementName + "'", loop);
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    (void)durationTo;
    const auto& data = _armature.getArmatureData();
    const ArmatureData::MovementData* movement = data ? data->movementAt(index) : nullptr;
    start(movement ? index : -1, movement ? movement->name : std::string(), "number " + std::to_string(index), loop);
}

// Common end of both play calls; a negative index means the movement is missing. No callback runs
// here: START, or COMPLETE for a missing movement, waits for the next update().
void ArmatureAnimation::start(int movementIndex, const std::string& movementId, const std::string& label, int loop) {
    ++_session;
    _movementId = movementId;
    _elapsed = 0;
    _nextEvent = 0;
    _paused = false;
    _complete = false;
    // update() adds no time while the director is still on this frame, so the movement does not
    // skip ahead on the frame it was started.
    _playFrame = currentFrame();
    _movement = movementIndex;
    if (movementIndex < 0) {
        Log::once("movement:" + _armature.getArmatureName() + ":" + label,
                  "armatures: the armature '{}' has no movement {}; it completes at once", _armature.getArmatureName(),
                  label);
        _pendingStart = false;
        _pendingMissing = true;
        _passesLeft = 1;
        return;
    }
    _pendingStart = true;
    _pendingMissing = false;
    _passesLeft = passesFor(loop);
}

// Turns the loop argument into a number of passes: negative takes the movement's own, 0 plays
// once, 1 repeats forever, and 3 plays three times. It reads _movement, which must already hold a
// valid index.
int ArmatureAnimation::passesFor(int loop) const {
    if (loop < 0) return _armature.getArmatureData()->movements[static_cast<size_t>(_movement)].passes;
    if (loop == 0) return 1;
    if (loop == 1) return ArmatureData::kForever;
    return loop;
}

// Moves the current movement to a frame, clamped to its length. The passes left stay as they are,
// and a START not yet sent is dropped. After completion the last pass can run and complete again.
void ArmatureAnimation::jump(int frameIndex) {
    if (_movement < 0) return;
    ++_session;
    const auto& data = *_armature.getArmatureData();
    const auto& movement = data.movements[static_cast<size_t>(_movement)];
    int frame = std::clamp(frameIndex, 0, movement.durationFrames);
    _elapsed = std::min(frame / data.fps, movement.duration);
    _nextEvent = 0;
    // Passes over events before the new time but keeps one exactly on it: at 24 frames a second, a
    // jump to frame 12 skips an event at 0.25 s and still fires one at 0.5 s.
    while (_nextEvent < movement.frameEvents.size() && movement.frameEvents[_nextEvent].time + kSlack < _elapsed) {
        ++_nextEvent;
    }
    _complete = false;
    _pendingStart = false;
    _playFrame = currentFrame();
}

void ArmatureAnimation::gotoAndPlay(int frameIndex) {
    jump(frameIndex);
    _paused = false;
}

void ArmatureAnimation::gotoAndPause(int frameIndex) {
    jump(frameIndex);
    _paused = true;
}

void ArmatureAnimation::pause() { _paused = true; }

void ArmatureAnimation::resume() { _paused = false; }

// Ends playback without a COMPLETE event and forgets the movement, so a later jump does nothing
// until another play call.
void ArmatureAnimation::stop() {
    ++_session;
    _movement = -1;
    _pendingStart = false;
    _pendingMissing = false;
    _complete = false;
    _elapsed = 0;
    _nextEvent = 0;
}

// Zero, negative and non-finite scales all become 0, which holds the movement still because
// update() advances only by a positive step.
void ArmatureAnimation::setSpeedScale(float scale) { _speedScale = std::isfinite(scale) && scale > 0 ? scale : 0; }

bool ArmatureAnimation::isPlaying() const { return _movement >= 0 && !_paused && !_complete; }

int ArmatureAnimation::frameAt(double seconds) const {
    if (_movement < 0) return 0;
    const auto& data = *_armature.getArmatureData();
    const auto& movement = data.movements[static_cast<size_t>(_movement)];
    // At 24 frames a second, 0.49999999 s gives 11.99999976; the slack lifts it over 12, where
    // plain rounding down would show frame 11.
    int frame = static_cast<int>(std::floor(seconds * data.fps + kSlack));
    return std::clamp(frame, 0, movement.durationFrames);
}

int ArmatureAnimation::getCurrentFrameIndex() const { return frameAt(_elapsed); }

int ArmatureAnimation::getMovementCount() const {
    const auto& data = _armature.getArmatureData();
    return data ? static_cast<int>(data->movements.size()) : 0;
}

void ArmatureAnimation::update(float dt) {
    std::vector<Event> events;
    uint64_t session = _session;
    // START goes out even while paused, and stands ahead of events gathered in the same update.
    if (_pendingStart) {
        _pendingStart = false;
        events.push_back({Event::Kind::Movement, MovementEventType::START});
    }
    if (_pendingMissing) {
        _pendingMissing = false;
        _complete = true;
        events.push_back({Event::Kind::Movement, MovementEventType::COMPLETE});
    } else if (_movement >= 0 && !_paused && !_complete && currentFrame() != _playFrame) {
        double step = static_cast<double>(dt) * _speedScale;
        if (step > 0) advance(step, events);
    }
    if (!events.empty() && session == _session) deliver(events);
}

// Adds the step and gathers what it crosses, in order. With a duration of 1 s, two passes left and
// 0.9 s elapsed, a step of 0.3 s reaches 1.2 s: the remaining events fire, LOOP_COMPLETE follows,
// and the next pass goes on from 0.2 s.
void ArmatureAnimation::advance(double seconds, std::vector<Event>& out) {
    const auto& movement = _armature.getArmatureData()->movements[static_cast<size_t>(_movement)];
    _elapsed += seconds;
    for (;;) {
        while (_nextEvent < movement.frameEvents.size() &&
               movement.frameEvents[_nextEvent].time <= _elapsed + kSlack) {
            // The last value is the frame playback has reached, which a long step can put past the
            // event's own frame.
            out.push_back({Event::Kind::Frame, MovementEventType::START, &movement.frameEvents[_nextEvent],
                           frameAt(_elapsed)});
            ++_nextEvent;
        }
        if (_elapsed + kSlack < movement.duration) return;
        if (_passesLeft == ArmatureData::kForever || _passesLeft > 1) {
            if (_passesLeft > 1) --_passesLeft;
            out.push_back({Event::Kind::Movement, MovementEventType::LOOP_COMPLETE});
            // The slack can end a pass a hair early, so the remainder is kept from going below 0.
            _elapsed = std::max(0.0, _elapsed - movement.duration);
            _nextEvent = 0;
            continue;
        }
        // Time beyond the last pass is discarded, which leaves the movement on its final frame.
        _elapsed = movement.duration;
        _complete = true;
        out.push_back({Event::Kind::Movement, MovementEventType::COMPLETE});
        return;
    }
}

void ArmatureAnimation::deliver(const std::vector<Event>& events) {
    // Holding the armature also keeps this player alive, since the armature owns it and a callback
    // may release it.
    auto armature = std::static_pointer_cast<Armature>(_armature.shared_from_this());
    const uint64_t session = _session;
    // The movement's name as it was when the events were made: a callback may change it.
    const std::string movementId = _movementId;
    for (const Event& e : events) {
        // Checked before each event: a callback may have started, jumped or stopped playback, or
        // taken the armature off the stage.
        if (_session != session || !armature->isRunning()) return;
        if (e.kind == Event::Kind::Frame) {
            if (!_onFrame) continue;
            std::shared_ptr<Bone> bone;
            // The bone may be null, when the named one does not exist or the armature has none; an
            // event without a bone name gets the first bone.
            if (!e.frameEvent->bone.empty()) bone = armature->getBone(e.frameEvent->bone);
            else if (!armature->getBones().empty()) bone = armature->getBones().front();
            auto callback = _onFrame;  // the callback may replace itself
            callback(bone, e.frameEvent->name, e.frameEvent->frame, e.currentFrame);
            continue;
        }
        if (_onMovement) {
            auto callback = _onMovement;
            callback(armature, e.type, movementId);
        }
        // The session is checked again because the callback just run may have started another
        // movement. Removal needs no callback and also follows a missing movement's COMPLETE.
        if (e.type == MovementEventType::COMPLETE && _session == session && armature->isRemoveOnEnd()) {
            armature->removeFromParent();
            return;
        }
    }
}

}  // namespace platform
