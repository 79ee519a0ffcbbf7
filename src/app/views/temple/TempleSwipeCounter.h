#pragma once
// The strokes of the temple's swipe task: horizontal strokes of more than 200 px that
// alternate in direction. A touch takes its start point; its first move sets the expected
// direction (right when the finger went right of the start, else left); on each move and
// at the end, a stroke counts once the finger stands more than 200 px from the start in
// the expected direction, and then the start moves to the finger and the direction flips.
// The count runs on over several touches; the third stroke finishes the task.
#include <optional>

class TempleSwipeCounter {
public:
    static constexpr float kStroke = 200;
    static constexpr int kStrokesToFinish = 3;

    void began(float x);
    // Each gives true when a stroke counted with this point.
    bool moved(float x);
    bool ended(float x);

    int count() const { return _count; }
    bool finished() const { return _count >= kStrokesToFinish; }

private:
    bool reach(float x);

    float _start = 0;
    std::optional<bool> _rightwards;  // none before the touch's first move
    bool _touching = false;
    int _count = 0;
};
