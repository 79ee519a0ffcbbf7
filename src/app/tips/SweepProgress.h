#pragma once
// Where a sweep results dialog stands: the sweeps asked for, the results revealed so far
// over every reply, the sweeps still to do, and the one continuation a reply may lead to.
// A reply's end can lead on to the remaining sweeps by two ways (the found-pirate notice's
// first button and the level-up layer's dismissal); whichever comes first claims the
// continuation and the other finds it taken, so the rest is asked for once.
#include <cstdint>

class SweepProgress {
public:
    static constexpr double kRevealPause = 0.1;    // after each result
    static constexpr double kSlideTime = 0.25;     // the list slides from the third result
    static constexpr double kNoSlidePause = 0.01;  // the first two results do not slide
    static constexpr double kContinueDelay = 1.0;  // before the remaining sweeps are asked for
    static constexpr float kCellHeight = 280.f;

    explicit SweepProgress(int64_t requested) : _requested(requested), _remaining(requested) {}

    // A new reply is being revealed: its continuation is open again.
    void beginReply() { _continuationClaimed = false; }
    // Reveals one result: its ordinal (1 for the dialog's first, counting on over replies).
    int64_t reveal();
    // Whether the result about to be revealed pushes the list content up a cell (three or
    // more shown before it).
    bool shiftsBeforeReveal() const { return _revealed >= 3; }
    // Whether the result just revealed slides the list into place.
    bool slidesAfterReveal() const { return _revealed > 2; }
    // The pause between the result just revealed and the next step.
    double stepDelay() const { return kRevealPause + (slidesAfterReveal() ? kSlideTime : kNoSlidePause); }

    // Whether fewer results came than were asked for.
    bool wantsMore() const { return _revealed < _requested; }
    // Takes this reply's continuation: true the first time while sweeps remain, false after.
    bool claimContinuation();

    int64_t requested() const { return _requested; }
    int64_t revealed() const { return _revealed; }
    // The `num` of the next request: the sweeps still to do.
    int64_t remaining() const { return _remaining; }

private:
    int64_t _requested = 0;
    int64_t _remaining = 0;
    int64_t _revealed = 0;
    bool _continuationClaimed = false;
};
