#pragma once
// Plays the movements of one armature on its per-frame update.
//
// Timing: a pass of a movement lasts its declared duration (frames / fps) divided by the
// speed scale. The frame in which play() is called does not count: the movement starts
// with the next frame, so a pass of 0.5 s completes on the frame that brings the clock
// 0.5 s past the play. Events are delivered from the armature's update, in time order:
// START on the first update after play(), frame events as their frame is reached,
// LOOP_COMPLETE at the end of each pass that another pass follows, COMPLETE at the end of
// the last pass. A callback may play, stop or remove the armature; events still queued
// for the movement it replaced are then dropped.
//
// Loop setting of play() and playWithIndex(): -1 the movement's own setting from the
// file, 0 once, 1 without end, n > 1 n passes.
//
// A movement that the armature does not have (or any movement of a missing armature)
// delivers COMPLETE on the next update, with the name asked for ("" for an index), and is
// logged once; no START and no frame events.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Armature;
class Bone;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

class ArmatureAnimation {
public:
    using MovementEventCallback =
        std::function<void(const std::shared_ptr<Armature>& armature, MovementEventType type, const std::string& movementId)>;
    // `bone` is the bone the event is declared on (the first bone when it names none; null
    // for an armature without bones); `originFrame` the frame it is declared at;
    // `currentFrame` the frame the player had reached when it was delivered.
    using FrameEventCallback = std::function<void(const std::shared_ptr<Bone>& bone, const std::string& eventName,
                                                  int originFrame, int currentFrame)>;

    explicit ArmatureAnimation(Armature& armature);

    // `durationTo` is the blend time into the movement; there is nothing to blend here, so a
    // movement always starts from its first frame.
    void play(const std::string& movementName, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Jump to a frame of the current movement (held between 0 and its length); events at
    // that frame and after it are still to come. gotoAndPause also pauses.
    void gotoAndPlay(int frameIndex);
    void gotoAndPause(int frameIndex);
    void pause();
    void resume();
    // Ends the current movement without any event.
    void stop();

    // Multiplies the playing speed (0.5 to 3 in use); a negative or non-finite scale counts as 0.
    void setSpeedScale(float scale);
    float getSpeedScale() const { return _speedScale; }

    // A movement runs: chosen, not paused, not complete.
    bool isPlaying() const;
    bool isPause() const { return _paused; }
    bool isComplete() const { return _complete; }
    // The movement last asked for ("" before any).
    const std::string& getCurrentMovementID() const { return _movementId; }
    int getCurrentFrameIndex() const;
    int getMovementCount() const;

    void setMovementEventCallFunc(MovementEventCallback callback) { _onMovement = std::move(callback); }
    void setFrameEventCallFunc(FrameEventCallback callback) { _onFrame = std::move(callback); }

    // One frame of the armature's update.
    void update(float dt);

private:
    struct Event;

    void start(int movementIndex, const std::string& movementId, const std::string& label, int loop);
    void jump(int frameIndex);
    void advance(double seconds, std::vector<Event>& out);
    void deliver(const std::vector<Event>& events);
    int passesFor(int loop) const;
    int frameAt(double seconds) const;

    Armature& _armature;
    int _movement = -1;  // index in the armature's description; -1 none
    std::string _movementId;
    double _elapsed = 0;  // seconds into the current pass
    size_t _nextEvent = 0;
    int _passesLeft = 1;  // including the current one; 0 without end
    bool _paused = false;
    bool _complete = false;
    bool _pendingStart = false;
    bool _pendingMissing = false;
    uint64_t _playFrame = 0;  // the director's frame in which the movement was started
    uint64_t _session = 0;    // changes whenever the timeline is replaced
    float _speedScale = 1;
    MovementEventCallback _onMovement;
    FrameEventCallback _onFrame;
};

}  // namespace platform
