#pragma once
// A scrolling panel: an inner container (at least as large as the view) moved under a
// clipped view rectangle, vertically, horizontally or both.
//
// The inner container's position is its bottom-left corner in the view's space. It is in
// bounds when it covers the view: x from (view width - inner width) to 0, y from
// (view height - inner height) to 0; the top of the content shows at the lowest y.
// Children that scroll go into getInnerContainer().
//
// Touches (the routine of DragLayout): a drag on the view moves the container with the
// finger. A touch that starts on a widget inside (a button in a list item) scrolls the view
// once it moves farther than Widget::kClickCancelDistance, and the widget loses its click.
// A touch that ends without such a drag is a tap: the CLICKED event.
//
// On release, with bounce on, a container dragged out of bounds springs back in
// kBounceBackDuration (BOUNCE_* tells which edge); with inertia on, a fast release keeps
// it moving and slowing down. Every timed scroll (inertia, bounce, scrollTo...) runs on
// the scheduler, so it is exact on the virtual clock; a new touch stops it where it is.
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/DragLayout.h"

namespace platform {
class ClippingNode;
class DrawNode;
}  // namespace platform

namespace platform::ui {

class ScrollView : public DragLayout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType { SCROLLING, BOUNCE_TOP, BOUNCE_BOTTOM, BOUNCE_LEFT, BOUNCE_RIGHT, CLICKED };
    using Callback = std::function<void(ScrollView*, EventType)>;

    static constexpr float kBounceBackDuration = 0.3f;
    // A release slower than this (points per second) leaves the container where it is.
    static constexpr float kInertiaMinSpeed = 100.0f;
    // How fast inertia slows down (points per second per second).
    static constexpr float kInertiaDeceleration = 3000.0f;
    static constexpr float kInertiaMaxDuration = 1.0f;
    // The release speed is measured over the moves of this last span of time.
    static constexpr double kVelocityWindow = 0.1;

    static std::shared_ptr<ScrollView> create();
    ScrollView();
    const char* kind() const override { return "ScrollView"; }

    virtual void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }

    const std::shared_ptr<Layout>& getInnerContainer() const { return _inner; }
    // Never smaller than the view; the content's top-left corner stays where it is on
    // screen, then the container is brought back in bounds.
    void setInnerContainerSize(const Size& size);
    Size getInnerContainerSize() const;
    // At once, as given (no bounds check).
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const;
    // The nearest in-bounds position.
    Vec2 clampInnerContainerPosition(Vec2 position) const;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0: the top (left) shows, 100: the bottom (right) shows.
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);

    // Over `time` seconds; `attenuated` slows down towards the end. A time of 0 or less
    // jumps.
    void scrollToTop(float time, bool attenuated = true);
    void scrollToBottom(float time, bool attenuated = true);
    void scrollToLeft(float time, bool attenuated = true);
    void scrollToRight(float time, bool attenuated = true);
    void scrollToPercentVertical(float percent, float time, bool attenuated = true);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated = true);
    void scrollToInnerContainerPosition(Vec2 position, float time, bool attenuated = true);
    void stopAutoScroll();
    bool isAutoScrolling() const;

    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    bool isBounceEnabled() const { return _bounce; }
    void setInertiaScrollEnabled(bool enabled) { _inertia = enabled; }
    bool isInertiaScrollEnabled() const { return _inertia; }
    void setClippingEnabled(bool enabled) override;

    void addEventListener(Callback callback) { _callback = std::move(callback); }
    // Where the last tap (CLICKED) was, in world space.
    Vec2 getClickedPosition() const { return _clickedPosition; }

protected:
    void onDragPressed() override;
    void onDragMoved(Vec2 delta) override;
    void onDragReleased(const Touch& touch, bool cancelled, bool tap, Widget* sender) override;
    void onSizeChanged() override;

    // A touch that ended without a drag; `sender` is the widget inside that it began on
    // (null when it began on the view itself).
    virtual void onTap(Vec2 worldPoint, Widget* sender);
    void notify(EventType event);
    // Moves the container by a drag step, with the bounce rules.
    void dragBy(Vec2 delta);
    // A subclass that lays its content out later than it changes (a list) does the
    // pending layout here; every reader of the container's size or place calls it.
    virtual void doLayoutIfNeeded() {}
    void layoutIfNeeded() const;

private:
    void releaseMotion();
    void startAutoScroll(Vec2 target, float time, bool attenuated);
    void stepAutoScroll(float dt);
    void moveContainerTo(Vec2 position);
    Vec2 axisMask() const;
    void updateStencil();

    Direction _direction = Direction::VERTICAL;
    std::shared_ptr<ClippingNode> _clip;
    std::shared_ptr<DrawNode> _stencil;
    std::shared_ptr<Layout> _inner;
    bool _bounce = true;
    bool _inertia = true;
    Callback _callback;

    // The drag steps of the touch, for the release speed.
    struct Sample {
        double time;
        Vec2 delta;
    };
    std::vector<Sample> _samples;
    Vec2 _clickedPosition;

    bool _autoScrolling = false;
    Vec2 _autoStart, _autoTarget;
    float _autoTime = 0, _autoElapsed = 0;
    bool _autoAttenuated = true;
};

}  // namespace platform::ui
