#pragma once
// The temple's swipe action: its picture over the screen and the strokes of the finger,
// counted by TempleSwipeCounter (horizontal strokes of more than 200 px that alternate in
// direction, over one touch or several); the third finishes the action. The finger's path
// is traced with dots, and the trace drawn before is cleared when the second and the third
// stroke count.
#include <functional>
#include <memory>

#include "app/views/temple/TempleSwipeCounter.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class TempleActionMove : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kPicture = "ui/public/public_499.png";
    static constexpr const char* kDot = "ui/temple/temple_dot.png";

    explicit TempleActionMove(std::function<void()> finished);
    ~TempleActionMove() override;
    const char* kind() const override { return "TempleActionMove"; }
    void onEnter() override;

    int strokes() const { return _counter.count(); }
    // The dots of the trace now drawn.
    size_t traceDots() const;

private:
    void dot(platform::Vec2 at);
    void counted();

    std::function<void()> _finished;
    TempleSwipeCounter _counter;
    std::shared_ptr<platform::Node> _trace;
    bool _done = false;
};
